#include "game/ui/screens/UILevelDescription.h"

#include "game/core/levelplay/LevelManager.h"

void UILevelDescription::SetDescription() {
  LevelManager* lm = LevelManager::Instance();
  if (eng::Text* t = txtDescription.Get()) t->SetText(lm ? lm->GetCurrentLevelDescription() : "");
  Show(true, true);
}

ENG_REGISTER(UILevelDescription);
