#pragma once
// --record: keeps every pointer and key event as it applies, with its frame, and writes the
// recording when the run has ended (InputRecording.h).
#include <string>

#include "app/src/InputRecording.h"

namespace app {

class InputRecorder {
 public:
  // Call once the store is open: the run's starting stored values go into the recording.
  void Begin(InputRecording header);
  // Stops listening; the end state goes in and the file is written. False with `error` set.
  bool Finish(const std::string& file, int64_t lastFrame, std::vector<std::string> results, eng::PrefsTable prefs,
              std::string& error);
  ~InputRecorder();

 private:
  InputRecording recording_;
  bool listening_ = false;
};

// Every value in the open store, read from its file (empty when there is none).
eng::PrefsTable ReadStoredValues(const std::string& prefsFile);

}  // namespace app
