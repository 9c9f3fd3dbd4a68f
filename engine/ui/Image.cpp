/*
 * Builds the triangles of a sprite image. PopulateMesh works out the drawn rectangle and the
 * sprite's uv box, then hands both to the simple, sliced or filled builder; sliced falls back to
 * simple when there are no borders. The builders cut position and uv together, so the picture
 * keeps its place as parts of it are left out. Without a sprite, the mesh uses the full uv range
 * and no texture.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite_ || !rt) return;
  // Bringing the anchors together makes sizeDelta the size itself; with stretched anchors it would
  // be added to a share of the parent's size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(sprite_->size());
}

const Texture2D* Image::mainTexture() const { return sprite_ ? sprite_->texture().get() : nullptr; }

Rect Image::SpriteUV() const { return sprite_ ? sprite_->uvRect() : Rect(0, 0, 1, 1); }

Rect Image::DrawRect() const {
  RectTransform* rt = rectTransform();
  if (!rt) return Rect::zero();
  Rect r = rt->rect();
  // Sliced images fill the whole rectangle, as their stretching centre already absorbs the
  // difference in shape.
  if (!preserveAspect_ || !sprite_ || type_ == Type::Sliced) return r;
  Vector2 s = sprite_->size();
  if (s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  // Fit inside the rectangle, placed by the pivot (so a top-pivoted image hugs the top).
  float aspect = s.x / s.y;
  // The tighter side limits the size: a square sprite in a 200 x 100 rectangle is wider than
  // needed, so it becomes 100 x 100, and a centred pivot leaves 50 on either side.
  Vector2 size = r.width / r.height > aspect ? Vector2(r.height * aspect, r.height) : Vector2(r.width, r.width / aspect);
  Vector2 pivot = rt->pivot();
  Vector2 min = r.min() + (r.size() - size) * pivot;
  return Rect(min, size);
}

void Image::PopulateMesh(UIMesh& out) const {
  Rect r = DrawRect();
  if (r.width == 0 || r.height == 0) return;
  Color c = vertexColor();
  Rect uv = SpriteUV();
  switch (type_) {
    case Type::Simple: PopulateSimple(out, r, uv, c); break;
    case Type::Sliced: PopulateSliced(out, r, uv, c); break;
    case Type::Filled: PopulateFilled(out, r, uv, c); break;
  }
}

void Image::PopulateSimple(UIMesh& out, const Rect& r, const Rect& uv, Color c) const { out.AddQuad(r, uv, c); }

// ============================================================ nine-slice

void Image::PopulateSliced(UIMesh& out, const Rect& r, const Rect& uv, Color c) const {
  // Border x, y, z and w are the left, bottom, right and top widths, in the same units as the
  // sprite's size.
  Vector4 b = sprite_ ? sprite_->border() : Vector4::zero();
  if (!sprite_ || (b.x == 0 && b.y == 0 && b.z == 0 && b.w == 0)) return PopulateSimple(out, r, uv, c);
  Vector2 px = sprite_->size();
  // Borders keep their pixel size; a rectangle too small for them squeezes them evenly.
  float sx = std::min(1.0f, r.width / std::max(b.x + b.z, 1e-6f));
  // Each axis shrinks by itself: borders of 30 and 30 in a length of 40 scale by 2/3 to 20 each,
  // leaving a middle of no size that the loop skips. The 1e-6 avoids dividing by zero when an axis
  // has no borders.
  float sy = std::min(1.0f, r.height / std::max(b.y + b.w, 1e-6f));
  float xs[4] = {r.xMin(), r.xMin() + b.x * sx, r.xMax() - b.z * sx, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + b.y * sy, r.yMax() - b.w * sy, r.yMax()};
  // The uv cuts ignore the squeeze, so a shrunken border still shows its whole strip of the
  // sprite.
  float us[4] = {uv.xMin(), uv.xMin() + uv.width * b.x / px.x, uv.xMax() - uv.width * b.z / px.x, uv.xMax()};
  float vs[4] = {uv.yMin(), uv.yMin() + uv.height * b.y / px.y, uv.yMax() - uv.height * b.w / px.y, uv.yMax()};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter_) continue;
      Rect cell = Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]);
      if (cell.width <= 0 || cell.height <= 0) continue;
      out.AddQuad(cell, Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]), c);
    }
}

// ============================================================ filled

namespace {

// A radial fill is swept in a normalised frame where the fill centre is the origin and the
// image is the box [x0,x1] x [y0,y1] with unit extents, so a quarter of a 360 fill is exactly
// one quadrant of the image whatever its aspect.
struct RadialFrame {
  float x0, x1, y0, y1;
  float start;  // degrees, counter-clockwise from +x
  float range;  // degrees swept at fill 1
};

RadialFrame MakeFrame(Image::FillMethod method, int origin, bool clockwise) {
  // Brings any origin into 0..3, negatives included: -1 becomes 3.
  origin = ((origin % 4) + 4) % 4;
  if (method == Image::FillMethod::Radial90) {
    // Each row is the box, the middle angle of its quadrant and the range. The shift below moves
    // the start to an edge: origin 0 has its centre at the bottom left, and clockwise starts at 45
    // + 45 = 90, straight up, sweeping down to 0.
    static const RadialFrame boxes[4] = {{0, 1, 0, 1, 45, 90}, {0, 1, -1, 0, -45, 90},
                                         {-1, 0, -1, 0, -135, 90}, {-1, 0, 0, 1, 135, 90}};
    RadialFrame f = boxes[origin];
    f.start += clockwise ? 45.0f : -45.0f;
    return f;
  }
  if (method == Image::FillMethod::Radial180) {
    // The same scheme with the centre in the middle of a side: origin 0 is the bottom, and
    // clockwise starts at 90 + 90 = 180, pointing left.
    static const RadialFrame boxes[4] = {{-1, 1, 0, 1, 90, 180}, {0, 1, -1, 1, 0, 180},
                                         {-1, 1, -1, 0, -90, 180}, {-1, 0, -1, 1, 180, 180}};
    RadialFrame f = boxes[origin];
    f.start += clockwise ? 90.0f : -90.0f;
    return f;
  }
  static const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  return {-1, 1, -1, 1, starts[origin], 360};
}

// Follows a ray from the fill centre to the nearest side of the box; at 45 degrees in a unit box
// it ends at the corner (1, 1). The thresholds matter for rays along an edge: at 90 degrees the
// cosine is a tiny nonzero number, and with x0 = 0 it would give t = 0 and collapse the point onto
// the centre.
Vector2 BoxHit(const RadialFrame& f, float deg) {
  float rad = deg * Mathf::Deg2Rad;
  Vector2 d(std::cos(rad), std::sin(rad));
  float t = 1e30f;
  if (d.x > 1e-6f) t = std::min(t, f.x1 / d.x);
  if (d.x < -1e-6f) t = std::min(t, f.x0 / d.x);
  if (d.y > 1e-6f) t = std::min(t, f.y1 / d.y);
  if (d.y < -1e-6f) t = std::min(t, f.y0 / d.y);
  return d * t;
}

float Wrap360(float a) {
  // fmod keeps the sign of its input, so -90 stays negative until 360 is added, giving 270.
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

}  // namespace

void Image::PopulateFilled(UIMesh& out, const Rect& r, const Rect& uv, Color c) const {
  if (fillAmount_ <= 0.0f) return;
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    bool fromMax = fillOrigin_ == 1;
    Rect fr = r, fuv = uv;
    // Rectangle and uv shrink by the same share, so the image is uncovered rather than squeezed:
    // 0.25 of a 200 wide image draws 50 units with a quarter of the uv width.
    float len = r.size()[axis] * fillAmount_, ulen = uv.size()[axis] * fillAmount_;
    if (axis == 0) {
      if (fromMax) { fr.SetXMin(r.xMax() - len); fuv.SetXMin(uv.xMax() - ulen); }
      else { fr.SetXMax(r.xMin() + len); fuv.SetXMax(uv.xMin() + ulen); }
    } else {
      if (fromMax) { fr.SetYMin(r.yMax() - len); fuv.SetYMin(uv.yMax() - ulen); }
      else { fr.SetYMax(r.yMin() + len); fuv.SetYMax(uv.yMin() + ulen); }
    }
    return out.AddQuad(fr, fuv, c);
  }

  RadialFrame f = MakeFrame(fillMethod_, fillOrigin_, fillClockwise_);
  float dir = fillClockwise_ ? -1.0f : 1.0f;
  float sweep = f.range * fillAmount_;
  // Boundary points: the start, every box corner inside the sweep, the end.
  std::vector<float> rel = {0.0f};
  const float cx[4] = {f.x0, f.x1, f.x1, f.x0}, cy[4] = {f.y0, f.y0, f.y1, f.y1};
  for (int i = 0; i < 4; ++i) {
    // A corner lying on the fill centre has no direction.
    if (cx[i] == 0 && cy[i] == 0) continue;
    // Measures each corner as degrees travelled from the start in the fill's direction, so sorting
    // gives sweep order. For a clockwise 360 fill from the top, the top right corner is at 45 and
    // the top left at 315; at fill 0.25 only the first lies within the sweep of 90.
    float a = Wrap360(dir * (std::atan2(cy[i], cx[i]) * Mathf::Rad2Deg - f.start));
    // The margins drop corners that coincide with the start or end, which would add triangles of
    // no area.
    if (a > 1e-4f && a < sweep - 1e-4f) rel.push_back(a);
  }
  std::sort(rel.begin(), rel.end());
  // Added after sorting, which keeps the order because the corners kept are smaller than sweep.
  rel.push_back(sweep);

  auto place = [&](Vector2 s) {
    // Rescales the frame's box to 0..1, so one point gives both position and uv: the centre of a
    // 360 frame maps to (0.5, 0.5).
    Vector2 n((s.x - f.x0) / (f.x1 - f.x0), (s.y - f.y0) / (f.y1 - f.y0));
    return std::pair(Rect::NormalizedToPoint(r, n), Rect::NormalizedToPoint(uv, n));
  };
  auto [cp, cuv] = place(Vector2::zero());
  // All triangles of the fan share this vertex; each later boundary point closes one with the
  // point before it.
  uint32_t center = out.AddVertex(cp, cuv, c);
  uint32_t prev = 0;
  for (size_t i = 0; i < rel.size(); ++i) {
    auto [p, puv] = place(BoxHit(f, f.start + dir * rel[i]));
    uint32_t v = out.AddVertex(p, puv, c);
    // Clockwise as seen on screen, like every other UI quad.
    if (i > 0) fillClockwise_ ? out.AddTriangle(center, prev, v) : out.AddTriangle(center, v, prev);
    prev = v;
  }
}

}  // namespace eng

ENG_REGISTER(eng::Image);
