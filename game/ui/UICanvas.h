#pragma once
// Base of every screen and popup: shows and hides its object, brings it to the front and runs
// one queued callback per real opening or closing (last queued first).
#include <functional>
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/RectTransform.h"

class UICanvas : public eng::MonoBehaviour {
  ENG_REFLECT(UICanvas, eng::MonoBehaviour,
              FIELDS(isDestroyWhenClosed, isDisableWhenClosed, isAutoSetSortingLayer, isShow),
              METHODS(OnBackPressed));

 public:
  virtual void Show(bool _isShown, bool isHideMain);
  virtual void OnBackPressed() { Show(false, true); }
  void SetActionOpen(std::function<void()> _action);
  void SetActionClose(std::function<void()> _action);

  bool IsShow() const { return isShow; }
  eng::RectTransform* Rect();
  const std::vector<std::function<void()>>& actionOpen() const { return _actionOpen; }
  const std::vector<std::function<void()>>& actionClose() const { return _actionClose; }

  bool isDestroyWhenClosed = false;
  bool isDisableWhenClosed = true;
  bool isAutoSetSortingLayer = true;

 protected:
  bool isShow = false;

 private:
  eng::Ref<eng::RectTransform> _rect;
  std::vector<std::function<void()>> _actionOpen;
  std::vector<std::function<void()>> _actionClose;
};
