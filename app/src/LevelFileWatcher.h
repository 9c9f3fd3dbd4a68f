#pragma once
// --level-file in a window: watches the level file and every template file and, within a poll
// of a saved change, plays the level again from the new files with the camera where it was. A
// save that does not load (malformed, an unknown component) is shown on screen and logged, and
// the last good level goes on running until a good save comes.
#include <filesystem>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"

namespace eng {
class Camera;
class Text;
}  // namespace eng

namespace app {

class LevelFileWatcher : public eng::MonoBehaviour {
 public:
  std::filesystem::path levelFile;
  std::filesystem::path templatesDir;
  float pollSeconds = 0.25f;

  const std::string& error() const { return error_; }
  int reloads() const { return reloads_; }

  void Start() override;
  void Update() override;

 private:
  std::filesystem::file_time_type Newest() const;
  void OnChanged();
  void Reload();
  void ShowError(const std::string& message);
  void RestoreCameraWhenNew();

  std::filesystem::file_time_type seen_{};
  double nextPoll_ = 0.0;
  std::string error_;
  int reloads_ = 0;
  bool restoreCamera_ = false;
  eng::Ref<eng::Camera> oldCamera_;
  eng::Vector3 cameraPosition_;
  eng::Quaternion cameraRotation_;
  eng::Ref<eng::Text> errorText_;
};

}  // namespace app
