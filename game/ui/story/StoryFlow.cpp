/*
 * Reaches the game controller for the story screens and does nothing, or reports level 0, when
 * there is none.
 */
#include "game/ui/story/StoryFlow.h"

#include "game/core/game/GameManager.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/core/progression/ILevelInfo.h"

int StoryFlow::DisplayLevel() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->DataLevel() ? gm->DataLevel()->DisplayLevel() : 0;
}

// Integer division: display level 14 gives 2 and frees entries 0 and 1; level 15 gives 3 and adds
// entry 2.
bool StoryFlow::IsEntryUnlocked(int index, int displayLevel) { return index == 0 || index < displayLevel / 5; }

void StoryFlow::BackToMainTrack() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // The mode is switched before loading, so that LoadLevel runs in normal mode.
  gm->ChangePlayMode(PlayModeType::NORMAL);
  gm->LoadLevel();
}

void StoryFlow::ShowUiIngame(bool isShow) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  gm->isShowUiIngame = isShow;
  if (LevelManager* lm = gm->GetLevelManager()) lm->ShowUiIngame(isShow);
}
