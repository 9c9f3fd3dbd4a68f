/*
 * Gives serialization tests components whose effects can be read back, and isolates each test from
 * the one before. Counter and Probe append to static lists shared by their instances, which SetUp
 * empties. SetUp also points the engine at a new temporary folder and registers a loader for
 * FakeMesh; TearDown takes both back. A test either puts files in that folder with Write or passes
 * JSON text straight to Load.
 */
#pragma once
// Registered test components, and a fixture with its own content folder.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/AssetLoaders.h"
#include "engine/serialize/EventList.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneFile.h"
#include "engine/serialize/SceneWriter.h"
#include "engine/serialize/Template.h"
#include "tests/support/EngineFixture.h"

namespace sertest {

enum class Kind { Small, Medium, Large };
ENG_ENUM(Kind, Small, Medium, Large);

// Reflected without a base, so it is plain data and no component; AllFields holds it as a value,
// as a list element and through an asset handle.
struct Stats {
  ENG_REFLECT(Stats, void, FIELDS(hp, speed, label));
  int hp = 0;
  float speed = 0;
  std::string label;
};

// Has no reflection of its own: the loader registered in SetUp makes one from a name.
struct FakeMesh {
  std::string name;
};

// Records every call of its operations, in order, across instances.
class Counter : public eng::MonoBehaviour {
  ENG_REFLECT(Counter, eng::MonoBehaviour, FIELDS(value), METHODS(Add, Scale, Toggle, Say, Point, Link, Pick, Reset));

 public:
  static inline std::vector<std::string> calls;
  // The one operation that also changes value, so the sum can be checked beside the log: Add(2)
  // then Add(3) leaves 5 in a new Counter. The object's name tells instances apart.
  void Add(int n) { value += n; calls.push_back(gameObject()->name() + ".Add(" + std::to_string(n) + ")"); }
  // std::to_string prints six decimals and four characters are kept, so 1.5 is logged as
  // "Scale(1.50)".
  void Scale(float f) { calls.push_back("Scale(" + std::to_string(f).substr(0, 4) + ")"); }
  void Toggle(bool b) { calls.push_back(b ? "Toggle(true)" : "Toggle(false)"); }
  void Say(const std::string& s) { calls.push_back("Say(" + s + ")"); }
  // A null argument is logged as "null" instead of being dereferenced, so tests can check for it.
  void Point(eng::GameObject* go) { calls.push_back("Point(" + (go ? go->name() : std::string("null")) + ")"); }
  void Link(Counter* c) { calls.push_back("Link(" + (c ? c->gameObject()->name() : std::string("null")) + ")"); }
  // Logs the enumerator's number: Medium gives "Pick(1)".
  void Pick(Kind k) { calls.push_back("Pick(" + std::to_string(static_cast<int>(k)) + ")"); }
  void Reset() { calls.push_back("Reset()"); }
  int value = 0;
};

// One field of every kind the registry deduces.
class AllFields : public eng::MonoBehaviour {
  ENG_REFLECT(AllFields, eng::MonoBehaviour,
              FIELDS(i, f, d, b, s, kind, v2, v3, v4, v2i, q, color, ints, names, byId, stats, statsList, go, tr,
                     counter, tmpl, asset, onFire, mesh, secret_, type));

 public:
  int i = 0;
  float f = 0;
  double d = 0;
  bool b = false;
  std::string s;
  Kind kind = Kind::Small;
  eng::Vector2 v2;
  eng::Vector3 v3;
  eng::Vector4 v4;
  eng::Vector2Int v2i;
  eng::Quaternion q = eng::Quaternion::identity();
  eng::Color color;
  std::vector<int> ints;
  std::map<std::string, int> names;
  std::map<int, std::string> byId;
  Stats stats;
  std::vector<Stats> statsList;
  eng::Ref<eng::GameObject> go;
  eng::Ref<eng::Transform> tr;
  eng::Ref<Counter> counter;
  eng::Template tmpl;
  eng::Asset<Stats> asset;
  eng::EventList onFire;
  std::shared_ptr<FakeMesh> mesh;
  int type = 0;  // written "type_": "type" names the component
  int secret() const { return secret_; }

 private:
  // Private yet listed in FIELDS, which works because the macro stands inside the class; tests
  // read it through secret().
  int secret_ = 0;
};

// Lifecycle order across objects.
class Probe : public eng::MonoBehaviour {
  ENG_REFLECT(Probe, eng::MonoBehaviour, FIELDS(label));

 public:
  static inline std::vector<std::string> log;
  // The label has to be filled in before Awake runs, or the entry would carry no name.
  void Awake() override { log.push_back("Awake " + label); }
  void OnEnable() override { log.push_back("OnEnable " + label); }
  void Start() override { log.push_back("Start " + label); }
  std::string label;
};

class BasePart : public eng::MonoBehaviour {
  ENG_REFLECT(BasePart, eng::MonoBehaviour, FIELDS(baseValue), METHODS(Bump));

 public:
  void Bump() { ++baseValue; }
  int baseValue = 0;
};

// Lists only its own field; baseValue and Bump are reached through the base named in the macro.
class DerivedPart : public BasePart {
  ENG_REFLECT(DerivedPart, BasePart, FIELDS(extra));

 public:
  float extra = 0;
};

// A Transform subclass with a field of its own, as UI layouts have.
class WideTransform : public eng::Transform {
  ENG_REFLECT(WideTransform, eng::Transform, FIELDS(width));

 public:
  float width = 0;
};

class SerializeTest : public eng::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // mkdtemp replaces the six X's in place, so this must be a writable string; afterwards it
    // holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "stretchy-serialize-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // Read before the override below, since TearDown needs the old path to restore it.
    oldContent_ = eng::Application::contentPath();
    eng::Application::SetContentPath(dir_);
    // Tests may reuse a relative path, so content cached from an earlier folder must not answer
    // for the new one.
    eng::ClearContentCaches();
    eng::InstallSceneLoader();
    Counter::calls.clear();
    Probe::log.clear();
    // The name "missing" gives null with the error set, which lets tests exercise a failed load;
    // other names succeed.
    eng::AssetLoaders::Register<FakeMesh>("mesh", [](const std::string& name, std::string& error) {
      if (name == "missing") {
        error = "no such mesh";
        return std::shared_ptr<FakeMesh>();
      }
      return std::make_shared<FakeMesh>(FakeMesh{name});
    });
  }
  void TearDown() override {
    eng::ClearContentCaches();
    eng::AssetLoaders::Unregister(typeid(FakeMesh));
    eng::Application::SetContentPath(oldContent_);
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    EngineFixture::TearDown();
  }

  void Write(const std::string& relative, const std::string& text) {
    auto path = dir_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text can be read
    // once Write returns.
    std::ofstream(path) << text;
  }

  // Loads objects into the active scene; fails the test on an error.
  std::vector<eng::GameObject*> Load(const std::string& text) {
    std::string error;
    auto roots = eng::LoadObjectsText(text, "test.json", error);
    // An ASSERT cannot be used in a function that returns a value, so the test runs on after an
    // error; callers should check the size before indexing.
    EXPECT_EQ(error, "");
    return roots;
  }

  size_t ObjectCount() {
    size_t n = 0;
    for (eng::Scene* s : eng::World::Get().loadedScenes()) n += s->objectCount();
    return n;
  }

  std::filesystem::path dir_;
  std::filesystem::path oldContent_;
};

}  // namespace sertest
