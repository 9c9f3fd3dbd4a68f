/*
 * Draws one story entry and starts its level. Init gives the entry its index and texts, and
 * SetUnlock then decides which widgets show and which way a click on the whole entry goes. The
 * free way loads the level at once, the locked way after a rewarded video; both end by hiding the
 * list.
 */
#include "game/ui/story/ItemLevelStory.h"

#include "game/core/game/GameManager.h"
#include "game/services/PegasusAdManager.h"
#include "game/ui/UiWire.h"
#include "game/ui/story/PnlSelectLevelStory.h"

namespace {
void SetActive(const eng::Ref<eng::GameObject>& go, bool on) {
  if (eng::GameObject* g = go.Get()) g->SetActive(on);
}
std::string UnlockText(int index) {
  std::string s = ItemLevelStory::kUnlockAt;
  // Index 2 gives 5 * 2 + 5 = 15, so "Free at Lv15", the level at which StoryFlow::IsEntryUnlocked
  // frees that entry.
  return s.replace(s.find("{0}"), 3, std::to_string(5 * index + 5));
}
}  // namespace

void ItemLevelStory::Awake() {
  UiWire::OnClick(this, btnPlayFree, &ItemLevelStory::OnClickBtnPlayFree);
  UiWire::OnClick(this, btnPlayVideo, &ItemLevelStory::OnClickBtnPlayVideo);
  UiWire::OnClick(this, btnAll, &ItemLevelStory::OnClickBtnAll);
}

void ItemLevelStory::Init(const std::shared_ptr<eng::Sprite>& icon, int index, const std::string& name) {
  // Without an icon the image keeps the sprite it has.
  if (eng::Image* i = iconPose.Get(); i && icon) i->SetSprite(icon);
  levelIndex = index;
  if (eng::Text* t = txtUnlockAt.Get()) t->SetText(UnlockText(index));
  if (eng::Text* t = txtName.Get()) t->SetText(name);
}

void ItemLevelStory::SetUnlock(bool unlock) {
  isUnlock = unlock;
  SetActive(objPlayFree, unlock);
  if (eng::Text* t = txtUnlockAt.Get()) t->gameObject()->SetActive(!unlock);
  SetActive(objPlayVideo, !unlock);
  SetActive(objLockCover, !unlock);
}

void ItemLevelStory::OnClickBtnAll() {
  if (isUnlock)
    OnClickBtnPlayFree();
  else
    OnClickBtnPlayVideo();
}

void ItemLevelStory::OnClickBtnPlayFree() {
  Pegasus::PegasusAdManager::ShowInterstitial(kFreePlacement);
  if (GameManager* gm = GameManager::Instance()) gm->LoadSpecificStoryLevel(levelIndex, true);
  HideList();
}

void ItemLevelStory::OnClickBtnPlayVideo() {
  // The callback holds a Ref and tests it, as the entry may be gone when the video ends.
  Pegasus::PegasusAdManager::ShowAdsReward([self = eng::Ref<ItemLevelStory>(this)](int x) {
    if (self) self->OnRewardedVideo(x);
  }, kVideoPlacement, true);
}

void ItemLevelStory::OnRewardedVideo(int x) {
  if (x > 0)
    if (GameManager* gm = GameManager::Instance()) gm->LoadSpecificStoryLevel(levelIndex, false);
  // The list closes whether or not the video paid out; without a reward the level already loaded
  // stays.
  HideList();
}

void ItemLevelStory::HideList() {
  if (PnlSelectLevelStory* list = PnlSelectLevelStory::Instance()) list->gameObject()->SetActive(false);
}

ENG_REGISTER(ItemLevelStory);
