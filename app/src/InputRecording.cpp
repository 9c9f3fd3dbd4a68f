/*
 * Turns a recorded run into JSON text and back, and lists how two sets of stored values differ.
 * Reading goes from Load to Parse to FromJson, whose helpers throw on the first bad field; Parse
 * turns that into an error text, so callers get either a whole recording or none. Writing goes
 * from Save through ToJson, which uses the same name tables and type codes as the reading side, so
 * both directions must change together.
 */
#include "app/src/InputRecording.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace app {
namespace {

using nlohmann::json;

constexpr const char* kFormat = "stretchy-recording";
// A name's position is the numeric value of its eng::KeyCode, as both directions cast between the
// two: "C" is at 2, so it reads back as key code 2. A new key needs its name at the matching
// position, and reordering the list changes what existing recordings mean.
constexpr std::array<const char*, 12> kKeyNames = {"None",      "Space",     "C",          "Escape",
                                                   "Return",    "Backspace", "LeftArrow",  "RightArrow",
                                                   "UpArrow",   "DownArrow", "R",          "P"};
// Indexed by eng::PointerEventType in the same way, so "up" stands for value 2.
constexpr std::array<const char*, 3> kPointerNames = {"down", "move", "up"};

// Thrown inside Parse only, caught there and turned into the error text.
struct BadRecording {
  std::string what;
};

// Gives a reference into j, so j must outlive the result. On a value that is not an object, find
// also returns end(), so a wrongly shaped parent is reported as a missing key.
const json& Need(const json& j, const char* key, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) throw BadRecording{where + ": '" + key + "' is missing"};
  return *it;
}

template <typename T>
T NeedNumber(const json& j, const char* key, const std::string& where) {
  const json& v = Need(j, key, where);
  if (!v.is_number()) throw BadRecording{where + ": '" + key + "' must be a number"};
  return v.get<T>();
}

// The variant's index doubles as the type code, so an int 100 under "gold" becomes "gold": [0,
// 100]. Reordering the alternatives of eng::PrefsValue would change the file format.
json PrefsToJson(const eng::PrefsTable& table) {
  json out = json::object();
  for (const auto& [key, value] : table) {
    json v = std::visit([](const auto& x) { return json(x); }, value);
    out[key] = json::array({static_cast<int>(value.index()), v});
  }
  return out;
}

// The code decides which type is restored, because JSON alone cannot tell a float 2 from an int 2.
// [1, 2] gives the float 2, while [0, 2.5] is refused because code 0 needs a whole number.
eng::PrefsTable PrefsFromJson(const json& j, const std::string& where) {
  if (!j.is_object()) throw BadRecording{where + " must be an object of [type, value] pairs"};
  eng::PrefsTable table;
  for (const auto& [key, v] : j.items()) {
    const std::string at = where + " '" + key + "'";
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer()) throw BadRecording{at + " must be [type, value]"};
    const int type = v[0].get<int>();
    if (type == 0 && v[1].is_number_integer()) table[key] = v[1].get<int>();
    else if (type == 1 && v[1].is_number()) table[key] = v[1].get<float>();
    else if (type == 2 && v[1].is_string()) table[key] = v[1].get<std::string>();
    else throw BadRecording{at + " has a value that does not match its type " + std::to_string(type)};
  }
  return table;
}

json EventToJson(const RecordedEvent& r) {
  const eng::InputEvent& e = r.event;
  json out = {{"f", r.frame}};
  if (e.kind == eng::InputEvent::Kind::Key) {
    out["key"] = kKeyNames[static_cast<size_t>(e.key)];
    out["down"] = e.keyDown;
    return out;
  }
  out["pointer"] = kPointerNames[static_cast<size_t>(e.pointer)];
  out["at"] = {e.position.x, e.position.y};
  // Written only when true; EventFromJson takes a missing "touch" as false.
  if (e.isTouch) out["touch"] = true;
  return out;
}

// Returns -1 for an unknown name and also for a value that is not text, so callers need just one
// check before casting the index to an enum.
template <size_t N>
int IndexOf(const std::array<const char*, N>& names, const json& v) {
  if (!v.is_string()) return -1;
  for (size_t i = 0; i < N; ++i)
    if (v.get<std::string>() == names[i]) return static_cast<int>(i);
  return -1;
}

RecordedEvent EventFromJson(const json& j, const std::string& where) {
  if (!j.is_object()) throw BadRecording{where + " must be an object"};
  RecordedEvent r;
  r.frame = NeedNumber<int64_t>(j, "f", where);
  // The presence of "key" decides the kind of event; without it the event must be a pointer event
  // with both "pointer" and "at".
  if (j.contains("key")) {
    int k = IndexOf(kKeyNames, j["key"]);
    if (k < 0) throw BadRecording{where + ": unknown key " + j["key"].dump()};
    r.event.kind = eng::InputEvent::Kind::Key;
    r.event.key = static_cast<eng::KeyCode>(k);
    r.event.keyDown = j.value("down", false);
    return r;
  }
  int p = IndexOf(kPointerNames, Need(j, "pointer", where));
  const json& at = Need(j, "at", where);
  if (p < 0) throw BadRecording{where + ": 'pointer' must be down, move or up"};
  if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number())
    throw BadRecording{where + ": 'at' must be [x, y]"};
  r.event.kind = eng::InputEvent::Kind::Pointer;
  r.event.pointer = static_cast<eng::PointerEventType>(p);
  r.event.position = {at[0].get<float>(), at[1].get<float>()};
  r.event.isTouch = j.value("touch", false);
  return r;
}

// Checks the format mark before anything else, so an unrelated JSON file gets a plain message and
// not a complaint about some missing field.
InputRecording FromJson(const json& j) {
  if (!j.is_object() || j.value("format", "") != kFormat) throw BadRecording{"not a stretchy recording"};
  InputRecording r;
  const json& version = Need(j, "version", "the recording");
  if (!version.is_string()) throw BadRecording{"the recording: 'version' must be text"};
  r.version = version.get<std::string>();
  r.seed = NeedNumber<uint32_t>(j, "seed", "the recording");
  // A missing level and a null one both leave the optional empty; ToJson writes null for that
  // case.
  if (auto it = j.find("level"); it != j.end() && !it->is_null()) r.level = NeedNumber<int>(j, "level", "the recording");
  r.levelFile = j.value("levelFile", "");
  r.frameSeconds = NeedNumber<double>(j, "frameSeconds", "the recording");
  if (!(r.frameSeconds > 0.0 && r.frameSeconds <= 1.0)) throw BadRecording{"the recording: 'frameSeconds' out of range"};
  const json& screen = Need(j, "screen", "the recording");
  if (!screen.is_array() || screen.size() != 2 || !screen[0].is_number_integer() || !screen[1].is_number_integer())
    throw BadRecording{"the recording: 'screen' must be [width, height]"};
  r.screenWidth = screen[0].get<int>();
  r.screenHeight = screen[1].get<int>();
  r.startPrefs = PrefsFromJson(Need(j, "prefs", "the recording"), "prefs");
  const json& events = Need(j, "events", "the recording");
  if (!events.is_array()) throw BadRecording{"the recording: 'events' must be a list"};
  for (size_t i = 0; i < events.size(); ++i) {
    r.events.push_back(EventFromJson(events[i], "event " + std::to_string(i)));
    // Equal frames are fine, as several events can apply in one frame. A step back is refused
    // because InputReplayer::Feed stops at the first event that lies ahead of the current frame,
    // so an earlier one behind it would be held up.
    if (i > 0 && r.events[i].frame < r.events[i - 1].frame) throw BadRecording{"event " + std::to_string(i) + " is out of frame order"};
  }
  const json& end = Need(j, "end", "the recording");
  r.endFrame = NeedNumber<int64_t>(end, "frame", "end");
  if (r.endFrame < 1) throw BadRecording{"end: 'frame' must be 1 or more"};
  for (const json& line : Need(end, "results", "end"))
    if (line.is_string()) r.endResults.push_back(line.get<std::string>());
  r.endPrefs = PrefsFromJson(Need(end, "prefs", "end"), "end prefs");
  return r;
}

// Dumping as JSON puts quotes around text, so the string "1" and the int 1 look different in a
// report.
std::string Describe(const eng::PrefsValue& v) {
  return std::visit([](const auto& x) { return json(x).dump(); }, v);
}

}  // namespace

std::optional<InputRecording> InputRecording::Parse(const std::string& text, std::string& error) {
  // The false turns exceptions off, so malformed text comes back as a discarded value, tested
  // below.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = "is not JSON";
    return std::nullopt;
  }
  try {
    return FromJson(j);
  } catch (const BadRecording& e) {
    error = e.what;
  } catch (const json::exception& e) {
    error = std::string("holds a value of the wrong kind (") + e.what() + ")";
  }
  return std::nullopt;
}

std::optional<InputRecording> InputRecording::Load(const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str(), error);
}

std::string InputRecording::ToJson() const {
  // One event per line: a long recording stays readable and diffs well.
  std::string list = "[";
  for (size_t i = 0; i < events.size(); ++i) list += (i ? ",\n  " : "\n  ") + EventToJson(events[i]).dump();
  list += events.empty() ? "]" : "\n ]";
  // The events go in as a marker string first, because dump(1) would spread every event over many
  // lines.
  json j = {{"format", kFormat},
            {"version", version},
            {"seed", seed},
            {"level", level ? json(*level) : json(nullptr)},
            {"levelFile", levelFile},
            {"frameSeconds", frameSeconds},
            {"screen", {screenWidth, screenHeight}},
            {"prefs", PrefsToJson(startPrefs)},
            {"events", "@events@"},
            {"end", {{"frame", endFrame}, {"results", endResults}, {"prefs", PrefsToJson(endPrefs)}}}};
  std::string text = j.dump(1);
  // The 10 is the marker's length with its two quotes: eight characters plus two. The quotes must
  // go too, or the list would end up inside a JSON string.
  text.replace(text.find("\"@events@\""), 10, list);
  return text;
}

bool InputRecording::Save(const std::string& file, std::string& error) const {
  const std::string temp = file + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << ToJson() << "\n";
    // Flushing here brings out late write errors, and it also fails if the file could not be
    // opened, so a bad write returns before the rename touches the existing recording.
    if (!out.flush()) {
      error = "cannot be written";
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) error = "cannot be written (" + ec.message() + ")";
  return !ec;
}

// The first pass finds changed and missing values, the second those found only in the replay.
// Values of different types count as different even when the numbers agree, since the variants are
// compared whole. Lines past the limit are dropped without a note.
std::vector<std::string> PrefsDifferences(const eng::PrefsTable& recorded, const eng::PrefsTable& replayed,
                                          size_t limit) {
  std::vector<std::string> out;
  auto add = [&](const std::string& line) {
    if (out.size() < limit) out.push_back(line);
  };
  for (const auto& [key, value] : recorded) {
    auto it = replayed.find(key);
    if (it == replayed.end()) add(key + ": " + Describe(value) + " recorded, missing in the replay");
    else if (it->second != value) add(key + ": " + Describe(value) + " recorded, " + Describe(it->second) + " replayed");
  }
  for (const auto& [key, value] : replayed)
    if (!recorded.count(key)) add(key + ": missing in the recording, " + Describe(value) + " replayed");
  return out;
}

}  // namespace app
