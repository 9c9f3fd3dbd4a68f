#pragma once
// A timed list of pointer events in reference-screen pixels (1080x1920, origin bottom-left),
// played through the same input path as a person's mouse or finger. Autoplay and tests use it.
//
//   { "events": [
//       { "t": 0.5, "type": "tap",  "at": [540, 700] },
//       { "t": 1.0, "type": "drag", "from": [540, 600], "to": [540, 1200], "duration": 0.6 },
//       { "t": 2.0, "type": "down", "at": [100, 100] }, { "t": 2.2, "type": "up", "at": [100, 100] } ] }
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace eng {

struct ScriptedPointer {
  double time = 0.0;  // seconds after the script started
  PointerEventType type = PointerEventType::Move;
  Vector2 reference;  // reference-screen pixels
};

class InputScript {
 public:
  // Parses the JSON text; on error returns nothing and sets `error` to a message naming the place.
  static std::optional<InputScript> Parse(const std::string& json, std::string* error = nullptr);
  // Takes a std::filesystem::path as well; the header stays free of <filesystem>.
  static std::optional<InputScript> Load(const std::string& file);

  void Add(const ScriptedPointer& e);
  void AddTap(double t, Vector2 at);
  void AddDrag(double t, Vector2 from, Vector2 to, double duration);

  const std::vector<ScriptedPointer>& events() const { return events_; }
  double duration() const { return events_.empty() ? 0.0 : events_.back().time; }

  // Queues every event due by `elapsed`; returns true once all have been queued.
  bool Feed(double elapsed);
  void Rewind() { next_ = 0; }
  bool finished() const { return next_ >= events_.size(); }

  static Vector2 ReferenceToScreen(Vector2 reference);
  static Vector2 ScreenToReference(Vector2 screen);

 private:
  void Sort();
  std::vector<ScriptedPointer> events_;
  size_t next_ = 0;
};

}  // namespace eng
