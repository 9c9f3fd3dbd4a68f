#pragma once
// Plays clips on an object: one main voice (clip, loop) and any number of overlapping
// one-shots, all sharing the source's volume, pitch, mute and output mixer group. Disabling or
// destroying the source stops its voices.
//
// isPlaying() and time() come from the samples the mixer has actually mixed: a voice plays
// until its last sample has been mixed. With a device that runs ahead of the game clock by at
// most one device buffer; offline the mixer follows the game clock exactly (AudioSystem). A
// paused source is not playing, as in common engines.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerEngine.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/runtime/Behaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {

class AudioSource : public Behaviour {
  ENG_REFLECT(AudioSource, Behaviour,
              FIELDS(clip_, loop_, volume_, pitch_, mute_, playOnAwake_, outputAudioMixerGroup_),
              METHODS(Play, Stop, Pause, UnPause));

 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A different clip stops the main voice (one-shots carry on).
  void SetClip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to [0, 1]
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);  // clamped to [0.01, 3]
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
  const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const {
    return outputAudioMixerGroup_;
  }
  void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

  // Restarts the clip from its start; on a paused source it resumes instead.
  void Play();
  // The clip once, over whatever else the source plays, at volume() * volumeScale.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
  // The main voice and every one-shot; silent from the next mixed sample.
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  float time() const;  // seconds into the main voice's clip

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioMixerEngine::VoiceSettings Settings(float volumeScale) const;
  bool CanPlay(const char* operation) const;
  int bus() const;

  std::shared_ptr<AudioClip> clip_;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool paused_ = false;
  uint32_t owner_;
  AudioMixerEngine::VoiceId main_;
};

}  // namespace eng
