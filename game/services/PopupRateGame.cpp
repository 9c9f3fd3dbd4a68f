/*
 * Runs the rating popup from star choice to closing. OnAwake settles the singleton and hides the
 * popup, Start wires the stars, and a star click records the rating and swaps the skip button for
 * the confirm button. Confirming calls Hide, which starts the review coroutine for five stars and
 * otherwise deactivates at once. Both ways through the coroutine take down the waiting screen and
 * the popup.
 */
#include "game/services/PopupRateGame.h"

#include "engine/runtime/Debug.h"
#include "game/audio/SoundManager.h"
#include "game/ui/WaitingCanvas.h"
#include "platform/review/ReviewManager.h"

void PopupRateGame::OnAwake() {
  if (isDestroy) return;
  Instance();  // settled while still active: a hidden popup is not found by the search
  // Hidden at creation without the click that closing it by hand makes.
  if (!isShow_) Deactivate();
  if (eng::Button* b = btnConfirm.Get()) b->onClick.AddListener([this] { Hide(); });
  if (eng::Button* b = btnSkip.Get()) b->onClick.AddListener([this] { Deactivate(); });
}

void PopupRateGame::Start() {
  for (size_t i = 0; i < listBtnStar.size(); ++i)
    if (eng::Button* b = listBtnStar[i].Get()) {
      // Stars count from 1 while the list counts from 0, and the lambda copies the number because
      // the loop variable is gone by the time of a click.
      int index = static_cast<int>(i) + 1;
      b->onClick.AddListener([this, index] { OnClickStar(index); });
    }
  SetStars(0);
  star = 0;
  if (eng::Button* b = btnConfirm.Get()) b->gameObject()->SetActive(false);
}

void PopupRateGame::Show() {
  // OnAwake hides the popup unless this flag is set, so it is raised first in case activation is
  // what runs OnAwake.
  isShow_ = true;
  gameObject()->SetActive(true);
}

void PopupRateGame::Deactivate() {
  isShow_ = false;
  gameObject()->SetActive(false);
}

void PopupRateGame::SetStars(int full) {
  // Both the empty and the full sprite are needed; with fewer the images stay as they are. For
  // `full` = 3, images 0 to 2 get the full star and the rest the empty one.
  if (listSprStar.size() < 2) return;
  for (size_t i = 0; i < listImgStar.size(); ++i)
    if (eng::Image* img = listImgStar[i].Get()) img->SetSprite(static_cast<int>(i) < full ? listSprStar[1] : listSprStar[0]);
}

void PopupRateGame::OnClickStar(int index) {
  star = index;
  SetStars(index);
  PlayButtonSound();
  if (eng::Button* b = btnConfirm.Get()) b->gameObject()->SetActive(true);
  if (eng::Button* b = btnSkip.Get()) b->gameObject()->SetActive(false);
}

void PopupRateGame::Hide() {
  if (star == 5)
    StartCoroutine(IEReview());  // the popup stays up until the review flow ends
  else
    Deactivate();
  if (!IsDestroying()) PlayButtonSound();
}

void PopupRateGame::PlayButtonSound() {
  if (playButtonSound) {
    playButtonSound();
    return;
  }
  if (SoundManager::Instantiated()) SoundManager::Instance()->PlaySoundButton();
}

eng::Routine PopupRateGame::IEReview() {
  if (WaitingCanvas* waiting = WaitingCanvas::Instance()) waiting->Show("", nullptr, 15.0f);
  plat::ReviewManager manager;
  auto request = manager.RequestReviewFlow();
  // The lambda keeps its own copy of the request handle for use while the coroutine is suspended.
  eng::WaitUntil requested{[request] { return request->IsDone(); }};
  co_await requested;
  // An operation can finish without an error and still carry no result, so both are checked before
  // the result is dereferenced below.
  if (request->Error() != plat::ReviewErrorCode::NoError || !request->GetResult()) {
    eng::Debug::LogError(plat::ReviewErrorCodeName(request->Error()));
    if (WaitingCanvas* waiting = WaitingCanvas::Instance()) waiting->Hide();
    Deactivate();
    co_return;
  }
  std::optional<plat::PlayReviewInfo> info = request->GetResult();
  auto launch = manager.LaunchReviewFlow(*info);
  eng::WaitUntil launched{[launch] { return launch->IsDone(); }};
  co_await launched;
  info.reset();
  if (launch->Error() != plat::ReviewErrorCode::NoError) eng::Debug::LogError(plat::ReviewErrorCodeName(launch->Error()));
  // The waiting screen is looked up again after the suspension, since the earlier pointer may no
  // longer be valid.
  if (WaitingCanvas* waiting = WaitingCanvas::Instance()) waiting->Hide();
  Deactivate();
}

ENG_REGISTER(PopupRateGame);
