/*
 * Reads the authored points once, then starts an endless tween over them on each enable and kills
 * it on disable. A press deactivates the object.
 */
#include "game/ui/TutHand.h"

#include "engine/input/Input.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"

void TutHand::BuildPaths() {
  built = true;
  for (const auto& point : listTransPoint) {
    eng::Transform* t = point.Get();
    if (!t) continue;
    // Local positions are later applied to the hand as its own, so points and hand need the same
    // parent space to line up.
    paths.push_back(t->localPosition());
    eng::Vector3 w = t->position();
    eng::Debug::Log("UI: tutorial hand point " + std::to_string(w.x) + ", " + std::to_string(w.y));
  }
}

void TutHand::OnEnable() {
  if (!built) BuildPaths();
  eng::Transform* hand = transHands.Get();
  // Without a hand or a single usable point no tween starts.
  if (!hand || paths.empty()) return;
  tween.Kill();
  hand->SetLocalPosition(paths.front());
  tween = eng::DOLocalPath(hand, paths, kSecondsPerRun)
              .SetEase(eng::Ease::Linear)
              .SetLoops(-1, eng::LoopType::Restart)
              .SetTarget(this);
}

void TutHand::OnDisable() { tween.Kill(); }

void TutHand::Update() {
  bool touched = eng::Input::touchCount() > 0 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Began;
  if (eng::Input::GetMouseButtonDown(0) || touched) gameObject()->SetActive(false);
}

ENG_REGISTER(TutHand);
