#include "engine/serialize/JsonParse.h"

#include <nlohmann/json.hpp>

namespace eng {
namespace {

std::string Place(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// "[json.exception.parse_error.101] parse error at line 3, column 7: syntax error ..." reduced
// to "syntax error ..." (the place is written by us, for every kind of failure).
std::string Why(const std::string& what) {
  size_t start = what.find("] ");
  start = start == std::string::npos ? 0 : start + 2;
  size_t column = what.find("column ", start);
  size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
  if (what.compare(start, 11, "parse error") == 0 && colon != std::string::npos) start = colon + 2;
  return what.substr(start);
}

// Nesting is checked before parsing: deep input would overflow the stack of recursive readers.
bool DepthWithinLimit(std::string_view text, size_t& at) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return at = i, false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

// The standard DOM builder, keeping where and why parsing failed instead of throwing.
class PlacedDomParser : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit PlacedDomParser(Json& into) : json_sax_dom_parser(into, false) {}
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& ex) {
    failedAt = position;
    lastToken = token;
    why = Why(ex.what());
    return false;
  }
  // The lexer stops after the offending token: point at its first character.
  size_t Start(std::string_view text) const {
    size_t n = lastToken.size();
    if (n > 0 && failedAt >= n && text.substr(failedAt - n, n) == lastToken) return failedAt - n;
    return failedAt > 0 ? failedAt - 1 : 0;
  }
  size_t failedAt = 0;
  std::string lastToken;
  std::string why;
};

}  // namespace

bool ParseJson(std::string_view text, const std::string& display, Json& out, std::string& error, bool comments) {
  const std::string prefix = display.empty() ? "" : display + ": ";
  size_t at = 0;
  if (!DepthWithinLimit(text, at)) {
    error = prefix + Place(text, at) + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  Json result;
  PlacedDomParser sax(result);
  bool ok = Json::sax_parse(text.begin(), text.end(), &sax, nlohmann::json::input_format_t::json, true, comments);
  if (!ok || result.is_discarded()) {
    error = prefix + Place(text, sax.Start(text)) + ": " +
            (sax.why.empty() ? "not valid JSON" : sax.why);
    return false;
  }
  out = std::move(result);
  return true;
}

}  // namespace eng
