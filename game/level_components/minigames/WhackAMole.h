#pragma once
// One mole: it rises growUpAmount in growUpTime, stays up as long, sinks three times as fast,
// waits a second down and rises again with a new look. Every hit by a collider tagged
// colliderTag counts one success and sends it down, whatever its phase.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/level_components/minigames/MoleState.h"
#include "game/level_components/pouring/EffectInTime.h"

class WhackAMole : public eng::MonoBehaviour {
  ENG_REFLECT(WhackAMole, eng::MonoBehaviour,
              FIELDS(colliderTag, moleSkins, currMoleSkinIndex, growUpAmount, growUpTime, currentStayTime, stepUp,
                     stepDown, stayDownTime, effectInTime, moleState, initPos, targetPos));

 public:
  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
  MoleState State() const { return moleState; }
  int SkinIndex() const { return currMoleSkinIndex; }

  std::string colliderTag = "Hand";
  std::vector<eng::Ref<eng::GameObject>> moleSkins;
  float growUpAmount = 1;
  float growUpTime = 1;
  eng::Ref<EffectInTime> effectInTime;

 private:
  void ChangeState(MoleState state);
  void NextSkin();
  void MoveY(const eng::Vector3& to, float step);
  eng::Routine Rising();
  eng::Routine Staying();
  eng::Routine Sinking();

  int currMoleSkinIndex = 0;
  float currentStayTime = 0;
  float stepUp = 0, stepDown = 0;
  float stayDownTime = 1;
  MoleState moleState = MoleState::Stop;
  eng::Vector3 initPos, targetPos;
};
