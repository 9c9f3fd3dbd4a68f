/*
 * Reads a JSON list of timed pointer events and plays it into Input. Taps and drags are expanded
 * at parse time into plain down, move and up events in reference coordinates, then sorted by time.
 * Feed walks that list with a cursor, queueing whatever has come due, and relies on the order:
 * after adding events by hand, call Sort before feeding. Parsing is all or nothing, as any bad
 * event throws and Parse turns that into an error text and an empty result.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/runtime/Debug.h"
#include "engine/runtime/ReferenceScreen.h"
#include "engine/serialize/JsonParse.h"

namespace eng {
namespace {

using nlohmann::json;

// Scripts are short pointer plays; anything far beyond these is a typing mistake that would
// otherwise wait silently (an event at t = 1e30 never comes) or blow up a drag's move count.
constexpr double kMaxTime = 3600.0;
// Also caps a drag at 60 * 60 = 3600 moves.
constexpr double kMaxDuration = 60.0;
constexpr double kMaxCoordinate = 100000.0;

// Indexes in messages count from 0, as in the JSON array.
std::string At(size_t index) { return "event " + std::to_string(index); }

// The checks run left to right, so the size is known to be 2 before the elements are touched. The
// limit applies to both signs, and points slightly off the screen are allowed.
Vector2 ReadPoint(const json& j, const char* key, size_t index) {
  const json* p = j.contains(key) ? &j[key] : nullptr;
  if (!p || !p->is_array() || p->size() != 2 || !(*p)[0].is_number() || !(*p)[1].is_number())
    throw std::runtime_error(At(index) + ": \"" + key + "\" must be [x, y]");
  double x = (*p)[0].get<double>(), y = (*p)[1].get<double>();
  if (std::abs(x) > kMaxCoordinate || std::abs(y) > kMaxCoordinate)
    throw std::runtime_error(At(index) + ": \"" + key + "\" is far off the screen (reference pixels, 1080x1920)");
  return {static_cast<float>(x), static_cast<float>(y)};
}

// A negative fallback, the default, marks the key as required. A fallback is used only when the
// key is absent; a present value of the wrong type is still an error.
double ReadNumber(const json& j, const char* key, size_t index, double max, double fallback = -1.0) {
  if (!j.contains(key)) {
    if (fallback >= 0.0) return fallback;
    throw std::runtime_error(At(index) + ": missing \"" + key + "\"");
  }
  const json& v = j[key];
  // Written as a negated >= so that NaN would fail as well as negative numbers.
  if (!v.is_number() || !(v.get<double>() >= 0.0))
    throw std::runtime_error(At(index) + ": \"" + key + "\" must be a number >= 0");
  if (v.get<double>() > max)
    throw std::runtime_error(At(index) + ": \"" + key + "\" " + v.dump() + " is beyond " +
                             std::to_string(static_cast<int>(max)) + " s; the event would never happen");
  return v.get<double>();
}

void ReadEvent(InputScript& script, const json& e, size_t i) {
  if (!e.is_object()) throw std::runtime_error("event " + std::to_string(i) + " is not an object");
  double t = ReadNumber(e, "t", i, kMaxTime);
  // A missing or non-string type becomes an empty string, which ends in the unknown type error
  // below.
  std::string type = e.contains("type") && e["type"].is_string() ? e["type"].get<std::string>() : "";
  if (type == "tap") return script.AddTap(t, ReadPoint(e, "at", i));
  if (type == "drag")
    return script.AddDrag(t, ReadPoint(e, "from", i), ReadPoint(e, "to", i), ReadNumber(e, "duration", i, kMaxDuration, 0.5));
  PointerEventType kind;
  if (type == "down") kind = PointerEventType::Down;
  else if (type == "move") kind = PointerEventType::Move;
  else if (type == "up") kind = PointerEventType::Up;
  else throw std::runtime_error("event " + std::to_string(i) + ": unknown type \"" + type +
                                "\" (tap, drag, down, move, up)");
  script.Add({t, kind, ReadPoint(e, "at", i)});
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string* error) {
  // The readers report problems by throwing, and exceptions from the JSON library are caught here
  // too, so none of these reach the caller.
  try {
    json doc;
    std::string parseError;
    if (!ParseJson(text, "", doc, parseError)) throw std::runtime_error(parseError);
    if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array())
      throw std::runtime_error("expected {\"events\": [ ... ]}");
    InputScript script;
    const json& events = doc["events"];
    for (size_t i = 0; i < events.size(); ++i) ReadEvent(script, events[i], i);
    // Script events may be listed in any order, and an expanded drag can overlap the events after
    // it.
    script.Sort();
    return script;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::optional<InputScript> InputScript::Load(const std::string& fileName) {
  const std::filesystem::path file(fileName);
  std::ifstream in(file);
  if (!in) {
    Debug::LogError("INPUT: cannot read input script " + file.string());
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  auto script = Parse(ss.str(), &error);
  if (!script) Debug::LogError("INPUT: " + file.string() + ": " + error);
  return script;
}

void InputScript::Add(const ScriptedPointer& e) { events_.push_back(e); }

// The press lasts 0.05 s, or three frames at 60 per second.
void InputScript::AddTap(double t, Vector2 at) {
  events_.push_back({t, PointerEventType::Down, at});
  events_.push_back({t + 0.05, PointerEventType::Up, at});
}

void InputScript::AddDrag(double t, Vector2 from, Vector2 to, double duration) {
  // One move per 1/60 s so the drag reads the same at any frame rate.
  events_.push_back({t, PointerEventType::Down, from});
  // At least one move is made, so a drag of zero duration still reaches its end point. The default
  // 0.5 s gives 30 moves.
  int steps = std::max(1, static_cast<int>(duration * 60.0));
  for (int i = 1; i <= steps; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(steps);
    events_.push_back({t + duration * k, PointerEventType::Move, from + (to - from) * k});
  }
  // The release comes one step after the last move. A 0.5 s drag from t = 1 has its down at 1.0,
  // its last move at 1.5 and its up at about 1.517.
  events_.push_back({t + duration + 1.0 / 60.0, PointerEventType::Up, to});
}

void InputScript::Sort() {
  // Stability matters for equal times: a zero-duration drag has its down and its move both at t,
  // and the down must stay first.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScriptedPointer& a, const ScriptedPointer& b) { return a.time < b.time; });
}

bool InputScript::Feed(double elapsed) {
  // Everything due is sent in one call, so a long frame catches up instead of losing events: with
  // a tap at 0, a first call at 0.1 queues both down and up. The small margin admits an event when
  // summed frame times fall a rounding error short of it.
  while (next_ < events_.size() && events_[next_].time <= elapsed + 1e-9) {
    const ScriptedPointer& e = events_[next_++];
    // Points are converted when fed, not when parsed. They go in as mouse events, so they don't
    // show up in touchCount.
    Input::QueuePointer(e.type, ReferenceToScreen(e.reference), false);
  }
  return finished();
}

Vector2 InputScript::ReferenceToScreen(Vector2 reference) { return ReferenceScreen::ReferenceToScreen(reference); }

Vector2 InputScript::ScreenToReference(Vector2 screen) { return ReferenceScreen::ScreenToReference(screen); }

}  // namespace eng
