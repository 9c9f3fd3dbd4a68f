/*
 * Converts sets of ad-format flags between their bit form and the names used in text and scene
 * files. One table of names and bits serves both directions, so what Write() lists, Read()
 * accepts.
 */
#include "game/services/TypeAdsMax.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// Table order is output order. A flag missing here could neither be read by name nor written.
// Inter_Reward is a bit of its own (8), not Inter and Reward together (5).
constexpr std::pair<const char*, TypeAdsMax> kFlags[] = {{"Inter", TypeAdsMax::Inter},
                                                         {"Banner", TypeAdsMax::Banner},
                                                         {"Reward", TypeAdsMax::Reward},
                                                         {"Inter_Reward", TypeAdsMax::Inter_Reward},
                                                         {"MRec", TypeAdsMax::MRec}};

// Blanks around the name are dropped, but case must match. The bit is OR-ed in, so a repeated name
// changes nothing.
bool FlagNamed(std::string name, int& bits) {
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  for (const auto& [n, f] : kFlags)
    if (name == n) {
      bits |= static_cast<int>(f);
      return true;
    }
  return false;
}

}  // namespace

std::string TypeAdsMaxText(TypeAdsMax set) {
  std::string out;
  for (const auto& [n, f] : kFlags)
    if (HasFlag(set, f)) out += (out.empty() ? "" : ", ") + std::string(n);
  return out;
}

namespace eng {

bool Codec<TypeAdsMax>::Read(const Json& j, TypeAdsMax& out, ReadContext& ctx) {
  int bits = 0;
  if (j.is_number_integer()) {
    long long v = j.get<long long>();
    // 31 is all five bits together: 1 + 2 + 4 + 8 + 16. The check precedes the narrowing to int.
    if (v < 0 || v > 31) return ctx.Fail(std::to_string(v) + " is not a set of TypeAdsMax flags (0 to 31)");
    bits = static_cast<int>(v);
  } else if (j.is_string() || j.is_array()) {
    std::vector<std::string> names;
    if (j.is_string()) {
      std::stringstream in(j.get<std::string>());
      // Empty text yields no parts and so an empty set, while "Inter,,Banner" yields an empty
      // middle name, which is refused.
      for (std::string part; std::getline(in, part, ',');) names.push_back(part);
    } else {
      for (const Json& e : j) {
        if (!e.is_string()) return ctx.Fail("TypeAdsMax flags are names (Inter, Banner, Reward, Inter_Reward, MRec)");
        names.push_back(e.get<std::string>());
      }
    }
    for (const std::string& n : names)
      if (!FlagNamed(n, bits))
        return ctx.Fail("unknown TypeAdsMax flag '" + n + "' (one of Inter, Banner, Reward, Inter_Reward, MRec)");
  } else {
    return ctx.Fail("TypeAdsMax is a list of flag names");
  }
  // Reached only when everything was accepted; on failure the caller's value is unchanged.
  out = static_cast<TypeAdsMax>(bits);
  return true;
}

void Codec<TypeAdsMax>::Write(Json& out, TypeAdsMax v, WriteContext&) {
  out = Json::array();
  for (const auto& [n, f] : kFlags)
    if (HasFlag(v, f)) out.push_back(n);
}

}  // namespace eng
