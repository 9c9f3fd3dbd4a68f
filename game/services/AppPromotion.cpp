/*
 * Turns the server's JSON text into an AppPromotion. FromJson parses the text, fills the top-level
 * listing and then each element of App, with small typed readers that return false on a wrong
 * type. A bad top level rejects the whole answer, while a bad element costs only itself.
 */
#include "game/services/AppPromotion.h"
#include "engine/serialize/JsonParse.h"

#include <climits>

#include <limits>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A missing or null key counts as success and leaves out untouched, so the default of the struct
// stands; only a value of another type fails.
bool Text(const json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

template <typename Int>
bool Number(const json& j, const char* key, Int& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  // A fractional number such as 3.0 is refused too, as the JSON library stores it as a float.
  if (!it->is_number_integer()) return false;
  if (it->is_number_unsigned() && it->get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX))
    return false;  // would wrap to a negative number
  long long v = it->get<long long>();
  // Checked before the narrowing cast: with a 32-bit Int, 2147483648 is rejected instead of
  // wrapping.
  if (v < static_cast<long long>(std::numeric_limits<Int>::min()) || v > static_cast<long long>(std::numeric_limits<Int>::max()))
    return false;
  out = static_cast<Int>(v);
  return true;
}

bool Listing(const json& j, PromotionListing& l) {
  return Text(j, "PackageName", l.PackageName) && Text(j, "Name", l.Name) && Text(j, "Description", l.Description) &&
         Text(j, "Icon", l.Icon) && Text(j, "Bonus", l.Bonus) && Number(j, "Platform", l.Platform) &&
         Text(j, "Url", l.Url);
}

bool Entry(const json& j, PromotionConfig& c) {
  if (!j.is_object()) return false;
  int type = 0;
  bool ok = Number(j, "Version", c.Version) && Number(j, "Id", c.Id) && Listing(j, c) &&
            Text(j, "Creative", c.Creative) && Number(j, "Type", type);
  // The range check comes before the enum cast. An absent Type stays 0 and gives Image; 3 or -1
  // rejects the entry.
  if (!ok || type < 0 || type > 2) return false;
  c.Type = static_cast<CreativeType>(type);
  return true;
}

}  // namespace

std::shared_ptr<AppPromotion> AppPromotion::FromJson(const std::string& text, std::string& error, int* skipped) {
  json j;
  if (!eng::ParseJson(text, "", j, error)) {
    error = "not valid JSON (malformed or truncated): " + error;
    return nullptr;
  }
  if (!j.is_object()) {
    error = "not a JSON object";
    return nullptr;
  }
  auto out = std::make_shared<AppPromotion>();
  if (!Listing(j, *out)) {
    error = "a top-level field has the wrong type";
    return nullptr;
  }
  int bad = 0;
  if (auto it = j.find("App"); it != j.end() && !it->is_null()) {
    if (!it->is_array()) {
      error = "App is not a list";
      return nullptr;
    }
    for (const json& e : *it) {
      PromotionConfig c;
      if (Entry(e, c))
        out->App.push_back(std::move(c));
      else
        ++bad;
    }
  }
  // Reached only on success, so after a null result the caller's count is unchanged.
  if (skipped) *skipped = bad;
  return out;
}
