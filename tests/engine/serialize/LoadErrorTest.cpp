/*
 * Feeds faulty scene texts to the loader and checks that each gives one error naming the place,
 * and leaves no objects behind. The same table runs twice: straight through LoadObjectsText, where
 * the returned message is compared, and as a scene file loaded beside a good scene through
 * SceneManager, where log entries are counted. Some rows fail inside another file they name, so
 * both runs depend on the two files that SetUp writes. The last two tests stand apart from the
 * table: one nests objects far too deep, the other uses underscore keys, which must load without
 * complaint.
 */
#include "tests/engine/serialize/SerializeTestKit.h"

namespace sertest {
namespace {

// One row of the table, shared by two tests. The fragment is searched for as a substring, so a row
// gives just the part that tells the cause and the place. The name of the loaded file stays out of
// it, because the tests load the same text under different names, bad.json and scenes/Bad.json. A
// new row must fail under both.
struct BadFile {
  const char* text;
  const char* fragment;  // expected in the one error
};

// Every case would otherwise load: each has a sound object before the fault.
const BadFile kBadFiles[] = {
    {"{\"objects\": [\n  {\"id\": 1, \"name\": \"A\"},\n  {\"id\": 2 \"name\": \"B\"}\n]}", "line 3, column"},
    {R"({"objects": [{"id": 1, "name": "A"}, {"id": 4, "name": "Thing", "components": [{"type": "Nope"}]}]})",
     "object 'Thing' (id 4): /objects/1/components/0/type: unknown component type 'Nope'"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "ii": 3}]}]})",
     "object 'A' (id 1): /objects/0/components/0/ii: unknown field 'ii' of AllFields"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "i": "three"}]}]})",
     "/objects/0/components/0/i: expected an integer, found a string"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "i": 2.5}]}]})",
     "/objects/0/components/0/i: expected an integer, found a number"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "f": "endless"}]}]})",
     "/objects/0/components/0/f: expected a number, found a string"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "v3": [1, 2]}]}]})",
     "/v3: expected a list of 3 numbers [x, y, z], found a list of 2"},
    {R"({"objects": [{"id": 1, "name": "A", "children": [{"name": "C", "components": [{"type": "AllFields", "go": {"ref": 99}}]}]}]})",
     "object 'C': /objects/0/children/0/components/0/go: reference to missing id 99"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "counter": {"ref": 1}}]}]})",
     "/counter: object 'A' (id 1) has no Counter component"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Probe"}, {"type": "AllFields", "counter": {"ref": 1, "component": "Probe"}}]}]})",
     "/counter: 'Probe' is not a Counter, which this field holds"},
    {R"({"objects": [{"id": 1, "name": "A"}, {"id": 1, "name": "B"}]})", "object 'B': /objects/1/id: duplicate id 1"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "kind": "Huge"}]}]})",
     "/kind: unknown Kind 'Huge' (one of Small, Medium, Large)"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Counter"}, {"type": "AllFields",
        "onFire": [{"target": 1, "component": "Counter", "method": "Ad"}]}]}]})",
     "/objects/0/components/1/onFire/0/method: unknown method 'Ad' of Counter"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Counter"}, {"type": "AllFields",
        "onFire": [{"target": 1, "component": "Counter", "method": "Add", "arg": "two"}]}]}]})",
     "/onFire/0/arg: expected an integer, found a string"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Counter"}, {"type": "AllFields",
        "onFire": [{"target": 1, "component": "Counter", "method": "Add"}]}]}]})",
     "Add takes a int argument"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Counter"}, {"type": "AllFields",
        "onFire": [{"target": 1, "component": "Counter", "method": "Reset", "arg": 1}]}]}]})",
     "/onFire/0/arg: Reset takes no argument"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields",
        "onFire": [{"target": 1, "component": "Counter", "method": "Reset"}]}]}]})",
     "/onFire/0/target: object 'A' (id 1) has no Counter component"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "onFire": [{"target": 1,
        "component": "GameObject", "method": "SetActive", "arg": false, "extra": 1}]}]}]})",
     "unknown key 'extra' in a call"},
    {R"({"objects": [{"id": 1, "name": "A", "layer": 40}]})", "/objects/0/layer: a layer is a number from 0 to 31"},
    {R"({"objects": [{"id": 1, "name": "A", "transform": {"positon": [0, 0, 0]}}]})",
     "/objects/0/transform/positon: unknown key 'positon' in a transform"},
    {R"({"objects": [{"id": 1, "name": "A", "colour": 1}]})", "/objects/0/colour: unknown key 'colour'"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Counter", "enabled": 1}]}]})",
     "/enabled: expected true or false"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "asset": "data/None.json"}]}]})",
     "/asset: data/None.json: cannot read the file"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "asset": "data/Bad.json"}]}]})",
     "/asset: data/Bad.json: /hp: expected an integer, found a string"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "tmpl": "templates/Bad.json"}]}]})",
     "/tmpl: cannot load template: templates/Bad.json: object 'Inner' (id 2): /children/0/components/0/kind: unknown Kind"},
    {R"({"objects": [{"id": 1, "name": "A"}, {"template": "templates/Bad.json", "id": 2}]})",
     "/objects/1/template: cannot place template: templates/Bad.json"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "mesh": "missing"}]}]})",
     "/mesh: mesh 'missing': no such mesh"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "names": [["a"]]}]}]})",
     "/names/0: expected a pair [key, value]"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "stats": {"hp": 1, "mana": 2}}]}]})",
     "/stats/mana: unknown field 'mana' of Stats"},
    {R"({"objects": [{"id": 1, "name": "A"}], "lights": []})", "/lights: unknown key 'lights'"},
    {R"([1, 2])", "expected {\"objects\": [...]}"},
    {R"({})", "the file has no \"objects\""},
    // Failures inside the JSON reader itself name the place too, and never escape as exceptions.
    {"{\"objects\": [{\"id\": 1, \"name\": \"A\", \"components\": [\n  {\"type\": \"AllFields\", \"f\": 1e400}]}]}",
     "line 2, column 30: number overflow parsing '1e400'"},
    {"{\"objects\": [{\"id\": 1, \"name\": \"A\", \"components\": [{\"type\": \"AllFields\", \"f\": -1e999}]}]}",
     "number overflow parsing '-1e999'"},
    {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "f": 1e300}]}]})",
     "/objects/0/components/0/f: 1e+300 is too large for this number field"},
    {R"({"objects": [{"id": 1, "name": "A", "transform": {"position": [0, 1e39, 0]}}]})",
     "/transform/position/1: 1e+39 is too large"},
};

// Both files written here are faulty on purpose and are named by rows of the table. Without them
// those rows would report a file that cannot be read instead of the fault inside it.
class LoadErrorTest : public SerializeTest {
 protected:
  void SetUp() override {
    SerializeTest::SetUp();
    // A string where Stats wants an integer. The expected message chains both places: the path of
    // the asset field in the scene, then this file's name and the path /hp within it.
    Write("data/Bad.json", R"({"hp": "lots"})");
    // The fault sits in the child, so the message has to name Inner and not Outer. A template file
    // holds a single object and no object list, which is why the inner path begins at /children/0.
    Write("templates/Bad.json", R"({"id": 1, "name": "Outer", "children": [
        {"id": 2, "name": "Inner", "components": [{"type": "AllFields", "kind": "Nope"}]}]})");
  }
};

// The rows with large numbers fail at two different stages. 1e400 does not fit a double, so the
// JSON reader itself refuses it and gives line and column: on its line the text before the number
// fills columns 1 to 29, so the number starts at column 30. 1e300 and 1e39 do fit a double but
// exceed the largest float, about 3.4e38, so they are refused later, when the field is read, and
// the message gives a path instead.
TEST_F(LoadErrorTest, MalformedFilesGiveOneClearErrorAndLoadNothing) {
  for (const BadFile& bad : kBadFiles) {
    // Rows have no names, so the text is attached to any failure to show which row it came from.
    SCOPED_TRACE(bad.text);
    // An empty result would not reveal objects that were created and then left behind, so the
    // count is compared as well.
    size_t before = ObjectCount();
    std::string error;
    auto roots = eng::LoadObjectsText(bad.text, "bad.json", error);
    EXPECT_TRUE(roots.empty());
    EXPECT_EQ(ObjectCount(), before);
    EXPECT_NE(error.find(bad.fragment), std::string::npos) << error;
    // rfind with a start of 0 can match only at the very beginning, which makes this a test that
    // the message starts with the file name.
    EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << error;
  }
}

TEST_F(LoadErrorTest, ABadSceneThroughTheSceneManagerLogsOnceAndTheGameGoesOn) {
  // The good scene is loaded first in each round, and its Keeper shows afterwards whether the
  // running game survived the failed load.
  Write("scenes/Good.json", R"({"objects": [{"id": 1, "name": "Keeper", "components": [{"type": "Probe", "label": "k"}]}]})");
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(bad.text);
    // Each row starts from a reset world with the loader installed after the reset. The log is
    // cleared as well, or the count of exactly one error would include those of earlier rows.
    eng::World::Reset();
    eng::InstallSceneLoader();
    log.Clear();
    // The same path is overwritten for each row, so the bad scene keeps index 1 in the build list.
    Write("scenes/Bad.json", bad.text);
    eng::SceneManager::SetBuildList({"scenes/Good.json", "scenes/Bad.json"});
    eng::SceneManager::LoadSceneAsync(0);
    Step();
    // Keeper's own Probe may have logged while its scene loaded; clearing after that step leaves
    // the log to whatever the bad file might wake.
    Probe::log.clear();
    // Additive, so a load that wrongly succeeded would make the scene count 2 instead of the 1
    // expected below.
    auto op = eng::SceneManager::LoadSceneAsync(1, eng::LoadSceneMode::Additive);
    // Several steps are run, so an error logged again on a later one would push the count above 1.
    Step(3);
    // A failed load still counts as done, so code that waits for isDone alone comes to an end and
    // must ask failed() for the outcome.
    EXPECT_TRUE(op->isDone() && op->failed());
    EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(eng::LogType::Error, std::string("SERIALIZE: scenes/Bad.json: ")));
    EXPECT_TRUE(log.Contains(eng::LogType::Error, bad.fragment)) << log.Dump();
    EXPECT_EQ(eng::SceneManager::sceneCount(), 1);
    EXPECT_NE(eng::GameObject::Find("Keeper"), nullptr);
    EXPECT_TRUE(Probe::log.empty());  // nothing of the bad file woke up
  }
}

TEST_F(LoadErrorTest, AbsurdlyDeepNestingIsRefused) {
  std::string text = "{\"objects\": [";
  // Each pass opens an object and a list, so 5000 passes add 10000 levels to the outer two, far
  // beyond the limit of 256. The second loop closes them all again: the text is well formed, and
  // its depth is the only thing to refuse.
  for (int i = 0; i < 5000; ++i) text += "{\"name\": \"n\", \"children\": [";
  for (int i = 0; i < 5000; ++i) text += "]}";
  text += "]}";
  std::string error;
  EXPECT_TRUE(eng::LoadObjectsText(text, "deep.json", error).empty());
  // Refused by the JSON reader already, with the place: recursive readers never see such depth.
  EXPECT_EQ(error.rfind("deep.json: line 1, column ", 0), 0u) << error.substr(0, 200);
  EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos) << error.substr(0, 200);
}

// Underscore keys appear here in the file, an object, a transform, a component, a nested struct, a
// reference and a call, with strings, numbers and a boolean as values. Without the underscore such
// keys are errors, as the rows for 'lights', 'colour' and 'mana' show.
TEST_F(LoadErrorTest, CommentKeysAreIgnoredEverywhere) {
  auto roots = Load(R"({"_note": "x", "objects": [{"_why": 1, "id": 1, "name": "A",
      "transform": {"_t": 0, "position": [1, 0, 0]},
      "components": [{"type": "AllFields", "_c": true, "stats": {"_s": 1, "hp": 2},
                      "go": {"ref": 1, "_r": 0},
                      "onFire": [{"_e": 1, "target": 1, "component": "GameObject", "method": "SetActive", "arg": true}]}]}]})");
  ASSERT_EQ(roots.size(), 1u);
  // _s stands before hp in the same struct, so the 2 shows that reading goes on after a skipped
  // key.
  EXPECT_EQ(roots[0]->GetComponent<AllFields>()->stats.hp, 2);
}

}  // namespace
}  // namespace sertest
