/*
 * Dresses a character: face, skin, hat, pet, mask and number. Awake finds the head bone and
 * prepares the hats and the face; Init then records the owner and gives the player the equipped
 * items from the stored data, and everyone else a random look. All later changes go through the
 * Change methods, which check the id and remember what is worn so that CopyFrom can pass it on.
 * Textures are set through SkinTexture with the shared blockMaterial.
 */
#include "game/meta/SkinChanger.h"

#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Instantiate.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/meta/Character.h"
#include "game/meta/DataTextureSkin.h"
#include "game/meta/Pet.h"
#include "game/meta/SkinTexture.h"
#include "game/meta/TypeHat.h"
#include "platform/pool/ObjectPool.h"

namespace {
// A signed count, so that comparing it with an id of -1 does not turn the id into a huge unsigned
// number.
int Count(const auto& list) { return static_cast<int>(list.size()); }
}  // namespace

void SkinChanger::Awake() {
  dataTextureSkin = DataTextureSkin::Get();
  if (transform()->childCount() > 0)
    if (eng::Transform* head = transform()->GetChild(0)->Find(kHeadPath)) {
      // Hats, face and masks all hang from this bone, so it has to be found before MakeHats and
      // the face below.
      hatTransform = head;
      maskTransform = head;
    }
  // Must run before the face is created: the face becomes a child of the same bone, which would
  // make MakeHats stop early and would also shift the hat indices.
  MakeHats();
  if (!dataTextureSkin || !dataTextureSkin->faceRenderer) return;
  eng::GameObject* face = eng::Instantiate(dataTextureSkin->faceRenderer, hatTransform.Get());
  if (!face) return;
  // Without a head bone the face has no parent, so it is switched off instead of floating loose in
  // the scene.
  if (!face->transform()->parent()) face->SetActive(false);
  faceRenderer = face->GetComponent<eng::Renderer>();
}

// One switched-off copy of every hat under the head bone, so hat id i is the bone's child i.
void SkinChanger::MakeHats() {
  eng::Transform* head = hatTransform.Get();
  // A bone that already has children is left alone, so a second call does not add a second set of
  // hats.
  if (!head || !dataTextureSkin || head->childCount() > 0) return;
  for (const eng::Template& t : dataTextureSkin->Hats)
    if (eng::GameObject* h = eng::Instantiate(t, head)) {
      h->transform()->SetLocalPosition(h->transform()->localPosition() + hatOffset);
      h->SetActive(false);
    }
}

// False until an owner is set, so a model without a character is dressed at random like a bot.
bool SkinChanger::IsPlayer() const { return character && character->IsPlayer; }

void SkinChanger::Init() { Init(GetComponent<Character>()); }

void SkinChanger::Init(Character* owner) {
  // Set first, because the steps below ask IsPlayer to choose between stored and random items.
  character = owner;
  InitFace();
  InitSkin();
  InitHat();
  InitPet();
  InitMask();
}

// The face is random for everyone, the player included.
void SkinChanger::InitFace() {
  if (!dataTextureSkin || dataTextureSkin->faceTextures.empty()) return;
  int index = eng::Random::Range(0, Count(dataTextureSkin->faceTextures));
  ChangeTexture(faceRenderer.Get(), dataTextureSkin->faceTextures[index], 0);
}

void SkinChanger::InitSkin() {
  if (IsPlayer()) return ChangeSkin(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Skin));
  ChangeSkin(eng::Random::Range(0, dataTextureSkin ? Count(dataTextureSkin->skinTextures) : 0));
}

void SkinChanger::InitHat() {
  if (IsPlayer()) return ChangeHat(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Hat));
  // One draw in three (0, 1 or 2) gives a random hat; otherwise -1 takes the hat off.
  if (eng::Random::Range(0, 3) == 2) ChangeHat(eng::Random::Range(0, kTypeHatCount));
  else ChangeHat(-1);
}

void SkinChanger::InitPet() {
  if (IsPlayer()) return ChangePet(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Pet));
  // About one bot in four gets a pet.
  if (eng::Random::Range(0.0f, 1.0f) < 0.25f)
    ChangePet(eng::Random::Range(0, dataTextureSkin ? Count(dataTextureSkin->pets) : 0));
}

void SkinChanger::InitMask() {
  if (IsPlayer()) return ChangeMask(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Mask));
  if (eng::Random::Range(0, 3) == 2) ChangeMask(eng::Random::Range(0, dataTextureSkin ? Count(dataTextureSkin->masks) : 0));
}

void SkinChanger::Change(TypeEquipment type, int id) {
  switch (type) {
    case TypeEquipment::Mask: ChangeMask(id); return;
    case TypeEquipment::Hat: ChangeHat(id); return;
    case TypeEquipment::Skin: ChangeSkin(id); return;
    case TypeEquipment::Pet:
      eng::Debug::LogError("Pet");
      ChangePet(id);
      return;
    // Kinds that cannot be worn, such as a level bonus, are a caller's mistake and throw.
    default: throw std::out_of_range("typeEquipment");
  }
}

// Copies skin, hat and number only; face, mask and pet stay as they are. The setters are used, so
// the ids are checked against this model's own table.
void SkinChanger::CopyFrom(const SkinChanger& other) {
  ChangeSkin(other.TypeSkin());
  ChangeHat(other.TypeHat());
  ChangeNumber(other.Number());
}

// Callers pass 0 models when the data table is missing, so once this returns true they may use
// dataTextureSkin and the bone without another check.
bool SkinChanger::CanWear(size_t models, const char* what) const {
  const std::string& name = gameObject()->name();
  if (models == 0) {
    eng::Debug::LogError(name + " has no hats!");
    return false;
  }
  if (!hatTransform) {
    eng::Debug::LogWarning(name + " does not have a transform to wear " + what + "!");
    return false;
  }
  return true;
}

void SkinChanger::ChangeHat(int id) {
  if (!CanWear(dataTextureSkin ? dataTextureSkin->Hats.size() : 0, "hat")) return;
  if (id >= Count(dataTextureSkin->Hats)) {
    eng::Debug::LogError(gameObject()->name() + " has invalid hat id " + std::to_string(id));
    // An id past the end is treated as "no hat". With 12 hats, id 99 becomes -1: a bot ends up
    // bareheaded, while the player gets the default hat below.
    id = -1;
  }
  // Hats are switched on and off, not created, so the old one must be hidden or two would show at
  // once.
  if (eng::GameObject* old = hat_.Get()) old->SetActive(false);
  hat_.Reset();
  typeHat_ = id;
  if (id < 0) {
    if (!IsPlayer()) return;
    // The player always wears a hat, and typeHat_ is updated too so that TypeHat reports the one
    // really chosen.
    id = typeHat_ = kPlayerDefaultHat;
  }
  eng::Transform* head = hatTransform.Get();
  // With fewer hat objects than ids nothing is shown, though typeHat_ keeps the id.
  if (id >= head->childCount()) return;
  hat_ = head->GetChild(id)->gameObject();
  hat_->SetActive(true);
}

void SkinChanger::ChangeMask(int id) {
  if (!CanWear(dataTextureSkin ? dataTextureSkin->masks.size() : 0, "mask")) return;
  if (id >= Count(dataTextureSkin->masks)) {
    eng::Debug::LogError(gameObject()->name() + " has invalid wear id " + std::to_string(id));
    id = -1;
  }
  // Taken off before the id is tested, so a negative id removes the mask.
  mask_.TakeOff();
  maskId_ = id;  // kept apart from the hat, so that copying a look copies the right hat
  if (id < 0) return;
  if (eng::GameObject* worn = mask_.Wear(dataTextureSkin->masks[id], maskTransform.Get()))
    worn->transform()->SetLocalPosition(worn->transform()->localPosition() + maskOffset);
}

void SkinChanger::ChangePet(int id) {
  // The old pet goes back to the pool before canHavePet is tested, so a character that may not
  // have pets still loses the one it had.
  if (Pet* old = pet.Get()) plat::ObjectPool::Despawn(old->gameObject());
  pet.Reset();
  if (!canHavePet) return;
  if (id < (dataTextureSkin ? Count(dataTextureSkin->pets) : 0)) {
    petId_ = id;
    if (id != -1)
      for (auto& listener : OnNewPetSpawned) listener(*this, pet.Get());
    return;
  }
  eng::Debug::LogError(gameObject()->name() + " has invalid pet id " + std::to_string(id));
  petId_ = -1;
}

void SkinChanger::ChangeSkin(int id) {
  // Keeps the id that Apply reports back, not the one asked for.
  typeSkin_ = SkinTexture::Apply(renderers, dataTextureSkin, id, gameObject()->name(), blockMaterial);
}

void SkinChanger::ChangeNumber(int num) {
  if (!dataTextureSkin || renderers.empty()) return;
  if (num < 0 || num >= Count(dataTextureSkin->numberTextures)) {
    eng::Debug::LogError(gameObject()->name() + " has invalid number " + std::to_string(num));
    return;
  }
  // The number goes on material 1 of the first renderer.
  ChangeTexture(renderers[0].Get(), dataTextureSkin->numberTextures[num], 1);
  // Set only after the checks pass, so a rejected number leaves the last good one for CopyFrom.
  number_ = num;
}

// Replaces the random face from InitFace, which is not remembered; ChangeToDieTexture does the
// same.
void SkinChanger::ChangeToWinTexture() {
  if (dataTextureSkin) ChangeTexture(faceRenderer.Get(), dataTextureSkin->winTexture, 0);
}

void SkinChanger::ChangeToDieTexture() {
  if (dataTextureSkin) ChangeTexture(faceRenderer.Get(), dataTextureSkin->loseTexture, 0);
}

void SkinChanger::ChangeTexture(eng::Renderer* renderer, const std::shared_ptr<eng::Texture2D>& texture,
                                int materialId) {
  SkinTexture::ChangeTexture(renderer, texture, materialId, blockMaterial);
}

ENG_REGISTER(SkinChanger);
