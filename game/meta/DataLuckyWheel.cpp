/*
 * Draws a wheel slot from the table's size alone and registers the wheel's data types.
 */
#include "game/meta/DataLuckyWheel.h"

#include "engine/math/Random.h"

int DataLuckyWheel::GetIdLuckyWheel() const {
  return eng::Random::Range(0, static_cast<int>(ListDataRewrds.size()));
}

ENG_REGISTER(DataRewardLuckyWheel);
ENG_REGISTER(LuckyWheelMilestone);
ENG_REGISTER(DataLuckyWheel);
