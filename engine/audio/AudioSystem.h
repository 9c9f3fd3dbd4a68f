#pragma once
// The audio part of the frame. It owns the output device; while no device plays (headless
// runs, tests, no sound card) it advances the mixer by each frame's unscaled time at the end of
// the frame, so voices end in step with the game clock and every run is the same. Created by
// the first audio source; a windowed run calls OpenDevice() to be heard.
#include "engine/audio/AudioDevice.h"
#include "engine/runtime/EngineSystem.h"

namespace eng {

class AudioSystem final : public EngineSystem {
 public:
  AudioSystem() = default;

  // False (with a warning) when no device opens; the game then goes on silently.
  bool OpenDevice() { return device_.Open(); }
  AudioDevice& device() { return device_; }

  void OnFrameEnd() override;

 private:
  AudioDevice device_;
};

}  // namespace eng
