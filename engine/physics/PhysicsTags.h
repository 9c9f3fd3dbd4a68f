#pragma once
// How our Bullet objects name their owners: the user index says what the user pointer is.
namespace eng::bt {

constexpr int kBodyTag = 0x5042;      // btRigidBody; user pointer is the Rigidbody
constexpr int kColliderTag = 0x5043;  // own object of a collider; user pointer is the Collider

}  // namespace eng::bt
