/*
 * Checks event lists read from scene JSON: each entry names a target object by id, a component, a
 * method and an optional argument. Load() builds the objects, Invoke() runs the entries, and the
 * Counter components record their calls in one shared list that is compared with the expected
 * order. A target destroyed in the meantime must cost just its own entry.
 */
#include "tests/engine/serialize/SerializeTestKit.h"

namespace sertest {
namespace {

using eng::GameObject;

class EventListTest : public SerializeTest {};

TEST_F(EventListTest, CallsRunInOrderWithTheirArguments) {
  // Covers one argument kind per call: whole number, fraction, boolean, text, object reference,
  // component reference, enum name and none. References use ids, and id 3 comes after the caller
  // in the file, so they must be resolved once all objects exist.
  auto roots = Load(R"({"objects": [
    {"id": 1, "name": "Caller", "components": [{"type": "AllFields", "onFire": [
      {"target": 2, "component": "Counter", "method": "Add", "arg": 3},
      {"target": 2, "component": "Counter", "method": "Scale", "arg": 0.5},
      {"target": 2, "component": "Counter", "method": "Toggle", "arg": true},
      {"target": 2, "component": "Counter", "method": "Say", "arg": "hi"},
      {"target": 2, "component": "Counter", "method": "Point", "arg": {"ref": 1}},
      {"target": 2, "component": "Counter", "method": "Link", "arg": {"ref": 3}},
      {"target": 2, "component": "Counter", "method": "Pick", "arg": "Large"},
      {"target": 3, "component": "Counter", "method": "Reset"},
      {"target": 3, "component": "GameObject", "method": "SetActive", "arg": false},
      {"target": 2, "component": "Counter", "method": "Add", "arg": -1}]}]},
    {"id": 2, "name": "Target", "components": [{"type": "Counter"}]},
    {"id": 3, "name": "Other", "components": [{"type": "Counter"}]}]})");
  ASSERT_EQ(roots.size(), 3u);
  roots[0]->GetComponent<AllFields>()->onFire.Invoke();
  // Ten calls give nine records, because SetActive goes to the GameObject and not to a Counter.
  // The enum name "Large" arrives as the number 2.
  std::vector<std::string> expected = {"Target.Add(3)", "Scale(0.50)", "Toggle(true)", "Say(hi)", "Point(Caller)",
                                       "Link(Other)",   "Pick(2)",     "Reset()",      "Target.Add(-1)"};
  EXPECT_EQ(Counter::calls, expected);
  // The two Add calls account for the value: 3 - 1 = 2.
  EXPECT_EQ(roots[1]->GetComponent<Counter>()->value, 2);
  EXPECT_FALSE(roots[2]->activeSelf());
}

TEST_F(EventListTest, AGoneTargetIsSkippedWithAWarningAndTheRestStillRun) {
  auto roots = Load(R"({"objects": [
    {"id": 1, "name": "Caller", "components": [{"type": "AllFields", "onFire": [
      {"target": 2, "component": "Counter", "method": "Add", "arg": 1},
      {"target": 3, "component": "Counter", "method": "Add", "arg": 2}]}]},
    {"id": 2, "name": "Gone", "components": [{"type": "Counter"}]},
    {"id": 3, "name": "Stays", "components": [{"type": "Counter"}]}]})");
  ASSERT_EQ(roots.size(), 3u);
  eng::Object::Destroy(roots[1]);
  // Destruction is put off to the end of the frame, so the target is gone only after this step.
  Step();
  auto& list = roots[0]->GetComponent<AllFields>()->onFire;
  int listened = 0;
  // A listener added in code must still run although an entry from the file was skipped.
  list.AddListener([&] { ++listened; });
  list.Invoke();
  EXPECT_EQ(Counter::calls, std::vector<std::string>{"Stays.Add(2)"});
  EXPECT_EQ(listened, 1);
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "SERIALIZE: event call Counter.Add skipped: its target object is gone"));
}

}  // namespace
}  // namespace sertest
