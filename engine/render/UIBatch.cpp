/*
 * Gathers UI quads and triangles into one vertex list and one index list, cut into batches that
 * each share a texture and a clip. The draw methods all end in Append, which reads the top of the
 * clip stack at that moment, so a later PushClip or PopClip leaves geometry already added
 * untouched. Reset empties the lists and the clip stack for the next frame.
 */
#include "engine/render/UIBatch.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Debug.h"

namespace eng {

void UIBatch::Reset() {
  static bool warned = false;  // once: it would repeat every frame
  if (!clips_.empty() && !warned) {
    Debug::LogWarning("RENDER: UI clip left open at the end of a frame; call PopClip for every PushClip");
    warned = true;
  }
  clips_.clear();
  batches_.clear();
  vertices_.clear();
  indices_.clear();
}

void UIBatch::Append(const Texture2D* texture, std::span<const RenderVertex> verts, std::span<const uint32_t> idx) {
  if (verts.empty() || idx.empty()) return;
  bool clipped = !clips_.empty();
  Rect clip = clipped ? clips_.back() : Rect();
  // Leaving before a batch is made also lets the draws around a hidden one still merge.
  if (clipped && (clip.width <= 0 || clip.height <= 0)) return;  // clipped away entirely
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), verts.begin(), verts.end());
  auto start = static_cast<uint32_t>(indices_.size());
  // Callers count indices from their own first vertex. With 8 vertices already stored, a quad's 0,
  // 1, 2, 0, 2, 3 becomes 8, 9, 10, 8, 10, 11.
  for (uint32_t i : idx) indices_.push_back(base + i);
  if (!batches_.empty()) {
    Batch& last = batches_.back();
    // Only the last batch may grow: joining an earlier one would change the draw order where
    // elements overlap.
    if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == clip)) {
      last.indexCount += static_cast<uint32_t>(idx.size());
      return;
    }
  }
  batches_.push_back({texture, clipped, clip, start, static_cast<uint32_t>(idx.size())});
}

void UIBatch::DrawQuad(const Vector2 corners[4], const Vector2 uvs[4], const Texture2D* texture, Color color) {
  RenderVertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].position = {corners[i].x, corners[i].y, 0.0f};
    v[i].uv = uvs[i];
    v[i].color = color;
  }
  // Two triangles that share the diagonal from corner 0 to corner 2.
  static const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
  Append(texture, v, idx);
}

void UIBatch::DrawTexture(const Rect& r, const Texture2D* texture, Color color, const Rect& uv) {
  if (color.a <= 0.0f) return;
  const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  const Vector2 uvs[4] = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
  DrawQuad(corners, uvs, texture, color);
}

void UIBatch::DrawSprite(const Rect& rect, const Sprite& sprite, Color color) {
  DrawTexture(rect, sprite.texture().get(), color, sprite.uvRect());
}

void UIBatch::DrawSliced(const Rect& r, const Sprite& sprite, Color color, float borderScale) {
  // Border order is x left, y bottom, z right, w top.
  const Vector4& b = sprite.border();
  if (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0) return DrawSprite(r, sprite, color);
  Rect uv = sprite.uvRect();
  Vector2 px = sprite.size();
  // Borders shrink together when the rectangle is smaller than both of them.
  float sx = std::min(1.0f, r.width / std::max(1e-3f, (b.x + b.z) * borderScale));
  // With borders of 20 + 20 in a height of 30, sy is 0.75 and each becomes 15, so they just meet.
  // The 1e-3 floor avoids dividing by zero when an axis has no border.
  float sy = std::min(1.0f, r.height / std::max(1e-3f, (b.y + b.w) * borderScale));
  float xs[4] = {r.xMin(), r.xMin() + b.x * borderScale * sx, r.xMax() - b.z * borderScale * sx, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + b.y * borderScale * sy, r.yMax() - b.w * borderScale * sy, r.yMax()};
  // Borders are in sprite pixels, so they are divided by the sprite size: 16 of 64 pixels takes a
  // quarter of the uv width. borderScale is left out because it changes the drawn size, not the
  // part sampled.
  float us[4] = {uv.xMin(), uv.xMin() + uv.width * b.x / px.x, uv.xMax() - uv.width * b.z / px.x, uv.xMax()};
  float vs[4] = {uv.yMin(), uv.yMin() + uv.height * b.y / px.y, uv.yMax() - uv.height * b.w / px.y, uv.yMax()};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // A missing border or a middle squeezed to nothing gives an empty cell.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      DrawTexture(Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]), sprite.texture().get(), color,
                  Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]));
    }
}

void UIBatch::DrawTriangles(std::span<const RenderVertex> vertices, std::span<const uint32_t> indices,
                            const Texture2D* texture) {
  // All indices are checked before anything is added; once rebased, a bad one could point at
  // another draw's vertices.
  for (uint32_t i : indices)
    if (i >= vertices.size()) {
      Debug::LogError("RENDER: UI triangles index " + std::to_string(i) + " is outside the " +
                      std::to_string(vertices.size()) + " vertices; nothing drawn");
      return;
    }
  Append(texture, vertices, indices);
}

void UIBatch::PushClip(const Rect& rect) {
  Rect r = rect.normalizedRect();
  if (!clips_.empty()) {
    const Rect& c = clips_.back();
    float x0 = std::max(r.xMin(), c.xMin()), y0 = std::max(r.yMin(), c.yMin());
    float x1 = std::min(r.xMax(), c.xMax()), y1 = std::min(r.yMax(), c.yMax());
    // Rectangles that don't meet give a size of zero, not a negative one: x0 = 50 and x1 = 30 end
    // as width 0. The empty clip is still pushed, so its PopClip has something to remove.
    r = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
  }
  clips_.push_back(r);
}

void UIBatch::PopClip() {
  if (clips_.empty()) {
    Debug::LogWarning("RENDER: UI PopClip without PushClip; ignored");
    return;
  }
  clips_.pop_back();
}

}  // namespace eng
