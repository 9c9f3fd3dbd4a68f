/*
 * Shows an overlay with a text and starts a timer that hides it and then runs an optional action.
 */
#include "game/ui/WaitingCanvas.h"

void WaitingCanvas::OnAwake() {
  if (isDestroy) return;
  if (Instance() == this) Init();
  if (!isShow) Hide();
}

void WaitingCanvas::Show(const std::string& txt, std::function<void()> timeoutAction, float timeout) {
  isShow = true;
  // Stops the previous timer, which could otherwise close this newer showing too early.
  StopCoroutine(timeOutDisposable);
  if (eng::Text* t = text.Get()) t->SetText(txt);
  gameObject()->SetActive(true);
  // Real time: the overlay also waits while the game is paused behind it.
  timeOutDisposable = StartCoroutine(IETimeOut(std::move(timeoutAction), timeout));
}

eng::Routine WaitingCanvas::IETimeOut(std::function<void()> timeoutAction, float timeout) {
  co_await eng::WaitForSecondsRealtime{timeout};
  // Hides before the action, so an action that shows the overlay again is not undone here.
  Hide();
  if (timeoutAction) timeoutAction();
}

void WaitingCanvas::Hide() {
  if (IsDestroying()) return;
  StopCoroutine(timeOutDisposable);
  gameObject()->SetActive(false);
  isShow = false;
}

ENG_REGISTER(WaitingCanvas);
