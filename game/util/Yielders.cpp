#include "game/util/Yielders.h"

#include <cmath>
#include <map>

#include "engine/runtime/Debug.h"

namespace {
// Map nodes never move, so the references handed out stay valid as keys are added.
std::map<float, eng::WaitForSeconds>& TimeInterval() {
  static std::map<float, eng::WaitForSeconds> waits;
  return waits;
}
}  // namespace

const eng::WaitForSeconds& Yielders::Get(float seconds) {
  if (std::isnan(seconds)) {
    // NaN would break the map's ordering; a wait of nothing is the safe reading.
    eng::Debug::LogWarning("UTIL: Yielders::Get was given NaN seconds; waiting 0 s");
    seconds = 0.0f;
  }
  // Rounded in double, half to even, then narrowed: the key every caller of that length shares.
  float key = static_cast<float>(std::nearbyint(static_cast<double>(seconds) * 100.0) / 100.0);
  auto [it, added] = TimeInterval().try_emplace(key);
  if (added) it->second.seconds = key;
  return it->second;
}

const eng::WaitForEndOfFrame& Yielders::EndOffFrame() {
  static const eng::WaitForEndOfFrame endOfFrame{};
  return endOfFrame;
}
