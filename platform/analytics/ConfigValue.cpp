/*
 * Turns a configuration text into a boolean, integer or double on request. Each reading trims
 * surrounding white space, then requires the whole remaining text to fit, and otherwise returns
 * nullopt.
 */
#include "platform/analytics/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace plat {
namespace {
std::string Trimmed(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}
}  // namespace

std::optional<bool> ConfigValue::BooleanValue() const {
  std::string t = Trimmed(text_);
  // Lower-cased after trimming, so " TRUE " reads as true; an empty or blank text reads as false,
  // while "maybe" has no reading.
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* yes : {"true", "1", "yes", "y", "on"})
    if (t == yes) return true;
  for (const char* no : {"false", "0", "no", "n", "off", ""})
    if (t == no) return false;
  return std::nullopt;
}

std::optional<int64_t> ConfigValue::LongValue() const {
  std::string t = Trimmed(text_);
  int64_t v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The end check refuses leftovers: "12abc" parses 12 but stops early. Overflow is reported
  // through ec.
  if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return std::nullopt;
  return v;
}

std::optional<double> ConfigValue::DoubleValue() const {
  std::string t = Trimmed(text_);
  double v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // from_chars accepts "inf" and "nan", so finiteness is checked separately.
  if (ec != std::errc() || end != t.data() + t.size() || t.empty() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace plat
