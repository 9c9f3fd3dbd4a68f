#pragma once
// --replay: feeds a recording's events in at the frames they were recorded at, in place of live
// input, and judges the end state against the recording's.
#include <string>
#include <vector>

#include "app/src/InputRecording.h"

namespace app {

class InputReplayer {
 public:
  // Loads the file and refuses a recording this build cannot replay exactly.
  static std::optional<InputRecording> Open(const std::string& file, const std::string& ourVersion, std::string& error);

  // Writes the recording's starting values into the open store and takes over input.
  void Begin(const InputRecording& recording);
  // Lines saying how the replay differs from the recording; empty when it ended the same.
  std::vector<std::string> Compare(int64_t lastFrame, const std::vector<std::string>& results,
                                   const eng::PrefsTable& prefs) const;
  ~InputReplayer();

 private:
  void Feed(std::vector<eng::InputEvent>& queue);

  const InputRecording* recording_ = nullptr;
  size_t next_ = 0;
};

}  // namespace app
