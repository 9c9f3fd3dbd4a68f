/*
 * Offers a locked bonus level for a rewarded video. Taking the offer starts the video, closes this
 * screen and shows the lobby; the reward arrives later and stores the unlock. Declining moves on
 * to another level and loads it. DataBonusLevel, fetched in Awake, supplies the picture.
 */
#include "game/ui/story/UIGetBonusLevel.h"

#include "game/core/data/PlayerDataManager.h"
#include "game/core/game/GameFSM.h"
#include "game/core/game/GameManager.h"
#include "game/meta/story/DataBonusLevel.h"
#include "game/services/PegasusAdManager.h"
#include "game/ui/MetaSound.h"
#include "game/ui/UiController.h"
#include "game/ui/UiWire.h"

void UIGetBonusLevel::Awake() {
  UiWire::OnClick(this, BtnGet, &UIGetBonusLevel::OnClickBtnGet);
  UiWire::OnClick(this, BtnLostIt, &UIGetBonusLevel::OnClickBtnLostIt);
  dataBonusLevel = DataBonusLevel::Get();
}

void UIGetBonusLevel::Show(bool _isShown, bool isHideMain) {
  UICanvas::Show(_isShown, false);
  (void)isHideMain;
  GameManager* gm = GameManager::Instance();
  eng::Image* image = icon.Get();
  if (!_isShown || !gm || !image || !dataBonusLevel) return;
  // Levels count from 1 and icons from 0, so level 3 shows Icon(2). When no icon is found, the
  // image stays as it was.
  if (auto sprite = dataBonusLevel->Icon(gm->CurrentLevel() - 1)) {
    image->SetSprite(sprite);
    image->SetNativeSize();
  }
}

void UIGetBonusLevel::OnClickBtnGet() {
  Pegasus::PegasusAdManager::ShowAdsReward([self = eng::Ref<UIGetBonusLevel>(this)](int x) {
    if (self) self->OnRewardedVideo(x);
  }, kVideoPlacement, true);
  // Runs without waiting for the video's result, so the player is in the lobby even if no reward
  // comes.
  Show(false, true);
  OpenLobby();
}

void UIGetBonusLevel::OnRewardedVideo(int x) {
  if (x < 0) return;
  // Stored before the reload below, so the level comes back unlocked.
  PlayerDataManager::SetUnlockLevelBonus(1);
  MetaSound::Reward();
  // The level waited under a paused video: it is loaded again so it starts as it was authored,
  // into its lobby (now unlocked). A level started since is left alone.
  if (!InLobbyState()) return;
  if (GameManager* gm = GameManager::Instance()) gm->LoadLevel();
}

void UIGetBonusLevel::OnClickBtnLostIt() {
  MetaSound::RewardClick();
  Show(false, true);
  if (GameManager* gm = GameManager::Instance()) {
    // The other level must be chosen before LoadLevel, or the declined one would be loaded again.
    gm->GetAnotherLevel();
    gm->LoadLevel();
  }
}

bool UIGetBonusLevel::InLobbyState() {
  GameManager* gm = GameManager::Instance();
  // A missing game controller or state controller counts as not in the lobby, so OnRewardedVideo
  // skips the reload.
  return gm && gm->GameStateController() && gm->GameStateController()->CurrentGameState() == GameState::LOBBY;
}

void UIGetBonusLevel::OpenLobby() {
  GameManager* gm = GameManager::Instance();
  UiController* ui = gm ? gm->GetUiController() : nullptr;
  if (UiMainLobby* lobby = ui ? ui->UiMainLobby.Get() : nullptr) lobby->Show(true, true);
}

ENG_REGISTER(UIGetBonusLevel);
