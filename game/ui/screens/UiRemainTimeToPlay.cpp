/*
 * Shows the remaining seconds as clock text; SetLayout turns it red but never back, so ActiveUI
 * restores white.
 */
#include "game/ui/screens/UiRemainTimeToPlay.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "game/ui/UiSounds.h"
#include "game/util/Helper.h"

void UiRemainTimeToPlay::ActiveUI(bool isActive) {
  gameObject()->SetActive(isActive);
  if (eng::Text* t = txtTime.Get()) t->SetColor(eng::Color(1, 1, 1, 1));
}

void UiRemainTimeToPlay::SetLayout(float time) {
  timeRemain = time < 0.0f ? 0.0f : time;
  eng::Text* t = txtTime.Get();
  if (!t) return;
  int whole = static_cast<int>(std::lround(timeRemain));
  std::string text = Helper::FormatTime(whole / 60, whole % 60, false);
  // Compared before SetText so the pop and sound need a new text: 4.4 then 4.3 both round to 4,
  // and the second stays silent.
  bool changed = text != t->text();
  t->SetText(text);
  if (timeRemain >= kHurryBelow || !changed) return;
  t->SetColor(eng::Color(1, 0, 0, 1));
  eng::DOPunchScale(t->transform(), eng::Vector3(1.2f, 1.2f, 1.2f), 0.2f, 5, 1.0f);
  UiSounds::OverTime();
}

ENG_REGISTER(UiRemainTimeToPlay);
