/*
 * Reads a JSON list of timed steps and plays it against the frame clock. Load reads a file and
 * passes its text to Parse, which checks every step and sorts them by time. Update then releases
 * last frame's presses, runs the steps that have come due, and feeds any pointer script in
 * progress. Update depends on the steps being sorted, as it moves a single index forward and never
 * looks back.
 */
#include "app/src/RunScript.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/serialize/JsonParse.h"

namespace app {
namespace {

using nlohmann::json;

// Matching is exact, capitals included. A key added here also belongs in the list of names in
// ReadStep's error message.
std::optional<eng::KeyCode> KeyByName(const std::string& name) {
  static const std::pair<const char*, eng::KeyCode> keys[] = {
      {"Space", eng::KeyCode::Space},   {"C", eng::KeyCode::C},         {"Escape", eng::KeyCode::Escape},
      {"Return", eng::KeyCode::Return}, {"R", eng::KeyCode::R},         {"P", eng::KeyCode::P},
      {"Left", eng::KeyCode::LeftArrow}, {"Right", eng::KeyCode::RightArrow}, {"Up", eng::KeyCode::UpArrow},
      {"Down", eng::KeyCode::DownArrow}, {"Backspace", eng::KeyCode::Backspace}};
  for (const auto& [n, k] : keys)
    if (name == n) return k;
  return std::nullopt;
}

// One step; "" when it reads, else what is wrong with it.
std::string ReadStep(const json& j, RunStep& out) {
  if (!j.is_object()) return "a step is an object";
  auto t = j.find("t");
  if (t == j.end() || !t->is_number() || t->get<double>() < 0) return "needs \"t\": seconds (0 or more)";
  out.time = t->get<double>();
  // Each kind found overwrites out.kind, so the count is what catches a step with two actions. A
  // step with both "tap" and "key" ends at 2 and is refused, and one with only "t" ends at 0.
  int kinds = 0;
  if (auto tap = j.find("tap"); tap != j.end()) {
    ++kinds;
    if (!tap->is_array() || tap->size() != 2 || !(*tap)[0].is_number() || !(*tap)[1].is_number())
      return "\"tap\" is [x, y] in reference-screen pixels";
    out.kind = RunStep::Kind::Tap;
    out.at = eng::Vector2((*tap)[0].get<float>(), (*tap)[1].get<float>());
  }
  if (auto key = j.find("key"); key != j.end()) {
    ++kinds;
    auto code = key->is_string() ? KeyByName(key->get<std::string>()) : std::nullopt;
    if (!code) return "unknown \"key\" (Space, C, Escape, Return, R, P, Left, Right, Up, Down, Backspace)";
    out.kind = RunStep::Kind::Key;
    out.key = *code;
  }
  if (auto shot = j.find("screenshot"); shot != j.end()) {
    ++kinds;
    if (!shot->is_string() || shot->get<std::string>().empty()) return "\"screenshot\" needs a file name";
    out.kind = RunStep::Kind::Screenshot;
    out.file = shot->get<std::string>();
  }
  if (auto play = j.find("play"); play != j.end()) {
    ++kinds;
    if (!play->is_string() || play->get<std::string>().empty()) return "\"play\" needs a pointer script file";
    out.kind = RunStep::Kind::Play;
    out.file = play->get<std::string>();
  }
  if (auto quit = j.find("quit"); quit != j.end()) {
    ++kinds;
    // "quit": false is refused rather than taken as a step that does nothing.
    if (!quit->is_boolean() || !quit->get<bool>()) return "\"quit\" is true";
    out.kind = RunStep::Kind::Quit;
  }
  if (kinds != 1) return "a step does exactly one of tap, key, screenshot, play, quit";
  return "";
}

}  // namespace

std::optional<std::vector<RunStep>> RunScript::Parse(const std::string& text, std::string& error) {
  json root;
  if (!eng::ParseJson(text, "", root, error)) return std::nullopt;
  if (!root.is_object() || !root.contains("steps") || !root["steps"].is_array()) {
    error = "a run script is {\"steps\": [ ... ]}";
    return std::nullopt;
  }
  std::vector<RunStep> steps;
  // One bad step refuses the whole script. Steps are numbered from 0 in the order of the file,
  // before sorting.
  for (size_t i = 0; i < root["steps"].size(); ++i) {
    RunStep step;
    std::string why = ReadStep(root["steps"][i], step);
    if (!why.empty()) {
      error = "step " + std::to_string(i) + ": " + why;
      return std::nullopt;
    }
    steps.push_back(std::move(step));
  }
  // Stable, so steps with the same time run in the order they were written.
  std::stable_sort(steps.begin(), steps.end(), [](const RunStep& a, const RunStep& b) { return a.time < b.time; });
  return steps;
}

std::optional<std::vector<RunStep>> RunScript::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto steps = Parse(text.str(), error);
  // Puts the file name before Parse's message, as in "run.json: step 2: ...".
  if (!steps) error = file.string() + ": " + error;
  return steps;
}

void RunScript::Update() {
  // Presses last one frame, so a tap is a press and a release the game sees in turn.
  for (const RunStep& held : released_) {
    if (held.kind == RunStep::Kind::Tap)
      eng::Input::QueuePointer(eng::PointerEventType::Up, eng::InputScript::ReferenceToScreen(held.at));
    else
      eng::Input::QueueKey(held.key, false);
  }
  // Emptied before new steps run, because Run adds this frame's presses to the same list for
  // release in the next frame.
  released_.clear();
  double now = eng::Time::unscaledTimeAsDouble();
  // A negative value means not started, so time zero is the first Update and not the launch of the
  // program. With a start at 2.0, a step at 13.0 runs in the first frame at or after 15.0. After a
  // long frame several steps may run together.
  if (started_ < 0) started_ = now;
  while (next_ < steps.size() && steps[next_].time <= now - started_) Run(steps[next_++]);
  // A true result from Feed ends the pointer script; until then finished() stays false even when
  // all steps have run.
  if (playing_ && playing_->Feed(now - playStart_)) playing_.reset();
}

void RunScript::Run(const RunStep& step) {
  std::string what;
  switch (step.kind) {
    case RunStep::Kind::Tap:
      eng::Input::QueuePointer(eng::PointerEventType::Down, eng::InputScript::ReferenceToScreen(step.at));
      // The whole step is kept, so the release goes to the same point or key as the press.
      released_.push_back(step);
      what = "tap " + std::to_string(static_cast<int>(step.at.x)) + "," + std::to_string(static_cast<int>(step.at.y));
      break;
    case RunStep::Kind::Key:
      eng::Input::QueueKey(step.key, true);
      released_.push_back(step);
      what = "key";
      break;
    case RunStep::Kind::Screenshot:
      eng::RenderSystem::Get().CaptureScreenshot(step.file);
      what = "screenshot " + step.file;
      break;
    case RunStep::Kind::Play:
      // Replaces a pointer script that is still playing. If the load fails, playing_ is left
      // empty, the failure is printed, and the run goes on with its next steps.
      playing_ = eng::InputScript::Load(step.file);
      playStart_ = eng::Time::unscaledTimeAsDouble();
      what = playing_ ? "play " + step.file : "cannot play " + step.file;
      break;
    case RunStep::Kind::Quit:
      eng::Application::Quit();
      what = "quit";
      break;
  }
  std::printf("script %.2fs: %s\n", eng::Time::unscaledTimeAsDouble() - started_, what.c_str());
  // Flushed for each step so that a reader on a pipe sees the line when the step happens, not when
  // the buffer fills.
  std::fflush(stdout);
}

}  // namespace app
