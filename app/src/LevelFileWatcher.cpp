/*
 * Polls one timestamp, the newest write time among the level file and the templates, and treats a
 * different value as a saved change. Start takes the first value, and Update compares against it
 * at most once per pollSeconds. A change is first checked without touching the running level; a
 * failure goes to an on-screen panel, a success to Reload. Reload only stores the camera pose and
 * asks for the load, and later Updates put the pose back once a new main camera appears.
 */
#include "app/src/LevelFileWatcher.h"

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/SceneFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/game/GameManager.h"

namespace app {

namespace fs = std::filesystem;

fs::file_time_type LevelFileWatcher::Newest() const {
  std::error_code ec;
  fs::file_time_type newest = fs::last_write_time(levelFile, ec);
  if (ec) newest = {};
  // Without a templates folder the level file alone decides.
  if (templatesDir.empty() || !fs::is_directory(templatesDir, ec)) return newest;
  for (const auto& e : fs::recursive_directory_iterator(templatesDir, ec)) {
    auto t = e.last_write_time(ec);
    if (!ec && t > newest) newest = t;
  }
  return newest;
}

void LevelFileWatcher::Start() { seen_ = Newest(); }

void LevelFileWatcher::Update() {
  // Stands before the poll test so that it runs each frame; otherwise the new camera could show
  // its own pose until the next poll.
  RestoreCameraWhenNew();
  // Unscaled time keeps the polling going while the game is paused or slowed. With 0.25, a poll at
  // 10.0 is followed by one in the first frame at or after 10.25.
  if (eng::Time::unscaledTimeAsDouble() < nextPoll_) return;
  nextPoll_ = eng::Time::unscaledTimeAsDouble() + pollSeconds;
  auto newest = Newest();
  // Tests for different, not newer, so putting back an older copy of the file also reloads.
  if (newest == seen_) return;
  // Stored before the outcome is known, so a bad save is reported once and not again at each poll.
  seen_ = newest;
  OnChanged();
}

void LevelFileWatcher::OnChanged() {
  // Must come before the check, or the check and the reload could use templates from before the
  // save.
  eng::ForgetCachedTemplates();
  std::string error;
  if (!eng::CheckSceneFile(levelFile.string(), error)) {
    eng::Debug::LogError("LEVEL: " + error + "; the last good level keeps running");
    ShowError(error);
    return;
  }
  ShowError("");
  Reload();
}

void LevelFileWatcher::Reload() {
  if (eng::Camera* cam = eng::Camera::main()) {
    oldCamera_ = cam;
    cameraPosition_ = cam->transform()->position();
    cameraRotation_ = cam->transform()->rotation();
    restoreCamera_ = true;
  }
  ++reloads_;
  eng::Debug::Log("LEVEL: " + levelFile.string() + " changed; reloading");
  // Under the game the level is reloaded as the current one (every level slot is this file).
  if (GameManager* gm = GameManager::Instance(); gm && gm->GetLevelManager() && !gm->IsLevelLoading()) gm->LoadLevel();
  else eng::SceneManager::LoadSceneAsync(levelFile.string());
}

// The new level's camera is the first main camera that is not the old one.
void LevelFileWatcher::RestoreCameraWhenNew() {
  if (!restoreCamera_) return;
  eng::Camera* cam = eng::Camera::main();
  // Loading can take several frames, during which the main camera is absent or still the old one.
  // The flag stays set until that has passed.
  if (!cam || cam == oldCamera_.Get()) return;
  cam->transform()->SetPosition(cameraPosition_);
  cam->transform()->SetRotation(cameraRotation_);
  restoreCamera_ = false;
}

void LevelFileWatcher::ShowError(const std::string& message) {
  error_ = message;
  // The panel is built on the first call and reused. It is kept across scene loads, since the
  // reload that clears a message also replaces the level.
  if (!errorText_) {
    auto* go = eng::GameObject::Create("LevelFileError", nullptr, std::make_unique<eng::RectTransform>());
    eng::Object::DontDestroyOnLoad(go);
    go->AddComponent<eng::Canvas>()->SetSortingOrder(31000);
    auto* rt = static_cast<eng::RectTransform*>(
        eng::GameObject::Create("Message", go->transform(), std::make_unique<eng::RectTransform>())->transform());
    rt->SetAnchorMin({0.03f, 0.62f});
    rt->SetAnchorMax({0.97f, 0.88f});
    rt->SetSizeDelta({0, 0});
    // A dark panel under the words, so they read over any level.
    rt->gameObject()->AddComponent<eng::Image>()->SetColor(eng::Color(0.0f, 0.0f, 0.0f, 0.75f));
    auto* words = static_cast<eng::RectTransform*>(
        eng::GameObject::Create("Words", rt, std::make_unique<eng::RectTransform>())->transform());
    words->SetAnchorMin({0.03f, 0.03f});
    words->SetAnchorMax({0.97f, 0.97f});
    words->SetSizeDelta({0, 0});
    errorText_ = words->gameObject()->AddComponent<eng::Text>();
    errorText_->SetFontSize(44);
    errorText_->SetColor(eng::Color(1.0f, 0.3f, 0.25f, 1.0f));
    errorText_->SetRaycastTarget(false);
  }
  errorText_->SetText(message.empty() ? std::string() : "Level not reloaded:\n" + message);
  // The parent of the words is the dark panel, so switching it hides both when the message is
  // empty.
  errorText_->transform()->parent()->gameObject()->SetActive(!message.empty());
}

}  // namespace app
