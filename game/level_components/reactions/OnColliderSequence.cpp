/*
 * Maps kind names to factories and lets the asset loader resolve a sequence by name. Static
 * initialisation registers the variant and installs the loader; a load then looks the name up and
 * calls its factory.
 */
#include "game/level_components/reactions/OnColliderSequence.h"

#include <map>

#include "engine/serialize/AssetLoaders.h"
#include "game/level_components/reactions/OnColliderSequenceVariant.h"

namespace {

// Built on first call, so a kind can be registered during static initialisation whatever order the
// files initialise in.
std::map<std::string, OnColliderSequence::Factory>& Kinds() {
  static std::map<std::string, OnColliderSequence::Factory> kinds;
  return kinds;
}

// Each name stands for one shared asset, as a data asset file would.
std::shared_ptr<OnColliderSequence> LoadNamed(const std::string& name, std::string& error) {
  auto it = Kinds().find(name);
  // An unknown name is reported through error with a null result, and adds no entry to the map.
  if (it == Kinds().end()) {
    error = "no sequence named '" + name + "'";
    return nullptr;
  }
  return it->second();
}

// The constant exists for its initialiser, which does the registration as a side effect.
const bool kInstalled = [] {
  OnColliderSequence::RegisterKind("OnColliderSequenceVariant",
                                   [] { return std::make_shared<OnColliderSequenceVariant>(); });
  eng::AssetLoaders::Register<OnColliderSequence>("sequence", &LoadNamed);
  return true;
}();

}  // namespace

// Registering a name again replaces its earlier factory.
void OnColliderSequence::RegisterKind(const std::string& name, Factory make) { Kinds()[name] = std::move(make); }

// Ends after one frame and leaves the component it runs on untouched.
eng::Routine OnColliderSequenceVariant::SequenceCoroutine(eng::MonoBehaviour&) { co_await eng::NextFrame{}; }
