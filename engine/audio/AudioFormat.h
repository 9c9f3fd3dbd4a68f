#pragma once
// The one sample format the mixer works in. Clips are converted to it once, at load, so the
// real-time path never resamples or converts.
namespace eng {

struct AudioFormat {
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;  // interleaved left, right; 32-bit float
};

}  // namespace eng
