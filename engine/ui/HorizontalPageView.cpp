/*
 * Turns a scroll view into pages. LayoutPages fits the active children to the viewport and runs at
 * the start, in each Update and before each page change, so normalised positions match the current
 * width. The end of a drag picks a page and passes it to GoToPage, which makes it current and
 * either jumps there or starts a snap that Update carries on.
 */
#include "engine/ui/HorizontalPageView.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"

namespace eng {

HorizontalPageView::HorizontalPageView() {
  SetHorizontal(true);
  SetVertical(false);
}

int HorizontalPageView::pageCount() const {
  RectTransform* c = content();
  if (!c) return 0;
  int n = 0;
  for (Transform* t : c->children())
    if (t->gameObject()->activeSelf()) ++n;
  return n;
}

void HorizontalPageView::LayoutPages() {
  RectTransform* c = content();
  RectTransform* v = viewport();
  if (!c || !v || !layoutPages_) return;
  float w = v->rect().width;
  int i = 0;
  // Setters run only on a difference, so a settled view costs comparisons only.
  for (Transform* t : c->children()) {
    auto* page = dynamic_cast<RectTransform*>(t);
    if (!page || !t->gameObject()->activeSelf()) continue;
    if (page->anchorMin() != Vector2(0, 0)) page->SetAnchorMin({0, 0});
    if (page->anchorMax() != Vector2(0, 1)) page->SetAnchorMax({0, 1});
    if (page->pivot() != Vector2(0, 0.5f)) page->SetPivot({0, 0.5f});
    if (page->sizeDelta() != Vector2(w, 0)) page->SetSizeDelta({w, 0});
    Vector2 at(w * static_cast<float>(i), 0);
    if (page->anchoredPosition() != at) page->SetAnchoredPosition(at);
    ++i;
  }
  // The content stays one page wide even when it has no pages.
  Vector2 size(w * static_cast<float>(std::max(i, 1)), 0);
  if (c->anchorMin() != Vector2(0, 0)) c->SetAnchorMin({0, 0});
  if (c->anchorMax() != Vector2(0, 1)) c->SetAnchorMax({0, 1});
  if (c->pivot() != Vector2(0, 0.5f)) c->SetPivot({0, 0.5f});
  if (c->sizeDelta() != size) c->SetSizeDelta(size);
}

// Maps an index to the 0..1 scroll range: page 2 of 5 sits at 2 / 4 = 0.5. A single page has
// nowhere to scroll and would divide by zero.
float HorizontalPageView::PagePosition(int page) const {
  int n = pageCount();
  return n > 1 ? static_cast<float>(page) / static_cast<float>(n - 1) : 0.0f;
}

void HorizontalPageView::SetCurrent(int page) {
  if (page == currentPage_) return;
  // Stored before the event runs, so listeners that read currentPage see the new page.
  currentPage_ = page;
  onPageChanged.Invoke(page);
}

void HorizontalPageView::GoToPage(int page, bool animate) {
  LayoutPages();
  int n = pageCount();
  page = std::clamp(page, 0, std::max(n - 1, 0));
  float to = PagePosition(page);
  // The event therefore fires when a snap begins, not when it arrives.
  SetCurrent(page);
  if (!animate || snapDuration_ <= 0.0f) {
    snapping_ = false;
    SetHorizontalNormalizedPosition(to);
    return;
  }
  snapping_ = true;
  snapFrom_ = horizontalNormalizedPosition();
  snapTo_ = to;
  snapTime_ = 0.0f;
}

void HorizontalPageView::OnBeginDrag(PointerEventData& e) {
  // A snap left running would pull the content away from the finger in Update.
  snapping_ = false;
  dragStartPage_ = currentPage_;
  RectTransform* c = content();
  dragStartPos_ = c ? c->anchoredPosition().x : 0.0f;
  ScrollRect::OnBeginDrag(e);
}

void HorizontalPageView::OnDragEnded() {
  int n = pageCount();
  RectTransform* c = content();
  RectTransform* v = viewport();
  if (n == 0 || !c || !v) return;
  float w = std::max(v->rect().width, 1e-3f);
  float moved = c->anchoredPosition().x - dragStartPos_;  // negative: dragged towards later pages
  // Starts from the nearest page. With a 400 wide viewport and threshold 0.15, dragging 80 to the
  // left from page 1 is still nearest to page 1, but passes 60 and so turns to page 2. A drag
  // across several pages keeps the farther page, and GoToPage clamps at both ends.
  int page = static_cast<int>(std::lround(horizontalNormalizedPosition() * static_cast<float>(n - 1)));
  // A swipe past the threshold turns at least one page its way.
  if (moved <= -swipeThreshold_ * w) page = std::max(page, dragStartPage_ + 1);
  if (moved >= swipeThreshold_ * w) page = std::min(page, dragStartPage_ - 1);
  GoToPage(page, true);
}

void HorizontalPageView::Start() { LayoutPages(); }

void HorizontalPageView::Update() {
  LayoutPages();
  if (!snapping_) return;
  snapTime_ += Time::unscaledDeltaTime();
  float t = Mathf::Clamp01(snapTime_ / snapDuration_);
  // Fast at first, then slowing: halfway through the time, 75% of the way is covered.
  float eased = 1.0f - (1.0f - t) * (1.0f - t);  // ease out
  SetHorizontalNormalizedPosition(Mathf::Lerp(snapFrom_, snapTo_, eased));
  if (t >= 1.0f) snapping_ = false;
}

}  // namespace eng

ENG_REGISTER(eng::HorizontalPageView);
