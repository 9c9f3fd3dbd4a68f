/*
 * Turns JSON into live objects and checks what the engine made of it: callback order, placement
 * under parents, and Transform subclasses. The first test takes the long way, through a scene
 * file, the build list and SceneManager, so it must step a frame before it can look. The others
 * hand text to the fixture's Load and inspect the returned roots at once; the last also sends its
 * object through Instantiate and ToJson.
 */
#include <nlohmann/json.hpp>

#include "tests/engine/serialize/SerializeTestKit.h"

namespace sertest {
namespace {

using eng::GameObject;

class SceneLoadTest : public SerializeTest {};

TEST_F(SceneLoadTest, EveryAwakeRunsBeforeAnyStartAndInactiveObjectsSleep) {
  Write("scenes/Life.json", R"({"objects": [
    {"id": 1, "name": "A", "components": [{"type": "Probe", "label": "a"}],
     "children": [{"id": 2, "name": "A1", "components": [{"type": "Probe", "label": "a1"}]},
                  {"id": 3, "name": "Off", "active": false, "components": [{"type": "Probe", "label": "off"}]}]},
    {"id": 4, "name": "B", "components": [{"type": "Probe", "label": "b"}, {"type": "Probe", "label": "b-disabled", "enabled": false}]}]})");
  eng::SceneManager::SetBuildList({"scenes/Life.json"});
  auto op = eng::SceneManager::LoadSceneAsync(0);
  EXPECT_TRUE(Probe::log.empty());  // loads finish at the start of the next frame
  Step();
  ASSERT_TRUE(op->isDone() && !op->failed()) << log.Dump();
  EXPECT_EQ(eng::SceneManager::GetActiveScene(), op->scene());
  // Awake and OnEnable run together per component, parent before child before the next root, and
  // the Start calls follow. "b-disabled" gets Awake alone, and "off" is absent because its object
  // is inactive.
  std::vector<std::string> expected = {"Awake a",          "OnEnable a", "Awake a1", "OnEnable a1", "Awake b",
                                       "OnEnable b",       "Awake b-disabled", "Start a",  "Start a1",
                                       "Start b"};
  EXPECT_EQ(Probe::log, expected);
  Probe::log.clear();
  // With the log cleared, only the callbacks this object still owed can appear.
  GameObject::Find("A")->transform()->Find("Off")->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(Probe::log, (std::vector<std::string>{"Awake off", "OnEnable off", "Start off"}));
}

TEST_F(SceneLoadTest, TransformsPlaceObjectsUnderTheirParents) {
  auto roots = Load(R"({"objects": [{"name": "P", "transform": {"position": [0, 1, 0], "scale": [2, 2, 2]},
      "children": [{"name": "C", "transform": {"position": [1, 0, 0], "rotation": [0, 0, 0, 1]}}]}]})");
  ASSERT_EQ(roots.size(), 1u);
  eng::Transform* c = roots[0]->transform()->Find("C");
  ASSERT_NE(c, nullptr);
  // The parent's scale turns the local (1, 0, 0) into (2, 0, 0), and its position adds (0, 1, 0).
  EXPECT_TRUE(c->position() == eng::Vector3(2, 1, 0));
}

}  // namespace
}  // namespace sertest

namespace sertest {
namespace {

TEST_F(SceneLoadTest, TransformSubclassesAreCreatedReadCopiedAndWritten) {
  auto roots = Load(R"({"objects": [{"id": 1, "name": "Panel",
      "transform": {"type": "WideTransform", "position": [1, 0, 0], "width": 320},
      "components": [{"type": "AllFields", "tr": {"ref": 1, "component": "WideTransform"}}]}]})");
  ASSERT_EQ(roots.size(), 1u);
  auto* wide = dynamic_cast<WideTransform*>(roots[0]->transform());
  ASSERT_NE(wide, nullptr);
  EXPECT_FLOAT_EQ(wide->width, 320);
  EXPECT_EQ(roots[0]->GetComponent<AllFields>()->tr.Get(), wide);
  GameObject* copy = eng::Instantiate(roots[0]);
  auto* copied = dynamic_cast<WideTransform*>(copy->transform());
  ASSERT_NE(copied, nullptr);
  EXPECT_FLOAT_EQ(copied->width, 320);
  // The copied reference must follow the copy; pointing at the original's transform would tie the
  // two objects together.
  EXPECT_EQ(copy->GetComponent<AllFields>()->tr.Get(), copied);
  auto j = eng::ToJson(*roots[0]);
  EXPECT_EQ(j["transform"]["type"], "WideTransform");
  EXPECT_EQ(j["transform"]["width"], 320);
  EXPECT_EQ(j["components"][0]["tr"], nlohmann::json({{"ref", 1}}));  // the transform, whatever its type
}

}  // namespace
}  // namespace sertest
