/*
 * Connects a character to the SkinChanger beside it and keeps its pet. Awake subscribes to the pet
 * event before Start calls Init, so a pet announced during Init already reaches PlacePet.
 */
#include "game/meta/Character.h"

#include "engine/audio/AudioSource.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "game/meta/Pet.h"
#include "game/meta/SkinChanger.h"
#include "platform/pool/ObjectPool.h"

void Character::Awake() {
  skinCharacter_ = GetComponent<SkinChanger>();
  audioSource = GetComponent<eng::AudioSource>();
  if (SkinChanger* skin = skinCharacter_.Get())
    skin->OnNewPetSpawned.push_back([this](SkinChanger& s, Pet*) { PlacePet(s.PetId()); });
}

void Character::Start() {
  if (SkinChanger* skin = skinCharacter_.Get()) skin->Init(this);
}

void Character::PlacePet(int petId) {
  // The old pet goes back to the pool first, so pets don't pile up; a failed spawn leaves pet_
  // null.
  if (Pet* old = pet_.Get()) plat::ObjectPool::Despawn(old->gameObject());
  Pet* p = Pet::Spawn(petId);
  pet_ = p;
  if (!p) return;
  p->transform()->SetPosition(transform()->TransformPoint(petOffset));
  p->transform()->SetRotation(transform()->rotation());
  p->RegisterOwner(petOffset, petMaxDistance);
}

ENG_REGISTER(Character);
