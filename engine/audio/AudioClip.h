#pragma once
// A sound loaded from a WAV file (8/16/24/32-bit PCM or 32-bit float, any channel count and
// rate) or generated in code. The samples are converted once to the mixer's format (48000 Hz
// interleaved stereo float): a file's on its first play with a device open (until then the clip
// keeps its compact source samples, so a headless run converts nothing), a generated clip at
// once. The clip still reports its source's frames, channels and rate, and its length in the
// source's seconds. A missing or broken file logs an "AUDIO: " error and gives
// a short silent placeholder, so a bad asset never stops the game.
#include <cstddef>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  // A placeholder is this long, so code that waits a clip's length never spins on zero.
  static constexpr int kPlaceholderFrames = 4800;

  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // `origin` names the data in messages (a path or an asset name); the clip is named after it.
  static std::shared_ptr<AudioClip> LoadFromMemory(const std::string& origin, const void* bytes,
                                                   size_t size);
  // `data` holds frames * channels interleaved samples in [-1, 1].
  static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels,
                                           int frequency, std::span<const float> data);
  static std::shared_ptr<AudioClip> Placeholder(std::string name);

  const std::string& name() const { return name_; }
  int samples() const { return frames_; }  // frames per channel, in the source's rate
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  float length() const {
    return static_cast<float>(static_cast<double>(frames_) / static_cast<double>(frequency_));
  }
  bool isPlaceholder() const { return placeholder_; }

  // In the mixer's format; the first call converts a file's samples (thread-safe). Voices keep
  // the buffer alive while they play it.
  int mixFrames() const { return mixFrames_; }
  const std::shared_ptr<const std::vector<float>>& mixData() const;
  bool mixReady() const { return ready_.load(std::memory_order_acquire); }

  // Source samples of a file, kept until the first conversion.
  struct Source {
    uint16_t format = 0;  // an SDL_AudioFormat
    std::vector<uint8_t> bytes;
  };

  struct Token {};  // keeps construction inside the factories
  AudioClip(Token, std::string name, int frames, int channels, int frequency,
            std::shared_ptr<const std::vector<float>> mix, bool placeholder);
  AudioClip(Token, std::string name, int frames, int channels, int frequency, Source source);

 private:
  void Convert() const;

  std::string name_;
  int frames_;
  int channels_;
  int frequency_;
  int mixFrames_;
  mutable std::shared_ptr<const std::vector<float>> mix_;
  mutable Source source_;
  mutable std::once_flag once_;
  mutable std::atomic<bool> ready_{false};
  bool placeholder_;
};

}  // namespace eng
