#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/runtime/ReferenceScreen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UIBatch.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

UISystem& UISystem::Get() { return World::Get().GetSystem<UISystem>(); }

UISystem* UISystem::Find() {
  World* w = World::TryGet();
  return w ? w->FindSystem<UISystem>() : nullptr;
}

void UISystem::Register(Canvas* canvas) {
  if (std::find(registered_.begin(), registered_.end(), canvas) == registered_.end()) registered_.push_back(canvas);
}

void UISystem::Unregister(Canvas* canvas) {
  std::erase(registered_, canvas);
  // The last layout may still name it; drop what it drew until the next refresh.
  for (auto& e : entries_)
    if (e.canvas == canvas) {
      e.canvas = nullptr;
      for (size_t i = e.first; i < e.first + e.count; ++i) items_[i].graphic = nullptr;
    }
}

// ============================================================ frame

UISystem::UISystem() {
  // Made here rather than mid-frame: adding a system while the world walks its systems would
  // shift the walk.
  overlayId_ = RenderSystem::Get().AddOverlay(0, [this](UIBatch& b) { Draw(b); });
}

UISystem::~UISystem() {
  World* w = World::TryGet();
  if (RenderSystem* rs = w ? w->FindSystem<RenderSystem>() : nullptr; rs && overlayId_) rs->RemoveOverlay(overlayId_);
}

void UISystem::OnFrameStart() {
  Refresh();
  events_.Process(*this);
}

// ============================================================ layout and order

namespace {

// Sort key of a canvas: render mode, sort order, then its place in the loaded hierarchy
// (scene, then sibling index at every level).
void SortKey(const Canvas* c, int modeRank, std::vector<int>& key) {
  key.clear();
  for (Transform* p = c->transform(); p; p = p->parent()) key.push_back(p->GetSiblingIndex());
  int scene = 0;
  const auto& scenes = World::Get().scenes();
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i].get() == c->gameObject()->scene()) scene = static_cast<int>(i);
  key.push_back(scene);
  key.push_back(c->sortingOrder());
  key.push_back(modeRank);
  std::reverse(key.begin(), key.end());
}

int ModeRank(RenderMode m) {
  // World-space canvases sit in the scene; overlays are drawn over everything.
  return m == RenderMode::WorldSpace ? 0 : m == RenderMode::ScreenSpaceCamera ? 1 : 2;
}

Rect QuadBounds(const std::array<Vector2, 4>& q) {
  Vector2 lo = q[0], hi = q[0];
  for (const Vector2& p : q) {
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

bool InsideQuad(const std::array<Vector2, 4>& q, Vector2 p) {
  // Inside a convex quad when p is on the same side of all four edges.
  bool pos = false, neg = false;
  for (int i = 0; i < 4; ++i) {
    Vector2 a = q[i], b = q[(i + 1) % 4];
    float c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (c > 0) pos = true;
    if (c < 0) neg = true;
  }
  return !(pos && neg);
}

}  // namespace

void UISystem::SortCanvases() {
  // Keys live across frames so a settled UI sorts without allocating.
  size_t n = 0;
  for (Canvas* c : registered_) {
    if (!c->isActiveAndEnabled() || !c->rectTransform() || !c->isRootCanvas()) continue;
    if (n == sortKeys_.size()) sortKeys_.emplace_back();
    SortKey(c, ModeRank(c->renderMode()), sortKeys_[n].first);
    sortKeys_[n++].second = c;
  }
  std::sort(sortKeys_.begin(), sortKeys_.begin() + static_cast<ptrdiff_t>(n),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  entries_.clear();
  for (size_t k = 0; k < n; ++k) {
    Canvas* c = sortKeys_[k].second;
    CanvasEntry e;
    e.canvas = c;
    e.toWorld = c->transform()->localToWorldMatrix();
    e.toPlane = e.toWorld.inverse();
    entries_.push_back(e);
  }
}

void UISystem::Refresh() {
  for (Canvas* c : registered_)
    if (c->isActiveAndEnabled() && c->isRootCanvas()) {
      c->FitToScreen();
    }
  SortCanvases();
  items_.clear();
  for (size_t i = 0; i < entries_.size(); ++i) {
    CanvasEntry& e = entries_[i];
    e.first = items_.size();
    WalkState root;
    if (auto* prt = dynamic_cast<RectTransform*>(e.canvas->transform()->parent())) root.parentRect = prt->rect();
    Walk(e.canvas->transform(), static_cast<int>(i), root);
    e.count = items_.size() - e.first;
  }
}

void UISystem::Walk(Transform* t, int canvas, WalkState state) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  auto* rt = dynamic_cast<RectTransform*>(t);
  const CanvasEntry& entry = entries_[static_cast<size_t>(canvas)];
  if (rt) {
    if (rt->NeedsLayout()) rt->ApplyLayout();  // moved under a new parent since the last frame
    const RectTransform::UiParts& parts = rt->parts();
    if (parts.canvas && parts.canvas != entry.canvas) {
      // A nested canvas is drawn with this one unless it sorts itself (or is switched off).
      if (!parts.canvas->enabled() || parts.canvas->overrideSorting()) return;
    }
    if (parts.group && parts.group->enabled()) {
      if (parts.group->ignoreParentGroups()) {
        state.alpha = 1.0f;
        state.blocks = true;
      }
      state.alpha *= parts.group->alpha();
      state.blocks = state.blocks && parts.group->blocksRaycasts();
    }
    Rect own = rt->RectIn(state.parentRect);
    state.parentRect = own;
    std::array<Vector2, 4> quad{};
    bool haveQuad = false;
    auto makeQuad = [&] {
      if (haveQuad) return;
      const Vector3 local[4] = {{own.xMin(), own.yMin(), 0}, {own.xMin(), own.yMax(), 0},
                                {own.xMax(), own.yMax(), 0}, {own.xMax(), own.yMin(), 0}};
      Matrix4x4 m = entry.toPlane * rt->localToWorldMatrix();
      for (int k = 0; k < 4; ++k) {
        Vector3 p = m.MultiplyPoint3x4(local[k]);
        quad[static_cast<size_t>(k)] = {p.x, p.y};
      }
      haveQuad = true;
    };
    if (parts.mask && parts.mask->enabled()) {
      makeQuad();
      Rect r = QuadBounds(quad);
      state.clip = state.clipped ? Intersect(state.clip, r) : r;
      state.clipped = true;
    }
    for (Graphic* g : parts.graphics) {
      if (!g->enabled() || g->IsDestroying()) continue;
      makeQuad();
      Item item;
      item.graphic = g;
      item.canvas = canvas;
      item.quad = quad;
      item.bounds = QuadBounds(quad);
      item.clip = state.clip;
      item.clipped = state.clipped;
      item.alpha = state.alpha;
      item.hittable = g->raycastTarget() && state.blocks;
      items_.push_back(item);
    }
  }
  if (!rt) state.parentRect = Rect::zero();  // a plain transform gives its children no frame
  for (Transform* c : t->children()) Walk(c, canvas, state);
}

// ============================================================ hit testing

bool UISystem::ScreenToPlane(const CanvasEntry& c, Vector2 screenPosition, Vector2& out) const {
  if (!c.canvas) return false;
  if (c.canvas->isScreenSpace()) {
    Vector2 ref = ReferenceScreen::ScreenToReference(screenPosition);
    Vector3 p = c.toPlane.MultiplyPoint3x4({ref.x, ref.y, 0.0f});
    out = {p.x, p.y};
    return true;
  }
  // A world-space canvas: where the camera ray meets the canvas plane (z = 0 in its space).
  Camera* cam = c.canvas->worldCamera();
  if (!cam) return false;
  Ray ray = cam->ScreenPointToRay(Vector3(screenPosition.x, screenPosition.y, 0.0f));
  Vector3 o = c.toPlane.MultiplyPoint3x4(ray.origin);
  Vector3 d = c.toPlane.MultiplyVector(ray.direction);
  if (std::abs(d.z) < 1e-9f) return false;
  float t = -o.z / d.z;
  if (t < 0.0f) return false;
  out = {o.x + d.x * t, o.y + d.y * t};
  return true;
}

void UISystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out, bool firstOnly) const {
  out.clear();
  for (size_t ci = entries_.size(); ci-- > 0;) {
    const CanvasEntry& c = entries_[ci];
    Vector2 p;
    if (!ScreenToPlane(c, screenPosition, p)) continue;
    for (size_t i = c.first + c.count; i-- > c.first;) {
      const Item& it = items_[i];
      if (!it.hittable || !it.graphic) continue;
      if (it.clipped && !it.clip.Contains(p)) continue;
      if (!it.bounds.Contains(p) || !InsideQuad(it.quad, p)) continue;
      RaycastResult r;
      r.gameObject = it.graphic->gameObject();
      r.graphic = it.graphic;
      r.canvas = c.canvas;
      r.depth = static_cast<int>(i);
      r.screenPosition = screenPosition;
      out.push_back(r);
      if (firstOnly) return;
    }
  }
}

// ============================================================ drawing

void UISystem::Draw(UIBatch& batch) {
  // Layout again: scripts, tweens and animations have moved things since the frame began.
  Refresh();
  for (const CanvasEntry& c : entries_)
    for (size_t i = c.first; i < c.first + c.count; ++i) DrawItem(batch, c, items_[i]);
}

void UISystem::DrawItem(UIBatch& batch, const CanvasEntry& c, const Item& item) {
  Graphic* g = item.graphic;
  if (!g || item.alpha <= 0.0f) return;
  mesh_.Clear();
  g->PopulateMesh(mesh_);
  if (mesh_.indices.empty()) return;
  const Matrix4x4& m = g->transform()->localToWorldMatrix();
  Camera* cam = c.canvas->isScreenSpace() ? nullptr : c.canvas->worldCamera();
  if (!c.canvas->isScreenSpace() && !cam) return;
  // To reference pixels: a screen-space canvas is in them already; a world-space one is
  // projected through its camera (drawn over the scene, without depth against it).
  auto toReference = [&](const Vector3& world, bool& ok) {
    if (!cam) return Vector2(world.x, world.y);
    Vector3 s = cam->WorldToScreenPoint(world);
    ok = ok && s.z > 0.0f;
    return ReferenceScreen::ScreenToReference({s.x, s.y});
  };
  bool ok = true;
  for (RenderVertex& v : mesh_.vertices) {
    Vector2 p = toReference(m.MultiplyPoint3x4(v.position), ok);
    v.position = {p.x, p.y, 0.0f};
    v.color.a *= item.alpha;
  }
  if (!ok) return;  // partly behind the camera
  if (item.clipped) {
    Vector2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
    const Rect& r = item.clip;
    for (Vector2 p : {r.min(), r.max(), Vector2(r.xMin(), r.yMax()), Vector2(r.xMax(), r.yMin())}) {
      Vector2 q = toReference(c.toWorld.MultiplyPoint3x4({p.x, p.y, 0.0f}), ok);
      lo = Vector2::Min(lo, q);
      hi = Vector2::Max(hi, q);
    }
    batch.PushClip(Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y));
  }
  batch.DrawTriangles(mesh_.vertices, mesh_.indices, g->mainTexture());
  if (item.clipped) batch.PopClip();
}

}  // namespace eng
