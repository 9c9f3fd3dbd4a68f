#pragma once
// Turns Bullet's contact manifolds into enter / stay / exit reports after each step.
//
// Pairs are keyed by their two colliders. A collision pair counts when at least one side has a
// non-kinematic body, a trigger pair when at least one side has a body. Reports go to the
// enabled behaviours of each collider's object and, when the collider is part of a body on
// another object, of the body's object. Stay is skipped while every body of the pair sleeps.
// A pair whose collider is disabled or destroyed ends without an exit report.
//
// Every buffer keeps its capacity between steps: in steady state a step allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"

class btDispatcher;

namespace eng {

class Collider;
class MonoBehaviour;
class PhysicsWorld;

class ContactPump {
 public:
  // Points further apart than this do not count as touching.
  static constexpr float kTouchDistance = 0.01f;

  explicit ContactPump(PhysicsWorld& world);

  void Run(btDispatcher& dispatcher);
  // The collider left the world: its pairs end silently.
  void Forget(const Collider* collider);
  // Pairs touching after the last step.
  size_t pairCount() const { return pairs_.size(); }
  // Reports delivered since the world started (a test and benchmark figure).
  uint64_t reportCount() const { return reports_; }

 private:
  enum class Kind : uint8_t { Enter, Stay, Exit };
  struct Point {
    Vector3 position;
    Vector3 normal;  // from b towards a
    float separation;
    float impulse;
  };
  struct Record {
    uint64_t key;
    Collider* a;  // the collider with the lower instance id
    Collider* b;
    uint32_t epochA, epochB;
    uint32_t first, count;  // points in points_
    bool trigger;
    bool awake;
  };
  struct Order {
    uint64_t key;
    uint32_t index;  // into records_
  };
  struct Pair {
    uint64_t key;
    Collider* a;
    Collider* b;
    uint32_t epochA, epochB;
    bool trigger;
  };
  struct Event {
    Kind kind;
    uint32_t begin, end;  // order_ run for enter and stay
    Pair pair;            // for exit
  };

  // How many events ahead the delivery loop asks for the memory each report will read.
  static constexpr size_t kFetchColliders = 12, kFetchOwners = 8, kFetchScripts = 4;

  void Purge();
  void Gather(btDispatcher& dispatcher);
  void SortOrder();
  void RadixSort();
  void Diff();
  void Deliver(const Event& e);
  bool StillValid(const Pair& p) const;
  static void FetchColliders(const Pair& p);
  static void FetchOwners(const Pair& p);
  static void FetchScripts(const Pair& p);
  void DeliverTrigger(Kind kind, Collider* self, Collider* other);
  void DeliverCollision(Kind kind, const Event& e, bool sideA);
  void DeliverCollision(Kind kind, const Event& e, bool sideA, Collision& collision);
  void FillCollision(Collision& c, const Event& e, bool sideA) const;
  // The points and impulse of a report, when first asked for (Collision calls it).
  friend class Collision;
  void FillPoints(const Collision& c) const;
  template <typename Fn> void ForEachReceiver(Collider* c, Fn&& fn);

  PhysicsWorld& world_;
  std::vector<Point> points_;
  std::vector<Record> records_;  // in manifold order
  std::vector<Order> order_;     // records_ by pair key
  std::vector<uint64_t> lastKeys_;    // the last sort's keys, in manifold order
  std::vector<uint32_t> lastSorted_;  // and the record indices it put in key order
  std::vector<Order> sortBuffer_;
  std::vector<Pair> pairs_;  // touching after the last step, sorted by key
  std::vector<Pair> next_;
  std::vector<Event> events_;
  std::vector<const Collider*> forgotten_;  // left the world since the last run
  Collision scratch_;  // the report being delivered
  int depth_ = 0;      // runs in progress (a callback may step the world)
  uint64_t reports_ = 0;
};

}  // namespace eng
