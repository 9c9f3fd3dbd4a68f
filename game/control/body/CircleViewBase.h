#pragma once
// A circle kept on the canvas over a point of the arm, shown in its idle look while the pointer
// is up and in its pressed look while it is held. Subclasses choose the point.
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {
class Camera;
class RectTransform;
}  // namespace eng

class CircleViewBase : public eng::MonoBehaviour {
  ENG_REFLECT(CircleViewBase, eng::MonoBehaviour, FIELDS(handTrf, circleNor, circleInteract));

 public:
  void OnEnable() override;
  void Update() override;

  eng::Ref<eng::Transform> handTrf;
  eng::Ref<eng::GameObject> circleNor;
  eng::Ref<eng::GameObject> circleInteract;

 protected:
  // False when this frame shows nothing more than the look.
  virtual bool OnHeld() { return true; }
  virtual eng::Vector3 ViewPoint() const = 0;

 private:
  void ShowLook(bool held);

  eng::Ref<eng::RectTransform> rectTrf;
  eng::Ref<eng::Camera> cam;
};
