#pragma once
// A region of a texture for UI drawing: the rectangle in texture pixels (origin bottom-left), a
// pivot in 0..1 of that rectangle, pixels per unit, and a nine-slice border in pixels
// (left, bottom, right, top) for images that stretch without distorting their corners.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

namespace eng {

class Sprite {
 public:
  // A rectangle outside the texture is clipped to it (with a warning).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                        Vector4 border = Vector4::zero());
  // The whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const Vector4& border() const { return border_; }
  // The rectangle in UV space (0..1).
  Rect uvRect() const;
  // Size in pixels: what an image's "native size" is.
  Vector2 size() const { return {rect_.width, rect_.height}; }

 private:
  std::string name_;
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = 100.0f;
  Vector4 border_;
};

}  // namespace eng
