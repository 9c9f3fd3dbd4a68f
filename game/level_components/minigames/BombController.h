#pragma once
// A bomb that counts down once a second on its display ("0:" and the seconds left) and must be
// defused by cutting its wires in order. A wrong cut or the end of the count sets it off: the
// display runs down to 0:0 in about two seconds, then it explodes and the level is lost.
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Text.h"

class BombController : public eng::MonoBehaviour {
  ENG_REFLECT(BombController, eng::MonoBehaviour,
              FIELDS(timerScreen, countdownTime, bomb, bombEffect, currWire, isExplosive), METHODS(CutWire));

 public:
  void Start() override;
  // Wire idWire is its place in the required order, from 0.
  void CutWire(int idWire);
  static std::string ClockText(int seconds) { return "0:" + std::to_string(seconds); }
  bool IsExplosive() const { return isExplosive; }

  eng::Ref<eng::Text> timerScreen;
  int countdownTime = 10;
  eng::Ref<eng::GameObject> bomb;
  eng::Ref<eng::ParticleSystem> bombEffect;

 private:
  void BombExplosive();
  void Show();
  void Explode();
  eng::Routine Countdown();
  eng::Routine Explosion();

  int currWire = 0;
  bool isExplosive = false;
};
