#pragma once
// Base of the layout groups: places the object's active child rectangles inside its own
// rectangle (less the padding) every frame before drawing, aligned by childAlignment. Children
// are anchored at the top-left corner; their pivots are kept.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/Text.h"

namespace eng {

class RectTransform;

class LayoutGroup : public MonoBehaviour {
  ENG_REFLECT(LayoutGroup, eng::MonoBehaviour, FIELDS(padding_, childAlignment_));

 public:
  const RectOffset& padding() const { return padding_; }
  void SetPadding(const RectOffset& p) { padding_ = p; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

  // Places the children now (also done every frame in LateUpdate).
  virtual void Layout() = 0;

  void OnEnable() override { Layout(); }
  void LateUpdate() override { Layout(); }

 protected:
  RectTransform* rectTransform() const;
  std::vector<RectTransform*> ActiveChildren() const;
  // Where a block of `size` starts (top-left, measured right and down from the rectangle's
  // top-left corner) when aligned inside the padded area.
  Vector2 AlignedStart(Vector2 size) const;
  // Puts a child's top-left corner at `topLeft` (right and down from the top-left corner).
  static void Place(RectTransform* child, Vector2 topLeft, Vector2 size);

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace eng
