/*
 * Runs one full-screen ad from opening to closing. Open refuses a second ad, builds the UI,
 * registers the ad as the current one and pauses the app. Update then adds up unscaled time,
 * grants the reward when the run length is reached and refreshes the countdown and close button.
 * Close ends the ad, whether it comes from the button, a caller or a headless run, and the
 * callbacks in the request carry the outcome to whoever opened it.
 */
#include "platform/ads/AdCanvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/math/Color.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/core/PlatformSettings.h"

namespace plat {
namespace {

// The ad on screen, or empty. Open sets it and Close resets it, which is how a second ad is kept
// out.
eng::Ref<AdCanvas> g_current;

eng::RectTransform* MakeRect(const char* name, eng::Transform* parent, eng::Vector2 anchorMin, eng::Vector2 anchorMax,
                             eng::Vector2 pos, eng::Vector2 size) {
  // The object is created with a RectTransform, which is what makes the downcast of its transform
  // valid.
  auto* go = eng::GameObject::Create(name, parent, std::make_unique<eng::RectTransform>());
  auto* rt = static_cast<eng::RectTransform*>(go->transform());
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

eng::Text* MakeText(const char* name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size, int fontSize,
                    const std::string& content) {
  auto* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  auto* text = rt->gameObject()->AddComponent<eng::Text>();
  text->SetFontSize(fontSize);
  text->SetAlignment(eng::TextAnchor::MiddleCenter);
  text->SetColor(eng::Color::white());
  text->SetRaycastTarget(false);
  text->SetText(content);
  return text;
}

}  // namespace

AdCanvas* AdCanvas::Current() { return g_current.Get(); }

AdCanvas* AdCanvas::Open(FullScreenAdRequest request) {
  if (Current()) return nullptr;
  auto* go = eng::GameObject::Create("AdCanvas", nullptr, std::make_unique<eng::RectTransform>());
  eng::Object::DontDestroyOnLoad(go);
  auto* canvas = go->AddComponent<eng::Canvas>();
  canvas->SetSortingOrder(kSortingOrder);
  auto* ad = go->AddComponent<AdCanvas>();
  ad->request_ = std::move(request);
  ad->openedFrame_ = eng::Time::frameCount();
  ad->request_.runSeconds = std::max(0.0f, ad->request_.runSeconds);
  ad->Build();
  g_current = ad;
  eng::Application::SetPaused(true);
  return ad;
}

void AdCanvas::Build() {
  eng::Transform* root = transform();
  auto* bg = MakeRect("Background", root, {0, 0}, {1, 1}, {0, 0}, {0, 0})->gameObject()->AddComponent<eng::Image>();
  bg->SetColor(eng::Color(0.08f, 0.09f, 0.14f, 1.0f));  // also catches every touch meant for the game
  MakeText("Title", root, {0, 520}, {1000, 140}, 64, "Test ad: " + request_.formatLabel);
  MakeText("Network", root, {0, 380}, {1000, 90}, 40, request_.networkName);
  countdown_ = MakeText("Countdown", root, {0, 0}, {1000, 200}, 90, "");

  auto* cta = MakeRect("Install", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -420}, {640, 160});
  cta->gameObject()->AddComponent<eng::Image>()->SetColor(eng::Color(0.16f, 0.62f, 0.33f, 1.0f));
  cta->gameObject()->AddComponent<eng::Button>()->onClick.AddListener([this] { Click(); });
  MakeText("Label", cta, {0, 0}, {640, 160}, 56, "Learn more");

  auto* close = MakeRect("Close", root, {1, 1}, {1, 1}, {-110, -110}, {150, 150});
  close->gameObject()->AddComponent<eng::Image>()->SetColor(eng::Color(1, 1, 1, 0.85f));
  closeButton_ = close->gameObject()->AddComponent<eng::Button>();
  closeButton_->onClick.AddListener([this] { Close(); });
  eng::Text* x = MakeText("X", close, {0, 0}, {150, 150}, 80, "X");
  x->SetColor(eng::Color(0.1f, 0.1f, 0.1f, 1.0f));
  Refresh();
}

// Never in the frame it opened: the SDK reports the ad displayed at the next frame's start, and
// a close must not overtake that.
bool AdCanvas::canClose() const {
  // The small slack absorbs rounding in the summed frame times, so a 5 s delay counts as met from
  // about 4.9999 s.
  return !closed_ && eng::Time::frameCount() > openedFrame_ && elapsed_ + 1e-4f >= request_.closeDelaySeconds;
}

void AdCanvas::Refresh() {
  // Clamped so that an ad left open past its length does not count below zero. The text rounds up:
  // 2.1 s left reads as 3.
  float left = std::max(0.0f, request_.runSeconds - elapsed_);
  if (countdown_) {
    if (request_.rewarded)
      countdown_->SetText(rewardEarned_ ? std::string("Reward earned") : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s");
    else
      countdown_->SetText(left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : std::string(""));
  }
  if (closeButton_) closeButton_->SetInteractable(canClose());
}

void AdCanvas::Update() {
  if (closed_) return;
  elapsed_ += eng::Time::unscaledDeltaTime();
  if (request_.rewarded && !rewardEarned_ && elapsed_ + 1e-4f >= request_.runSeconds) {
    // Set before the callback, so the reward is granted once and a close made inside the callback
    // already reports it as earned.
    rewardEarned_ = true;
    if (request_.onRewarded) request_.onRewarded();
  }
  Refresh();
  // Waits for the longer of the two times, because Close refuses before the delay is over: a 3 s
  // run with a 5 s delay closes at 5 s.
  bool ran = elapsed_ + 1e-4f >= std::max(request_.runSeconds, request_.closeDelaySeconds);
  if (ran && eng::Application::isHeadless() && PlatformSettings::Bool("ads.autoCloseHeadless", true)) Close();
}

bool AdCanvas::Close() {
  if (!canClose()) return false;
  // All state is settled before onClosed runs, so the callback finds no ad showing and may open
  // the next one. Unpausing after the callback would cancel that next ad's pause. request_ is
  // still read after Destroy, so this object has to outlive that call.
  closed_ = true;
  if (g_current.Get() == this) g_current.Reset();
  eng::Object::Destroy(gameObject());
  eng::Application::SetPaused(false);
  if (request_.onClosed) request_.onClosed(rewardEarned_);
  return true;
}

void AdCanvas::Click() {
  if (!closed_ && request_.onClicked) request_.onClicked();
}

}  // namespace plat
