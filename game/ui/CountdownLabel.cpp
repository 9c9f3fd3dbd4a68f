/*
 * Shows a countdown as minutes and seconds, restarting from the full time whenever the component
 * is enabled.
 */
#include "game/ui/CountdownLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/core/levelplay/LevelManager.h"

void CountdownLabel::OnEnable() {
  remaining = time;
  Show();
}

void CountdownLabel::Update() {
  LevelManager* lm = LevelManager::Instance();
  // A decided level freezes the label at its last value; without a LevelManager the countdown
  // keeps running.
  if (lm && lm->Result() != LevelResult::NotDecided) return;
  remaining = std::max(0.0f, remaining - eng::Time::deltaTime());
  Show();
}

void CountdownLabel::Show() {
  eng::Text* text = label.Get();
  if (!text) return;
  // Whole seconds rounded up: the label reads 0:00 only when the time is really up.
  const int seconds = static_cast<int>(std::ceil(remaining));
  char buf[16];
  // With 59.2 seconds left, seconds is 60 and the label reads 1:00.
  std::snprintf(buf, sizeof buf, "%d:%02d", seconds / 60, seconds % 60);
  text->SetText(buf);
}

ENG_REGISTER(CountdownLabel);
