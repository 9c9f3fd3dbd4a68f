#include "game/ui/StartupLoader.h"

#include <algorithm>

#include "engine/runtime/Time.h"

void StartupLoader::Start() {
  load = eng::SceneManager::LoadSceneAsync(sceneIndex, eng::LoadSceneMode::Single);
  // Held back until the bar has been seen filling; a failed load stays on this screen.
  if (!load->isDone()) load->allowSceneActivation = false;
  if (eng::Image* fill = progressFill.Get()) fill->SetFillAmount(0.0f);
}

void StartupLoader::Update() {
  if (!load) return;
  elapsed += eng::Time::unscaledDeltaTime();
  const float shown = minSeconds > 0.0f ? std::min(elapsed / minSeconds, 1.0f) : 1.0f;
  const bool ready = load->progress() >= 0.9f;
  if (eng::Image* fill = progressFill.Get()) fill->SetFillAmount(ready ? shown : std::min(shown, 0.9f));
  if (ready && shown >= 1.0f) load->allowSceneActivation = true;
}
