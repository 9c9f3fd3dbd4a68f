/*
 * Fills in the instruction and the level label and then shows the canvas, so the texts are current
 * when it appears.
 */
#include "game/ui/screens/UILevelDescription.h"

#include "game/core/game/GameManager.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/core/progression/ILevelInfo.h"

namespace {
std::string LevelLabel() {
  GameManager* gm = GameManager::Instance();
  ILevelInfo* level = gm ? gm->DataLevel() : nullptr;
  if (!level) return "";
  // Bonus levels show no number; a level whose DisplayLevel is 4 reads "Level 4".
  return level->GetLevelType() == LevelType::Bonus ? "Bonus" : "Level " + std::to_string(level->DisplayLevel());
}
}  // namespace

void UILevelDescription::SetDescription() {
  LevelManager* lm = LevelManager::Instance();
  // Without a LevelManager the text is emptied, so the previous level's instruction doesn't stay.
  if (eng::Text* t = txtDescription.Get()) t->SetText(lm ? lm->GetCurrentLevelDescription() : "");
  if (eng::Text* t = txtLevel.Get()) t->SetText(LevelLabel());
  Show(true, true);
}

ENG_REGISTER(UILevelDescription);
