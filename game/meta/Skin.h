/*
 * Numbers the body skins and exposes their names to reflection.
 */
#pragma once
// Body skins by id; the key of DataMaterial's tables.
#include "engine/serialize/Reflect.h"

enum class Skin : int {
  SKIN_PLAIN = 0, SKIN_STRIPES = 1, SKIN_NINJA = 2, SKIN_DOTS = 3, SKIN_CHECKER = 4, SKIN_MINT = 5, SKIN_LAVA = 6,
  SKIN_ZEBRA = 7, SKIN_SKY = 8, SKIN_GOLD = 9, SKIN_CANDY = 10, SKIN_FROG = 11, SKIN_GALAXY = 12, SKIN_ROBOT = 13,
  SKIN_SUNSET = 14
};
// Repeats the list by hand, so a new skin has to be added here as well.
ENG_ENUM(Skin, SKIN_PLAIN, SKIN_STRIPES, SKIN_NINJA, SKIN_DOTS, SKIN_CHECKER, SKIN_MINT, SKIN_LAVA, SKIN_ZEBRA,
         SKIN_SKY, SKIN_GOLD, SKIN_CANDY, SKIN_FROG, SKIN_GALAXY, SKIN_ROBOT, SKIN_SUNSET);
// Ids run from 0 to 14 without gaps, hence 15.
inline constexpr int kSkinCount = 15;
