/*
 * Turns anchors, pivot, size and anchored position into a rectangle and a localPosition, and takes
 * direct writes to localPosition back into the anchored position. SyncSelf is the centre: it
 * adopts an outside move, computes the anchor reference, writes the position and remembers what it
 * wrote in lastLocal_, lastRef_ and lastParent_. Later comparisons with those three detect outside
 * moves and new parents. Setters that change the rectangle adopt first, change their value, then
 * lay out the whole subtree.
 */
#include "engine/ui/RectTransform.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace eng {

// ============================================================ layout values

Rect RectTransform::parentRect() const {
  // Only a rectangle parent gives a frame; a root canvas sizes itself through its sizeDelta.
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  return Rect::zero();
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

Rect RectTransform::RectIn(const Rect& parentRect) const {
  // With a parent 200 wide, anchors 0 and 1 and a sizeDelta of -20, the width is 180; a pivot of
  // 0.5 then puts xMin at -90.
  Vector2 size = parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect(-pivot_ * size, size);
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  // With stretched anchors the pivot picks the point between them: anchors 0.2 and 0.6 with pivot
  // 0.5 give 0.4 of the parent's size.
  Vector2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parent.min() + parent.size() * a;
}

bool RectTransform::LocalWasMovedExternally() const { return wroteLocal_ && localPosition() != lastLocal_; }

Vector2 RectTransform::MoveReference() const {
  // Under the same parent the move is measured from the reference last written, even if the parent
  // was resized since. After a change of parent that point belongs to another space, so it is
  // computed afresh.
  return parent() == lastParent_ ? lastRef_ : AnchorReference(parentRect());
}

void RectTransform::AdoptExternalMove() {
  if (!LocalWasMovedExternally()) return;
  Vector3 p = localPosition();
  anchoredPosition_ = Vector2(p.x, p.y) - MoveReference();
  // Remembering the adopted place keeps the same move from being taken in twice.
  lastLocal_ = p;
}

Vector2 RectTransform::anchoredPosition() const {
  if (LocalWasMovedExternally()) {
    Vector3 p = localPosition();
    return Vector2(p.x, p.y) - MoveReference();
  }
  return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::SyncSelf() {
  // Must come before lastRef_ and lastParent_ are overwritten below, since the outside move is
  // measured against them.
  AdoptExternalMove();
  Vector2 ref = AnchorReference(parentRect());
  Vector2 xy = ref + anchoredPosition_;
  Vector3 p = localPosition();
  // z is passed through untouched; the layout governs x and y alone.
  if (!wroteLocal_ || p.x != xy.x || p.y != xy.y) SetLocalPosition(Vector3(xy.x, xy.y, p.z));
  lastLocal_ = localPosition();
  lastRef_ = ref;
  lastParent_ = parent();
  wroteLocal_ = true;
}

void RectTransform::ApplyLayout() {
  SyncSelf();
  for (Transform* c : children())
    if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->ApplyLayout();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  // Adopting comes before the change because the reference may be computed from the current
  // anchors and pivot.
  AdoptExternalMove();
  anchorMin_ = v;
  ApplyLayout();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  AdoptExternalMove();
  anchorMax_ = v;
  ApplyLayout();
}

void RectTransform::SetPivot(Vector2 v) {
  AdoptExternalMove();
  pivot_ = v;
  ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  AdoptExternalMove();
  sizeDelta_ = v;
  ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  lastLocal_ = localPosition();  // the new value wins over any direct move
  wroteLocal_ = true;
  // No walk over the children: they are laid out from this rectangle, which does not depend on its
  // position.
  SyncSelf();
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  SetLocalPosition(Vector3(localPosition().x, localPosition().y, v.z));
  SetAnchoredPosition(Vector2(v.x, v.y));
}

// ============================================================ offsets and sizes

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2::one() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
  AdoptExternalMove();
  // Moves one corner and keeps the opposite one. With size 100, pivot 0.5 and position 0, going
  // from -50 to -30 gives d 20, size 80 and position 10, so offsetMax stays at 50.
  Vector2 d = v - offsetMin();
  sizeDelta_ -= d;
  anchoredPosition_ += d * (Vector2::one() - pivot_);
  ApplyLayout();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  AdoptExternalMove();
  Vector2 d = v - offsetMax();
  sizeDelta_ += d;
  anchoredPosition_ += d * pivot_;
  ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 s = sizeDelta_;
  // Takes off what the anchors already span: for 150 in a 200-wide parent with anchors 0 and 1,
  // sizeDelta becomes -50.
  s[i] = size - parentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(s);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool fromMax = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromMax ? 1.0f : 0.0f;
  AdoptExternalMove();
  anchorMin_[axis] = anchor;
  anchorMax_[axis] = anchor;
  sizeDelta_[axis] = size;
  // Insets run inward, hence the minus from a top or right edge: inset 10, size 40 and pivot 0.5
  // give -30 there and 30 from the opposite edge. The other axis keeps its values.
  float offset = fromMax ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  anchoredPosition_[axis] = offset;
  ApplyLayout();
}

// ============================================================ corners

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // Reads go through the layout, so a parent resized this frame is already accounted for.
  const_cast<RectTransform*>(this)->SyncChain();
  auto c = GetLocalCorners();
  const Matrix4x4& m = localToWorldMatrix();
  for (auto& p : c) p = m.MultiplyPoint3x4(p);
  return c;
}

void RectTransform::SyncChain() {
  // The climb ends at the first parent that is not a RectTransform; siblings and children are not
  // touched.
  if (auto* p = dynamic_cast<RectTransform*>(parent())) p->SyncChain();
  SyncSelf();
}

// ============================================================ parts

const RectTransform::UiParts& RectTransform::parts() {
  const auto& comps = gameObject()->components();
  // The count is the only sign of change checked, so a swap that leaves it equal needs
  // MarkPartsDirty, whose value of -1 matches no real count. The pointers are not owned.
  if (comps.size() == partsCount_) return parts_;
  parts_ = UiParts{};
  for (const auto& c : comps) {
    Component* comp = c.get();
    if (auto* g = dynamic_cast<Graphic*>(comp)) parts_.graphics.push_back(g);
    else if (auto* cv = dynamic_cast<Canvas*>(comp)) parts_.canvas = cv;
    else if (auto* cg = dynamic_cast<CanvasGroup*>(comp)) parts_.group = cg;
    else if (auto* m = dynamic_cast<RectMask2D*>(comp)) parts_.mask = m;
  }
  partsCount_ = comps.size();
  return parts_;
}

}  // namespace eng

ENG_REGISTER(eng::RectTransform);
