/*
 * Poses a biped by dragging its handles and checks what follows: progress, arrival, circles, the
 * pre-win stages and the win. A test of the manager calls Build to wire the rig, bar, circles and
 * handles together, then drags, releases with OnMouseUp, and steps time before reading the result.
 * Build uses the rig made in SetUp, so it must come after it. Deltas come from a scripted manager,
 * while tests of real pointer input queue events instead. A handle, its body part, destination and
 * circle share one index through the manager's parallel lists.
 */
#include <memory>

#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/control/body/BodyIKTargetMovement.h"
#include "game/control/body/CircleView.h"
#include "game/control/body/IKManager.h"
#include "game/control/body/IKTargetMovement.h"
#include "game/control/body/PreWinAction.h"
#include "game/level_components/crowd/CircleViewMovePeople.h"
#include "game/ui/UISimpleEvent.h"
#include "tests/game/level_components/events/EventsFixture.h"
#include "tests/platform/ik/BipedRig.h"

namespace stretchy::test {
namespace {

using eng::Vector3;

// Drags by whatever the test sets, so a drag is exact and needs no pointer.
class ScriptedIKManager : public IKManager {
 public:
  // The handle under test asks its manager for the drag delta, so overriding this one call
  // replaces the pointer while the other manager code runs unchanged.
  Vector3 GetMouseAxis() override { return next; }
  Vector3 next;
};

// A biped posed by up to three handles (left hand, right hand, left foot), each with a circle,
// a destination, a progress bar, the pre-win action and a level that one success wins.
class BodyIKTest : public EventsFixture {
 protected:
  void SetUp() override {
    EventsFixture::SetUp();
    MakeManagers();
    eng::GameObject* camGo = eng::GameObject::Create("Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 1, -6});
    camera = camGo->AddComponent<eng::Camera>();
    level = Level();
    rig = std::make_unique<plat::test::BipedRig>();
  }

  // Gives the object a RectTransform from the start, which the static_casts on transform() in the
  // tests below depend on.
  static eng::GameObject* Rect(const char* name, eng::Transform* parent = nullptr) {
    return eng::GameObject::Create(name, parent, std::make_unique<eng::RectTransform>());
  }
  eng::Transform* Destination(Vector3 at) {
    eng::Transform* t = eng::GameObject::Create("Destination")->transform();
    t->SetPosition(at);
    return t;
  }
  // Needs canvas to be set already, so Build creates the canvas before its first circle. The child
  // Image exists before the circle component is added; it is what the colour checks read.
  CircleViewMovePeople* Circle() {
    eng::GameObject* go = Rect("Circle", canvas->transform());
    Rect("Image", go->transform())->AddComponent<eng::Image>();
    return go->AddComponent<CircleViewMovePeople>();
  }
  // Puts the handle component on the rig's goal object itself, so moving the handle moves the goal
  // the solver reaches for. The collider goes on first; an arrival is later expected to disable
  // it.
  template <typename Handle = IKTargetMovement>
  Handle* MakeHandle(eng::Transform* goal) {
    goal->gameObject()->AddComponent<eng::SphereCollider>()->SetRadius(0.15f);
    return goal->gameObject()->AddComponent<Handle>();
  }

  // Builds the manager (inactive first, as a level file does) over the given handles.
  void Build(int handles) {
    canvas = eng::GameObject::Create("Canvas")->AddComponent<eng::Canvas>();
    eng::GameObject* bar = eng::GameObject::Create("Bar");
    bar->AddComponent<eng::Image>();
    processBar = bar->AddComponent<UISimpleEvent>();
    processBar->image = bar->GetComponent<eng::Image>();
    // With no fill time the bar jumps to its new value, so tests can compare Fill() right after a
    // drag or release without stepping an animation.
    processBar->fillTime = 0.0f;
    eng::GameObject* pre = eng::GameObject::Create("PreWin");
    preWin = pre->AddComponent<PreWinAction>();
    turnOff = eng::GameObject::Create("Hint");
    turnOn = eng::GameObject::Create("Confetti");
    // Starts hidden, opposite to turnOff, so that the pre-win stage has a visible change to make
    // in both directions.
    turnOn->SetActive(false);
    preWin->needTurnOff = {turnOff};
    preWin->needTurnOn = {turnOn};

    eng::GameObject* go = eng::GameObject::Create("IKManager");
    go->SetActive(false);
    manager = go->AddComponent<ScriptedIKManager>();
    manager->fullBodyIk = rig->ik;
    manager->processBar = processBar;
    manager->preWinAction = preWin;
    // Pairs the goal that is dragged with the bone tip that is measured. The order fixes the
    // meaning of index i in the tests: 0 is the left hand, 1 the right hand, 2 the left foot.
    const std::pair<eng::Transform*, eng::Transform*> parts[] = {
        {rig->leftHandGoal, rig->ik->leftArm.tip.Get()},
        {rig->rightHandGoal, rig->ik->rightArm.tip.Get()},
        {rig->leftFootGoal, rig->ik->leftLeg.tip.Get()}};
    const Vector3 destinations[] = {{-0.6f, 1.95f, 0}, {0.6f, 1.95f, 0}, {-0.3f, 0.4f, -0.2f}};
    // The four lists must grow together, since entry i of each belongs to the same handle.
    for (int i = 0; i < handles; ++i) {
      handle[i] = MakeHandle(parts[i].first);
      manager->listIK.push_back(handle[i]);
      manager->listEffector.push_back(parts[i].second);
      manager->listIKDestination.push_back(Destination(destinations[i]));
      circle[i] = Circle();
      manager->listCircleView.push_back(circle[i]);
    }
    // Activated last, when the lists are full, so the manager never wakes up half wired.
    go->SetActive(true);
    Step();  // the handles start
  }

  // Drags handle i by delta, lets the solver pose the body, then reports where the part is.
  void DragBy(int i, Vector3 delta) {
    manager->next = delta;
    handle[i]->OnMouseDrag();
    Step();
    // The solver has just moved the part, so a second drag with a zero delta makes the handle
    // measure the new distance without moving any further.
    manager->next = Vector3::zero();
    handle[i]->OnMouseDrag();
  }
  // Drags handle i so that its body part ends `fraction` of its initial distance from the goal.
  void DragToFraction(int i, float fraction) {
    // Measured from where the part is at the time of the call, so calls compound: 0.5 followed by
    // 0.1 leaves about 0.05 of the first distance.
    const Vector3 part = manager->listEffector[i]->position();
    const Vector3 goal = manager->listIKDestination[i]->position();
    DragBy(i, (goal - part) * (1.0f - fraction));
  }
  float Fill() const { return processBar->currFillValue; }

  eng::Camera* camera = nullptr;
  LevelManagerImp* level = nullptr;
  std::unique_ptr<plat::test::BipedRig> rig;
  eng::Canvas* canvas = nullptr;
  UISimpleEvent* processBar = nullptr;
  PreWinAction* preWin = nullptr;
  eng::GameObject *turnOff = nullptr, *turnOn = nullptr;
  ScriptedIKManager* manager = nullptr;
  IKTargetMovement* handle[3] = {};
  CircleViewMovePeople* circle[3] = {};
};

// The cases bracket the tolerance: 0.25 of the distance left is still too far, while 0.15 is near
// enough.
TEST_F(BodyIKTest, AReleaseWithinTheToleranceArrivesAndAnyOtherComesBack) {
  struct Case {
    float fraction;
    bool arrives;
  };
  const Case cases[] = {{0.5f, false}, {0.25f, false}, {0.15f, true}};
  for (const Case& c : cases) {
    // An arrival deactivates the handle and disables its collider, so each case starts over with a
    // new scene and rig.
    Fresh();
    SetUp();
    Build(1);
    const Vector3 rest = handle[0]->transform()->position();
    DragToFraction(0, c.fraction);
    EXPECT_NEAR(handle[0]->CurrDistance() / handle[0]->TotalDistance(), c.fraction, 0.01f);
    EXPECT_TRUE(manager->isDrag);
    // Arrival is decided in the release itself; the 0.6 seconds stepped afterwards only let the
    // glide or the return finish.
    handle[0]->OnMouseUp();
    EXPECT_FALSE(manager->isDrag);
    EXPECT_EQ(handle[0]->IsArrive(), c.arrives) << "released at " << c.fraction;
    StepSeconds(0.6f);
    if (c.arrives) {
      // Not touching the mark, yet it glides there and stops taking the pointer.
      EXPECT_FALSE(handle[0]->gameObject()->activeSelf());
      EXPECT_FALSE(handle[0]->GetComponent<eng::Collider>()->enabled());
      EXPECT_LT(eng::Vector3::Distance(rig->ik->leftArm.tip->position(), {-0.6f, 1.95f, 0}), 1e-3f);
      // The process value is the share of the way still to go: 1 at the start and 0 on arrival,
      // the reverse of what the bar shows.
      EXPECT_FLOAT_EQ(manager->CurrIKProcess()[0], 0.0f);
    } else {
      EXPECT_TRUE(handle[0]->gameObject()->activeSelf());
      EXPECT_LT(eng::Vector3::Distance(handle[0]->transform()->position(), rig->ik->leftArm.tip->position()), 1e-4f)
          << "the handle rests on its part again";
      EXPECT_NE(handle[0]->transform()->position(), rest) << "the part stays where the drag left it";
    }
  }
}

// The bar is the mean of (1 - process) over the handles. With three handles, one that is halfway
// gives (0.5 + 0 + 0) / 3, about 0.167.
TEST_F(BodyIKTest, TheBarShowsTheMeanProgressClampedAndRisesAThirdPerArrival) {
  Build(3);
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
  DragBy(0, {-1.0f, -0.6f, 0});  // away from the mark: clamped at the start
  EXPECT_FLOAT_EQ(manager->CurrIKProcess()[0], 1.0f);
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
  // Undoes the drag above, so that the next fraction is taken from the starting distance again.
  DragBy(0, {1.0f, 0.6f, 0});
  DragToFraction(0, 0.5f);
  EXPECT_NEAR(Fill(), 0.5f / 3, 0.01f) << "half of one handle's third";
  DragToFraction(0, 0.1f);
  handle[0]->OnMouseUp();
  EXPECT_NEAR(Fill(), 1.0f / 3, 1e-4f) << "the arrival fills the rest of its third";
  // Handle 1 brings the bar to 2/3 and handle 2 to 3/3, because earlier arrivals keep their full
  // share.
  for (int i : {1, 2}) {
    DragToFraction(i, 0.05f);
    handle[i]->OnMouseUp();
    EXPECT_TRUE(handle[i]->IsArrive()) << i;
    EXPECT_NEAR(Fill(), (i + 1) / 3.0f, 1e-4f) << i;
  }
}

// Also covers a total distance of zero, where a plain ratio of current to total distance would be
// 0 / 0; the release must still count as an arrival.
TEST_F(BodyIKTest, DistancesIgnoreDepth) {
  rig->leftHandGoal->SetPosition(rig->ik->leftArm.tip->position());
  Build(1);
  manager->listIKDestination[0]->SetPosition(rig->ik->leftArm.tip->position() + Vector3(0, 0, 3));
  // Build's Step already measured the distance to the old destination, so Start has to run again
  // once the mark has moved.
  handle[0]->Start();  // taken again with the mark straight behind the hand
  EXPECT_FLOAT_EQ(handle[0]->TotalDistance(), 0.0f);
  handle[0]->OnMouseDrag();
  handle[0]->OnMouseUp();
  EXPECT_TRUE(handle[0]->IsArrive()) << "a part level with its mark in x and y has arrived";
}

TEST_F(BodyIKTest, ArrivalsSetTheListedRotationWeightsOnly) {
  Build(3);
  // The list is read by handle index and names the effector to change, which need not be the one
  // the handle drags: handle 0 moves the left hand but sets the right hand's weight. None at index
  // 1 changes nothing.
  manager->needSetRotationWeight = {IKEffectorType::RightHand, IKEffectorType::None};
  for (int i : {0, 1, 2}) {
    DragToFraction(i, 0.05f);
    handle[i]->OnMouseUp();
  }
  EXPECT_FLOAT_EQ(rig->ik->rightHand.rotationWeight, 1.0f) << "handle 0 lists the right hand";
  EXPECT_FLOAT_EQ(rig->ik->leftHand.rotationWeight, 0.0f);
  EXPECT_FLOAT_EQ(rig->ik->leftFoot.rotationWeight, 0.0f) << "handle 2 is past the list";
  EXPECT_FLOAT_EQ(rig->ik->body.rotationWeight, 0.0f);
}

// The delays are bracketed rather than read: the first stage falls between 0.45 and 0.55 seconds
// after the last arrival, and the win within one second more.
TEST_F(BodyIKTest, AllArrivedRunsThePreWinStagesThenCountsTheWin) {
  Build(2);
  int extra = 0;
  preWin->additionAction.AddListener([&] { ++extra; });
  DragToFraction(0, 0.05f);
  handle[0]->OnMouseUp();
  // Longer than the whole sequence takes further down, so a sequence started too early by one
  // arrival would show up here.
  StepSeconds(3.0f);
  EXPECT_EQ(extra, 0) << "one handle still to go";
  DragToFraction(1, 0.05f);
  handle[1]->OnMouseUp();
  // The countdown is already at zero on release, before any of the waiting starts.
  EXPECT_EQ(manager->WinCountdown(), 0);
  StepSeconds(0.45f);
  EXPECT_EQ(extra, 0) << "waits tweenTime first";
  EXPECT_TRUE(turnOff->activeSelf());
  StepSeconds(0.1f);
  EXPECT_EQ(extra, 1);
  EXPECT_FALSE(turnOff->activeSelf());
  EXPECT_TRUE(turnOn->activeSelf());
  EXPECT_EQ(level->Result(), LevelResult::NotDecided) << "then actionTime";
  StepSeconds(1.0f);
  EXPECT_EQ(level->Result(), LevelResult::Win);
}

TEST_F(BodyIKTest, CirclesRideOnTheirHandlesShrinkAndTakeTheArrivalColour) {
  Build(1);
  // The circle is placed through its anchors, which use the same 0 to 1 range as viewport
  // coordinates, so the two compare directly without the canvas size.
  const Vector3 v = camera->WorldToViewportPoint(handle[0]->transform()->position());
  auto* rect = static_cast<eng::RectTransform*>(circle[0]->transform());
  EXPECT_NEAR(rect->anchorMin().x, v.x, 1e-5f);
  EXPECT_NEAR(rect->anchorMax().y, v.y, 1e-5f);
  manager->colorBegin = eng::Color(1, 1, 1, 1);
  manager->colorEnd = eng::Color(0, 1, 0, 1);
  // At 0.5 the colour is halfway from white to green: red and blue fall from 1 to 0.5 while green
  // stays 1. The scale at that point is 0.75.
  circle[0]->IsDragging(0.5f);
  EXPECT_EQ(circle[0]->GetImage()->color(), eng::Color(0.5f, 1, 0.5f, 1));
  EXPECT_TRUE(circle[0]->transform()->localScale() == Vector3(0.75f, 0.75f, 0.75f));
  DragToFraction(0, 0.05f);
  handle[0]->OnMouseUp();
  StepSeconds(0.6f);
  EXPECT_NEAR(circle[0]->GetImage()->color().a, 0.0f, 1e-4f) << "faded out on arrival";
}

TEST_F(BodyIKTest, APointerDragIsTheMouseAxisAndACameraFromBehindMirrorsIt) {
  Build(1);
  IKManager* real = eng::GameObject::Create("Real")->AddComponent<IKManager>();  // the pointer's own axes
  for (float yaw : {0.0f, 180.0f}) {
    camera->transform()->SetEulerAngles({0, yaw, 0});
    // Called by hand after the camera has turned, so the manager is enabled with the new yaw in
    // place.
    real->OnEnable();
    eng::Input::QueuePointer(eng::PointerEventType::Down, {100, 100});
    Step();
    // A purely horizontal move of 100 pixels, hence the exact zero expected for y. The axis is
    // read while the pointer is still down.
    eng::Input::QueuePointer(eng::PointerEventType::Move, {200, 100});
    Step();
    const Vector3 d = real->GetMouseAxis();
    EXPECT_EQ(d.x > 0, yaw == 0.0f) << "yaw " << yaw;
    EXPECT_FLOAT_EQ(d.y, 0.0f);
    eng::Input::QueuePointer(eng::PointerEventType::Up, {200, 100});
    Step();
    // A new manager for the next yaw keeps state from this drag out of the next one.
    eng::Object::DestroyImmediate(real->gameObject());
    real = eng::GameObject::Create("Real")->AddComponent<IKManager>();
  }
}

TEST_F(BodyIKTest, TheBodyHandleTurnsItsPartToTheMarkOnArrival) {
  Build(0);
  eng::Transform* mark = Destination({0.2f, 0.9f, 0});
  mark->SetEulerAngles({0, 40, 0});
  auto* body = MakeHandle<BodyIKTargetMovement>(rig->body);
  eng::Transform* part = eng::GameObject::Create("BodyMarker")->transform();
  // Wired directly instead of through the manager's lists, and ArriveDestination is called without
  // a drag, so only the arrival turn is tested.
  body->Init(0, part, mark->position(), nullptr);
  body->destinantion = mark;
  body->ArriveDestination();
  StepSeconds(0.6f);
  EXPECT_EQ(part->rotation(), mark->rotation());
}

TEST_F(BodyIKTest, CircleViewFollowsTheHandThenTheMidpointAfterTheFirstPress) {
  eng::GameObject* go = Rect("Circle");
  auto* rect = static_cast<eng::RectTransform*>(go->transform());
  eng::GameObject* nor = eng::GameObject::Create("Nor");
  eng::GameObject* pressed = eng::GameObject::Create("Pressed");
  eng::Transform* hand = Destination({1, 1, 0});
  eng::Transform* target = Destination({-1, 2, 0});
  // Kept inactive until its four references are set, as in Build.
  go->SetActive(false);
  auto* view = go->AddComponent<CircleView>();
  view->handTrf = hand;
  view->targetTrf = target;
  view->circleNor = nor;
  view->circleInteract = pressed;
  go->SetActive(true);
  Step();
  EXPECT_NEAR(rect->anchorMin().x, camera->WorldToViewportPoint({1, 1, 0}).x, 1e-5f);
  EXPECT_TRUE(nor->activeSelf());
  EXPECT_FALSE(pressed->activeSelf());
  eng::Input::QueuePointer(eng::PointerEventType::Down, {10, 10});
  Step();
  EXPECT_TRUE(view->Init());
  EXPECT_TRUE(pressed->activeSelf());
  EXPECT_NEAR(rect->anchorMin().x, camera->WorldToViewportPoint({1, 1, 0}).x, 1e-5f) << "the first press only marks";
  Step();
  // The midpoint of the hand (1, 1, 0) and the target (-1, 2, 0) is (0, 1.5, 0). It takes effect
  // one step after the press.
  EXPECT_NEAR(rect->anchorMin().x, camera->WorldToViewportPoint({0, 1.5f, 0}).x, 1e-5f);
  EXPECT_NEAR(rect->anchorMin().y, camera->WorldToViewportPoint({0, 1.5f, 0}).y, 1e-5f);
}

}  // namespace
}  // namespace stretchy::test
