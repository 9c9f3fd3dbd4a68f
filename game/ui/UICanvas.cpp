/*
 * Turns show and hide requests into state changes, so callbacks run only when the state really
 * flips. A repeated show just brings the screen to the front again.
 */
#include "game/ui/UICanvas.h"

void UICanvas::Show(bool _isShown, bool) {
  if (_isShown == isShow) {
    if (isShow && isAutoSetSortingLayer) transform()->SetAsLastSibling();
    return;
  }
  isShow = _isShown;
  if (isShow) {
    if (isAutoSetSortingLayer) transform()->SetAsLastSibling();
    gameObject()->SetActive(true);
    if (!_actionOpen.empty()) {
      // Moved out and popped before the call, so the action can queue another callback without
      // disturbing this one.
      auto action = std::move(_actionOpen.back());
      _actionOpen.pop_back();
      action();
    }
    return;
  }
  if (!_actionClose.empty()) {
    auto action = std::move(_actionClose.back());
    _actionClose.pop_back();
    action();
  }
  // Destroying needs isDisableWhenClosed off as well; with the default true the object is only
  // deactivated.
  if (!isDisableWhenClosed && isDestroyWhenClosed)
    eng::Object::Destroy(gameObject());
  else
    gameObject()->SetActive(false);
}

void UICanvas::SetActionOpen(std::function<void()> _action) {
  if (_action) _actionOpen.push_back(std::move(_action));
}

void UICanvas::SetActionClose(std::function<void()> _action) {
  if (_action) _actionClose.push_back(std::move(_action));
}

eng::RectTransform* UICanvas::Rect() {
  if (!_rect) _rect = dynamic_cast<eng::RectTransform*>(transform());
  return _rect.Get();
}

ENG_REGISTER(UICanvas);
