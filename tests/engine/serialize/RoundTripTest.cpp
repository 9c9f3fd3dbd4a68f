/*
 * Checks that scene data survives being loaded, written and loaded again. A table sends single
 * field values through that circle; the other tests cover what it cannot show, such as values
 * arriving in the C++ fields, data assets shared through a cache, fields of base classes, whole
 * saved scenes, and references that leave the written tree. Loading accepts several spellings for
 * some values while writing settles on one, so comparisons are made on the written form.
 */
#include <nlohmann/json.hpp>

#include "tests/engine/serialize/SerializeTestKit.h"

namespace sertest {
namespace {

using eng::GameObject;
using nlohmann::json;

// Input and written are both JSON text. The written form is parsed before it is compared, so
// spacing and key order make no difference.
struct FieldCase {
  const char* key;
  const char* input;
  const char* written;  // what the writer gives back
};

// Where the two forms differ, the writer has settled on one. Three numbers for q are Euler angles,
// so [0, 0, 0] gives the identity [0, 0, 0, 1]; four are a quaternion, brought to length 1, so [0,
// 0, 0, 2] gives the same. A colour without alpha gets 1, and hex pairs are divided by 255: 80 is
// 128, and 128 / 255 = 0.5019608. An enum number counts from 0, so 1 is Medium. Maps given as
// pairs or as key and value objects come back as one JSON object with string keys.
const FieldCase kFieldCases[] = {
    {"i", "5", "5"},
    {"i", "-7", "-7"},
    {"i", "3.0", "3"},
    {"f", "1.5", "1.5"},
    {"f", "0.1", "0.1"},
    {"d", "0.25", "0.25"},
    {"f", "\"Infinity\"", "\"Infinity\""},  // JSON has no infinity; unbreakable joints need it
    {"f", "\"-Infinity\"", "\"-Infinity\""},
    {"d", "\"Infinity\"", "\"Infinity\""},
    {"v3", "[\"Infinity\", 0, \"NaN\"]", "[\"Infinity\", 0, \"NaN\"]"},
    {"b", "true", "true"},
    {"s", "\"h\u00e9llo\"", "\"h\u00e9llo\""},
    {"kind", "\"Large\"", "\"Large\""},
    {"kind", "1", "\"Medium\""},
    {"v2", "[1, 2]", "[1, 2]"},
    {"v3", "[1, 2.5, -3]", "[1, 2.5, -3]"},
    {"v4", "[1, 2, 3, 4]", "[1, 2, 3, 4]"},
    {"v2i", "[3, -4]", "[3, -4]"},
    {"q", "[0, 0, 0]", "[0, 0, 0, 1]"},
    {"q", "[0, 0, 0, 2]", "[0, 0, 0, 1]"},
    {"color", "[1, 0, 0]", "[1, 0, 0, 1]"},
    {"color", "\"#00FF00\"", "[0, 1, 0, 1]"},
    {"color", "\"#FF000080\"", "[1, 0, 0, 0.5019608]"},
    {"ints", "[1, 2, 3]", "[1, 2, 3]"},
    {"names", "{\"a\": 1, \"b\": 2}", "{\"a\": 1, \"b\": 2}"},
    {"names", "[[\"a\", 1], [\"b\", 2]]", "{\"a\": 1, \"b\": 2}"},
    {"byId", "{\"3\": \"x\"}", "{\"3\": \"x\"}"},
    {"byId", "[[3, \"x\"], [5, \"y\"]]", "{\"3\": \"x\", \"5\": \"y\"}"},
    {"byId", "[{\"key\": 3, \"value\": \"x\"}]", "{\"3\": \"x\"}"},
    {"stats", "{\"hp\": 3}", "{\"hp\": 3, \"speed\": 0, \"label\": \"\"}"},
    {"statsList", "[{\"hp\": 1}, {\"label\": \"x\"}]",
     "[{\"hp\": 1, \"speed\": 0, \"label\": \"\"}, {\"hp\": 0, \"speed\": 0, \"label\": \"x\"}]"},
    {"go", "{\"ref\": 2}", "{\"ref\": 2}"},
    {"go", "null", "null"},
    {"tr", "{\"ref\": 2}", "{\"ref\": 2}"},
    {"counter", "{\"ref\": 1}", "{\"ref\": 1, \"component\": \"Counter\"}"},
    {"counter", "{\"ref\": 1, \"component\": \"Counter\"}", "{\"ref\": 1, \"component\": \"Counter\"}"},
    {"tmpl", "\"templates/T.json\"", "\"templates/T.json\""},
    {"asset", "\"data/S.json\"", "\"data/S.json\""},
    {"onFire", "[{\"target\": 1, \"component\": \"Counter\", \"method\": \"Add\", \"arg\": 2}]",
     "[{\"target\": 1, \"component\": \"Counter\", \"method\": \"Add\", \"arg\": 2}]"},
    {"onFire", "[{\"target\": 2, \"component\": \"GameObject\", \"method\": \"SetActive\", \"arg\": false}]",
     "[{\"target\": 2, \"component\": \"GameObject\", \"method\": \"SetActive\", \"arg\": false}]"},
    {"mesh", "\"cube\"", "\"cube\""},
    {"secret", "9", "9"},
    {"type_", "4", "4"},
};

// Wraps one field in a scene that satisfies the references in the table: object 1 has a Counter
// and object 2 is its child. The Counter stands first, so AllFields is component 1, the index the
// test reads. The value is pasted in as it is and must already be JSON, with quotes around
// strings.
std::string SceneWith(const std::string& key, const std::string& value) {
  return R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Counter"}, {"type": "AllFields", ")" + key +
         "\": " + value + R"(}], "children": [{"id": 2, "name": "B"}]}]})";
}

class RoundTripTest : public SerializeTest {
 protected:
  // The table's tmpl and asset rows name these two files. S.json leaves out speed and carries no
  // type key, which a data file may do.
  void SetUp() override {
    SerializeTest::SetUp();
    Write("templates/T.json", R"({"name": "T"})");
    Write("data/S.json", R"({"hp": 4, "label": "from file"})");
  }
};

TEST_F(RoundTripTest, EveryFieldTypeReadsWritesAndReadsBack) {
  for (const FieldCase& c : kFieldCases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.input);
    auto roots = Load(SceneWith(c.key, c.input));
    ASSERT_EQ(roots.size(), 1u);
    json first = eng::ToJson(*roots[0]);
    // Only the field under test is compared with the table; the rest of the tree is covered by the
    // comparison of the whole output below.
    EXPECT_EQ(first["components"][1][c.key], json::parse(c.written));
    // What was written reads back to the same file.
    std::string error;
    // ToJson gives a single object, so it is wrapped in an object list to make a loadable file.
    // json::array is spelled out because nlohmann would otherwise have to guess from the braces
    // what kind of value is meant. The first tree is still alive and has the same ids 1 and 2, so
    // ids need to be unique within one load only.
    auto again = eng::LoadObjectsText(json{{"objects", json::array({first})}}.dump(), "again.json", error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(eng::ToJson(*again[0]), first);
    eng::Object::DestroyImmediate(roots[0]);
    eng::Object::DestroyImmediate(again[0]);
  }
}

TEST_F(RoundTripTest, ValuesReachTheFields) {
  auto roots = Load(R"({"objects": [{"id": 1, "name": "A",
    "components": [{"type": "Counter", "value": 3},
                   {"type": "AllFields", "q": [0, 90, 0], "counter": {"ref": 1}, "tr": {"ref": 2}, "go": {"ref": 2},
                    "asset": "data/S.json", "mesh": "cube", "secret": 11, "kind": "Medium",
                    "statsList": [{"hp": 2, "speed": 1.5}], "byId": [[4, "four"]]}],
    "children": [{"id": 2, "name": "B"}]}]})");
  ASSERT_EQ(roots.size(), 1u);
  auto* all = roots[0]->GetComponent<AllFields>();
  ASSERT_NE(all, nullptr);
  // Compared as an angle with a small tolerance, since turning Euler degrees into a quaternion
  // rounds.
  EXPECT_LT(eng::Quaternion::Angle(all->q, eng::Quaternion::Euler(0, 90, 0)), 1e-3f);
  EXPECT_EQ(all->counter.Get(), roots[0]->GetComponent<Counter>());
  EXPECT_EQ(all->counter->value, 3);
  ASSERT_TRUE(all->tr);
  EXPECT_EQ(all->tr->gameObject()->name(), "B");
  // The two fields refer to the same id 2, one as a transform and one as an object, and must meet
  // at the same child.
  EXPECT_EQ(all->go.Get(), all->tr->gameObject());
  ASSERT_TRUE(all->asset);
  EXPECT_EQ(all->asset->hp, 4);
  EXPECT_EQ(all->asset->label, "from file");
  ASSERT_TRUE(all->mesh);
  EXPECT_EQ(all->mesh->name, "cube");
  EXPECT_EQ(all->secret(), 11);
  EXPECT_EQ(all->kind, Kind::Medium);
  ASSERT_EQ(all->statsList.size(), 1u);
  EXPECT_FLOAT_EQ(all->statsList[0].speed, 1.5f);
  EXPECT_EQ(all->byId.at(4), "four");
}

TEST_F(RoundTripTest, DataAssetsAreLoadedOnceAndShared) {
  auto a = eng::Asset<Stats>::Load("data/S.json");
  auto b = eng::Asset<Stats>::Load("data/S.json");
  ASSERT_TRUE(a);
  // Both handles share one object, so a change through either is seen through the other.
  EXPECT_EQ(a.get(), b.get());
  // Saving writes the shared object's values; a fresh load reads them back.
  a->hp = 12;
  std::string saveError;
  ASSERT_TRUE(eng::SaveAsset(a, saveError)) << saveError;
  // Without this the next load would return the cached object, whose hp is already 12, and the
  // saved file would not be tested at all. The old object is still held by a, so its address
  // cannot be reused and a different pointer proves a new object.
  eng::ClearContentCaches();
  auto reloaded = eng::Asset<Stats>::Load("data/S.json");
  ASSERT_TRUE(reloaded);
  EXPECT_NE(reloaded.get(), a.get());
  EXPECT_EQ(reloaded->hp, 12);
  EXPECT_EQ(reloaded->label, "from file");
  // The type key is optional in a data file, but when present it must match the class asked for:
  // Stats loads here, Counter is refused below.
  Write("data/Typed.json", R"({"type": "Stats", "hp": 1})");
  EXPECT_EQ(eng::Asset<Stats>::Load("data/Typed.json")->hp, 1);
  Write("data/Wrong.json", R"({"type": "Counter", "hp": 1})");
  std::string error;
  EXPECT_FALSE(eng::Asset<Stats>::Load("data/Wrong.json", error));
  EXPECT_NE(error.find("data/Wrong.json: /type: this file holds a Counter, not a Stats"), std::string::npos) << error;
}

TEST_F(RoundTripTest, DerivedClassesCarryTheirBaseFieldsAndOperations) {
  auto roots = Load(R"({"objects": [{"id": 1, "name": "P", "components": [
      {"type": "DerivedPart", "baseValue": 2, "extra": 0.5},
      {"type": "AllFields", "onFire": [{"target": 1, "component": "DerivedPart", "method": "Bump"}]}]}]})");
  ASSERT_EQ(roots.size(), 1u);
  auto* part = roots[0]->GetComponent<DerivedPart>();
  EXPECT_EQ(part->baseValue, 2);
  EXPECT_FLOAT_EQ(part->extra, 0.5f);
  // The call is bound through the derived class name and changes the field of the base, from 2 to
  // 3. The JSON check after it therefore sees the current value, not the one loaded.
  roots[0]->GetComponent<AllFields>()->onFire.Invoke();
  EXPECT_EQ(part->baseValue, 3);
  // Base fields are written back with the derived ones.
  EXPECT_EQ(eng::ToJson(*roots[0])["components"][0]["baseValue"], 3);
}

TEST_F(RoundTripTest, SavedSceneLoadsBackTheSame) {
  Write("scenes/Level.json", R"({"objects": [
    {"id": 1, "name": "Root", "tag": "Player", "layer": 3,
     "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
     "components": [{"type": "Counter", "value": 5}, {"type": "Probe", "enabled": false, "label": "r"}],
     "children": [{"id": 2, "name": "Child", "active": false,
                   "components": [{"type": "AllFields", "counter": {"ref": 1}, "go": {"ref": 3}}]}]},
    {"id": 3, "name": "Other"}]})");
  // Saved.json does not exist yet; it is written by SaveScene before index 1 is loaded.
  eng::SceneManager::SetBuildList({"scenes/Level.json", "scenes/Saved.json"});
  auto op = eng::SceneManager::LoadSceneAsync(0);
  Step();
  ASSERT_TRUE(op->isDone() && !op->failed()) << log.Dump();
  std::string error;
  ASSERT_TRUE(eng::SaveScene(*op->scene(), "scenes/Saved.json", error)) << error;
  // Kept as text before the second load, so the comparison needs nothing from the first scene
  // afterwards.
  std::string first = eng::SceneToJsonText(*op->scene());
  auto op2 = eng::SceneManager::LoadSceneAsync(1);
  Step();
  ASSERT_TRUE(op2->isDone() && !op2->failed()) << log.Dump();
  EXPECT_EQ(eng::SceneToJsonText(*op2->scene()), first);
  // Equal texts would also result if a property were dropped both times, so the values from the
  // file are checked on the objects as well.
  GameObject* root = GameObject::Find("Root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->tag(), "Player");
  EXPECT_EQ(root->layer(), 3);
  EXPECT_TRUE(root->transform()->localPosition() == eng::Vector3(1, 2, 3));
  EXPECT_LT(eng::Quaternion::Angle(root->transform()->localRotation(), eng::Quaternion::Euler(0, 90, 0)), 1e-3f);
  EXPECT_FALSE(root->GetComponent<Probe>()->enabled());
  EXPECT_FALSE(root->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(RoundTripTest, ReferencesOutsideTheWrittenTreeBecomeNullWithAWarning) {
  auto roots = Load(R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AllFields", "go": {"ref": 2}}]},
                                     {"id": 2, "name": "Outside"}]})");
  ASSERT_EQ(roots.size(), 2u);
  std::vector<std::string> warnings;
  // Only the first root is written, so the object its go field points to has no entry in the
  // output and a ref to its id would lead nowhere on loading. The field becomes null, and the
  // warning names the lost target.
  json j = eng::ToJson(*roots[0], &warnings);
  EXPECT_TRUE(j["components"][0]["go"].is_null());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Outside"), std::string::npos);
}

}  // namespace
}  // namespace sertest
