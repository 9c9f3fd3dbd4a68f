/*
 * Works out the combined fade and locks on an object by walking up its hierarchy.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

CanvasGroup::Effect CanvasGroup::EffectOn(const Component* c) {
  Effect e;
  for (Transform* t = c->transform(); t; t = t->parent()) {
    GameObject* go = t->gameObject();
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // Two nested groups at 0.5 give 0.25, while one false flag is enough to lock.
      e.alpha *= g->alpha_;
      e.interactable = e.interactable && g->interactable_;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
      // Leaving here also skips later groups on the same object, not just the parents.
      if (g->ignoreParentGroups_) return e;
    }
  }
  return e;
}

void CanvasGroup::OnDestroy() {
  if (auto* rt = dynamic_cast<RectTransform*>(transform())) rt->MarkPartsDirty();
}

}  // namespace eng

ENG_REGISTER(eng::CanvasGroup);
