/*
 * Keeps a canvas registered with the UI system while it is enabled, finds the canvas an object
 * belongs to, and pins screen-space root canvases to the reference screen. Enabling registers it
 * only when its transform is a RectTransform; disabling and destroying both unregister it. Of()
 * walks up the hierarchy, and the root checks are built on that walk.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/runtime/ReferenceScreen.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace eng {

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::OnEnable() {
  if (!rectTransform()) {
    Debug::LogError("UI: canvas '" + gameObject()->name() +
                    "' has a plain Transform; create it with a RectTransform so it can be laid out");
    return;
  }
  rectTransform()->MarkPartsDirty();
  UISystem::Get().Register(this);
}

void Canvas::OnDisable() {
  if (UISystem* ui = UISystem::Find()) ui->Unregister(this);
}

void Canvas::OnDestroy() {
  if (UISystem* ui = UISystem::Find()) ui->Unregister(this);
  if (auto* rt = rectTransform()) rt->MarkPartsDirty();
}

// ============================================================ hierarchy

Canvas* Canvas::Of(const Component* c) {
  // The walk starts at the component's own object and steps over disabled canvases, so their
  // children belong to the next enabled one above.
  for (Transform* t = c->transform(); t; t = t->parent())
    if (auto* cv = t->gameObject()->GetComponent<Canvas>(); cv && cv->enabled()) return cv;
  return nullptr;
}

bool Canvas::isRootCanvas() const {
  if (overrideSorting_) return true;
  Transform* p = transform()->parent();
  return !p || Of(p) == nullptr;
}

Canvas* Canvas::rootCanvas() {
  // A canvas that is not a root has an enabled canvas above it, so Of() cannot return null in this
  // loop.
  Canvas* c = this;
  while (!c->isRootCanvas()) c = Of(c->transform()->parent());
  return c;
}

// ============================================================ cameras

Camera* Canvas::worldCamera() const {
  if (Camera* c = worldCamera_.Get()) return c;
  return Camera::main();
}

void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

// ============================================================ screen fit

void Canvas::FitToScreen() {
  RectTransform* rt = rectTransform();
  if (!rt || !isScreenSpace() || !isRootCanvas()) return;
  // Only touch what differs, so a settled canvas does not look moved every frame.
  const Vector2 size(ReferenceScreen::width, ReferenceScreen::height);
  if (rt->anchorMin() != Vector2::zero()) rt->SetAnchorMin(Vector2::zero());
  if (rt->anchorMax() != Vector2::zero()) rt->SetAnchorMax(Vector2::zero());
  if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
  if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
  // With the pivot in the middle, half the size puts the bottom-left corner at the origin:
  // 1080x1920 gives (540, 960).
  Vector3 center(size.x * 0.5f, size.y * 0.5f, 0.0f);
  if (rt->rotation() != Quaternion::identity()) rt->SetRotation(Quaternion::identity());
  Vector3 s = rt->lossyScale();
  if (std::abs(s.x - 1) > 1e-5f || std::abs(s.y - 1) > 1e-5f || std::abs(s.z - 1) > 1e-5f) {
    // The local scale undoes the parent's: a parent scale of 2 gives 0.5. A zero axis falls back
    // to 1 to avoid dividing by zero.
    Vector3 ps = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    auto inv = [](float v) { return v != 0.0f ? 1.0f / v : 1.0f; };
    rt->SetLocalScale({inv(ps.x), inv(ps.y), inv(ps.z)});
  }
  if (rt->position() != center) rt->SetPosition(center);
}

}  // namespace eng

ENG_REGISTER(eng::Canvas);
