/*
 * Builds sprites from a texture and a pixel rectangle, repairing bad input instead of failing.
 * Both Create overloads end in the longer one, which settles the texture first, then fits the
 * rectangle to it.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/runtime/Debug.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  if (!texture) {
    Debug::LogError("RENDER: Sprite::Create without a texture; using a magenta placeholder");
    texture = Texture2D::MakePlaceholder("sprite");
    rect = Rect(0, 0, 4, 4);
  }
  Rect full(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  // In a 128x128 texture, a 100x100 rectangle at (50, 50) becomes 78x78 at the same corner. One
  // with no overlap ends up with no positive size and is replaced by the whole texture below.
  Rect clipped = Rect::MinMaxRect(std::max(rect.xMin(), 0.0f), std::max(rect.yMin(), 0.0f),
                                  std::min(rect.xMax(), full.width), std::min(rect.yMax(), full.height));
  if (clipped != rect) {
    Debug::LogWarning("RENDER: sprite rectangle is outside texture '" + texture->name() + "'; clipped to it");
    if (clipped.width <= 0 || clipped.height <= 0) clipped = full;
  }
  auto s = std::make_shared<Sprite>();
  s->name_ = texture->name();
  s->texture_ = std::move(texture);
  s->rect_ = clipped;
  s->pivot_ = pivot;
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  s->border_ = border;
  return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
  // A null texture passes through with an empty rectangle, since the other overload substitutes
  // both.
  Rect r = texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())) : Rect();
  return Create(std::move(texture), r);
}

Rect Sprite::uvRect() const {
  float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace eng
