#pragma once
// A draggable handle on one body part; it is the full-body solver's goal for that part. It rests
// on the part, follows the pointer while dragged, and on release either arrives (close enough to
// the destination: it glides there, stops taking the pointer and goes away) or comes back.
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class IKManager;
class CircleViewMovePeople;

class IKTargetMovement : public eng::MonoBehaviour {
  ENG_REFLECT(IKTargetMovement, eng::MonoBehaviour, FIELDS(id, effectorPoint, destinantion, comebackTime, circleView));

 public:
  void Init(int id, eng::Transform* effectorPoint, eng::Vector3 destinantionPosition, CircleViewMovePeople* circleView);

  void Start() override;
  void Update() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  virtual void CalDistance();
  virtual void MoveIKTarget();
  virtual void ArriveDestination();
  virtual void ComebackToEffector();

  bool IsDrag() const { return isDrag; }
  bool IsArrive() const { return isArrive; }
  float CurrDistance() const { return currDistance; }
  float TotalDistance() const { return totalDistance; }
  float OffsetDistance() const { return offsetDistance; }

  int id = 0;
  eng::Ref<eng::Transform> effectorPoint;
  eng::Ref<eng::Transform> destinantion;
  float comebackTime = 0.5f;
  eng::Ref<CircleViewMovePeople> circleView;

 protected:
  // Distance in the screen's plane: depth is ignored.
  static float PlanarDistance(eng::Vector3 a, eng::Vector3 b);
  void PlaceCircle();

  eng::Vector3 destinantionPosition;
  float currDistance = 0.0f, totalDistance = 0.0f, offsetDistance = 0.0f;
  bool isDrag = false, isArrive = false;
  eng::Ref<IKManager> managerInstane;
};
