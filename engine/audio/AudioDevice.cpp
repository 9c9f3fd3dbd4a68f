/*
 * Opens the platform's default sound output through SDL and lets its callback pull mixed frames,
 * or, while no device is open, lets the game push time through Advance. Both paths end in the
 * engine's MixInto, which must not run on two threads at once. Close undoes however much Open got
 * done, so it serves a failed open, a shutdown and a repeated call alike.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixerEngine.h"
#include "engine/runtime/Debug.h"

namespace eng {
namespace {
constexpr double kMaxAdvanceSeconds = 10.0;  // a stall, not a reason to mix for minutes
}  // namespace

AudioDevice::AudioDevice(AudioMixerEngine& engine)
    : engine_(engine),
      scratch_(static_cast<size_t>(kBufferFrames) * AudioFormat::kChannels, 0.0f) {}

AudioDevice::AudioDevice() : AudioDevice(AudioMixerEngine::Instance()) {}

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open() {
  if (isOpen()) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("AUDIO: no audio subsystem (") + SDL_GetError() +
                      "); running without sound");
    return false;
  }
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = AudioFormat::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = AudioFormat::kChannels;
  want.samples = kBufferFrames;
  want.callback = &AudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware wants, the callback sees ours.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    Debug::LogWarning(std::string("AUDIO: cannot open the audio device (") + SDL_GetError() +
                      "); running without sound");
    // subsystem_ is already set here, so Close also hands the audio subsystem back.
    Close();
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  driver_ = driver ? driver : "";
  Debug::Log("AUDIO: playing on the '" + driver_ + "' driver, " +
             std::to_string(AudioFormat::kSampleRate) + " Hz stereo");
  // Comes before the device is unpaused: from here on Play fetches a clip's samples even if they
  // are not converted yet.
  engine_.SetHeard(true);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioDevice::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a running callback
  device_ = 0;
  engine_.SetHeard(false);
  driver_.clear();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

void AudioDevice::Advance(double seconds) {
  if (isOpen() || !std::isfinite(seconds) || seconds <= 0.0) return;
  // Fractions of a frame carry over. A step of 0.01666 s is 799.68 frames: 799 are mixed now and
  // 0.68 waits for the next call.
  pendingFrames_ += std::min(seconds, kMaxAdvanceSeconds) * AudioFormat::kSampleRate;
  auto frames = static_cast<int64_t>(pendingFrames_);
  pendingFrames_ -= static_cast<double>(frames);
  while (frames > 0) {
    // scratch_ holds kBufferFrames frames, so 799 are mixed as 512 and then 287.
    int n = static_cast<int>(std::min<int64_t>(frames, kBufferFrames));
    engine_.MixInto(scratch_.data(), n);
    frames -= n;
  }
}

void AudioDevice::Callback(void* user, uint8_t* stream, int bytes) {
  auto* self = static_cast<AudioDevice*>(user);
  int frames = bytes / static_cast<int>(sizeof(float) * AudioFormat::kChannels);
  self->engine_.MixInto(reinterpret_cast<float*>(stream), frames);
}

}  // namespace eng
