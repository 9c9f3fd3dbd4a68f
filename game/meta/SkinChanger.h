#pragma once
// Dresses a full-body character: a random face, and a skin, hat, mask and pet that are the
// player's equipped ones when the character is the player and random otherwise. Hats are
// children of the head bone, one per hat id; a mask is a pooled copy of its model.
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/meta/TypeEquipment.h"
#include "game/meta/WornItem.h"

namespace eng {
class Renderer;
class Texture2D;
}  // namespace eng
class Character;
class DataTextureSkin;
class Pet;

class SkinChanger : public eng::MonoBehaviour {
  ENG_REFLECT(SkinChanger, eng::MonoBehaviour, FIELDS(canHavePet, renderers, hatOffset, maskOffset));

 public:
  static constexpr const char* kHeadPath = "Armature/body_d/body_u/neck/head";
  static constexpr int kPlayerDefaultHat = 11;  // Basic_Hat: the player never goes bare-headed

  void Awake() override;

  void Init();
  virtual void Init(Character* character);
  void Change(TypeEquipment type, int id);
  void CopyFrom(const SkinChanger& other);
  virtual void ChangeHat(int id);
  virtual void ChangeSkin(int id);
  void ChangePet(int id);
  void ChangeNumber(int num);
  void ChangeToWinTexture();
  void ChangeToDieTexture();
  virtual void ChangeTexture(eng::Renderer* renderer, const std::shared_ptr<eng::Texture2D>& texture, int materialId);

  int TypeSkin() const { return typeSkin_; }
  int TypeHat() const { return typeHat_; }
  int MaskId() const { return maskId_; }
  int Number() const { return number_; }
  int PetId() const { return petId_; }
  eng::GameObject* hat() const { return hat_.Get(); }
  eng::GameObject* mask() const { return mask_.current(); }
  eng::Transform* headBone() const { return hatTransform.Get(); }

  // Raised when a pet id is applied; the owner places the pet.
  std::vector<std::function<void(SkinChanger&, Pet*)>> OnNewPetSpawned;

  bool canHavePet = true;
  std::vector<eng::Ref<eng::Renderer>> renderers;
  // Where hats and masks sit from the head bone: the models are made to sit on and in front of
  // a point, the bone is the head's centre.
  eng::Vector3 hatOffset{0, 0.2f, 0};
  eng::Vector3 maskOffset{0, 0, -0.22f};

 private:
  bool IsPlayer() const;
  void InitFace();
  void InitSkin();
  void InitHat();
  void InitPet();
  void InitMask();
  void ChangeMask(int id);
  void MakeHats();
  // The common guards of hats and masks; false (logged) when nothing can be worn.
  bool CanWear(size_t models, const char* what) const;

  DataTextureSkin* dataTextureSkin = nullptr;
  eng::Ref<eng::Transform> maskTransform, hatTransform;
  eng::Ref<eng::GameObject> hat_;
  WornItem mask_;
  eng::Ref<eng::Renderer> faceRenderer;
  eng::Ref<Pet> pet;
  Character* character = nullptr;
  eng::MaterialPropertyBlock blockMaterial;
  int typeSkin_ = 0, typeHat_ = -1, maskId_ = -1, number_ = -1, petId_ = -1;
};
