/*
 * Turns contacts, a scale test and elapsed time into calls on the current level manager. Each
 * component works alone and shares no state with the others. The manager is looked up at the
 * moment of reporting, and a report is dropped when there is none.
 */
#include "game/core/levelplay/OutcomeConditions.h"

#include "engine/physics/Collision.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/util/Yielders.h"

namespace {
LevelManager* Current() { return LevelManager::Instance(); }
}  // namespace

void WinConditionObject::OnCollisionEnter(eng::Collision& collision) {
  if (collision.gameObject()->CompareTag(tag))
    if (LevelManager* lm = Current()) lm->IncreaseWinCondition();
}

void LoseConditionObject::OnCollisionEnter(eng::Collision& collision) {
  if (collision.gameObject()->CompareTag(tag))
    if (LevelManager* lm = Current()) lm->EndGame(LevelResult::Lose);
}

void WinScaleCondition::Update() {
  const eng::Vector3& s = transform()->localScale();
  if (s.x > s.y) return;
  // The first update with x <= y counts and sets the flag; the next such update only removes the
  // component.
  if (checkWin) {
    eng::Object::Destroy(this);
    return;
  }
  if (LevelManager* lm = Current()) lm->IncreaseWinCondition();
  checkWin = true;
}

void CountDownToWin::FixedUpdate() {
  if (curtime >= countdownTime) {
    if (LevelManager* lm = Current()) lm->IncreaseWinCondition();
    return;
  }
  curtime += eng::Time::deltaTime();
}

// Each enabling starts a new wait.
void CountdownGameResult::OnEnable() { StartCoroutine(IECountdown()); }

eng::Routine CountdownGameResult::IECountdown() {
  co_await Yielders::Get(time);
  // Looked up after the wait, because the manager may have changed or gone meanwhile.
  LevelManager* lm = Current();
  if (!lm) co_return;
  if (isLose)
    lm->GameLose();
  else
    lm->IncreaseWinCondition();
}

ENG_REGISTER(WinConditionObject);
ENG_REGISTER(LoseConditionObject);
ENG_REGISTER(WinScaleCondition);
ENG_REGISTER(CountDownToWin);
ENG_REGISTER(CountdownGameResult);
