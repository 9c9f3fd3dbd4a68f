// Scene loading through SceneManager: a generated 1,000-object file with two components per
// object (a handful of fields and a reference each), parsed, checked and created per load.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneFile.h"

namespace {

namespace fs = std::filesystem;

enum class BenchMode { Idle, Spin, Bounce };
ENG_ENUM(BenchMode, Idle, Spin, Bounce);

// The reflected names double as the JSON keys that MakeScene writes, so a field renamed here has
// to be renamed there too. The target field is written as a ref holding an object's id, which
// gives each load one reference per object to resolve.
class BenchMover : public eng::MonoBehaviour {
  ENG_REFLECT(BenchMover, eng::MonoBehaviour, FIELDS(speed, axis, count, label, mode, target));

 public:
  float speed = 0;
  eng::Vector3 axis;
  int count = 0;
  std::string label;
  BenchMode mode = BenchMode::Idle;
  eng::Ref<eng::Transform> target;
};
ENG_REGISTER(BenchMover);

class BenchTint : public eng::Component {
  ENG_REFLECT(BenchTint, eng::Component, FIELDS(weight, color, tags));

 public:
  float weight = 1;
  eng::Color color;
  std::vector<std::string> tags;
};
ENG_REGISTER(BenchTint);

// 100 roots with 9 children each; every object points at its root's transform.
std::string MakeScene() {
  std::string s = "{\"objects\": [\n";
  int id = 1;
  for (int r = 0; r < 100; ++r) {
    // Ids run on without gaps: root r gets 10r + 1 and its children the next nine, so for r = 1
    // the root is 11 and the children are 12 to 20. The id is kept here because id moves on while
    // the children are written.
    int rootId = id;
    // Returns the object without its closing brace, so that the root can still take a children
    // array; each child has its brace added in the loop below.
    auto object = [&](int oid, const std::string& name, int i) {
      return "{\"id\": " + std::to_string(oid) + ", \"name\": \"" + name + "\", \"tag\": \"Prop\", \"layer\": 2," +
             " \"transform\": {\"position\": [" + std::to_string(i % 7) + ", 0.5, " + std::to_string(i % 11) +
             "], \"rotation\": [0, " + std::to_string(i % 360) + ", 0], \"scale\": [1, 1, 1]}," +
             " \"components\": [{\"type\": \"BenchMover\", \"speed\": 1.5, \"axis\": [0, 1, 0], \"count\": " +
             std::to_string(i) + ", \"label\": \"" + name + "\", \"mode\": \"Spin\", \"target\": {\"ref\": " +
             std::to_string(rootId) + "}}," +
             " {\"type\": \"BenchTint\", \"weight\": 0.25, \"color\": \"#FF8800\", \"tags\": [\"a\", \"b\"]}]";
    };
    s += object(id, "Root" + std::to_string(r), id);
    ++id;
    s += ", \"children\": [";
    for (int c = 0; c < 9; ++c, ++id) s += (c ? ", " : "") + object(id, "Child" + std::to_string(c), id) + "}";
    s += "]}";
    s += r + 1 < 100 ? ",\n" : "\n";
  }
  return s + "]}\n";
}

// Owns a temporary content folder for one benchmark run and points the application at it until
// destroyed.
class BenchContent {
 public:
  BenchContent() {
    std::string pattern = (fs::temp_directory_path() / "stretchy-sceneload-bench-XXXXXX").string();
    // mkdtemp fills in the X characters in place, which is why it gets the string's own buffer. On
    // failure dir_ stays empty, and ok() reports that.
    if (!mkdtemp(pattern.data())) return;
    dir_ = pattern;
    fs::create_directories(dir_ / "scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a load can read it.
    std::ofstream(dir_ / "scenes" / "Big.json") << MakeScene();
    old_ = eng::Application::contentPath();
    eng::Application::SetContentPath(dir_);
  }
  ~BenchContent() {
    eng::Application::SetContentPath(old_);
    std::error_code ec;
    // The error_code overload keeps a failed delete from throwing a filesystem error out of the
    // destructor.
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  bool ok() const { return !dir_.empty(); }

 private:
  fs::path dir_;
  fs::path old_;
};

void BM_SceneLoad(benchmark::State& state) {
  // Declared first so that it is destroyed last: the folder outlives the World::Reset at the end.
  BenchContent content;
  if (!content.ok()) {
    state.SkipWithError("could not write the scene to the temp folder");
    return;
  }
  eng::World::Reset();
  eng::Debug::SetEnabled(false);
  eng::InstallSceneLoader();
  eng::SceneManager::SetBuildList({"scenes/Big.json"});
  size_t objects = 0;
  for (auto _ : state) {
    auto op = eng::SceneManager::LoadSceneAsync(0, eng::LoadSceneMode::Additive);
    eng::World::Get().Frame(1.0f / 60.0f);  // loads finish at the start of the frame
    if (!op->isDone() || op->failed()) {
      state.SkipWithError("the scene did not load");
      // SkipWithError does not leave a range-for loop by itself, so the break is needed.
      break;
    }
    objects = op->scene()->objectCount();
    // Unloading is kept off the clock, and it keeps additive scenes from piling up from one
    // iteration to the next.
    state.PauseTiming();
    eng::SceneManager::UnloadSceneAsync(op->scene());
    eng::World::Get().Frame(1.0f / 60.0f);
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(objects);
  eng::World::Reset();
  eng::Debug::SetEnabled(true);
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
