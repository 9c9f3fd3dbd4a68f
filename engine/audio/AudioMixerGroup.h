#pragma once
// One group of an AudioMixer: a name, a volume in decibels and a parent group. Sources that
// output to it are scaled by the product of its gain and its ancestors'. Owned by its mixer;
// hand it around as the shared_ptr the mixer gives out, which keeps the mixer alive.
#include <string>

namespace eng {

class AudioMixer;

class AudioMixerGroup {
 public:
  const std::string& name() const { return name_; }
  AudioMixer* audioMixer() const { return mixer_; }
  AudioMixerGroup* parent() const { return parent_; }
  float volume() const { return volumeDb_; }  // decibels
  // The linear gain of the whole chain up to the root, as the mixer applies it.
  float effectiveGain() const { return effectiveGain_; }
  int bus() const { return bus_; }

  AudioMixerGroup(AudioMixer* mixer, std::string name, float volumeDb, int bus)
      : mixer_(mixer), name_(std::move(name)), volumeDb_(volumeDb), bus_(bus) {}

 private:
  friend class AudioMixer;
  AudioMixer* mixer_;
  std::string name_;
  AudioMixerGroup* parent_ = nullptr;
  float volumeDb_;
  float effectiveGain_ = 1.0f;
  int bus_;
};

}  // namespace eng
