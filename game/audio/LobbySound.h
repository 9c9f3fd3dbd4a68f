#pragma once
// Jingles of the lobby screens.
#include <cstdint>

#include "engine/serialize/Reflect.h"

enum class LobbySound : int32_t { AudioNewMission = 0 };

ENG_ENUM(LobbySound, AudioNewMission);
