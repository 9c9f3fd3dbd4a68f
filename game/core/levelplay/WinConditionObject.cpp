/*
 * Reports one success per contact with a tagged object; without a current level manager the
 * contact is ignored.
 */
#include "game/core/levelplay/WinConditionObject.h"

#include "engine/physics/Collision.h"
#include "game/core/levelplay/LevelManager.h"

void WinConditionObject::OnCollisionEnter(eng::Collision& collision) {
  if (collision.gameObject()->CompareTag(tag))
    if (LevelManager* lm = LevelManager::Instance()) lm->IncreaseWinCondition();
}

ENG_REGISTER(WinConditionObject);
