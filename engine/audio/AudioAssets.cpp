/*
 * Teaches the asset loaders to turn content-relative names into clips, mixers and mixer groups.
 */
#include "engine/audio/AudioAssets.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/runtime/Application.h"
#include "engine/serialize/AssetLoaders.h"

namespace eng {
namespace {

std::string ContentFile(const std::string& name) {
  return (Application::contentPath() / name).string();
}

// Splits at the last '#': "data/GameMixer.json#FX" asks for group "FX" of mixer
// "data/GameMixer.json". A name without '#', or with nothing on one side of it, fails with an
// error.
std::shared_ptr<AudioMixerGroup> LoadGroup(const std::string& name, std::string& error) {
  size_t hash = name.rfind('#');
  if (hash == std::string::npos || hash == 0 || hash + 1 == name.size()) {
    error = "name a mixer group as \"<mixer file>#<group>\"";
    return nullptr;
  }
  std::string mixerName = name.substr(0, hash), groupName = name.substr(hash + 1);
  auto mixer = AssetLoaders::Load<AudioMixer>(mixerName, error);
  if (!mixer) return nullptr;
  auto group = mixer->FindGroup(groupName);
  if (!group) error = "mixer '" + mixerName + "' has no group '" + groupName + "'";
  return group;
}

}  // namespace

void AudioAssets::Register() {
  // The error text stays unused: AudioClip::Load logs its own failures and returns a placeholder
  // rather than null.
  AssetLoaders::Register<AudioClip>("audio clip", [](const std::string& name, std::string&) {
    return AudioClip::Load(ContentFile(name));
  });
  AssetLoaders::Register<AudioMixer>("audio mixer", [](const std::string& name, std::string&) {
    return AudioMixer::Load(ContentFile(name));
  });
  AssetLoaders::Register<AudioMixerGroup>("audio mixer group", &LoadGroup);
}

}  // namespace eng
