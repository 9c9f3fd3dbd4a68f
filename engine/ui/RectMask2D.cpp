/*
 * Marks the object's cached part list stale when a mask arrives or goes, so parts() rescans the
 * components.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace eng {

void RectMask2D::Awake() {
  if (auto* rt = dynamic_cast<RectTransform*>(transform())) rt->MarkPartsDirty();
}

void RectMask2D::OnDestroy() {
  if (auto* rt = dynamic_cast<RectTransform*>(transform())) rt->MarkPartsDirty();
}

}  // namespace eng

ENG_REGISTER(eng::RectMask2D);
