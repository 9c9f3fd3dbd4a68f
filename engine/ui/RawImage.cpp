/*
 * Draws the texture window as a single quad, and sizes the rectangle to that window on request.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!texture_ || !rt) return;
  // Joined anchors make sizeDelta the actual size: a 512-pixel width with a 0.5 window gives 256.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({std::round(texture_->width() * uvRect_.width), std::round(texture_->height() * uvRect_.height)});
}

void RawImage::PopulateMesh(UIMesh& out) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  if (r.width == 0 || r.height == 0) return;
  out.AddQuad(r, uvRect_, vertexColor());
}

}  // namespace eng

ENG_REGISTER(eng::RawImage);
