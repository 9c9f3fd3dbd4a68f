#pragma once
// The built-in player of --autoplay: it presses the UI's buttons through the event system and
// plays each level's autoplay script (content/autoplay/<scene name>.json) through the same
// pointer input a person uses, then reports each level's result. Full-screen ads are closed by
// their close button once they have run.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/runtime/MonoBehaviour.h"

namespace eng {
class Button;
}
class UiController;

namespace app {

class AutoPlayer : public eng::MonoBehaviour {
 public:
  // Stop after this many level results (0: never).
  int levelsToPlay = 0;
  // When set, each level is photographed in play into <shotDir>/<scene name>.png, at its
  // script's "shot" time (seconds) or at 70% of the script.
  std::string shotDir;
  // Extra frames before the first tap in the lobby. A person never starts on the same frame
  // twice; the executable sets it from the run's seed, so seeds also vary where each level's
  // script falls between physics steps.
  int firstTapDelayFrames = 0;
  // When set, every level plays this autoplay script instead of content/autoplay/<scene name>.json.
  std::string scriptFile;
  // Seconds a level may run past the end of its script before it counts as stuck.
  float patience = 30.0f;
  // Each line is flushed at once: a run that is killed keeps every result it reported.
  std::function<void(const std::string&)> report = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };

  int levelsEnded() const { return ended_; }
  bool stuck() const { return stuck_; }

  void Update() override;

 private:
  void InLobby();
  void InGame();
  void AtEnd();
  void Tap(eng::Button* button);
  void BeginLevel();
  void TakeShotWhenDue(double elapsed);
  bool AnswerPrompts();
  bool AnswerBonusOffer(UiController* ui);
  bool AnswerAd();

  enum class Phase { WaitLobby, Playing, WaitEnd };
  Phase phase_ = Phase::WaitLobby;
  std::optional<eng::InputScript> script_;
  double levelStart_ = 0.0;
  double shotAt_ = -1.0;  // below 0: no shot (taken, or none asked for)
  int lobbyFrames_ = 0;
  int endFrames_ = 0;
  int promptFrames_ = 0;
  int ended_ = 0;
  bool stuck_ = false;
  bool done_ = false;  // every level asked for has ended; quit once its screen was answered
  int displayLevel_ = 0;
  std::string sceneName_;
  int pendingUp_ = 0;
  eng::Vector2 pendingPoint_;
};

}  // namespace app
