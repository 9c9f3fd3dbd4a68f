/*
 * Applies skins, hats, masks and pets to the arm. Awake gets the skin data, finds the per-skin
 * objects by name and calls Init, which reads the equipped ids from PlayerDataManager and passes
 * them to the same methods that Change uses for a preview. Change saves nothing, so calling Init
 * again brings the equipped look back. Hat, mask and pet share Wear, which records what is really
 * worn.
 */
#include "game/meta/ArmSkinChanger.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/meta/DataTextureSkin.h"
#include "game/meta/SkinTexture.h"

void ArmSkinChanger::Awake() {
  dataTextureSkin = DataTextureSkin::Get();
  // Has to run before Init, whose ChangeSkin indexes skinObjectTransf by skin id.
  FindSkinObjects();
  Init();
}

void ArmSkinChanger::FindSkinObjects() {
  skinObjectTransf.clear();
  if (!dataTextureSkin) return;
  for (const std::string& name : dataTextureSkin->skinObjectName) {
    eng::Transform* t = name.empty() ? nullptr : FindByName(transform(), name);
    // An empty or unfound name still adds a null entry, so that list positions keep matching skin
    // ids.
    skinObjectTransf.emplace_back(t ? t->gameObject() : nullptr);
  }
}

// Depth-first search below root, which is not tested itself. The first match in child order wins,
// and a child's whole subtree is searched before its next sibling.
eng::Transform* ArmSkinChanger::FindByName(eng::Transform* root, const std::string& name) {
  for (int i = 0; i < root->childCount(); ++i) {
    eng::Transform* c = root->GetChild(i);
    if (c->gameObject()->name() == name) return c;
    if (eng::Transform* deeper = FindByName(c, name)) return deeper;
  }
  return nullptr;
}

// Developer shortcut: space steps through the skins and keeps the one shown.
void ArmSkinChanger::Update() {
  if (!eng::Input::GetKeyDown(eng::KeyCode::Space)) return;
  // This counter starts at 0 and is separate from typeSkin_, so the first press shows skin 1
  // whatever is worn.
  ++id;
  ChangeSkin(id);
  PlayerDataManager::SetIdEquipSkin(TypeEquipment::Skin, id);
}

void ArmSkinChanger::Init() {
  InitSkin();
  if (!wearsEquipment) return;
  ChangeHat(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Hat));
  ChangeMask(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Mask));
  ChangePet(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Pet));
}

void ArmSkinChanger::InitSkin() { ChangeSkin(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Skin)); }

// With wearsEquipment off, hat, mask and pet requests are ignored without a message; a type
// outside these four throws.
void ArmSkinChanger::Change(TypeEquipment type, int itemId) {
  switch (type) {
    case TypeEquipment::Skin: ChangeSkin(itemId); return;
    case TypeEquipment::Hat: if (wearsEquipment) ChangeHat(itemId); return;
    case TypeEquipment::Mask: if (wearsEquipment) ChangeMask(itemId); return;
    case TypeEquipment::Pet: if (wearsEquipment) ChangePet(itemId); return;
    default: throw std::out_of_range("typeEquipment");
  }
}

void ArmSkinChanger::ChangeSkin(int skinId) {
  // Negative ids fall back to skin 0, which also keeps the index below from going under the list.
  if (skinId < 0) skinId = 0;
  typeSkin_ = skinId;
  for (auto& obj : skinObjectTransf)
    if (eng::GameObject* go = obj.Get()) go->SetActive(false);
  // A skin without an object of its own (or past the list) just shows none.
  if (skinId < static_cast<int>(skinObjectTransf.size()))
    if (eng::GameObject* go = skinObjectTransf[skinId].Get()) go->SetActive(true);
  SkinTexture::Apply(renderers, dataTextureSkin, skinId, gameObject()->name(), blockMaterial);
}

void ArmSkinChanger::ChangeTexture(eng::Renderer* renderer, const std::shared_ptr<eng::Texture2D>& texture,
                                   int materialId) {
  SkinTexture::ChangeTexture(renderer, texture, materialId, blockMaterial);
}

void ArmSkinChanger::ChangeHat(int hatId) { Wear(hat_, TypeEquipment::Hat, hatId, hatAnchor.Get(), wornHatId_); }
void ArmSkinChanger::ChangeMask(int maskId) { Wear(mask_, TypeEquipment::Mask, maskId, maskAnchor.Get(), wornMaskId_); }
void ArmSkinChanger::ChangePet(int petId) { Wear(pet_, TypeEquipment::Pet, petId, petAnchor.Get(), wornPetId_); }

void ArmSkinChanger::Wear(WornItem& item, TypeEquipment type, int itemId, eng::Transform* anchor, int& wornId) {
  eng::Template model = dataTextureSkin ? dataTextureSkin->GetModel(type, itemId) : eng::Template{};
  // A negative id means wearing nothing and is not an error; an id from 0 up without a model is
  // logged.
  if (itemId >= 0 && !model)
    eng::Debug::LogError(gameObject()->name() + " has invalid " + TypeEquipmentName(type) + " id " + std::to_string(itemId));
  // Follows the result and not the request: when item.Wear returns false, wornId becomes -1 even
  // if itemId was 0 or more.
  wornId = item.Wear(model, anchor) ? itemId : -1;
}

ENG_REGISTER(ArmSkinChanger);
