#pragma once
// Marker of everything the SDK manager can hold.
namespace NimbusTeam::Sdk::Services::Interfaces {

class IOrbService {
 public:
  virtual ~IOrbService() = default;
};

}  // namespace NimbusTeam::Sdk::Services::Interfaces
