#pragma once
// A horizontal scroll view of pages: every active child of the content is one page as wide as
// the viewport, laid out left to right. Letting go of a drag snaps to a page: the next or the
// previous one when the drag went far enough, else the nearest. onPageChanged runs with the
// new page index whenever the current page changes.
#include "engine/ui/ScrollRect.h"

namespace eng {

class HorizontalPageView : public ScrollRect {
  ENG_REFLECT(HorizontalPageView, eng::ScrollRect, FIELDS(swipeThreshold_, snapDuration_, layoutPages_, onPageChanged),
              METHODS(NextPage, PreviousPage));

 public:
  HorizontalPageView();

  int currentPage() const { return currentPage_; }
  int pageCount() const;
  // Out-of-range pages are clamped. animate false jumps at once.
  void GoToPage(int page, bool animate = true);
  void NextPage() { GoToPage(currentPage_ + 1); }
  void PreviousPage() { GoToPage(currentPage_ - 1); }

  // Fraction of a page width a drag must cover to turn the page.
  float swipeThreshold() const { return swipeThreshold_; }
  void SetSwipeThreshold(float f) { swipeThreshold_ = f; }
  // Seconds of unscaled time a snap takes (0 snaps at once).
  float snapDuration() const { return snapDuration_; }
  void SetSnapDuration(float s) { snapDuration_ = s; }
  // Lay the pages out (size and place) every frame; off leaves their layout to the scene.
  bool layoutPages() const { return layoutPages_; }
  void SetLayoutPages(bool on) { layoutPages_ = on; }
  bool isSnapping() const { return snapping_; }

  UIEvent<int> onPageChanged;

  // Places the pages now (the view does it every frame).
  void LayoutPages();

  void OnBeginDrag(PointerEventData& e) override;
  void Start() override;
  void Update() override;

 protected:
  void OnDragEnded() override;

 private:
  float PagePosition(int page) const;
  void SetCurrent(int page);

  int currentPage_ = 0;
  int dragStartPage_ = 0;
  float dragStartPos_ = 0.0f;
  float swipeThreshold_ = 0.15f;
  float snapDuration_ = 0.25f;
  bool layoutPages_ = true;
  bool snapping_ = false;
  float snapFrom_ = 0.0f;
  float snapTo_ = 0.0f;
  float snapTime_ = 0.0f;
};

}  // namespace eng
