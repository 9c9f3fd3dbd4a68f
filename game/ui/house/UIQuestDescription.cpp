/*
 * Fills the quest panel and starts the quest's level. Init keeps the level id and type that the
 * play button later uses, so it has to run before a press can start anything; UiRoom calls it
 * before it shows the panel. Closing only hides the panel and leaves those values in place.
 */
#include "game/ui/house/UIQuestDescription.h"

#include "engine/runtime/Debug.h"
#include "game/core/game/GameManager.h"
#include "game/meta/house/HouseSystem.h"
#include "game/services/PegasusAdManager.h"
#include "game/ui/UiWire.h"
#include "game/ui/house/UiRoom.h"

void UIQuestDescription::Awake() {
  UiWire::OnClick(this, btnDoQuest, &UIQuestDescription::OnClickDoQuest);
  UiWire::OnClick(this, btnClose, &UIQuestDescription::OnClickClose);
}

void UIQuestDescription::Init(const HSQuest& hsQuest, int type) {
  if (eng::Text* t = txtQuestName.Get()) t->SetText(hsQuest.questName);
  if (eng::Text* t = txtQuestDescription.Get()) t->SetText(hsQuest.questDescription);
  if (eng::Image* a = avatar.Get(); a && hsQuest.avatar) a->SetSprite(hsQuest.avatar);
  levelId = hsQuest.levelId;
  questType = type;
}

void UIQuestDescription::OnClickClose() { gameObject()->SetActive(false); }

void UIQuestDescription::OnClickDoQuest() {
  GameManager* gm = GameManager::Instance();
  // A quest whose scene is not in the build list was logged when the data was read.
  if (!gm || levelId < 2) {
    eng::Debug::LogWarning("HOUSE: the quest has no level to play");
    return;
  }
  gameObject()->SetActive(false);
  Pegasus::PegasusAdManager::ShowInterstitial(kInterstitialPlacement);
  if (HouseSystem* house = HouseSystem::Instance()) house->currQuestType = questType;
  // The room closes before the level is loaded, so the room scene is let go and the main camera
  // has its old pose back by then.
  if (UiRoom* room = UiRoom::Instance()) room->Show(false, true);
  gm->LoadSpecificQuestLevel(levelId);
}

ENG_REGISTER(UIQuestDescription);
