#pragma once
// A ball to keep in the air: served along vec1 at start, sent back along vec2 by every touch of
// the "Hand", damped by the "Ground". Returns closer than half a second count once. It is judged
// `time` seconds after it is enabled, or when it reaches "Finish": won once hitComboToWin
// returns have been made, else lost. The optional display counts the returns.
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Text.h"

class TennisBallBounce : public eng::MonoBehaviour {
  ENG_REFLECT(TennisBallBounce, eng::MonoBehaviour,
              FIELDS(vec1, vec2, handForce, groundBounceRatio, time, hitComboToWin, tmp, rb, currHit, isHit));

 public:
  void OnEnable() override;
  void Start() override;
  void OnCollisionEnter(eng::Collision& collision) override;
  // The display after `hits` returns: "1 EASY?", "2 ", "3 NICE", ...
  static std::string CounterText(int hits);
  int Hits() const { return currHit; }

  eng::Ref<eng::Transform> vec1;  // its forward is the serve
  eng::Ref<eng::Transform> vec2;  // its forward is a return
  float handForce = 5;
  float groundBounceRatio = 0.5f;
  float time = 15;
  int hitComboToWin = 3;
  eng::Ref<eng::Text> tmp;

 private:
  void CountReturn();
  void Judge();
  eng::Routine JudgeLater();
  eng::Routine Rearm();

  eng::Ref<eng::Rigidbody> rb;
  int currHit = 0;
  bool isHit = true;
};
