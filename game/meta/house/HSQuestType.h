#pragma once
// Quest types of the house; the number is the type's index in the quest data and in stored keys.
#include "engine/serialize/EnumInfo.h"
#include "engine/serialize/Reflect.h"

enum class HSQuestType : int { Guess = 0, Baby = 1, Pet = 2, HouseHold = 3 };
ENG_ENUM(HSQuestType, Guess, Baby, Pet, HouseHold);
