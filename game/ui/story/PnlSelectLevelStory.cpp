/*
 * Runs the story list as a panel that is opened and closed by switching its object on and off.
 * Opening fills the entries if needed, refreshes their locks, hides the in-game buttons and puts
 * the list back in place. Closing brings the buttons back while the level is undecided.
 */
#include "game/ui/story/PnlSelectLevelStory.h"

#include "game/core/game/GameManager.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/meta/story/DataBonusLevel.h"
#include "game/ui/UiWire.h"
#include "game/ui/story/ItemLevelStory.h"
#include "game/ui/story/StoryFlow.h"

void PnlSelectLevelStory::Awake() {
  instance_ = this;
  UiWire::OnClick(this, btnBack, &PnlSelectLevelStory::OnClickBtnBack);
}

void PnlSelectLevelStory::OnDestroy() {
  // Clears the shared instance only if it is still this one, so a newer panel that has taken over
  // stays registered.
  if (instance_.Get() == this) instance_ = nullptr;
}

void PnlSelectLevelStory::Start() { InitEntries(); }

void PnlSelectLevelStory::InitEntries() {
  // Both Start and OnEnable come here; the first call does the work, whichever it is.
  if (entriesReady_) return;
  entriesReady_ = true;
  const DataBonusLevel* data = DataBonusLevel::Get();
  for (size_t k = 0; k < listItemLevelStory.size(); ++k) {
    ItemLevelStory* item = listItemLevelStory[k].Get();
    if (!item) continue;
    const int index = static_cast<int>(k);
    // An entry beyond the name list gets an empty name.
    std::string name = data && k < data->levelNames.size() ? data->levelNames[k] : "";
    item->Init(data ? data->Icon(index) : nullptr, index, name);
  }
  RefreshLock();
}

void PnlSelectLevelStory::RefreshLock() {
  const int display = StoryFlow::DisplayLevel();
  for (size_t k = 0; k < listItemLevelStory.size(); ++k)
    if (ItemLevelStory* item = listItemLevelStory[k].Get()) item->SetUnlock(StoryFlow::IsEntryUnlocked(static_cast<int>(k), display));
}

void PnlSelectLevelStory::OnEnable() {
  InitEntries();
  // Needed on later openings, when InitEntries returns at once and the display level may have
  // risen.
  RefreshLock();
  StoryFlow::ShowUiIngame(false);
  eng::RectTransform* list = itemListLevel.Get();
  if (!list) return;
  // The first opening records the authored position; later ones return to it, undoing any
  // scrolling.
  if (!isInit) {
    isInit = true;
    initLocalPosition = list->anchoredPosition();
  } else {
    list->SetAnchoredPosition(initLocalPosition);
  }
}

void PnlSelectLevelStory::OnDisable() {
  GameManager* gm = GameManager::Instance();
  LevelManager* lm = gm ? gm->GetLevelManager() : nullptr;
  if (lm && lm->Result() == LevelResult::NotDecided) StoryFlow::ShowUiIngame(true);
}

ENG_REGISTER(PnlSelectLevelStory);
