#pragma once
// The 2D drawing API of screen-space UI. Everything is in reference-screen pixels (1080 x 1920,
// origin bottom-left) and drawn in call order over the 3D scene, letterboxed like it.
//
//   auto& rs = RenderSystem::Get();
//   int id = rs.AddOverlay(/*order*/ 0, [](UIBatch& ui) {
//     ui.DrawRect({40, 1700, 1000, 180}, Color(1, 1, 1, 0.9f));          // a panel
//     ui.PushClip({60, 1720, 960, 140});                                 // children clipped
//     ui.DrawSprite({80, 1740, 100, 100}, *iconSprite, Color::white());
//     ui.DrawTexture(glyphRect, atlas.get(), Color::black(), glyphUV);   // text: one quad per glyph
//     ui.PopClip();
//   });
//   rs.RemoveOverlay(id);
//
// Overlays run every drawn frame in ascending order (equal orders in the order added), after
// every camera. Consecutive draws with the same texture and clip become one draw call. Textures
// passed by pointer must live until the frame is drawn (they do if the caller holds them). A
// null texture draws plain colour. Alpha8 textures (glyph atlases) draw the colour with the
// texture's coverage as alpha. Colours are straight (not premultiplied) alpha.
//
// World-space panels: project their corners with Camera::WorldToScreenPoint, convert with
// ReferenceScreen::ScreenToReference and draw them with DrawQuad (they draw over the scene).
// Hit tests use the same conversion: ReferenceScreen::ScreenToReference(Input::mousePosition()).
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderDevice.h"

namespace eng {

class Sprite;
class Texture2D;

class UIBatch {
 public:
  // ---- drawing ----
  void DrawRect(const Rect& rect, Color color) { DrawTexture(rect, nullptr, color); }
  void DrawTexture(const Rect& rect, const Texture2D* texture, Color color, const Rect& uv = Rect(0, 0, 1, 1));
  // The sprite's region of its texture stretched over rect.
  void DrawSprite(const Rect& rect, const Sprite& sprite, Color color);
  // Nine-slice: the sprite's border (pixels, scaled by borderScale) keeps its size; the middle
  // stretches. Falls back to DrawSprite for a sprite without a border.
  void DrawSliced(const Rect& rect, const Sprite& sprite, Color color, float borderScale = 1.0f);
  // Any quad: corners bottom-left, top-left, top-right, bottom-right (rotated or projected
  // world-space panels), with their uv.
  void DrawQuad(const Vector2 corners[4], const Vector2 uvs[4], const Texture2D* texture, Color color);
  // Triangles in reference pixels (fills, rounded shapes); positions use x and y; indices are
  // relative to the first vertex.
  void DrawTriangles(std::span<const RenderVertex> vertices, std::span<const uint32_t> indices,
                     const Texture2D* texture);

  // ---- clipping ----
  // Later draws are clipped to rect intersected with the current clip, until the matching PopClip.
  void PushClip(const Rect& rect);
  void PopClip();
  bool hasClip() const { return !clips_.empty(); }
  const Rect& currentClip() const { return clips_.back(); }

  // ---- for the renderer ----
  struct Batch {
    const Texture2D* texture;
    bool clipped;
    Rect clip;
    uint32_t indexStart, indexCount;
  };
  void Reset();
  const std::vector<Batch>& batches() const { return batches_; }
  const std::vector<RenderVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

 private:
  void Append(const Texture2D* texture, std::span<const RenderVertex> vertices, std::span<const uint32_t> indices);

  std::vector<Rect> clips_;
  std::vector<Batch> batches_;
  std::vector<RenderVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace eng
