/*
 * Forwards static calls to the current PhysicsWorld, which holds all the state; nothing is cached
 * here. Ray queries bring changed transforms into the world before testing, so they see objects
 * moved since the last step. A query that finds nothing returns false and leaves the caller's hit
 * as it was.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace eng {

// The null hit asks for a yes or no answer only. An infinite maxDistance is fine, as the world
// caps the ray's length.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().Raycast(ray.origin, ray.direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
  // The difference serves as direction without being normalized, since the world does that; its
  // length becomes the maximum distance. Equal endpoints give a zero direction, which returns
  // false.
  Vector3 d = end - start;
  return PhysicsWorld::Get().Raycast(start, d, &hit, d.magnitude(), layerMask, triggers);
}

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
// A non-finite vector is refused with an error and the old gravity stays.
void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Get().SetGravity(gravity); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().SetQueriesHitTriggers(hit); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.collisionMatrix().SetCollides(layer1, layer2, !ignore);
  // Pairs that already overlap were accepted under the old matrix, so they must be dropped now.
  // Refiltering can only remove pairs, so it has no use when collisions are allowed again.
  if (ignore) world.RefilterPairs();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return !PhysicsWorld::Get().collisionMatrix().Collides(layer1, layer2);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

}  // namespace eng
