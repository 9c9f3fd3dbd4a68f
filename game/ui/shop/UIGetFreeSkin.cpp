/*
 * Picks a random unowned skin for a trial and later offers it for keeps. TryNewSkin draws the id
 * and dresses the arm, and Show puts that skin's icon on the offer. newSkinId carries the trial
 * between these steps, with 0 meaning no trial. It ends through a stored unlock, a refusal or a
 * reset.
 */
#include "game/ui/shop/UIGetFreeSkin.h"

#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/game/GameManager.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/core/progression/ILevelInfo.h"
#include "game/meta/ArmSkinChanger.h"
#include "game/meta/DataTextureSkin.h"
#include "game/services/PegasusAdManager.h"
#include "game/ui/MetaSound.h"

void UIGetFreeSkin::Awake() {
  if (eng::Button* b = BtnGet.Get()) b->onClick.AddListener([this] { OnClickGet(); });
  if (eng::Button* b = BtnLostIt.Get()) b->onClick.AddListener([this] { OnClickLostIt(); });
}

void UIGetFreeSkin::Show(bool isShown, bool) {
  UICanvas::Show(isShown, false);  // over the win screen, which stays
  if (!isShown) return;
  const DataTextureSkin* data = DataTextureSkin::Get();
  if (eng::Image* img = icon.Get()) {
    img->SetSprite(data ? data->GetIcon(TypeEquipment::Skin, newSkinId) : nullptr);
    img->SetNativeSize();
  }
}

void UIGetFreeSkin::TryNewSkin(LevelManager* level) {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->DataLevel() || gm->DataLevel()->DisplayLevel() < kFromLevel) return;
  const DataTextureSkin* data = DataTextureSkin::Get();
  skinCount = data ? static_cast<int>(data->skinIcons.size()) : 0;
  newSkinId = 0;
  // A draw of 0 to 30 goes on; 31 or more leaves newSkinId at the 0 set above, so an earlier trial
  // is dropped as well.
  if (eng::Random::Range(0, 100) >= kChancePercent) return;
  std::vector<int> candidates;
  const int equipped = PlayerDataManager::GetIdEquipSkin(TypeEquipment::Skin);
  // Starts at 1 because id 0 stands for no trial. With 4 icons, ids 1 to 3 are looked at, less the
  // equipped and unlocked ones.
  for (int id = 1; id < skinCount; ++id)
    if (id != equipped && !PlayerDataManager::GetUnlockSkin(TypeEquipment::Skin, id)) candidates.push_back(id);
  if (candidates.empty()) return;
  newSkinId = candidates[eng::Random::Range(0, static_cast<int>(candidates.size()))];
  if (level)
    if (auto* arm = dynamic_cast<ArmSkinChanger*>(level->armSkinChanger.Get())) arm->Change(TypeEquipment::Skin, newSkinId);
}

bool UIGetFreeSkin::IsTryNewSkin() const {
  // Turns false by itself once the reward has stored the unlock, even though newSkinId is still
  // set.
  return newSkinId > 0 && !PlayerDataManager::GetUnlockSkin(TypeEquipment::Skin, newSkinId);
}

void UIGetFreeSkin::OnClickGet() {
  Pegasus::PegasusAdManager::ShowAdsReward([self = eng::Ref<UIGetFreeSkin>(this)](int value) {
    if (self) self->OnGetRewarded(value);
  }, kPlacement, true);
  // Closes without waiting for the video. newSkinId stays set, since OnGetRewarded still has to
  // read it.
  OnBackPressed();
}

void UIGetFreeSkin::OnGetRewarded(int value) {
  if (value < 0 || newSkinId <= 0) return;
  PlayerDataManager::SetUnlockSkin(TypeEquipment::Skin, newSkinId);
  MetaSound::Reward();
}

void UIGetFreeSkin::OnClickLostIt() {
  MetaSound::RewardClick();
  newSkinId = 0;
  OnBackPressed();
}

ENG_REGISTER(UIGetFreeSkin);
