/*
 * Moves one handle through rest, drag and then arrival or return. While dragged, the handle is
 * shifted by the manager's mouse axis, but progress is measured from the effector to the
 * destination, so pulling the handle further than the body part follows gains nothing. isArrive
 * ends the cycle: once it is set, Update, dragging and release no longer move the handle.
 */
#include "game/control/body/IKTargetMovement.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/control/body/IKManager.h"
#include "game/level_components/crowd/CircleViewMovePeople.h"

void IKTargetMovement::Init(int newId, eng::Transform* newEffectorPoint, eng::Vector3 newDestinantionPosition,
                            CircleViewMovePeople* newCircleView) {
  id = newId;
  effectorPoint = newEffectorPoint;
  destinantionPosition = newDestinantionPosition;
  circleView = newCircleView;
}

float IKTargetMovement::PlanarDistance(eng::Vector3 a, eng::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// After every Awake and OnEnable of the level, so the manager has handed this handle its place.
void IKTargetMovement::Start() {
  managerInstane = IKManager::Instance();
  if (destinantion) destinantionPosition = destinantion->position();
  if (effectorPoint) totalDistance = currDistance = PlanarDistance(effectorPoint->position(), destinantionPosition);
  // The arrival tolerance is a share of the starting distance: 3 units at 0.2 let a release within
  // 0.6 count.
  offsetDistance = totalDistance * (managerInstane ? managerInstane->offsetPercent : 0.0f);
  PlaceCircle();
}

void IKTargetMovement::PlaceCircle() {
  if (circleView) circleView->SetCircleViewPosition(transform()->position());
}

void IKTargetMovement::Update() {
  if (!isArrive && !isDrag && effectorPoint) transform()->SetPosition(effectorPoint->position());
  PlaceCircle();
}

void IKTargetMovement::OnMouseDrag() {
  isDrag = true;
  if (managerInstane) managerInstane->isDrag = true;
  if (isArrive) return;
  MoveIKTarget();
  CalDistance();
  // A handle set up with no distance to cover has nothing to report but arrival.
  if (managerInstane) managerInstane->SetProcessBar(id, totalDistance > 0.0f ? currDistance / totalDistance : 0.0f);
}

void IKTargetMovement::OnMouseUp() {
  isDrag = false;
  if (managerInstane) managerInstane->isDrag = false;
  if (isArrive) return;
  if (currDistance <= offsetDistance) ArriveDestination();
  // ArriveDestination is virtual and sets isArrive, so the flag rather than the distance decides
  // whether the handle goes back.
  if (!isArrive) ComebackToEffector();
}

void IKTargetMovement::MoveIKTarget() {
  if (!managerInstane) return;
  transform()->SetPosition(transform()->position() + managerInstane->GetMouseAxis());
}

void IKTargetMovement::CalDistance() {
  if (effectorPoint) currDistance = PlanarDistance(effectorPoint->position(), destinantionPosition);
}

void IKTargetMovement::ArriveDestination() {
  // With this set, Update leaves the handle to the tween instead of putting it back on the
  // effector.
  isArrive = true;
  if (auto* collider = gameObject()->GetComponent<eng::Collider>()) collider->SetEnabled(false);
  // The callback runs comebackTime seconds later, so it holds a Ref and tests it before use.
  eng::Ref<eng::GameObject> self = gameObject();
  eng::DOMove(transform(), destinantionPosition, comebackTime).OnComplete([self] {
    if (self) self->SetActive(false);
  });
  // Reports zero although up to offsetDistance may remain, because zero is what makes the manager
  // count an arrival.
  if (managerInstane) managerInstane->SetProcessBar(id, 0.0f);
}

void IKTargetMovement::ComebackToEffector() {
  if (!effectorPoint) return;
  eng::Ref<IKTargetMovement> self = this;
  eng::DOMove(transform(), effectorPoint->position(), comebackTime).OnComplete([self] {
    if (self) self->isDrag = false;
  });
}

ENG_REGISTER(IKTargetMovement);
