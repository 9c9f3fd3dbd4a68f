/*
 * Contacts enter through the Accept methods, which check the tag and remember the other side in
 * collisionObject or colliderObject. Event list targets then act on the level, on this object or
 * on that remembered contact, so a contact has to be accepted before the last group has anything
 * to work on. Collisions and triggers are remembered separately, and each target reads just one of
 * the two. Delayed variants run the same targets through a shared coroutine.
 */
#include "game/level_components/events/CollisionEventMethod.h"

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Debug.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/level_components/events/EventSound.h"
#include "game/util/Yielders.h"

namespace {

// Finds the level manager for the outcome calls. With none present it logs the caller and
// operation and returns null, and the outcome call does nothing.
LevelManager* Level(const eng::GameObject& caller, const char* operation) {
  LevelManager* lm = LevelManager::Instance();
  if (!lm)
    eng::Debug::LogWarning("EVENTS: " + caller.name() + "." + operation + " found no level manager; nothing counted");
  return lm;
}

// An operation on the last contact before there was one is an authoring slip: said, then skipped.
eng::GameObject* Present(eng::GameObject* go, const eng::GameObject& caller, const char* what) {
  if (!go) eng::Debug::LogWarning("EVENTS: " + caller.name() + " has no " + what + " to act on yet");
  return go;
}

}  // namespace

// ============================================================ outcome calls

void CollisionEventMethod::IncGameWinCondition() {
  if (LevelManager* lm = Level(*gameObject(), "IncGameWinCondition")) lm->IncreaseWinCondition();
}

void CollisionEventMethod::LoseGame() {
  if (LevelManager* lm = Level(*gameObject(), "LoseGame")) lm->GameLose();
}

void CollisionEventMethod::WinInstant() {
  if (LevelManager* lm = Level(*gameObject(), "WinInstant")) lm->EndGameOnPress(LevelResult::Win);
}

// The level manager is looked up when the wait ends, not when the delay is requested.
void CollisionEventMethod::DelayIncWinCondition(float delayTime) {
  Delay(delayTime, &CollisionEventMethod::IncGameWinCondition);
}

void CollisionEventMethod::DelayLoseGame(float delayTime) { Delay(delayTime, &CollisionEventMethod::LoseGame); }

void CollisionEventMethod::DelayAddRigidbody(float delayTime) {
  Delay(delayTime, &CollisionEventMethod::AddRiggidbody);
}

// Takes any member function without arguments, so one coroutine serves all the delayed calls. Each
// call starts its own wait: two requests for a win count add two.
void CollisionEventMethod::Delay(float delayTime, void (CollisionEventMethod::*operation)()) {
  StartCoroutine(IEDelay(delayTime, operation));
}

eng::Routine CollisionEventMethod::IEDelay(float delayTime, void (CollisionEventMethod::*operation)()) {
  co_await Yielders::Get(delayTime);
  (this->*operation)();
}

// ============================================================ this object

void CollisionEventMethod::SetCollisionIsParent() {
  if (eng::GameObject* go = Present(CollisionGameObject(), *gameObject(), "collision"))
    transform()->SetParent(go->transform());
}

void CollisionEventMethod::SetColliderIsParent() {
  if (eng::GameObject* go = Present(ColliderGameObject(), *gameObject(), "trigger collider"))
    transform()->SetParent(go->transform());
}

// Adds a body only if there is none at that moment. After a delay the check runs at the end of the
// wait, so a body added meanwhile is kept.
void CollisionEventMethod::AddRiggidbody() {
  if (!GetComponent<eng::Rigidbody>()) gameObject()->AddComponent<eng::Rigidbody>();
}

// Resets the position relative to the parent; rotation stays. After SetCollisionIsParent this
// moves the object onto its new parent's origin.
void CollisionEventMethod::ResetTransform() { transform()->SetLocalPosition(eng::Vector3::zero()); }

void CollisionEventMethod::ResetAllTransformValue() {
  transform()->SetLocalPositionAndRotation(eng::Vector3::zero(), eng::Quaternion::identity());
}

void CollisionEventMethod::DestroyJoint() {
  if (eng::Joint* joint = GetComponent<eng::Joint>()) eng::Object::Destroy(joint);
}

void CollisionEventMethod::PlaySound() { PlayEventSound(soundName); }

// ============================================================ the object of the last contact

void CollisionEventMethod::SetCollisionActive(bool status) {
  if (eng::GameObject* go = Present(CollisionGameObject(), *gameObject(), "collision")) go->SetActive(status);
}

void CollisionEventMethod::SetColliderObjectActive(bool status) {
  if (eng::GameObject* go = Present(ColliderGameObject(), *gameObject(), "trigger collider")) go->SetActive(status);
}

// Switches just the first collider found on the object; the object itself stays active, unlike
// with SetColliderObjectActive.
void CollisionEventMethod::SetColliderTriggerObjectEnable(bool status) {
  if (eng::GameObject* go = Present(ColliderGameObject(), *gameObject(), "trigger collider"))
    if (auto* c = go->GetComponent<eng::Collider>()) c->SetEnabled(status);
}

void CollisionEventMethod::SetColliderCollisionObjectEnable(bool status) {
  if (eng::GameObject* go = Present(CollisionGameObject(), *gameObject(), "collision"))
    if (auto* c = go->GetComponent<eng::Collider>()) c->SetEnabled(status);
}

void CollisionEventMethod::ActiveParticleOnTrigger() {
  if (eng::GameObject* go = Present(ColliderGameObject(), *gameObject(), "trigger collider"))
    if (auto* ps = go->GetComponent<eng::ParticleSystem>()) ps->Play();
}

eng::GameObject* CollisionEventMethod::CollisionGameObject() const { return collisionObject.gameObject(); }

// Null until a trigger has been accepted, which Present turns into a warning.
eng::GameObject* CollisionEventMethod::ColliderGameObject() const {
  eng::Collider* c = colliderObject.Get();
  return c ? c->gameObject() : nullptr;
}

// ============================================================ contact filters for the members

bool CollisionEventMethod::AcceptCollision(const eng::Collision& collision, std::string_view tag) {
  if (!HasTag(collision.gameObject(), tag)) return false;
  collisionObject = collision;
  return true;
}

bool CollisionEventMethod::AcceptTrigger(eng::Collider& other, std::string_view tag) {
  if (!HasTag(other.gameObject(), tag)) return false;
  colliderObject = &other;
  return true;
}

// The counter is the caller's own variable, so the count persists between contacts. Starting at 2,
// two matching hits run the list and a third does nothing.
void CollisionEventMethod::FireCounted(const eng::Collision& collision, std::string_view tag, int& counter,
                                       const eng::EventList& list) {
  // The counter is tested first, so once it is used up a hit no longer replaces the last contact.
  if (counter <= 0 || !AcceptCollision(collision, tag)) return;
  // Counted down before the list runs, so its targets already see the reduced value.
  --counter;
  list.Invoke();
}

ENG_REGISTER(CollisionEventMethod);
