/*
 * Finds a graphic's rectangle and canvas, and marks the RectTransform's parts dirty when the
 * graphic wakes or is destroyed. On a plain Transform, waking logs an error and destruction does
 * nothing.
 */
#include "engine/ui/Graphic.h"

#include "engine/runtime/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return Canvas::Of(this); }

void Graphic::Awake() {
  if (auto* rt = rectTransform())
    rt->MarkPartsDirty();
  else
    Debug::LogError("UI: '" + gameObject()->name() +
                    "' has a UI graphic but a plain Transform; create it with a RectTransform to draw it");
}

void Graphic::OnDestroy() {
  if (auto* rt = rectTransform()) rt->MarkPartsDirty();
}

}  // namespace eng

ENG_REGISTER(eng::Graphic);
