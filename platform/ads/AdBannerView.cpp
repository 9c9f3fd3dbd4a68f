#include "platform/ads/AdBannerView.h"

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
  lrt->SetSizeDelta({0, 0});
  view->label_ = labelGo->AddComponent<eng::Text>();
  view->label_->SetFontSize(40);
  view->label_->SetAlignment(eng::TextAnchor::MiddleCenter);
  view->label_->SetRaycastTarget(false);
  stripGo->SetActive(false);
  return view;
}

void AdBannerView::Set(bool visible, bool top, eng::Color background, const std::string& label) {
  if (!strip_) return;
  auto* rt = static_cast<eng::RectTransform*>(strip_->transform());
  float y = top ? 1.0f : 0.0f;
  rt->SetAnchorMin({0.5f, y});
  rt->SetAnchorMax({0.5f, y});
  rt->SetPivot({0.5f, y});
  rt->SetSizeDelta({1080 * 0.75f, 150});  // a 320x50 banner at the reference width
  rt->SetAnchoredPosition({0, 0});
  // A transparent background still shows the ad itself: the strip is the creative.
  strip_->SetColor(background.a > 0.01f ? background : eng::Color(0.93f, 0.73f, 0.2f, 1.0f));
  label_->SetText(label);
  label_->SetColor(eng::Color(0.1f, 0.1f, 0.1f, 1.0f));
  strip_->gameObject()->SetActive(visible);
}

}  // namespace plat
