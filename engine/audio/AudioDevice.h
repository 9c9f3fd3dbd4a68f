#pragma once
// The sound card end of the mixer: SDL's default output device, whose callback pulls from
// AudioMixerEngine::MixInto on SDL's audio thread. SDL_AUDIODRIVER picks the driver ("dummy"
// paces the callback in real time without a sound card). When no device can be opened the
// game runs offline: nothing is heard, and Advance() mixes the game clock's time into a
// scratch buffer so voices still end when they should and isPlaying stays exact.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class AudioMixerEngine;

class AudioDevice {
 public:
  static constexpr int kBufferFrames = 512;  // about 10.7 ms of latency at 48 kHz

  explicit AudioDevice(AudioMixerEngine& engine);
  AudioDevice();  // on AudioMixerEngine::Instance()
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // True when a device plays; false (with a warning) when the game goes on offline.
  bool Open();
  void Close();
  bool isOpen() const { return device_ != 0; }
  const std::string& driverName() const { return driver_; }

  // Offline only (a no-op while a device plays): mixes `seconds` of audio and throws it away.
  void Advance(double seconds);

 private:
  static void Callback(void* user, uint8_t* stream, int bytes);

  AudioMixerEngine& engine_;
  uint32_t device_ = 0;
  bool subsystem_ = false;
  std::string driver_;
  double pendingFrames_ = 0.0;
  std::vector<float> scratch_;
};

}  // namespace eng
