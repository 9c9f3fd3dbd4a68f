#pragma once
// The software mixer, one per process. Voices (a clip, a position, loop, gain, pitch, mute,
// pause and an output bus) are summed into interleaved stereo float by MixInto, which the
// device callback calls, or anyone directly when there is no device (tests, headless runs).
//
// Threads: the main side and the mixer share no lock. Every voice slot carries atomics (the
// requested generation, the stop generation, gain, pitch, flags) that the main side writes and
// the mixer reads at the start of each MixInto, so a Stop is silent from the first sample of
// the next mix. The mixer answers with the position it has mixed and the generation it has
// finished. A slot is reused only after the mixer has finished its voice, so the clip buffer
// it reads is never swapped under it; the main side holds the buffer alive and frees it on its
// own thread. A main-side mutex guards slot bookkeeping, which makes the main-side calls safe
// from any thread; the mixer never takes it, never allocates and never logs.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioFormat.h"

namespace eng {

class AudioClip;

class AudioMixerEngine {
 public:
  static constexpr int kMaxVoices = 128;
  static constexpr int kMaxBuses = 128;
  static constexpr int kMasterBus = 0;  // unity gain; voices without a mixer group use it
  static constexpr float kMaxPitch = 3.0f;
  static constexpr float kMinPitch = 0.01f;

  struct VoiceId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 names no voice
    bool IsValid() const { return generation != 0; }
  };

  struct VoiceSettings {
    float volume = 1.0f;       // the owner's volume; the voice plays at volume * volumeScale
    float volumeScale = 1.0f;  // a one-shot's own scale
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool paused = false;
    int bus = kMasterBus;
    uint32_t owner = 0;  // groups voices (an audio source's) for the owner calls; 0 is none
  };

  // The process's mixer: sources, mixer groups and the device all use this one.
  static AudioMixerEngine& Instance();

  // A private mixer, for benchmarks; mixer groups' buses live on Instance() only.
  AudioMixerEngine();
  AudioMixerEngine(const AudioMixerEngine&) = delete;
  AudioMixerEngine& operator=(const AudioMixerEngine&) = delete;

  // ---- voices (main side) ----
  // An invalid id (and a warning) when every voice is busy.
  VoiceId Play(const AudioClip& clip, const VoiceSettings& settings);
  void Stop(VoiceId voice);
  // Started, neither stopped nor paused, and not yet mixed to its last sample.
  bool IsPlaying(VoiceId voice) const;
  // Playing or paused.
  bool IsAlive(VoiceId voice) const;
  // Seconds of the clip mixed so far (pitch included); 0 once the voice is gone.
  double PlaybackTime(VoiceId voice) const;
  void SetLoop(VoiceId voice, bool loop);
  void StopAll();
  int voicesInUse() const;

  // ---- an owner's voices (main side) ----
  uint32_t NewOwner();
  void StopOwner(uint32_t owner);
  bool IsOwnerPlaying(uint32_t owner) const;
  void SetOwnerVolume(uint32_t owner, float volume);
  void SetOwnerMute(uint32_t owner, bool mute);
  void SetOwnerPaused(uint32_t owner, bool paused);
  void SetOwnerPitch(uint32_t owner, float pitch);
  void SetOwnerBus(uint32_t owner, int bus);

  // ---- buses: one per mixer group, its gain the group chain's product ----
  // kMasterBus (and an error) when none is left.
  int AcquireBus();
  void ReleaseBus(int bus);
  void SetBusGain(int bus, float linear);
  float busGain(int bus) const;

  // ---- the mixer side ----
  // Writes `frames` interleaved stereo frames (overwriting `out`), clipped to [-1, 1].
  // MixInto(nullptr, 0) only applies pending requests. One mixing thread at a time.
  void MixInto(float* out, int frames);
  int64_t mixedFrames() const { return mixedFrames_.load(std::memory_order_relaxed); }
  // Whether an audio device hears this mixer. Without one, a clip not yet converted plays as
  // silence of its length: nothing is converted for nobody to hear.
  void SetHeard(bool heard) { heard_.store(heard, std::memory_order_relaxed); }
  bool heard() const { return heard_.load(std::memory_order_relaxed); }

 private:
  struct Slot {
    // Written by the main side before `requestGen` is published; read-only to the mixer.
    const float* data = nullptr;
    int64_t frames = 0;
    // Live controls, main side to mixer.
    std::atomic<uint32_t> requestGen{0};
    std::atomic<uint32_t> stopGen{0};
    std::atomic<float> gain{1.0f};
    std::atomic<float> pitch{1.0f};
    std::atomic<int> bus{kMasterBus};
    std::atomic<bool> loop{false};
    std::atomic<bool> mute{false};
    std::atomic<bool> paused{false};
    // Mixer to main side.
    std::atomic<uint32_t> doneGen{0};
    std::atomic<double> position{0.0};  // mixer frames
    // Mixer only.
    uint32_t mixGen = 0;
    bool active = false;
    double pos = 0.0;
    // Main side only, under mutex_.
    std::shared_ptr<const std::vector<float>> hold;
    uint32_t gen = 0;
    uint32_t owner = 0;
    float scale = 1.0f;
    bool inUse = false;
    bool stopRequested = false;
    bool isPaused = false;
  };

  Slot* Find(VoiceId voice);
  const Slot* Find(VoiceId voice) const;
  bool Alive(const Slot& s) const;
  void RequestStop(Slot& s);
  void Reclaim();
  int FreeSlot();
  template <typename Fn>
  void ForOwner(uint32_t owner, Fn&& fn);

  void Sync(Slot& s);
  void Finish(Slot& s);
  void MixVoice(Slot& s, float* out, int frames, float gain);
  void AdvanceSilent(Slot& s, int frames);
  std::atomic<bool> heard_{false};

  std::unique_ptr<Slot[]> slots_;
  std::array<std::atomic<float>, kMaxBuses> busGain_;
  std::array<bool, kMaxBuses> busUsed_{};
  mutable std::mutex mutex_;
  int cursor_ = 0;
  uint32_t nextOwner_ = 1;
  std::atomic<int64_t> mixedFrames_{0};
  std::atomic<bool> mixing_{false};
};

}  // namespace eng
