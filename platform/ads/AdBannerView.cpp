/*
 * Builds the simulated banner out of ordinary UI objects and later restyles it in place. Create
 * makes a root canvas that survives scene changes, a strip below it, and a label and badge below
 * the strip. The strip starts inactive, so nothing shows until Set is called. Set then places,
 * colours, labels and shows or hides that same strip, and its children follow it.
 */
#include "platform/ads/AdBannerView.h"

#include <functional>

#include <memory>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace plat {

AdBannerView* AdBannerView::Create() {
  auto* go = eng::GameObject::Create("AdBanner", nullptr, std::make_unique<eng::RectTransform>());
  eng::Object::DontDestroyOnLoad(go);
  go->AddComponent<eng::Canvas>()->SetSortingOrder(kSortingOrder);
  auto* view = go->AddComponent<AdBannerView>();
  auto* stripGo = eng::GameObject::Create("Strip", go->transform(), std::make_unique<eng::RectTransform>());
  view->strip_ = stripGo->AddComponent<eng::Image>();
  auto* labelGo = eng::GameObject::Create("Label", stripGo->transform(), std::make_unique<eng::RectTransform>());
  auto* lrt = static_cast<eng::RectTransform*>(labelGo->transform());
  lrt->SetAnchorMin({0, 0});
  lrt->SetAnchorMax({1, 1});
  // The anchors stretch with the strip, so the size is relative: the label is 150 units narrower
  // than the strip. With a centred pivot, the shift of 50 leaves 125 units free on the left, past
  // the badge that ends at 94, and 25 on the right.
  lrt->SetSizeDelta({-150, 0});
  lrt->SetAnchoredPosition({50, 0});
  view->label_ = labelGo->AddComponent<eng::Text>();
  view->label_->SetFontSize(40);
  view->label_->SetAlignment(eng::TextAnchor::MiddleCenter);
  view->label_->SetRaycastTarget(false);
  view->label_->SetResizeTextForBestFit(true);
  view->label_->SetResizeTextMinSize(20);
  view->label_->SetResizeTextMaxSize(40);
  // The "Ad" badge every real banner carries in its corner.
  auto* badgeGo = eng::GameObject::Create("Badge", stripGo->transform(), std::make_unique<eng::RectTransform>());
  auto* brt = static_cast<eng::RectTransform*>(badgeGo->transform());
  brt->SetAnchorMin({0, 1});
  brt->SetAnchorMax({0, 1});
  // Pivot and anchor are both the top-left corner, so the badge's own corner lands 10 units in and
  // 10 down.
  brt->SetPivot({0, 1});
  brt->SetSizeDelta({84, 52});
  brt->SetAnchoredPosition({10, -10});
  badgeGo->AddComponent<eng::Image>()->SetColor(eng::Color(1.0f, 0.84f, 0.1f, 1.0f));
  auto* badgeTextGo = eng::GameObject::Create("Text", badgeGo->transform(), std::make_unique<eng::RectTransform>());
  auto* btrt = static_cast<eng::RectTransform*>(badgeTextGo->transform());
  btrt->SetAnchorMin({0, 0});
  btrt->SetAnchorMax({1, 1});
  btrt->SetSizeDelta({0, 0});
  view->badge_ = badgeTextGo->AddComponent<eng::Text>();
  view->badge_->SetText("Ad");
  view->badge_->SetFontSize(34);
  view->badge_->SetFontStyle(eng::FontStyle::Bold);
  view->badge_->SetAlignment(eng::TextAnchor::MiddleCenter);
  view->badge_->SetColor(eng::Color(0.1f, 0.1f, 0.1f, 1.0f));
  view->badge_->SetRaycastTarget(false);
  stripGo->SetActive(false);
  return view;
}

std::string AdBannerView::SimulatedCreative(const std::string& unit) {
  static const char* const kCreatives[] = {
      "Puzzle Garden - Grow calm, one tile at a time",
      "Tiny Chef Rush - Cook 500 levels free",
      "Word Orchard - Daily puzzles, no timer",
  };
  size_t n = sizeof(kCreatives) / sizeof(kCreatives[0]);
  // The hash depends on the unit id alone, which keeps a unit's line stable during a run; the
  // modulo keeps the index inside the table.
  return kCreatives[std::hash<std::string>{}(unit) % n];
}

void AdBannerView::Set(bool visible, bool top, eng::Color background, const std::string& label) {
  if (!strip_) return;
  auto* rt = static_cast<eng::RectTransform*>(strip_->transform());
  float y = top ? 1.0f : 0.0f;
  // Anchor and pivot share the same y, so the strip lies flush with its edge of the screen and
  // extends inwards from there.
  rt->SetAnchorMin({0.5f, y});
  rt->SetAnchorMax({0.5f, y});
  rt->SetPivot({0.5f, y});
  rt->SetSizeDelta({1080 * 0.75f, 150});  // a 320x50 banner at the reference width
  rt->SetAnchoredPosition({0, 0});
  // A transparent background still shows the ad itself: the strip is the creative.
  strip_->SetColor(background.a > 0.01f ? background : eng::Color(0.96f, 0.96f, 0.98f, 1.0f));
  label_->SetText(label);
  label_->SetColor(eng::Color(0.1f, 0.1f, 0.1f, 1.0f));
  strip_->gameObject()->SetActive(visible);
}

}  // namespace plat
