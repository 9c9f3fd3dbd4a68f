#pragma once
// A timed list of things to do in a run (--script FILE): taps, key presses, screenshots and the
// end of the run. It drives a window the way a person would, so a run under a virtual display
// can show the game's flow picture by picture.
//
//   { "steps": [
//       { "t": 0.8,  "screenshot": "docs/window-startup.png" },
//       { "t": 7.0,  "key": "R" },
//       { "t": 13.0, "tap": [970, 1810] },
//       { "t": 14.0, "play": "content/autoplay/Level 1.json" },
//       { "t": 15.0, "quit": true } ] }
//
// "t" is seconds of real time after the script started (in headless runs: frames times the frame
// length). Taps are in reference-screen pixels (1080x1920, origin bottom-left), as autoplay
// scripts are. "play" plays a pointer script (InputScript.h, as autoplay uses) from that moment.
// Screenshot and script paths are relative to the working folder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/MonoBehaviour.h"

namespace app {

struct RunStep {
  enum class Kind { Tap, Key, Screenshot, Play, Quit };
  double time = 0.0;
  Kind kind = Kind::Quit;
  eng::Vector2 at;
  eng::KeyCode key = eng::KeyCode::None;
  std::string file;
};

class RunScript : public eng::MonoBehaviour {
 public:
  // Steps sorted by time (stable), or nothing with `error` naming the step and the problem.
  static std::optional<std::vector<RunStep>> Parse(const std::string& json, std::string& error);
  static std::optional<std::vector<RunStep>> Load(const std::filesystem::path& file, std::string& error);

  std::vector<RunStep> steps;

  bool finished() const { return next_ >= steps.size() && released_.empty() && !playing_; }
  void Update() override;

 private:
  void Run(const RunStep& step);

  size_t next_ = 0;
  double started_ = -1.0;
  std::vector<RunStep> released_;  // presses made last frame, let go this frame
  std::optional<eng::InputScript> playing_;
  double playStart_ = 0.0;
};

}  // namespace app
