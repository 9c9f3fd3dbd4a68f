#pragma once
// Dresses the player's arm in the equipped skin: a body texture on the arm's meshes and, per
// skin, an object next to the arm switched on. The arm also wears the equipped hat and mask
// on its hand and carries the equipped pet on its shoulder, so what the shop sells shows in
// every level.
#include <string>
#include <vector>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/meta/TypeEquipment.h"
#include "game/meta/WornItem.h"

namespace eng {
class Renderer;
}
class DataTextureSkin;

class ArmSkinChanger : public eng::MonoBehaviour {
  ENG_REFLECT(ArmSkinChanger, eng::MonoBehaviour, FIELDS(renderers, hatAnchor, maskAnchor, petAnchor, wearsEquipment),
              METHODS(Init));

 public:
  void Awake() override;
  void Update() override;

  // Back to the equipped look (after the shop or a preview).
  void Init();
  void InitSkin();
  // Previews an item: skins on the body, hats and masks on the hand, the pet on the shoulder
  // (-1 takes them off). Bonus levels are not equipment: a caller's mistake.
  void Change(TypeEquipment type, int id);
  virtual void ChangeSkin(int id);
  virtual void ChangeTexture(eng::Renderer* renderer, const std::shared_ptr<eng::Texture2D>& texture, int materialId);
  void ChangeHat(int id);
  void ChangeMask(int id);
  void ChangePet(int id);

  int TypeSkin() const { return typeSkin_; }
  int WornHat() const { return wornHatId_; }
  int WornMask() const { return wornMaskId_; }
  int WornPet() const { return wornPetId_; }
  const std::vector<eng::Ref<eng::GameObject>>& skinObjects() const { return skinObjectTransf; }
  eng::GameObject* hatObject() const { return hat_.current(); }
  eng::GameObject* maskObject() const { return mask_.current(); }
  eng::GameObject* petObject() const { return pet_.current(); }

  std::vector<eng::Ref<eng::Renderer>> renderers;
  eng::Ref<eng::Transform> hatAnchor;
  eng::Ref<eng::Transform> maskAnchor;
  eng::Ref<eng::Transform> petAnchor;
  // Off for a preview arm that only shows skins.
  bool wearsEquipment = true;

 private:
  void FindSkinObjects();
  static eng::Transform* FindByName(eng::Transform* root, const std::string& name);

  DataTextureSkin* dataTextureSkin = nullptr;
  eng::MaterialPropertyBlock blockMaterial;
  std::vector<eng::Ref<eng::GameObject>> skinObjectTransf;
  void Wear(WornItem& item, TypeEquipment type, int itemId, eng::Transform* anchor, int& wornId);

  WornItem hat_, mask_, pet_;
  int typeSkin_ = 0;
  int wornHatId_ = -1;
  int wornMaskId_ = -1;
  int wornPetId_ = -1;
  int id = 0;
};
