/*
 * Runs one endless coroutine that samples the tilt, arms near upright and pours once when armed.
 */
#include "game/level_components/pouring/PourNeadReloadDetectorAbstract.h"

#include "game/level_components/pouring/PourTilt.h"

void PourNeadReloadDetectorAbstract::Start() { StartCoroutine(PourLoop()); }

eng::Routine PourNeadReloadDetectorAbstract::PourLoop() {
  for (;;) {
    float tilt = pour_tilt::Of(*transform());
    if (pour_tilt::IsNearUpright(reloadAngle, tilt)) reloadCheck = true;
    if (reloadCheck && pour_tilt::IsPouring(pourAngle, tilt)) {
      StartPour();
      reloadCheck = false;
      // With the defaults, a tilt of 10 arms and 50 pours. The tilt is not sampled during this
      // wait, so a return to upright that is over before it ends does not re-arm.
      co_await eng::WaitForSeconds{timePourDelay};
    }
    co_await eng::NextFrame{};
  }
}

ENG_REGISTER(PourNeadReloadDetectorAbstract);
