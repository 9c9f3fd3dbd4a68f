#pragma once
// The build list and scene loading. Loads finish at the start of the next frame (step 1 of the
// frame), so a caller can show progress and nothing changes under running callbacks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Scene;
class GameObject;

enum class LoadSceneMode { Single, Additive };

struct SceneManagerAccess;

class AsyncOperation {
 public:
  float progress() const { return done_ ? 1.0f : (readyToActivate_ ? 0.9f : 0.0f); }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  bool allowSceneActivation = true;
  // Called once when the operation finishes (at once if it already has).
  void OnCompleted(std::function<void(AsyncOperation&)> callback);
  Scene* scene() const { return scene_; }

 private:
  friend struct SceneManagerAccess;
  void Finish(bool ok);
  bool done_ = false;
  bool failed_ = false;
  bool readyToActivate_ = false;
  Scene* scene_ = nullptr;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};

class SceneManager {
 public:
  // Reads scene file into `into`; false (after logging why) leaves nothing loaded.
  using SceneLoader = std::function<bool(Scene& into, const std::string& path)>;
  static void SetSceneLoader(SceneLoader loader);

  static void SetBuildList(std::vector<std::string> scenePaths);
  // content/build.json: {"scenes": ["scenes/Start.json", ...]}; paths relative to its folder.
  // Takes a std::filesystem::path as well; the header stays free of <filesystem>.
  static bool LoadBuildList(const std::string& buildFile);
  static int sceneCountInBuildSettings();
  static std::string GetScenePathByBuildIndex(int buildIndex);  // "" when out of range
  static int GetBuildIndexByScenePath(const std::string& path); // -1 when not listed

  static int sceneCount();
  static Scene* GetSceneAt(int index);
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByBuildIndex(int buildIndex);
  static Scene* GetSceneByName(const std::string& name);
  static Scene* CreateScene(const std::string& name);
  static void MoveGameObjectToScene(GameObject* root, Scene* scene);

  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& pathOrName,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single) {
    LoadSceneAsync(buildIndex, mode);
  }
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

  // Listeners run after a scene's objects got Awake and OnEnable, and before unloading.
  static int AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);
  static int AddSceneUnloadedListener(std::function<void(Scene&)> listener);
  static void RemoveListener(int id);
};

}  // namespace eng
