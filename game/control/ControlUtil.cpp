/*
 * Formats numbers for the log and reports scene references that were left unset.
 */
#include "game/control/ControlUtil.h"

#include <cstdio>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace control_util {

std::string Fixed(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

bool Wired(const eng::Component* self, const char* typeName, bool& warned,
           std::initializer_list<std::pair<const char*, bool>> refs) {
  std::string missing;
  // With rigA and hint unset, missing becomes "rigA, hint".
  for (const auto& [name, set] : refs)
    if (!set) missing += (missing.empty() ? "" : ", ") + std::string(name);
  if (missing.empty()) return true;
  // The caller owns warned and nothing here resets it, so a component checking every frame logs
  // once yet still gets false each time.
  if (!warned) {
    warned = true;
    eng::Debug::LogError(std::string("CONTROL: ") + typeName + " on '" + self->gameObject()->name() +
                         "' has no " + missing + " set in the scene; it does nothing");
  }
  return false;
}

}  // namespace control_util
