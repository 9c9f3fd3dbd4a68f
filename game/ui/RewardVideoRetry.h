#pragma once
// Asks the ad service for a rewarded video behind the waiting overlay, again every 0.5 s while it
// has nothing to show, for at most 2 s; then tells the player why nothing played and logs it.
// Run it on the screen that asked so it ends with that screen.
#include <functional>
#include <string>

#include "engine/runtime/Coroutine.h"

namespace RewardVideoRetry {
eng::Routine Ask(std::function<void(int)> onRewarded, std::string placement);
}
