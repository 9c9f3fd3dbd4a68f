/*
 * Redraws the lobby from stored player data each time it is shown, and routes its buttons to the
 * game, the meta port, the UI controller or a canvas bound in the scene. Show calls Init for the
 * keys, level label and badges, then decides between the gift button and its countdown. Update
 * runs that countdown and swaps the button in when the wait ends. Claiming the gift swaps them
 * back and refreshes the badges, since the gold held may differ.
 */
#include "game/ui/screens/UiMainLobby.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/game/GameManager.h"
#include "game/core/game/GamePorts.h"
#include "game/core/progression/ILevelInfo.h"
#include "game/ui/RewardVideoRetry.h"
#include "game/ui/UiController.h"
#include "game/ui/UiSounds.h"
#include "game/ui/UiWire.h"
#include "game/util/Helper.h"

namespace {

const eng::Color kKeyFull{1.0f, 1.0f, 1.0f, 1.0f};
const eng::Color kKeyEmpty{0.17f, 0.14f, 0.25f, 0.28f};

void SetActive(eng::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
// Takes a Ref to a component and switches the object it sits on; a Ref to a GameObject goes
// through the overload above by way of Get().
template <typename C> void SetActive(const eng::Ref<C>& c, bool on) {
  if (C* p = c.Get()) p->gameObject()->SetActive(on);
}

}  // namespace

void UiMainLobby::DrawKeys(const std::vector<eng::Ref<eng::Image>>& slots, int keys) {
  // Clamped so a count outside 0 to 3 is still drawable: 5 keys light three slots, and -1 lights
  // none. Slots past the third stay in the empty colour.
  int full = std::clamp(keys, 0, 3);
  for (size_t i = 0; i < slots.size(); ++i)
    if (eng::Image* img = slots[i].Get()) img->SetColor(static_cast<int>(i) < full ? kKeyFull : kKeyEmpty);
}

void UiMainLobby::Awake() {
  UiWire::OnClick(this, btnHide, &UiMainLobby::OnClickBtnPlay);
  UiWire::OnClick(this, btnSkin, &UiMainLobby::OpenSkin);
  UiWire::OnClick(this, btnSetting, &UiMainLobby::OpenSetting);
  UiWire::OnClick(this, btnGift, &UiMainLobby::OnClickGift);
  UiWire::OnClick(this, btnHouseSystem, &UiMainLobby::OpenHouse);
  UiWire::OnClick(this, btnHSQuest, &UiMainLobby::OpenQuest);
  UiWire::OnClick(this, btnStory, &UiMainLobby::OpenStory);
  UiWire::OnClick(this, btnLuckyWheel, &UiMainLobby::OpenLuckyWheel);
  UiWire::OnClick(this, btnChestKey, &UiMainLobby::OpenChestKey);
}

void UiMainLobby::Show(bool _isShown, bool isHideMain) {
  UICanvas::Show(_isShown, isHideMain);
  if (!_isShown) {
    // The play button is switched off separately from the canvas; Init switches it on again at the
    // next showing.
    SetActive(btnHide, false);
    return;
  }
  Init();
  ShowGift(giftBox.IsShowGift());
}

void UiMainLobby::Init() {
  DrawKeys(listImgKeys, PlayerDataManager::GetKey());
  GameManager* gm = GameManager::Instance();
  ILevelInfo* level = gm ? gm->DataLevel() : nullptr;
  // With no level loaded neither branch runs, and the label keeps its last text.
  if (level && level->GetLevelType() == LevelType::Bonus) {
    if (eng::Text* t = txtCurentLevel.Get()) t->SetText("Bonus");
    SetActive(notShowCurrentLevel.Get(), false);
  } else if (level) {
    SetActive(notShowCurrentLevel.Get(), true);
    if (eng::Text* t = txtCurentLevel.Get()) t->SetText("Level " + std::to_string(level->DisplayLevel()));
  }
  SetActive(btnHide, true);
  InitNotify();
}

void UiMainLobby::InitNotify() {
  SetActive(questNoti.Get(), GamePorts::meta().HouseQuestHasNotify());
  // Lights up once the gold covers one upgrade: 499 leaves it off, 500 turns it on.
  SetActive(houseNoti.Get(), PlayerDataManager::GetGold() >= kHouseUpgradePrice);
  GameManager* gm = GameManager::Instance();
  int display = gm && gm->DataLevel() ? gm->DataLevel()->DisplayLevel() : 0;
  // Integer division allows one story level per five display levels. At display level 12 the limit
  // is 2, so the badge shows while the stored story level is 0 or 1.
  bool story = PlayerDataManager::GetCurrentLevelStory() < display / 5;
  SetActive(storyNoti.Get(), story);
  // The story level select gets the same value, so both badges agree.
  GamePorts::meta().SetStoryLevelSelectBadge(story);
}

void UiMainLobby::Update() {
  // While the gift button is up there is no wait to show. The countdown picks up again after a
  // claim, when ShowGift(false) hides the button.
  if (!isShow || IsGiftShown()) return;
  // The clock reads the stored time, so it is redrawn a few times a second, not every frame.
  giftClockWait -= eng::Time::unscaledDeltaTime();
  // The wait runs on unscaled time, so the clock keeps moving if the game's time scale is zero. It
  // starts at zero, so the first update draws at once.
  if (giftClockWait > 0.0f) return;
  giftClockWait = 0.25f;
  int left = GiftBox::SecondsUntilNext();
  // Split into minutes and seconds: 125 seconds left becomes 2 and 5.
  if (eng::Text* t = txtGiftClock.Get()) t->SetText(Helper::FormatTime(left / 60, left % 60, false));
  // The wait ended while the lobby is open: offer the gift now rather than at the next showing.
  if (left <= 0) ShowGift(giftBox.IsShowGift());
}

bool UiMainLobby::IsGiftShown() const {
  eng::Button* b = btnGift.Get();
  // The button's own active flag is the state, so ShowGift must stay the one place that switches
  // it.
  return b && b->gameObject()->activeSelf();
}

void UiMainLobby::ShowGift(bool shown) {
  // Button and clock are opposites: one of them shows at a time.
  SetActive(btnGift, shown);
  SetActive(objGiftClock.Get(), !shown);
}

void UiMainLobby::Hack() { GameManager::Instance()->GetProfile().AddGold(100000, ""); }

void UiMainLobby::OnClickBtnPlay() {
  if (GameManager* gm = GameManager::Instance()) gm->StartLevel();
  Show(false, true);
  UiSounds::Button();
}

void UiMainLobby::OnClickGift() {
  // The request runs as a coroutine and may answer late, so the callback checks that the lobby
  // still exists.
  eng::Ref<UiMainLobby> self(this);
  StartCoroutine(RewardVideoRetry::Ask([self](int) { if (self) self->OnGiftReward(); },
                                       Helper::PlacementVideoRewardGiftBox));
}

void UiMainLobby::OnGiftReward() {
  GameManager* gm = GameManager::Instance();
  // Returns before Claim, so without a GameManager the gift isn't used up.
  if (!gm) return;
  GiftBox::Prize prize = giftBox.Claim(gm->GetProfile());
  ShowGift(false);
  if (!prize.item) UiSounds::Reward();
  // Badges are worked out again from the gold held after the claim, which can light the house
  // badge.
  InitNotify();
}

void UiMainLobby::OpenSkin() {
  if (GameManager* gm = GameManager::Instance())
    if (UiController* ui = gm->GetUiController()) ui->OpenShopCharacter();
  UiSounds::Button();
}

void UiMainLobby::OpenSetting() {
  // UISetting::Open plays the button sound itself, so it is played here only when no panel is
  // bound; otherwise it would sound twice.
  if (UISetting* s = uiSetting.Get())
    s->Open();
  else
    UiSounds::Button();
}

// House and quests share one entry in the meta port; the flag is true for quests.
void UiMainLobby::OpenHouse() { GamePorts::meta().OpenHouse(false); }
void UiMainLobby::OpenQuest() { GamePorts::meta().OpenHouse(true); }

void UiMainLobby::OpenStory() {
  GamePorts::meta().OpenStory();
  UiSounds::Button();
}

void UiMainLobby::OpenCanvas(UICanvas* canvas) {
  // An unbound canvas still gives the button sound, but nothing opens.
  if (canvas) canvas->Show(true, false);
  UiSounds::Button();
}

void UiMainLobby::OpenLuckyWheel() { OpenCanvas(luckyWheel.Get()); }
void UiMainLobby::OpenChestKey() { OpenCanvas(popupChestKey.Get()); }

ENG_REGISTER(UiMainLobby);
