#pragma once
#include "game/services/IOrbService.h"

namespace NimbusTeam::Sdk::Services::Interfaces {

// A more-games (cross-promotion) service.
class IMoreGamesManager : public IOrbService {};

}  // namespace NimbusTeam::Sdk::Services::Interfaces
