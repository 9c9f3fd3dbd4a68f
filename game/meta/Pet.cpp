/*
 * Creates pet models and provides the single steps that move them. FindRandomPosition picks a
 * target and a facing, and MoveToTarget, called once per frame, walks and turns towards them.
 * DoAction limits how often an action fires, while StopMoving clears the running flag. No step
 * calls another, so the driving code chooses the order.
 */
#include "game/meta/Pet.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Instantiate.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/meta/DataTextureSkin.h"

Pet* Pet::Spawn(int petId) {
  DataTextureSkin* data = DataTextureSkin::Get();
  if (!data || data->pets.empty()) return nullptr;
  // The upper bound is exclusive: with 4 pets the draw gives 0 to 3. Any other bad id gets an
  // empty template from GetModel and ends in null.
  if (petId == -1) petId = eng::Random::Range(0, static_cast<int>(data->pets.size()));
  eng::Template model = data->GetModel(TypeEquipment::Pet, petId);
  eng::GameObject* go = model ? eng::Instantiate(model) : nullptr;
  if (!go) return nullptr;
  // Moved into the level's scene so that the pet is unloaded along with it.
  if (LevelManager* lm = LevelManager::Instance()) eng::SceneManager::MoveGameObjectToScene(go, lm->gameObject()->scene());
  return go->GetComponent<Pet>();
}

Pet* Pet::Spawn(Character*, const eng::Vector3&, float, int) { return nullptr; }

void Pet::Awake() {
  controller = GetComponent<eng::CharacterController>();
  // Starting at its own position, the pet has nowhere to walk until a target is picked.
  target_ = transform()->position();
}

// The controller is fitted to the model: as tall as its renderers, centred on them.
void Pet::Start() {
  eng::CharacterController* cc = controller.Get();
  eng::Renderer* r = GetComponentInChildren<eng::Renderer>();
  if (!cc || !r) return;
  float h = r->bounds().size().y;
  // A model 2 units high gets its centre 1 above the pivot, so the capsule spans 0 to 2.
  cc->SetCenter(eng::Vector3::up() * (h / 2));
  cc->SetHeight(h);
  if (cc->stepOffset() > h) cc->SetStepOffset(h * transform()->lossyScale().magnitude());
}

void Pet::RegisterOwner(const eng::Vector3& offset, float maxDistance) {
  ownerOffset = offset;
  maxDistanceFromOwner = maxDistance;
}

void Pet::FindRandomPosition() {
  eng::Vector2 c = eng::Random::insideUnitCircle();
  // Only the direction of the random point is kept, laid on the ground plane; the distance is
  // drawn separately below. From (5, 0, 5) with direction (1, 0, 0), sign -1 and distance 10, the
  // target is (-5, 0, 5).
  eng::Vector3 d = eng::Vector3(c.x, 0, c.y).normalized();
  float s = eng::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
  float r = eng::Random::Range(2.0f, randomRadius);
  eng::Vector3 pos = transform()->position();
  target_ = pos + d * s * r;
  eng::Vector3 look = target_ - pos;
  // A target almost on the pet gives no direction to look in, so the old facing is kept.
  if (look.sqrMagnitude() > 1e-6f) targetRotation = eng::Quaternion::LookRotation(look, eng::Vector3::up());
}

void Pet::MoveToTarget() {
  running_ = true;
  const float dt = eng::Time::deltaTime();
  eng::Vector3 pos = transform()->position();
  eng::Vector3 p = eng::Vector3::MoveTowards(pos, target_, speed * dt);
  // The fall is a steady 9.81 units per second and does not build up. With dt 0.02 and speed 10, a
  // frame moves at most 0.2 units towards the target and about 0.196 down.
  eng::Vector3 motion = (p - pos) + eng::Vector3(0, -9.81f, 0) * dt;
  if (eng::CharacterController* cc = controller.Get()) cc->Move(motion);
  else transform()->SetPosition(pos + motion);
  transform()->SetRotation(eng::Quaternion::RotateTowards(transform()->rotation(), targetRotation, rotationSpeed * dt));
}

void Pet::DoAction() {
  const float now = eng::Time::time();
  if (now < actionFinishTime) return;
  // With the default ratio of 0.3, about three tries in ten succeed. A failed try blocks the next
  // for 0.3 s, a successful one for 4 s.
  if (eng::Random::value() > actionRatio) {
    actionFinishTime = now + 0.3f;
    return;
  }
  ++actions_;
  actionFinishTime = now + 4.0f;
  // Holds movement back for at least 1 s, without bringing a later move time forward.
  nextMoveTime = std::max(now + 1.0f, nextMoveTime);
}

void Pet::StopMoving() { running_ = false; }

void Pet::OnHit(const std::string& otherTag, const eng::Vector3& point) {
  if (otherTag == "Pet" || point.y < transform()->position().y) return;
  // Making the current position the target ends the walk; the running flag is left to StopMoving.
  target_ = transform()->position();
}

ENG_REGISTER(Pet);
