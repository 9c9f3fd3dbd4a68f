#pragma once
// Small components that count a level's successes or lose it: on contact, on scale, after time.
#include <string>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

// A collision with an object of the given tag counts one success.
class WinConditionObject : public eng::MonoBehaviour {
  ENG_REFLECT(WinConditionObject, eng::MonoBehaviour, FIELDS(tag));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;
  std::string tag;
};

// A collision with an object of the given tag loses the level.
class LoseConditionObject : public eng::MonoBehaviour {
  ENG_REFLECT(LoseConditionObject, eng::MonoBehaviour, FIELDS(tag));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;
  std::string tag;
};

// Squashed until its scale has x <= y: counts one success, then removes itself.
class WinScaleCondition : public eng::MonoBehaviour {
  ENG_REFLECT(WinScaleCondition, eng::MonoBehaviour);

 public:
  void Update() override;
  bool checkWin = false;
};

// After countdownTime seconds of physics steps, counts a success on every step.
class CountDownToWin : public eng::MonoBehaviour {
  ENG_REFLECT(CountDownToWin, eng::MonoBehaviour, FIELDS(countdownTime, curtime));

 public:
  void FixedUpdate() override;
  float countdownTime = 0.0f;
  float curtime = 0.0f;
};

// Each time it is enabled: after `time` seconds, loses the level (or counts a success).
class CountdownGameResult : public eng::MonoBehaviour {
  ENG_REFLECT(CountdownGameResult, eng::MonoBehaviour, FIELDS(time, isLose));

 public:
  void OnEnable() override;
  float time = 0.0f;
  bool isLose = true;

 private:
  eng::Routine IECountdown();
};
