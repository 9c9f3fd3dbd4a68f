#include "app/src/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/game/GameFSM.h"
#include "game/core/game/GameManager.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/core/progression/ILevelInfo.h"
#include "game/services/PopupRateGame.h"
#include "game/ui/UiController.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/screens/UiMainLobby.h"
#include "game/ui/story/UIGetBonusLevel.h"
#include "platform/ads/AdCanvas.h"

namespace app {

namespace {

// Frames a screen stays up before the player presses it, so it reads like a person.
constexpr int kReadFrames = 20;

// The "shot" time an autoplay file names, if any.
std::optional<double> ShotTime(const std::filesystem::path& file) {
  std::ifstream in(file);
  auto j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  auto shot = j.find("shot");
  if (shot == j.end() || !shot->is_number()) return std::nullopt;
  return shot->get<double>();
}

bool Shown(UICanvas* canvas) { return canvas && canvas->IsShow() && canvas->gameObject()->activeInHierarchy(); }

}  // namespace

void AutoPlayer::Tap(eng::Button* button) {
  auto* rect = button ? dynamic_cast<eng::RectTransform*>(button->transform()) : nullptr;
  if (!rect) return;
  auto corners = rect->GetWorldCorners();
  eng::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  pendingPoint_ = eng::RectTransformUtility::WorldToScreenPoint(nullptr, centre);
  eng::Input::QueuePointer(eng::PointerEventType::Down, pendingPoint_);
  pendingUp_ = 2;  // release two frames later, as a finger would
}

void AutoPlayer::Update() {
  if (pendingUp_ > 0 && --pendingUp_ == 0) eng::Input::QueuePointer(eng::PointerEventType::Up, pendingPoint_);
  if (pendingUp_ > 0 || AnswerAd() || AnswerPrompts()) return;
  GameManager* gm = GameManager::Instance();
  if (!gm || gm->IsLevelLoading() || !gm->GetLevelManager()) return;
  switch (gm->GameStateController()->CurrentGameState()) {
    case GameState::LOBBY: InLobby(); break;
    case GameState::IN_GAME: InGame(); break;
    case GameState::END_GAME: AtEnd(); break;
  }
}

// The rate prompt may open over whatever comes after a win; the built-in player declines it, as
// a player who does not want to rate would, before it goes on.
bool AutoPlayer::AnswerPrompts() {
  // A message such as "No Video!" is read and closed.
  PopupDialogCanvas* dialog = PopupDialogCanvas::Instantiated() ? PopupDialogCanvas::Instance() : nullptr;
  if (dialog && dialog->IsShow() && dialog->gameObject()->activeInHierarchy()) {
    if (++promptFrames_ >= kReadFrames) {
      promptFrames_ = 0;
      Tap(dialog->GetComponentInChildren<eng::Button>());
    }
    return true;
  }
  PopupRateGame* rate = PopupRateGame::Instantiated() ? PopupRateGame::Instance() : nullptr;
  if (!rate || !rate->isShow() || !rate->gameObject()->activeInHierarchy()) {
    promptFrames_ = 0;
    return false;
  }
  if (++promptFrames_ >= kReadFrames) {
    promptFrames_ = 0;
    Tap(rate->btnSkip.Get());
  }
  return true;
}

// A full-screen ad is sat through and then closed by its close button, as a player would; the
// game behind it waits.
bool AutoPlayer::AnswerAd() {
  plat::AdCanvas* ad = plat::AdCanvas::Current();
  if (!ad) return false;
  const plat::FullScreenAdRequest& r = ad->request();
  const bool ran = ad->elapsed() + 1e-4f >= std::max(r.runSeconds, r.closeDelaySeconds);
  if (!ran || !ad->canClose()) return true;
  for (eng::Button* b : ad->gameObject()->GetComponentsInChildren<eng::Button>())
    if (b->gameObject()->name() == "Close") Tap(b);
  return true;
}

void AutoPlayer::InLobby() {
  phase_ = Phase::WaitLobby;
  if (done_) {
    eng::Application::Quit();  // the last win was collected and the next level is ready
    return;
  }
  UiController* ui = GameManager::Instance()->GetUiController();
  if (AnswerBonusOffer(ui)) return;
  ::UiMainLobby* lobby = ui ? ui->UiMainLobby.Get() : nullptr;
  if (!Shown(lobby)) return;
  if (++lobbyFrames_ < kReadFrames + firstTapDelayFrames) return;
  lobbyFrames_ = 0;
  firstTapDelayFrames = 0;
  Tap(lobby->GetComponentInChildren<eng::Button>());
}

// A locked bonus level offers itself for a rewarded video; the built-in player takes it, sits
// through the video and plays the level from the lobby it comes back to.
bool AutoPlayer::AnswerBonusOffer(UiController* ui) {
  auto* offer = ui ? dynamic_cast<UIGetBonusLevel*>(ui->_UIGetBonusLevel.Get()) : nullptr;
  if (!Shown(offer)) return false;
  if (++lobbyFrames_ >= kReadFrames) {
    lobbyFrames_ = 0;
    Tap(offer->BtnGet.Get());
  }
  return true;
}

void AutoPlayer::BeginLevel() {
  GameManager* gm = GameManager::Instance();
  displayLevel_ = gm->DataLevel()->DisplayLevel();
  sceneName_ = gm->GetLevelManager()->gameObject()->scene()->name();
  const auto file = !scriptFile.empty() ? std::filesystem::path(scriptFile)
                                        : eng::Application::contentPath() / "autoplay" / (sceneName_ + ".json");
  script_ = eng::InputScript::Load(file);
  levelStart_ = eng::Time::unscaledTimeAsDouble();
  shotAt_ = -1.0;
  if (!shotDir.empty()) shotAt_ = ShotTime(file).value_or(script_ ? script_->duration() * 0.7 : 1.0);
  phase_ = Phase::Playing;
}

void AutoPlayer::InGame() {
  if (phase_ != Phase::Playing) BeginLevel();
  if (!script_) {
    // Waiting out the level's patience would only hide the broken script (its error is logged).
    report("level " + std::to_string(displayLevel_) + " " + sceneName_ + ": no playable autoplay script");
    stuck_ = true;
    eng::Application::Quit();
    return;
  }
  double elapsed = eng::Time::unscaledTimeAsDouble() - levelStart_;
  script_->Feed(elapsed);
  TakeShotWhenDue(elapsed);
  double scriptEnd = script_->duration();
  if (elapsed > scriptEnd + patience) {
    char why[96];
    std::snprintf(why, sizeof why, ": Timeout (no result %.0f s after its script ended at %.1f s)",
                  static_cast<double>(patience), scriptEnd);
    report("level " + std::to_string(displayLevel_) + " " + sceneName_ + why);
    stuck_ = true;
    eng::Application::Quit();
  }
}

void AutoPlayer::TakeShotWhenDue(double elapsed) {
  if (shotAt_ < 0.0 || elapsed < shotAt_) return;
  shotAt_ = -1.0;
  std::error_code ec;
  std::filesystem::create_directories(shotDir, ec);
  eng::RenderSystem::Get().CaptureScreenshot(std::filesystem::path(shotDir) / (sceneName_ + ".png"));
}

void AutoPlayer::AtEnd() {
  if (phase_ == Phase::Playing) {
    LevelResult r = GameManager::Instance()->GetLevelManager()->Result();
    report("level " + std::to_string(displayLevel_) + " " + sceneName_ + ": " + LevelResultName(r));
    ++ended_;
    phase_ = Phase::WaitEnd;
    endFrames_ = 0;
    // The last level's screen is still answered, so its gold is paid as a player's would be.
    if (levelsToPlay > 0 && ended_ >= levelsToPlay) done_ = true;
  }
  if (++endFrames_ < kReadFrames) return;
  UiController* ui = GameManager::Instance()->GetUiController();
  if (!ui) return;
  if (Shown(ui->UiWin.Get())) {
    endFrames_ = 0;
    Tap(ui->UiWin->GetComponentInChildren<eng::Button>());
  } else if (Shown(ui->UiLose.Get())) {
    endFrames_ = 0;
    Tap(ui->UiLose->GetComponentInChildren<eng::Button>());
  }
}

}  // namespace app
