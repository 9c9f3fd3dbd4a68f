#pragma once
// The one way outside JSON text is read: never throws, and every failure names the place.
#include <string>
#include <string_view>

#include "engine/serialize/Json.h"

namespace eng {

// Parses `text` (comments allowed when `comments`). On failure returns false, leaves `out`
// unchanged and sets `error` to "<display>: line L, column C: <what is wrong>" (no file part
// when `display` is empty). Numbers too
// large for a double and nesting deeper than kMaxJsonDepth are failures like syntax errors.
bool ParseJson(std::string_view text, const std::string& display, Json& out, std::string& error,
               bool comments = false);

inline constexpr int kMaxJsonDepth = 256;

}  // namespace eng
