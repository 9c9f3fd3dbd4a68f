/*
 * Runs one endless coroutine that tests the tilt and leaves each pour to the subclass's
 * StartPour().
 */
#include "game/level_components/pouring/PourDetectorAbstract.h"

#include "game/level_components/pouring/PourTilt.h"

void PourDetectorAbstract::Start() { StartCoroutine(PourLoop()); }

eng::Routine PourDetectorAbstract::PourLoop() {
  for (;;) {
    if (pour_tilt::IsPouring(pourThreshold, pour_tilt::Of(*transform()))) {
      StartPour();
      co_await eng::WaitForSeconds{timePourDelay};
    }
    // Outside the if, so the loop also yields while upright; otherwise it would never hand control
    // back.
    co_await eng::NextFrame{};
  }
}

ENG_REGISTER(PourDetectorAbstract);
