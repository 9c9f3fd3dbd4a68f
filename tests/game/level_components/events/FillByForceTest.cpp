/*
 * Tests a trigger that turns the speed of a punching body into progress on a UI bar. A fist with a
 * rigidbody is teleported into a trigger box with a chosen velocity, and the trigger raises the
 * bar's target value by that speed as a share of maxForce. The image follows the target over time,
 * so the target and what the bar shows differ for a while, and the tests step long enough to tell
 * the two apart. The same wiring is built once in code and once from a scene text.
 */
#include <memory>
#include <string>

#include "engine/serialize/SceneFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level_components/events/OnTriggerImageFillByForce.h"
#include "game/ui/UISimpleEvent.h"
#include "tests/game/level_components/events/EventsFixture.h"

namespace stretchy::test {
namespace {

class FillByForceTest : public EventsFixture {
 protected:
  // An empty bar whose image sits on the same object as the component that moves it. It is created
  // with a RectTransform, as UI elements are laid out by one.
  UISimpleEvent* Bar() {
    eng::GameObject* go = eng::GameObject::Create("Bar", nullptr, std::make_unique<eng::RectTransform>());
    auto* image = go->AddComponent<eng::Image>();
    image->SetFillAmount(0.0f);
    auto* bar = image->gameObject()->AddComponent<UISimpleEvent>();
    bar->image = image;
    return bar;
  }
  // The fist, out of the bag, enters it at `speed` along x.
  void Punch(eng::GameObject* fist, float speed) {
    // The fist must spend a step outside the box, otherwise moving it to the near side would
    // continue the old overlap and no new entry would be reported.
    MoveTo(fist, {6, 0, 5});
    Step();
    // The box reaches to x = -1 and the fist has radius 0.5, so at -1.4 they already overlap by
    // 0.1 m. The velocity is set after MoveTo because MoveTo clears it.
    MoveTo(fist, {-1.4f, 0, 0});
    fist->GetComponent<eng::Rigidbody>()->SetVelocity({speed, 0, 0});
  }
};

// The hit that fills the bar only starts it moving; the success is the next entry that finds it full.
TEST_F(FillByForceTest, TheEntryAfterTheBarShowsFullCountsOnceAndTheListRunsEveryEntry) {
  TallyLevel* level = Tally();
  eng::GameObject* fist = ParkedBall(0, "Hand");
  auto* bag = TriggerBox()->AddComponent<OnTriggerImageFillByForce>();
  bag->triggerTag = "Hand";
  bag->rb = fist->GetComponent<eng::Rigidbody>();
  bag->uievent = Bar();
  bag->maxForce = 10.0f;
  int listed = 0;
  bag->onTriggerActions.AddListener([&] { ++listed; });
  Step();
  // Speed 10 against a maxForce of 10 asks for the whole bar in one hit.
  Punch(fist, 10.0f);
  Step(2);
  EXPECT_EQ(listed, 1);
  EXPECT_NEAR(bag->uievent->currFillValue, 1.0f, 1e-3f);
  EXPECT_EQ(level->Counted(), 0) << "the bar still shows almost nothing";
  // Gives the image time to catch up with the target, so that the next entry finds the bar full.
  StepSeconds(1.2f);
  for (int punch = 0; punch < 2; ++punch) {
    // Two weak punches both find the bar full. The first counts the success and sets check, the
    // second only runs the list, which makes three list runs in all.
    Punch(fist, 1.0f);
    StepSeconds(0.5f);
  }
  EXPECT_EQ(listed, 3);
  EXPECT_TRUE(bag->check);
  EXPECT_EQ(level->Counted(), 1) << "counted once, on the first entry that found the bar full";
}

TEST_F(FillByForceTest, ALevelFileWiresTheBagToItsBarAndBody) {
  const char* scene = R"({"objects": [
    {"id": 1, "name": "Bar", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "fillAmount": 0.5},
      {"type": "UISimpleEvent", "image": {"ref": 1, "component": "Image"}, "fillTime": 0.5}]},
    {"id": 2, "name": "Fist", "tag": "Hand", "transform": {"position": [6, 0, 0]},
     "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "useGravity": false}]},
    {"id": 3, "name": "Bag", "transform": {"scale": [2, 2, 2]},
     "components": [{"type": "BoxCollider", "isTrigger": true},
       {"type": "OnTriggerImageFillByForce", "triggerTag": "Hand", "maxForce": 4,
        "rb": {"ref": 2, "component": "Rigidbody"}, "uievent": {"ref": 1, "component": "UISimpleEvent"},
        "onTriggerActions": [{"target": 3, "component": "OnTriggerImageFillByForce", "method": "PlaySound"}]}]}]})";
  std::string error;
  auto roots = eng::LoadObjectsText(scene, "bag.json", error);
  ASSERT_EQ(roots.size(), 3u) << error;
  auto* bag = roots[2]->GetComponent<OnTriggerImageFillByForce>();
  ASSERT_TRUE(bag && bag->uievent && bag->rb);
  EXPECT_FLOAT_EQ(bag->maxForce, 4.0f);
  EXPECT_FLOAT_EQ(bag->uievent->fillTime, 0.5f);
  Step();
  // The starting value is taken from the image's fillAmount, not from zero.
  EXPECT_FLOAT_EQ(bag->uievent->currFillValue, 0.5f);
  // 2 of 4 adds 0.5 to the 0.5 already there, which gives 1.
  Punch(roots[1], 2.0f);
  Step(2);
  EXPECT_NEAR(bag->uievent->currFillValue, 1.0f, 1e-3f) << "half the bar for half of maxForce";
}

}  // namespace
}  // namespace stretchy::test
