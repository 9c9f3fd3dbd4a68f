/*
 * Captures live input during a run and saves it when the run ends. A queue filter copies each
 * event with its frame number and leaves the queue as it was; Finish then adds the end state and
 * writes the file.
 */
#include "app/src/InputRecorder.h"

#include "engine/runtime/Time.h"

namespace app {

eng::PrefsTable ReadStoredValues(const std::string& prefsFile) {
  eng::PrefsTable rows;
  std::string error;
  std::error_code ec;
  if (std::filesystem::exists(prefsFile, ec)) eng::PrefsDatabase::ReadOnly(prefsFile, rows, error);
  return rows;
}

void InputRecorder::Begin(InputRecording header) {
  recording_ = std::move(header);
  listening_ = true;
  eng::Input::SetQueueFilter([this](std::vector<eng::InputEvent>& queue) {
    for (const eng::InputEvent& e : queue) recording_.events.push_back({eng::Time::frameCount(), e});
  });
}

bool InputRecorder::Finish(const std::string& file, int64_t lastFrame, std::vector<std::string> results,
                           eng::PrefsTable prefs, std::string& error) {
  if (listening_) eng::Input::SetQueueFilter({});
  listening_ = false;
  recording_.endFrame = lastFrame;
  recording_.endResults = std::move(results);
  recording_.endPrefs = std::move(prefs);
  return recording_.Save(file, error);
}

// Clears the filter only if this recorder still holds it, since the callback captures this and
// must not outlive it.
InputRecorder::~InputRecorder() {
  if (listening_) eng::Input::SetQueueFilter({});
}

}  // namespace app
