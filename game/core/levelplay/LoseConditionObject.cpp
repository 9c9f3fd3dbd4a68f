/*
 * Ends the level as lost on contact with a tagged object; without a current level manager the
 * contact is ignored.
 */
#include "game/core/levelplay/LoseConditionObject.h"

#include "engine/physics/Collision.h"
#include "game/core/levelplay/LevelManager.h"

void LoseConditionObject::OnCollisionEnter(eng::Collision& collision) {
  if (collision.gameObject()->CompareTag(tag))
    if (LevelManager* lm = LevelManager::Instance()) lm->EndGame(LevelResult::Lose);
}

ENG_REGISTER(LoseConditionObject);
