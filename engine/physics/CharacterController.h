#pragma once
// A capsule moved by script with collide-and-slide: Move walks up steps no higher than
// stepOffset, slides along walls and steeper slopes, and reports what it touched. The capsule
// stays upright whatever the transform's rotation. Bodies bump into it as into a kinematic
// body; it is not pushed back by them.
#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/ControllerColliderHit.h"

namespace eng {

class CharacterController : public Collider {
  ENG_REFLECT(CharacterController, eng::Collider,
              FIELDS(center_, radius_, height_, stepOffset_, slopeLimit_, skinWidth_, minMoveDistance_));

 public:
  CollisionFlags Move(const Vector3& motion);
  // Moves by speed × deltaTime horizontally plus gravity accumulated while airborne.
  bool SimpleMove(const Vector3& speed);

  bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return flags_; }
  // Velocity of the last Move (displacement over that frame's delta time).
  const Vector3& velocity() const { return velocity_; }

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  float stepOffset() const { return stepOffset_; }
  void SetStepOffset(float offset);
  // Steepest walkable slope, degrees.
  float slopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees);
  float skinWidth() const { return skinWidth_; }
  void SetSkinWidth(float width);
  float minMoveDistance() const { return minMoveDistance_; }
  void SetMinMoveDistance(float distance);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
  Vector3 localCenter() const override { return center_; }
  float Volume(const Vector3& scale) const override;
  bool IsController() const override { return true; }

 private:
  static constexpr int kMaxHits = 8;
  struct Sweep {
    bool hit = false;
    float distance = 0.0f;
    Vector3 point, normal;
    Collider* collider = nullptr;
  };
  void ScaledDimensions(float& radius, float& height) const;
  Sweep Cast(const Vector3& from, const Vector3& delta) const;
  Vector3 Depenetrate(const Vector3& position) const;
  void Record(const Sweep& s, const Vector3& motion);
  void SlideSideways(Vector3& position, Vector3 motion, const Vector3& fullMotion);
  // One try at the move: up by stepUp, across, down. Returns whether it landed on something
  // (and the height of that contact).
  bool Walk(Vector3& position, const Vector3& motion, float stepUp, float& landedOn);
  void Place(const Vector3& capsuleCenter);

  Vector3 center_ = Vector3::zero();
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float stepOffset_ = 0.3f;
  float slopeLimit_ = 45.0f;
  float skinWidth_ = 0.08f;
  float minMoveDistance_ = 0.001f;
  CollisionFlags flags_ = CollisionFlags::None;
  Vector3 velocity_;
  float fallSpeed_ = 0.0f;
  std::array<ControllerColliderHit, kMaxHits> hits_{};
  int hitCount_ = 0;
};

}  // namespace eng
