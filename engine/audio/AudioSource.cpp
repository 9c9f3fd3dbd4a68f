/*
 * Turns a component's settings and playback calls into requests to the shared mixer. Every voice a
 * source starts carries that source's owner number, so volume, pitch, mute, pause and bus changes
 * reach the main voice and the one-shots together, while looping, clip changes and playback time
 * go through the separate handle of the main voice. Settings are kept here as well as sent on,
 * since a voice started later copies them. Disabling, destroying or destructing the source stops
 * all its voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace eng {
namespace {

AudioMixerEngine& Mixer() { return AudioMixerEngine::Instance(); }

// Here rather than beside the loaders: whatever links audio sources can read their assets.
const bool kAssetsRegistered = (AudioAssets::Register(), true);

// The finite test comes first because std::clamp lets NaN through. NaN and both infinities give
// the fallback: a volume of 5 becomes 1, but an infinite one leaves the old volume in place.
float Clamp(float v, float lo, float hi, float fallback) {
  return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}

}  // namespace

AudioSource::AudioSource() : owner_(Mixer().NewOwner()) {}

AudioSource::~AudioSource() { Mixer().StopOwner(owner_); }

// ===========================================================================================
// Settings: each reaches the voices already playing
// ===========================================================================================

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again must not interrupt it. A different clip is only stored; it sounds
  // at the next Play.
  if (clip == clip_) return;
  Mixer().Stop(main_);
  main_ = {};
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  Mixer().SetLoop(main_, loop);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp(volume, 0.0f, 1.0f, volume_);
  Mixer().SetOwnerVolume(owner_, volume_);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = Clamp(pitch, AudioMixerEngine::kMinPitch, AudioMixerEngine::kMaxPitch, pitch_);
  Mixer().SetOwnerPitch(owner_, pitch_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  Mixer().SetOwnerMute(owner_, mute);
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
  outputAudioMixerGroup_ = std::move(group);
  Mixer().SetOwnerBus(owner_, bus());
}

// A source without a group goes to the master bus, which has unity gain.
int AudioSource::bus() const {
  return outputAudioMixerGroup_ ? outputAudioMixerGroup_->bus() : AudioMixerEngine::kMasterBus;
}

// Loop is left at its default of false, so a one-shot can't repeat; Play sets it for the main
// voice alone.
AudioMixerEngine::VoiceSettings AudioSource::Settings(float volumeScale) const {
  AudioMixerEngine::VoiceSettings s;
  s.volume = volume_;
  s.volumeScale = volumeScale;
  s.pitch = pitch_;
  s.mute = mute_;
  s.bus = bus();
  s.owner = owner_;
  return s;
}

// ===========================================================================================
// Playback
// ===========================================================================================

bool AudioSource::CanPlay(const char* operation) const {
  if (isActiveAndEnabled()) return true;
  std::string who = gameObject() ? gameObject()->name() : std::string("?");
  Debug::LogWarning(std::string("AUDIO: ") + operation + " on '" + who +
                    "' ignored: its audio source is disabled or inactive");
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  // Resuming needs a main voice that still exists. If the source was paused with nothing in it, or
  // its voice has ended, control falls through and the clip starts from the beginning.
  if (paused_ && Mixer().IsAlive(main_)) return UnPause();
  // Clears the pause for surviving one-shots too, and keeps paused_ in step with the new voice,
  // which starts unpaused.
  UnPause();
  Mixer().Stop(main_);
  main_ = {};
  if (!clip_) return;
  World::Get().GetSystem<AudioSystem>();
  AudioMixerEngine::VoiceSettings s = Settings(1.0f);
  s.loop = loop_;
  main_ = Mixer().Play(*clip_, s);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!clip) {
    Debug::LogWarning("AUDIO: PlayOneShot was given no clip");
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  World::Get().GetSystem<AudioSystem>();
  // The scale multiplies the source's volume, so volume 0.5 with scale 2 plays at 1.0. The
  // returned id is dropped: one-shots are reached only through the owner.
  Mixer().Play(*clip, Settings(Clamp(volumeScale, 0.0f, 16.0f, 1.0f)));
}

void AudioSource::Stop() {
  Mixer().StopOwner(owner_);
  main_ = {};
  // Without this a later Play could still treat the source as paused.
  paused_ = false;
}

void AudioSource::Pause() {
  paused_ = true;
  Mixer().SetOwnerPaused(owner_, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  Mixer().SetOwnerPaused(owner_, false);
}

bool AudioSource::isPlaying() const { return Mixer().IsOwnerPlaying(owner_); }

float AudioSource::time() const { return static_cast<float>(Mixer().PlaybackTime(main_)); }

// ===========================================================================================
// Lifecycle
// ===========================================================================================

void AudioSource::Awake() { World::Get().GetSystem<AudioSystem>(); }

// Runs on each enable, not just the first; as disabling stopped the voices, the clip begins again
// from its start.
void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng

ENG_REGISTER(eng::AudioSource);
