#pragma once
#include "game/services/IOrbService.h"

namespace NimbusTeam::Sdk::Services::Interfaces {

// A floating ("bubble") ad service.
class IBubbleAdManager : public IOrbService {};

}  // namespace NimbusTeam::Sdk::Services::Interfaces
