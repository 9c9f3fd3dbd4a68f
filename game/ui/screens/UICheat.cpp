/*
 * Ends the level in play through LevelManager with a forced result; without a LevelManager a press
 * does nothing.
 */
#include "game/ui/screens/UICheat.h"

#include "engine/runtime/Object.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/ui/UiWire.h"

void UICheat::Awake() {
  // SetEnabled must run before this object awakes, since a later call can't bring a destroyed
  // panel back.
  if (!enabled_) {
    eng::Object::Destroy(gameObject());
    return;
  }
  UiWire::OnClick(this, btnWin, &UICheat::OnClickWin);
  UiWire::OnClick(this, btnLose, &UICheat::OnClickLose);
}

void UICheat::OnClickWin() {
  if (LevelManager* lm = LevelManager::Instance()) lm->EndGameOnPress(LevelResult::Win);
}

void UICheat::OnClickLose() {
  if (LevelManager* lm = LevelManager::Instance()) lm->EndGameOnPress(LevelResult::Lose);
}

ENG_REGISTER(UICheat);
