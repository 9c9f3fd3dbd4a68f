#pragma once
// A recorded run (--record FILE, --replay FILE): what it needs to start the same way (version,
// seed, level, frame length, screen size, the stored values it began with), every pointer and key
// event with the frame it applied in, and how it ended (last frame, level results, stored values).
//
//   { "format": "stretchy-recording", "version": "0.1.0", "seed": 12345, "level": null,
//     "levelFile": "", "frameSeconds": 0.016667, "screen": [540, 960], "prefs": {"gold": [0, 100]},
//     "events": [ {"f": 40, "pointer": "down", "at": [270.5, 300]}, {"f": 52, "key": "C", "down": true} ],
//     "end": { "frame": 1800, "results": ["level 1 Level 1: Win"], "prefs": {...} } }
//
// Stored values are [type, value] with the store's type codes (0 int, 1 float, 2 string).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/store/PrefsDatabase.h"

namespace app {

struct RecordedEvent {
  int64_t frame = 0;
  eng::InputEvent event;
};

struct InputRecording {
  std::string version;
  uint32_t seed = 0;
  std::optional<int> level;
  std::string levelFile;
  double frameSeconds = 1.0 / 60.0;
  int screenWidth = 0;
  int screenHeight = 0;
  eng::PrefsTable startPrefs;
  std::vector<RecordedEvent> events;  // in frame order
  int64_t endFrame = 0;
  std::vector<std::string> endResults;
  eng::PrefsTable endPrefs;

  // Parses strictly; on error returns nothing and `error` names the place.
  static std::optional<InputRecording> Parse(const std::string& text, std::string& error);
  static std::optional<InputRecording> Load(const std::string& file, std::string& error);
  std::string ToJson() const;
  // Written beside and then renamed, so a failed write never leaves half a recording.
  bool Save(const std::string& file, std::string& error) const;
};

// Up to `limit` lines naming the stored values that differ ("gold: 100 recorded, 80 replayed").
std::vector<std::string> PrefsDifferences(const eng::PrefsTable& recorded, const eng::PrefsTable& replayed,
                                          size_t limit = 10);

}  // namespace app
