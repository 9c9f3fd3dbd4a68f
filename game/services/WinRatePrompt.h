#pragma once
// The win screen's part of the review prompt: once in the game's life, when the won level's
// display number reaches the remote value "config_show_rate_game" (4 by default), the rate
// popup opens half a second after the win screen does.
//
// The flag "showRate" is set when the popup opens, not when the wait starts: the wait runs on
// the win screen and ends with it, and a player who collects within the half second would
// otherwise use up the only prompt without ever seeing it. The next win asks again instead.
//
// Placed on the win screen's object: it runs each time the screen opens, before the level
// counter moves on.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class WinRatePrompt : public eng::MonoBehaviour {
  ENG_REFLECT(WinRatePrompt, eng::MonoBehaviour, FIELDS(delay));

 public:
  static constexpr const char* kConfigKey = "config_show_rate_game";
  static constexpr int kDefaultLevel = 4;

  float delay = 0.5f;

  void OnEnable() override;
  // Whether the prompt is due at this display level: not offered yet, and the level reached.
  static bool IsDue(int displayLevel);

 private:
  eng::Routine IEShow();
};
