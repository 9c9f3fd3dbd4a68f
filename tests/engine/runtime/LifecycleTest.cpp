/*
 * Pins down when components get their callbacks and how objects are activated, parented, found and
 * destroyed. Recorder components write each callback into a list owned by the fixture, and a test
 * steps frames and compares the list with the exact expected order. Taking the list empties it, so
 * each comparison covers just what happened since the last one. Frame lengths are chosen to decide
 * whether a fixed step falls due. The last test checks how an engine system created in the middle
 * of a frame phase joins in.
 */
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {
namespace {

// Lets recorders reach the running test's list. LifecycleTest's SetUp must set it before the first
// recorder is added, because Awake writes through it without a null check.
std::vector<std::string>* g_events = nullptr;

class Recorder : public MonoBehaviour {
 public:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  std::string id = "R";

 private:
  void Log(const char* what) { g_events->push_back(id + "." + what); }
};

class LifecycleTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_events = &events;
  }
  std::vector<std::string> events;
  // Returns the events and leaves the list empty for the next check.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

TEST_F(LifecycleTest, AddComponentOnActiveObjectAwakesAndEnablesAtOnce) {
  auto* go = GameObject::Create("A");
  go->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (std::vector<std::string>{"R.Awake", "R.OnEnable"})) << "no frame needed for Awake/OnEnable";
  // A frame of 0.02 s is exactly one fixed step long, so FixedUpdate appears once.
  Step(1, 0.02f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}))
      << "Start comes before the first fixed step and update";
}

TEST_F(LifecycleTest, InactiveObjectIsNotAwokenUntilActivated) {
  auto* go = GameObject::Create("A");
  go->SetActive(false);
  go->AddComponent<Recorder>();
  Step(2);
  EXPECT_TRUE(Take().empty()) << "an inactive object gets no callbacks";
  go->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"R.OnDisable", "R.OnEnable"})) << "Awake runs once only";
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
  auto* parent = GameObject::Create("P");
  auto* child = GameObject::Create("C", parent->transform());
  // Awake and OnEnable have already run inside AddComponent under the default id "R"; the Take()
  // below throws them away.
  child->AddComponent<Recorder>()->id = "C";
  Take();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched, and just its state in the hierarchy follows the parent.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(Take(), (std::vector<std::string>{"C.OnDisable"}));
}

TEST_F(LifecycleTest, DisablingComponentSkipsUpdateButKeepsStartPending) {
  auto* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>();
  r->SetEnabled(false);
  Take();
  // A frame of zero length still runs Update but has no fixed step due, which keeps FixedUpdate
  // out of the expected lists.
  Step(1, 0.0f);
  EXPECT_TRUE(Take().empty()) << "a disabled behaviour neither starts nor updates";
  r->SetEnabled(true);
  Step(1, 0.0f);
  // Start was held back while the component was disabled and runs in its first enabled frame,
  // ahead of Update.
  EXPECT_EQ(Take(), (std::vector<std::string>{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndRefsReadNull) {
  auto* go = GameObject::Create("A");
  Ref<Recorder> ref = go->AddComponent<Recorder>();
  Ref<GameObject> goRef = go;
  Step(1, 0.0f);
  Take();
  Object::Destroy(go);
  EXPECT_TRUE(goRef) << "still alive until the end of the frame";
  EXPECT_TRUE(go->IsDestroying());
  Step(1, 0.0f);
  // The object marked for destruction still gets a full frame of updates; OnDisable and OnDestroy
  // follow at its end.
  EXPECT_EQ(Take(), (std::vector<std::string>{"R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
  EXPECT_FALSE(goRef) << "a destroyed object reads as null";
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsScaledTime) {
  Ref<GameObject> go = GameObject::Create("A");
  Object::Destroy(go.Get(), 0.5f);
  // After 20 frames 0.33 s have passed, short of the 0.5 s delay; after 40 frames it is 0.67 s.
  Step(20);  // 0.33 s
  EXPECT_TRUE(go);
  Step(20);
  EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildrenAndNeverAwokenGetsNoOnDestroy) {
  auto* parent = GameObject::Create("P");
  auto* child = GameObject::Create("C", parent->transform());
  // Must come before AddComponent: on an active child Awake would run at once, and OnDestroy would
  // then be due.
  child->SetActive(false);
  child->AddComponent<Recorder>()->id = "C";
  Ref<GameObject> childRef = child;
  Object::Destroy(parent);
  Step(1);
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(Take().empty()) << "OnDestroy only for components that were awoken";
}

TEST_F(LifecycleTest, ComponentLookupFindsDerivedTypes) {
  auto* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>();
  EXPECT_EQ(go->GetComponent<MonoBehaviour>(), r);
  EXPECT_EQ(go->GetComponent<Recorder>(), r);
  auto* child = GameObject::Create("C", go->transform());
  auto* r2 = child->AddComponent<Recorder>();
  // The search includes the object it starts from, so A's own recorder counts together with the
  // child's.
  EXPECT_EQ(go->GetComponentsInChildren<Recorder>().size(), 2u);
  // This search also starts at the object itself, so it finds the child's recorder before the
  // parent's.
  EXPECT_EQ(child->GetComponentInParent<Recorder>(), r2);
  // Find takes either a path from the root or a bare name, and the bare name reaches nested
  // objects too.
  EXPECT_EQ(GameObject::Find("A/C"), child);
  EXPECT_EQ(GameObject::Find("C"), child);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndDeltaTimeIsTheStepInside) {
  struct Probe : MonoBehaviour {
    int fixed = 0;
    float seen = 0;
    void FixedUpdate() override {
      ++fixed;
      // Inside a fixed step deltaTime is expected to be the step length of 0.02 and not the
      // frame's 1/60.
      seen = Time::deltaTime();
    }
  };
  auto* p = GameObject::Create("A")->AddComponent<Probe>();
  Step(60);  // one second of 1/60 frames
  // 60 frames of 1/60 s make 1 s, and 1 / 0.02 = 50 steps.
  EXPECT_EQ(p->fixed, 50) << "0.02 s steps in one second";
  EXPECT_FLOAT_EQ(p->seen, 0.02f);
  Time::SetTimeScale(0.0f);
  Step(60);
  EXPECT_EQ(p->fixed, 50) << "time scale 0 stops fixed steps";
  Time::SetTimeScale(1.0f);
  Step(1, 5.0f);
  // The 5 s frame is cut to 0.333 s, or 16.6 steps; time carried over from earlier frames can
  // round that up to 17.
  EXPECT_LE(p->fixed, 50 + 17) << "at most 0.333 s of steps in one frame";
}

TEST_F(LifecycleTest, SetParentKeepsWorldPoseAndRefusesCycles) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  a->transform()->SetPosition({1, 2, 3});
  a->transform()->SetLocalScale({2, 2, 2});
  b->transform()->SetPosition({5, 0, 0});
  b->transform()->SetParent(a->transform(), true);
  EXPECT_TRUE(b->transform()->position() == Vector3(5, 0, 0));
  // The offset from the parent divided by its scale of 2: (5 - 1) / 2 = 2, (0 - 2) / 2 = -1, (0 -
  // 3) / 2 = -1.5.
  EXPECT_TRUE(b->transform()->localPosition() == Vector3(2, -1, -1.5f));
  // B is already a child of A, so this would close a loop. The call logs an error and leaves A
  // without a parent.
  a->transform()->SetParent(b->transform());
  EXPECT_TRUE(log.Contains(LogType::Error, "descendant"));
  EXPECT_EQ(a->transform()->parent(), nullptr);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

struct CountingSystem : EngineSystem {
  // Static so that the test can read the count before any instance exists. It outlives the world,
  // so the test sets it to zero first.
  static inline int starts = 0;
  void OnFrameStart() override { ++starts; }
  int order() const override { return 10; }
};

// Creates another system from inside a phase, as a first use in a callback does.
struct CreatingSystem : EngineSystem {
  // Asks for the system in each frame, but just the first request has to create it; the final
  // count of 3 shows that it is not run twice.
  void OnFrameStart() override { World::Get().GetSystem<CountingSystem>(); }
  int order() const override { return 20; }
};

TEST_F(LifecycleTest, SystemMadeDuringAPhaseJoinsAfterItAndRunsOncePerFrame) {
  CountingSystem::starts = 0;
  World::Get().GetSystem<CreatingSystem>();
  Step(1);
  EXPECT_EQ(CountingSystem::starts, 0) << "a system made mid-phase waits for the next phase walk";
  Step(3);
  EXPECT_EQ(CountingSystem::starts, 3) << "then once per frame, in its order";
}

}  // namespace
}  // namespace eng::test
