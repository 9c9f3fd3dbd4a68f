#pragma once
// A full-body character placed in a level: its look comes from the SkinChanger beside it, and
// the pet its look asks for is spawned next to it.
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/EventList.h"
#include "engine/serialize/Reflect.h"

namespace eng {
class AudioSource;
}
class Pet;
class SkinChanger;

class Character : public eng::MonoBehaviour {
  ENG_REFLECT(Character, eng::MonoBehaviour,
              FIELDS(rotationSpeed, petOffset, petMaxDistance, canMove, canKill, OnDie, IsPlayer));

 public:
  static constexpr int TotalVictoryValue = 11;
  static constexpr int TotalRunValue = 5;
  static constexpr int TotalIdleValue = 6;

  void Awake() override;
  void Start() override;

  SkinChanger* skinCharacter() const { return skinCharacter_.Get(); }
  Pet* pet() const { return pet_.Get(); }

  float rotationSpeed = 360.0f;
  eng::Vector3 petOffset{0.8f, 0.0f, -0.4f};
  float petMaxDistance = 5.0f;
  bool canMove = true;
  bool canKill = true;
  eng::EventList OnDie;
  bool IsDead = false;
  // The player's character wears the equipped items; the others look random.
  bool IsPlayer = false;

 private:
  void PlacePet(int petId);

  eng::Ref<SkinChanger> skinCharacter_;
  eng::Ref<eng::AudioSource> audioSource;
  eng::Ref<Pet> pet_;
};
