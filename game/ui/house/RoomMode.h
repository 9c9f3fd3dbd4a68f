#pragma once
// What the room screen shows: the upgrade rows, or the current quests.
#include "engine/serialize/EnumInfo.h"
#include "engine/serialize/Reflect.h"

enum class RoomMode : int { Normal = 0, ViewQuest = 1 };
ENG_ENUM(RoomMode, Normal, ViewQuest);
