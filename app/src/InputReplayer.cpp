/*
 * Plays a recording back in place of live input and reports where the run ended differently. Open
 * loads the file and checks its version, Begin restores the starting values and installs the
 * filter, Feed then hands out events frame by frame, and Compare needs the recording from Begin.
 */
#include "app/src/InputReplayer.h"

#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/store/PlayerPrefs.h"

namespace app {

std::optional<InputRecording> InputReplayer::Open(const std::string& file, const std::string& ourVersion,
                                                  std::string& error) {
  auto recording = InputRecording::Load(file, error);
  if (!recording) return std::nullopt;
  if (recording->version != ourVersion) {
    error = "was recorded by stretchy " + recording->version + "; this is stretchy " + ourVersion +
            ", whose game may play it differently, so it is not replayed";
    return std::nullopt;
  }
  return recording;
}

void InputReplayer::Begin(const InputRecording& recording) {
  // Only the address is kept, so the recording must outlive this object.
  recording_ = &recording;
  next_ = 0;
  // Sets the recorded keys and clears nothing; other keys already in the store stay there.
  for (const auto& [key, value] : recording.startPrefs) {
    if (auto* i = std::get_if<int>(&value)) eng::PlayerPrefs::SetInt(key, *i);
    else if (auto* f = std::get_if<float>(&value)) eng::PlayerPrefs::SetFloat(key, *f);
    else eng::PlayerPrefs::SetString(key, std::get<std::string>(value));
  }
  eng::Input::SetQueueFilter([this](std::vector<eng::InputEvent>& queue) { Feed(queue); });
}

// Live input (a mouse over the window) is dropped: only the recording plays.
void InputReplayer::Feed(std::vector<eng::InputEvent>& queue) {
  queue.clear();
  const auto& events = recording_->events;
  // Scales positions to the current screen: recorded at 540 wide and replayed at 1080, sx is 2 and
  // x 270.5 becomes 541. A recorded size of zero leaves positions unscaled.
  const float sx = recording_->screenWidth > 0 ? static_cast<float>(eng::Screen::width()) / recording_->screenWidth : 1;
  const float sy = recording_->screenHeight > 0 ? static_cast<float>(eng::Screen::height()) / recording_->screenHeight : 1;
  // next_ carries on between calls, so each event is delivered once. The <= also picks up events
  // whose frame has already passed.
  for (; next_ < events.size() && events[next_].frame <= eng::Time::frameCount(); ++next_) {
    eng::InputEvent e = events[next_].event;
    if (sx != 1.0f || sy != 1.0f) e.position = {e.position.x * sx, e.position.y * sy};
    queue.push_back(e);
  }
}

std::vector<std::string> InputReplayer::Compare(int64_t lastFrame, const std::vector<std::string>& results,
                                                const eng::PrefsTable& prefs) const {
  std::vector<std::string> out;
  if (lastFrame != recording_->endFrame)
    out.push_back("ended at frame " + std::to_string(lastFrame) + ", recorded at " + std::to_string(recording_->endFrame));
  if (results != recording_->endResults) {
    out.push_back("level results differ; recorded:");
    for (const auto& line : recording_->endResults) out.push_back("  " + line);
    out.push_back("replayed:");
    for (const auto& line : results) out.push_back("  " + line);
  }
  for (auto& line : PrefsDifferences(recording_->endPrefs, prefs)) out.push_back("stored value " + line);
  return out;
}

// recording_ is set only by Begin, so a replayer that never began leaves the filter alone.
InputReplayer::~InputReplayer() {
  if (recording_) eng::Input::SetQueueFilter({});
}

}  // namespace app
