/*
 * Shows one text message and closes it from its button, with a click sound on each close that goes
 * through.
 */
#include "game/ui/PopupDialogCanvas.h"

#include "game/audio/SoundManager.h"

void PopupDialogCanvas::OnAwake() {
  if (isDestroy) return;
  if (Instance() == this) Init();
  if (!isShow) Hide();
  if (eng::Button* b = btnClose.Get()) b->onClick.AddListener([this] { Hide(); });
}

void PopupDialogCanvas::Show(const std::string& txt) {
  // Set before activation: if SetActive runs OnAwake, a false flag there would hide the box again
  // at once.
  isShow = true;
  if (eng::Text* t = text.Get()) t->SetText(txt);
  gameObject()->SetActive(true);
}

void PopupDialogCanvas::Hide() {
  if (IsDestroying()) return;
  gameObject()->SetActive(false);
  isShow = false;
  if (playButtonSound)
    playButtonSound();
  else if (SoundManager* sm = SoundManager::Instance())
    sm->PlaySoundButton();
}

ENG_REGISTER(PopupDialogCanvas);
