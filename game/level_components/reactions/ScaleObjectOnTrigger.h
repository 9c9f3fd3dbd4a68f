#pragma once
// Grows with each accepted entry of triggerTag: sound, additionEvent, every scaleTransf grown
// by scaleAmout, one success; then it rests timeDelayPerScale seconds, ignoring entries.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/serialize/EventList.h"
#include "game/audio/IngameCollisionSound.h"
#include "game/level_components/events/TriggerEventAbstract.h"

class ScaleObjectOnTrigger : public TriggerEventAbstract {
  ENG_REFLECT(ScaleObjectOnTrigger, TriggerEventAbstract,
              FIELDS(scaleTransf, scaleAmout, timeDelayPerScale, additionEvent, soundName, scaleCheck));

 public:
  void OnEnable() override;
  void InvokeEvent() override;

  std::vector<eng::Ref<eng::Transform>> scaleTransf;
  eng::Vector3 scaleAmout;
  float timeDelayPerScale = 1.0f;
  eng::EventList additionEvent;
  IngameCollisionSound soundName = IngameCollisionSound::None;
  bool scaleCheck = true;

 private:
  eng::Routine IECooldown();
  bool resting_ = false;
};
