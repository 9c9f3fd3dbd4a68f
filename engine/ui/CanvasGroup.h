#pragma once
// Fades and locks a whole UI subtree: alpha multiplies into every graphic below; interactable
// and blocksRaycasts switch off buttons and hit testing below. Nested groups multiply (alpha)
// and combine (flags) unless a group ignores its parents.
#include "engine/runtime/Behaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {

class CanvasGroup : public Behaviour {
  ENG_REFLECT(CanvasGroup, eng::Behaviour, FIELDS(alpha_, interactable_, blocksRaycasts_, ignoreParentGroups_),
              METHODS(SetAlpha, SetInteractable, SetBlocksRaycasts));

 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  // The combined effect of every enabled group at or above the object.
  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const Component* c);

  void OnDestroy() override;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace eng
