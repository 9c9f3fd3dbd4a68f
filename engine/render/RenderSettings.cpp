/*
 * Holds the one scene-wide look and fills it from the look file. EnsureLook finds the file of the
 * current content folder, and ApplyLookFile reads it into copies that replace the shared state and
 * palette together at the end. PaletteColor calls EnsureLook itself, while the inline getters
 * return whatever is in place, so the look must have been ensured before they are used.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace eng {

RenderSettings::State RenderSettings::s_{};

namespace {

struct LookState {
  std::map<std::string, Color, std::less<>> palette;
  // Compared with the current content folder, so moving to another folder loads that folder's
  // look.
  std::filesystem::path applied;  // the content folder whose look is in place
  bool pinned = false;            // Reset() chose the built-in look
};
LookState& Look() {
  static LookState l;
  return l;
}

using Json = nlohmann::json;

// "#RRGGBB[AA]" or a palette name after '@'.
std::optional<Color> ReadColor(const Json& j, const std::map<std::string, Color, std::less<>>& palette) {
  if (!j.is_string()) return std::nullopt;
  const std::string& s = j.get_ref<const std::string&>();
  if (s.starts_with("@")) {
    // The map's std::less<> allows a search by string_view without building a string.
    auto it = palette.find(std::string_view(s).substr(1));
    return it == palette.end() ? std::nullopt : std::optional<Color>(it->second);
  }
  return Color::FromHex(s);
}

bool ReadVector3(const Json& j, Vector3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (auto& v : j)
    if (!v.is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  // Refuses vectors no longer than 0.0001, which give no usable direction. By then out is already
  // written, so callers pass a copy they can discard.
  return out.sqrMagnitude() > 1e-8f;
}

}  // namespace

std::optional<Color> RenderSettings::PaletteColor(std::string_view name) {
  EnsureLook();
  auto& p = Look().palette;
  auto it = p.find(name);
  return it == p.end() ? std::nullopt : std::optional<Color>(it->second);
}

void RenderSettings::Reset() {
  s_ = State{};
  Look().palette.clear();
  // From here on EnsureLook does nothing, so the file cannot replace values set by hand; a direct
  // call of ApplyLookFile still works.
  Look().pinned = true;
}

void RenderSettings::EnsureLook() {
  LookState& l = Look();
  if (l.pinned) return;
  const std::filesystem::path& content = Application::contentPath();
  // An empty path is not recorded, so a later call tries again once the folder is known.
  if (content.empty() || l.applied == content) return;
  // Recorded before the file is read, so a broken one is reported once and not on every call.
  l.applied = content;
  const std::filesystem::path file = content / "data" / "look.json";
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) ApplyLookFile(file.string());
}

bool RenderSettings::ApplyLookFile(const std::string_view path) {
  auto fail = [&](const std::string& why) {
    Debug::LogError("RENDER: look file '" + std::string(path) + "': " + why + "; the built-in look stays");
    return false;
  };
  std::ifstream in{std::string(path)};
  if (!in) return fail("cannot be read");
  // With exceptions off, a syntax error comes back as a discarded value.
  Json j = Json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("is not a JSON object");
  // Everything is read into copies first: a bad value changes nothing.
  State s = s_;
  // Starts empty, so names of an earlier look disappear, whereas settings the file leaves out keep
  // their present values.
  std::map<std::string, Color, std::less<>> palette;
  if (j.contains("palette")) {
    if (!j["palette"].is_object()) return fail("'palette' must map names to \"#RRGGBB\" colours");
    for (auto& [name, value] : j["palette"].items()) {
      // The JSON object keeps its keys sorted, so an entry can refer only to a name that sorts
      // before it: "b": "@a" works, "a": "@b" is refused.
      auto c = ReadColor(value, palette);
      if (!c) return fail("palette colour '" + name + "' is not \"#RRGGBB\"");
      palette[name] = *c;
    }
  }
  auto colour = [&](const Json& parent, const char* key, Color& out) {
    // A missing key counts as success and leaves the value as it was.
    if (!parent.contains(key)) return true;
    auto c = ReadColor(parent[key], palette);
    if (c) out = *c;
    return c.has_value();
  };
  const Json none = Json::object();
  const Json& light = j.contains("light") ? j["light"] : none;
  const Json& sky = j.contains("sky") ? j["sky"] : none;
  const Json& shadow = j.contains("shadow") ? j["shadow"] : none;
  if (!light.is_object() || !sky.is_object() || !shadow.is_object())
    return fail("'light', 'sky' and 'shadow' must be objects");
  if (!colour(j, "ambient", s.ambient)) return fail("'ambient' is not a colour");
  if (!colour(light, "color", s.lightColor)) return fail("'light.color' is not a colour");
  if (light.contains("direction") && !ReadVector3(light["direction"], s.lightDir))
    return fail("'light.direction' must be [x, y, z], not zero");
  if (!colour(sky, "top", s.skyTop) || !colour(sky, "bottom", s.skyBottom)) return fail("a sky colour is not a colour");
  if (!colour(shadow, "color", s.shadow)) return fail("'shadow.color' is not a colour");
  if (shadow.contains("opacity")) {
    if (!shadow["opacity"].is_number()) return fail("'shadow.opacity' must be a number from 0 to 1");
    // Has to follow the colour, which sets alpha too: an opacity of 0.4 replaces the colour's own
    // alpha, and 1.5 becomes 1.
    s.shadow.a = std::clamp(shadow["opacity"].get<float>(), 0.0f, 1.0f);
  }
  if (shadow.contains("groundHeight")) {
    if (!shadow["groundHeight"].is_number()) return fail("'shadow.groundHeight' must be a number");
    s.shadowPlane = shadow["groundHeight"].get<float>();
  }
  if (j.contains("msaa")) {
    if (!j["msaa"].is_number_integer()) return fail("'msaa' must be 0, 2, 4 or 8");
    s.msaa = std::clamp(j["msaa"].get<int>(), 0, 8);
  }
  if (j.contains("edgeSmoothing")) {
    if (!j["edgeSmoothing"].is_boolean()) return fail("'edgeSmoothing' must be true or false");
    s.edgeSmoothing = j["edgeSmoothing"].get<bool>();
  }
  s_ = s;
  Look().palette = std::move(palette);
  return true;
}

}  // namespace eng
