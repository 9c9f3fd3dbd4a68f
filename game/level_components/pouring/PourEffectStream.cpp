/*
 * Draws a two-point line from this object down to what a ray hits, redone each frame by the
 * BeginPour() coroutine. End() swaps that coroutine for EndPour(), which collapses the line and
 * destroys the object. targetPosition carries the last end point from one to the other.
 */
#include "game/level_components/pouring/PourEffectStream.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

void PourEffectStream::Awake() {
  if (!lineRenderer) lineRenderer = GetComponent<eng::LineRenderer>();
  // SetPoints() writes indices 0 and 1, so the line needs at least two points.
  if (eng::LineRenderer* line = lineRenderer.Get(); line && line->positionCount() < 2) line->SetPositionCount(2);
}

void PourEffectStream::Start() {
  eng::Vector3 here = transform()->position();
  SetPoints(here, here);
}

void PourEffectStream::Begin() { pourRoutine = StartCoroutine(BeginPour()); }

void PourEffectStream::End() {
  // BeginPour() has to stop first, or it would keep redrawing the full line over the collapsed
  // one.
  StopCoroutine(pourRoutine);
  pourRoutine = StartCoroutine(EndPour());
}

eng::Routine PourEffectStream::BeginPour() {
  while (gameObject()->activeInHierarchy()) {
    targetPosition = FindEndPoint();
    SetPoints(transform()->position(), targetPosition);
    co_await eng::NextFrame{};
  }
}

eng::Routine PourEffectStream::EndPour() {
  eng::LineRenderer* line = lineRenderer.Get();
  // The first pass moves both ends to the target and waits a frame; the next check finds them
  // equal and goes on to Destroy(). Without a line the object goes at once.
  while (line && line->GetPosition(0) != targetPosition) {
    SetPoints(targetPosition, targetPosition);
    co_await eng::NextFrame{};
  }
  Destroy(gameObject());
}

eng::Vector3 PourEffectStream::FindEndPoint() {
  eng::Vector3 from = transform()->position();
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(from, eng::Vector3::down(), hit, lineLength)) return from + eng::Vector3::down() * lineLength;
  if (hit.collider && hit.collider->gameObject()->CompareTag("Projectile")) {
    eng::Transform* column = hit.collider->transform();
    eng::Vector3 scale = column->localScale();
    // Finding the end point also raises the column it hits, once per call: a width of 1 with
    // slowAmount 100 adds 0.01 to scale y and moves the column up by 0.005.
    float g = scale.x / slowAmount;
    column->SetLocalScale({scale.x, scale.y + g, scale.z});
    eng::Vector3 pos = column->localPosition();
    column->SetLocalPosition({pos.x, pos.y + g * 0.5f, pos.z});
  }
  return hit.point;
}

void PourEffectStream::SetPoints(const eng::Vector3& top, const eng::Vector3& end) {
  eng::LineRenderer* line = lineRenderer.Get();
  if (!line) return;
  line->SetPosition(0, top);
  line->SetPosition(1, end);
}

ENG_REGISTER(PourEffectStream);
