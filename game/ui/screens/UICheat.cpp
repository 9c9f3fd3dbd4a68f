#include "game/ui/screens/UICheat.h"

#include "engine/runtime/Object.h"
#include "game/core/levelplay/LevelManager.h"

void UICheat::Awake() {
  if (!enabled_) {
    eng::Object::Destroy(gameObject());
    return;
  }
  eng::Ref<UICheat> self(this);
  if (eng::Button* b = btnWin.Get()) b->onClick.AddListener([self] { if (self) self->OnClickWin(); });
  if (eng::Button* b = btnLose.Get()) b->onClick.AddListener([self] { if (self) self->OnClickLose(); });
}

void UICheat::OnClickWin() {
  if (LevelManager* lm = LevelManager::Instance()) lm->EndGameOnPress(LevelResult::Win);
}

void UICheat::OnClickLose() {
  if (LevelManager* lm = LevelManager::Instance()) lm->EndGameOnPress(LevelResult::Lose);
}

ENG_REGISTER(UICheat);
