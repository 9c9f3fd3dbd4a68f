/*
 * Counts time between connection checks and lets each result set the time scale, the cover and the
 * length of the next wait.
 */
#include "game/ui/PopupNoInternet.h"

#include <string>

#include "engine/net/Reachability.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/services/NimbusRemoteConfig.h"

eng::GameObject* PopupNoInternet::Cover() const {
  eng::Transform* t = transform();
  return t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
}

bool PopupNoInternet::IsCoverShown() const {
  eng::GameObject* c = Cover();
  return c && c->activeSelf();
}

void PopupNoInternet::Update() {
  // Unscaled time keeps this counter moving while the time scale is 0; scaled time would never
  // reach the next check.
  timeCheckInternet += eng::Time::unscaledDeltaTime();
  // The wait starts at 0, so the first Update already checks.
  if (timeCheckInternet < timeToCheckInternet) return;
  timeCheckInternet = 0.0f;
  Check();
}

void PopupNoInternet::Check() {
  static const std::string key = kConfigKey;  // made once: the check runs in steady frames
  if (!NimbusRemoteConfig::GetBoolConfig(key, true)) return;
  bool online = eng::Reachability::IsReachable();
  if (online) eng::Time::SetTimeScale(1.0f);
  else eng::Time::SetTimeScale(0.0f);
  timeToCheckInternet = online ? interval : kRecheckOffline;
  if (eng::GameObject* c = Cover()) c->SetActive(!online);
}

ENG_REGISTER(PopupNoInternet);
