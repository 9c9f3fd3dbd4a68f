#pragma once
// The JSON value type used by every reader and writer. Headers only need the forward
// declaration; .cpp files that build or inspect values include <nlohmann/json.hpp>.
#include <nlohmann/json_fwd.hpp>

namespace eng {
using Json = nlohmann::json;
}  // namespace eng
