/*
 * Lets the touch reactions test tags, switch objects, loosen bodies and read speeds without
 * checking their references first. A missing object or component gives a neutral result: no match,
 * no change or zero speed.
 */
#pragma once
// Small effects the touch reactions share.
#include <string_view>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

inline bool TagIs(const eng::GameObject* go, std::string_view tag) { return go && go->CompareTag(tag); }

inline void SetAllActive(const std::vector<eng::Ref<eng::GameObject>>& objects, bool active) {
  for (const eng::Ref<eng::GameObject>& o : objects)
    if (eng::GameObject* go = o.Get()) go->SetActive(active);
}

// Switches off a single collider; others on the same object keep colliding.
inline void DisableFirstCollider(eng::GameObject& go) {
  if (auto* c = go.GetComponent<eng::Collider>()) c->SetEnabled(false);
}

// Takes off one fixed joint per call, so an object welded twice is still held by the other.
inline void DestroyFixedJoint(eng::GameObject* go) {
  if (!go) return;
  if (auto* joint = go->GetComponent<eng::FixedJoint>()) eng::Object::Destroy(joint);
}

inline void SetKinematic(eng::Rigidbody* rb, bool kinematic) {
  if (rb) rb->SetIsKinematic(kinematic);
}

// No body counts as standing still, which stays below any positive speed threshold.
inline float SpeedOf(const eng::Rigidbody* rb) { return rb ? rb->velocity().magnitude() : 0.0f; }
