/*
 * Keeps the build list, the loader and the listeners in one static state, and turns load and
 * unload requests into operations queued on the World. A load request is resolved to a build index
 * and path, and QueueLoad hands it to RunLoad, which runs when the World executes its queue: it
 * clears old scenes if asked, fills a new one through the installed loader, then notifies
 * listeners and finishes the AsyncOperation. A loader and a build list must be set before a load
 * can succeed.
 */
#include "engine/runtime/SceneManager.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"

namespace eng {
namespace {

// Each Add method fills one of the two callbacks and leaves the other null, so both call sites
// test before calling.
struct Listener {
  int id;
  std::function<void(Scene&, LoadSceneMode)> loaded;
  std::function<void(Scene&)> unloaded;
};

struct ManagerState {
  SceneManager::SceneLoader loader;
  std::vector<std::string> buildList;
  std::vector<Listener> listeners;
  int nextListener = 1;
};

ManagerState& State() {
  static ManagerState s;
  return s;
}

// "scenes/Start.json" gives "Start", which RunLoad uses as the scene's name.
std::string StemOf(const std::string& path) {
  return std::filesystem::path(path).stem().string();
}

// Listeners run first, while the objects still exist. The caller must still remove the scene from
// the World afterwards.
void UnloadNow(Scene* scene) {
  World& w = World::Get();
  for (auto& l : State().listeners)
    if (l.unloaded) l.unloaded(*scene);
  // A copy, so the loop does not depend on the scene's own root list, which may shrink as roots
  // are destroyed.
  std::vector<Transform*> roots = scene->roots();
  for (Transform* r : roots) w.DestroyNow(r->gameObject());
  scene->SetLoaded(false);
  if (w.activeScene() == scene) {
    // The first other scene in the World's list takes over. The don't-destroy scene is not a
    // candidate, so the active scene can become null.
    Scene* next = nullptr;
    for (Scene* s : w.loadedScenes())
      if (s != scene && s != w.dontDestroyScene()) next = next ? next : s;
    w.SetActiveScene(next);
  }
}

}  // namespace

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (done_)
    callback(*this);
  else
    completed_.push_back(std::move(callback));
}

// The friend through which the free functions here reach AsyncOperation's private state.
struct SceneManagerAccess {
  static void MarkReady(AsyncOperation& op) { op.readyToActivate_ = true; }
  static void Finish(AsyncOperation& op, Scene* scene, bool ok) {
    op.scene_ = scene;
    op.Finish(ok);
  }
};

void AsyncOperation::Finish(bool ok) {
  done_ = true;
  failed_ = !ok;
  // done_ is already set and the list moved out, so a callback that calls OnCompleted again gets
  // its new callback run at once, without changing the vector being walked.
  auto callbacks = std::move(completed_);
  for (auto& c : callbacks) c(*this);
}

void SceneManager::SetSceneLoader(SceneLoader loader) { State().loader = std::move(loader); }

void SceneManager::SetBuildList(std::vector<std::string> scenePaths) { State().buildList = std::move(scenePaths); }

// On failure the previous build list stays in place, since SetBuildList is reached only after
// parsing.
bool SceneManager::LoadBuildList(const std::string& buildFileName) {
  const std::filesystem::path buildFile(buildFileName);
  // A tiny reader for {"scenes": ["a", "b"]}, kept here so the runtime needs no JSON library.
  std::ifstream in(buildFile);
  if (!in) {
    Debug::LogError("SCENE: cannot read build list " + buildFile.string());
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  auto key = text.find("\"scenes\"");
  // npos is passed along from step to step, so the single test on close covers a missing key, '['
  // or ']'.
  auto open = key == std::string::npos ? key : text.find('[', key);
  auto close = open == std::string::npos ? open : text.find(']', open);
  if (close == std::string::npos) {
    Debug::LogError("SCENE: " + buildFile.string() + ": expected {\"scenes\": [ ... ]}");
    return false;
  }
  std::vector<std::string> paths;
  for (size_t i = open + 1; i < close; ++i) {
    if (text[i] != '"') continue;
    size_t end = text.find('"', i + 1);
    if (end == std::string::npos || end > close) break;
    paths.push_back(text.substr(i + 1, end - i - 1));
    // Jump to the closing quote; the loop's ++i then steps past it. Otherwise that quote would be
    // read as the start of another path.
    i = end;
  }
  SetBuildList(std::move(paths));
  return true;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(State().buildList.size()); }

std::string SceneManager::GetScenePathByBuildIndex(int buildIndex) {
  auto& list = State().buildList;
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return "";
  return list[static_cast<size_t>(buildIndex)];
}

int SceneManager::GetBuildIndexByScenePath(const std::string& path) {
  auto& list = State().buildList;
  // Either the full path or the bare stem matches, and the lowest matching index wins.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == path || StemOf(list[i]) == path) return static_cast<int>(i);
  return -1;
}

int SceneManager::sceneCount() {
  int n = 0;
  World& w = World::Get();
  for (Scene* s : w.loadedScenes()) n += s == w.dontDestroyScene() ? 0 : 1;
  return n;
}

Scene* SceneManager::GetSceneAt(int index) {
  World& w = World::Get();
  int i = 0;
  for (Scene* s : w.loadedScenes()) {
    // Skipped without advancing i, so valid indices run from 0 to sceneCount() - 1.
    if (s == w.dontDestroyScene()) continue;
    if (i++ == index) return s;
  }
  return nullptr;
}

Scene* SceneManager::GetActiveScene() { return World::Get().activeScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->isLoaded()) return false;
  World::Get().SetActiveScene(scene);
  return true;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
  // Scenes from CreateScene carry index -1, so the >= 0 test keeps a lookup of -1 from finding one
  // of them.
  for (Scene* s : World::Get().loadedScenes())
    if (s->buildIndex() == buildIndex && buildIndex >= 0) return s;
  return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (Scene* s : World::Get().loadedScenes())
    if (s->name() == name) return s;
  return nullptr;
}

Scene* SceneManager::CreateScene(const std::string& name) {
  World& w = World::Get();
  Scene* s = w.CreateScene(name, "", -1);
  if (!w.activeScene()) w.SetActiveScene(s);
  return s;
}

void SceneManager::MoveGameObjectToScene(GameObject* root, Scene* scene) {
  if (!root || !scene || root->scene() == scene) return;
  Transform* t = root->transform();
  if (t->parent()) {
    Debug::LogWarning("SCENE: only root objects can move between scenes; '" + root->name() + "' has a parent");
    return;
  }
  // Re-rooting moves the whole subtree with its pose and activation unchanged.
  root->scene()->RemoveRoot(t);
  std::vector<Transform*> stack{t};
  while (!stack.empty()) {
    Transform* cur = stack.back();
    stack.pop_back();
    GameObject* go = cur->gameObject();
    // Release clears the object's scene and Adopt sets the new one, so ownership passes straight
    // across. Parent links stay untouched, which is why only t changes root lists.
    scene->Adopt(go->scene()->Release(go));
    for (Transform* c : cur->children()) stack.push_back(c);
  }
  scene->AddRoot(t);
}

namespace {

void RunLoad(const std::shared_ptr<AsyncOperation>& op, const std::string& path, int buildIndex,
             LoadSceneMode mode);

void QueueLoad(std::shared_ptr<AsyncOperation> op, std::string path, int buildIndex, LoadSceneMode mode) {
  // The closure holds the path and a share of the operation, so both live until it runs even if
  // the caller dropped its handle.
  World::Get().QueueSceneOperation(
      [op = std::move(op), path = std::move(path), buildIndex, mode]() { RunLoad(op, path, buildIndex, mode); });
}

void RunLoad(const std::shared_ptr<AsyncOperation>& op, const std::string& path, int buildIndex,
             LoadSceneMode mode) {
  World& w = World::Get();
  if (!op->allowSceneActivation) {
    // Held at 90% until the caller allows activation; look again next frame.
    SceneManagerAccess::MarkReady(*op);
    QueueLoad(op, path, buildIndex, mode);
    return;
  }
  if (mode == LoadSceneMode::Single)
    for (Scene* s : w.loadedScenes())
      if (s != w.dontDestroyScene()) {
        UnloadNow(s);
        w.RemoveScene(s);
      }
  const auto started = std::chrono::steady_clock::now();
  Scene* scene = w.CreateScene(StemOf(path), path, buildIndex);
  auto& loader = State().loader;
  bool ok = false;
  // The loader fills the scene inside a batch, which must be closed on both paths: EndBatch on
  // success, EndBatchDiscard on failure.
  w.BeginBatch();
  w.SetLoadingScene(scene);
  if (!loader)
    Debug::LogError("SCENE: no scene loader installed; cannot load " + path);
  else
    ok = loader(*scene, (Application::contentPath() / path).string());
  w.SetLoadingScene(nullptr);
  if (!ok) {
    w.EndBatchDiscard(scene);
    SceneManagerAccess::Finish(*op, nullptr, false);
    return;
  }
  // Set before EndBatch, so whatever the batch runs at its end already sees this scene as active.
  // An additive load becomes active only when no scene is.
  if (mode == LoadSceneMode::Single || !w.activeScene()) w.SetActiveScene(scene);
  w.EndBatch();
  for (auto& l : State().listeners)
    if (l.loaded) l.loaded(*scene, mode);
  if (Debug::IsEnabled()) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    char text[48];
    std::snprintf(text, sizeof text, "%.2f ms", ms);
    Debug::Log("SCENE: loaded '" + scene->name() + "' in " + text + " (awake and enable included)");
  }
  SceneManagerAccess::Finish(*op, scene, true);
}

}  // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  std::string path = GetScenePathByBuildIndex(buildIndex);
  // An index out of range yields an empty path. The caller still gets an operation, already done
  // and failed, so it need not test for null.
  if (path.empty()) {
    Debug::LogError("SCENE: build index " + std::to_string(buildIndex) + " is not in the build list (" +
                    std::to_string(sceneCountInBuildSettings()) + " scenes)");
    SceneManagerAccess::Finish(*op, nullptr, false);
    return op;
  }
  QueueLoad(op, path, buildIndex, mode);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& pathOrName, LoadSceneMode mode) {
  int index = GetBuildIndexByScenePath(pathOrName);
  if (index < 0) {
    Debug::LogError("SCENE: '" + pathOrName + "' is not in the build list");
    auto op = std::make_shared<AsyncOperation>();
    SceneManagerAccess::Finish(*op, nullptr, false);
    return op;
  }
  return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  Scene* s = GetSceneByBuildIndex(buildIndex);
  if (!s) {
    Debug::LogWarning("SCENE: build index " + std::to_string(buildIndex) + " is not loaded; nothing to unload");
    auto op = std::make_shared<AsyncOperation>();
    SceneManagerAccess::Finish(*op, nullptr, false);
    return op;
  }
  return UnloadSceneAsync(s);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  auto op = std::make_shared<AsyncOperation>();
  World& w = World::Get();
  // The handle is captured rather than the pointer, since the scene may be gone when the operation
  // runs; then nothing matches and the operation fails. Handles start at 1, so the -1 of a null
  // scene matches nothing either.
  int handle = scene ? scene->handle() : -1;
  w.QueueSceneOperation([op, handle, &w]() {
    for (Scene* s : w.loadedScenes())
      if (s->handle() == handle) {
        UnloadNow(s);
        w.RemoveScene(s);
        SceneManagerAccess::Finish(*op, nullptr, true);
        return;
      }
    SceneManagerAccess::Finish(*op, nullptr, false);
  });
  return op;
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
  auto& s = State();
  s.listeners.push_back({s.nextListener, std::move(listener), nullptr});
  // Both kinds of listener draw ids from one counter (1, 2, 3, ...), so RemoveListener needs only
  // the id.
  return s.nextListener++;
}

int SceneManager::AddSceneUnloadedListener(std::function<void(Scene&)> listener) {
  auto& s = State();
  s.listeners.push_back({s.nextListener, nullptr, std::move(listener)});
  return s.nextListener++;
}

void SceneManager::RemoveListener(int id) {
  std::erase_if(State().listeners, [id](const Listener& l) { return l.id == id; });
}

}  // namespace eng
