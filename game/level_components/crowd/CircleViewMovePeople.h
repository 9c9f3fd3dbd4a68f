#pragma once
// The screen circle that rides on one body handle: it sits over the handle, shrinks and turns to
// the arrival colour as the body part nears its destination, and fades out on arrival.
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {
class Camera;
class Image;
class RectTransform;
}  // namespace eng

class CircleViewMovePeople : public eng::MonoBehaviour {
  ENG_REFLECT(CircleViewMovePeople, eng::MonoBehaviour);

 public:
  void Awake() override;
  void SetCircleViewPosition(eng::Vector3 pos);
  // percent: the remaining fraction of the way (1 at the start, 0 on arrival).
  void IsDragging(float percent);
  void IsArrived(float time);

  eng::Image* GetImage() const;

 private:
  eng::Ref<eng::Camera> cam;
  eng::Ref<eng::RectTransform> rectTrf;
  eng::Ref<eng::Image> image;
};
