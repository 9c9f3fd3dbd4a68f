#pragma once
// Watches the connection for the whole game: without one it shows its cover (its first child)
// and stops game time, checking again every second; with one it hides the cover, sets the time
// scale back to 1 and checks again after `interval`. Remote setting "config_check_internet"
// false turns the watcher off.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class PopupNoInternet : public eng::MonoBehaviour {
  ENG_REFLECT(PopupNoInternet, eng::MonoBehaviour, FIELDS(interval));

 public:
  static constexpr const char* kConfigKey = "config_check_internet";
  static constexpr float kRecheckOffline = 1.0f;

  void Update() override;
  bool IsCoverShown() const;

  float interval = 10.0f;

 private:
  void Check();
  eng::GameObject* Cover() const;

  float timeCheckInternet = 0.0f;
  float timeToCheckInternet = 0.0f;
};
