#pragma once
// A mixer asset: groups (name, volume in decibels, parent) under a root "Master", and exposed
// float parameters, each bound to one group's volume. Loaded from a small JSON data asset or
// built in code; main thread only. The gain a group applies is 10^(dB/20) times its parent's;
// -80 dB and below is silence.
//
//   { "name": "GameMixer",
//     "groups": [ { "name": "Music", "volume": 0 },
//                 { "name": "FX", "parent": "Master", "volume": -3 } ],
//     "exposedParameters": [ { "name": "BGMVol", "group": "Music" } ] }
//
// "parent" defaults to "Master" and "volume" to 0; a "Master" entry sets the root's volume.
// A malformed asset logs an "AUDIO: " error naming the file and the entry, and loads as an
// empty mixer (just the root), so the game carries on with its sound at full volume.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace eng {

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  static constexpr float kSilenceDb = -80.0f;
  static constexpr const char* kMasterName = "Master";

  static float DecibelToLinear(float dB);

  static std::shared_ptr<AudioMixer> Create(std::string name);
  static std::shared_ptr<AudioMixer> Load(const std::string& path);
  // `origin` names the text in messages and, when the asset has no "name", names the mixer.
  static std::shared_ptr<AudioMixer> FromJson(std::string_view text, const std::string& origin);

  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string& name() const { return name_; }

  // Building in code: a duplicate name, an unknown parent or group is a programmer's mistake.
  std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name,
                                            const std::string& parent = kMasterName,
                                            float volumeDb = 0.0f);
  void ExposeParameter(const std::string& parameter, const std::string& group);

  // Null when the mixer has no such group. The handle keeps the mixer alive.
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
  std::shared_ptr<AudioMixerGroup> masterGroup() const;
  int groupCount() const { return static_cast<int>(groups_.size()); }

  // Exposed parameters, in decibels. False for an unknown name (and for a non-finite value).
  bool SetFloat(std::string_view parameter, float dB);
  bool GetFloat(std::string_view parameter, float& out) const;
  // Back to the value the asset or code gave the group.
  bool ClearFloat(std::string_view parameter);

  struct Token {};  // keeps construction inside the factories
  AudioMixer(Token, std::string name);

 private:
  struct Exposed {
    std::string name;
    AudioMixerGroup* group;
    float initialDb;
  };

  AudioMixerGroup* Group(std::string_view name) const;
  const Exposed* Parameter(std::string_view name) const;
  AudioMixerGroup* NewGroup(const std::string& name, float volumeDb);
  bool ParseAsset(std::string_view text, std::string& error);
  bool ParseGroups(const nlohmann::json& groups, std::string& error);
  bool ParseParameters(const nlohmann::json& parameters, std::string& error);
  void UpdateGains();

  std::string name_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // [0] is the root
  std::vector<Exposed> exposed_;
};

}  // namespace eng
