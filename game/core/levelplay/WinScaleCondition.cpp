/*
 * Counts one success on the first update with x <= y, then destroys itself on the next update
 * where that still holds.
 */
#include "game/core/levelplay/WinScaleCondition.h"

#include "game/core/levelplay/LevelManager.h"

void WinScaleCondition::Update() {
  const eng::Vector3& s = transform()->localScale();
  if (s.x > s.y) return;
  if (checkWin) {
    eng::Object::Destroy(this);
    return;
  }
  if (LevelManager* lm = LevelManager::Instance()) lm->IncreaseWinCondition();
  checkWin = true;
}

ENG_REGISTER(WinScaleCondition);
