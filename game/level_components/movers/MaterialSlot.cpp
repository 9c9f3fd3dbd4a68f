/*
 * Fetches one renderer material for the components that animate it, or warns and returns null.
 */
#include "game/level_components/movers/MaterialSlot.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Debug.h"

std::shared_ptr<eng::Material> OwnMaterialSlot(eng::GameObject& go, int slot, const char* who) {
  auto* rend = go.GetComponent<eng::Renderer>();
  if (rend && slot >= 0 && slot < rend->materialCount()) {
    std::vector<std::shared_ptr<eng::Material>> own = rend->materials();
    // A slot within range can still be empty, and then falls through to the same warning.
    if (own[static_cast<size_t>(slot)]) return own[static_cast<size_t>(slot)];
  }
  eng::Debug::LogWarning(std::string("MOVERS: ") + who + " on '" + go.name() + "' has no material in slot " +
                         std::to_string(slot) + "; it does nothing");
  return nullptr;
}
