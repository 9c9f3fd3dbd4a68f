#pragma once
// Small helpers for the audio tests: WAV files written byte by byte, generated clips, a mixer
// fixture that starts every test with no voices, and readers for mixed buffers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerEngine.h"

namespace eng::test {

enum class WavSample { Pcm8, Pcm16, Float32 };

inline void PutU32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
inline void PutU16(std::string& s, uint16_t v) {
  for (int i = 0; i < 2; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A canonical RIFF/WAVE file holding `frames` frames of the constant `value` on every channel.
inline std::string WavBytes(WavSample kind, int channels, int rate, int frames, float value) {
  int bytesPerSample = kind == WavSample::Pcm8 ? 1 : kind == WavSample::Pcm16 ? 2 : 4;
  std::string data;
  for (int i = 0; i < frames * channels; ++i) {
    if (kind == WavSample::Pcm8) {
      data.push_back(static_cast<char>(static_cast<uint8_t>(128 + value * 127)));
    } else if (kind == WavSample::Pcm16) {
      PutU16(data, static_cast<uint16_t>(static_cast<int16_t>(value * 32767)));
    } else {
      uint32_t bits;
      std::memcpy(&bits, &value, 4);
      PutU32(data, bits);
    }
  }
  std::string wav = "RIFF";
  PutU32(wav, static_cast<uint32_t>(36 + data.size()));
  wav += "WAVEfmt ";
  PutU32(wav, 16);
  PutU16(wav, kind == WavSample::Float32 ? 3 : 1);
  PutU16(wav, static_cast<uint16_t>(channels));
  PutU32(wav, static_cast<uint32_t>(rate));
  PutU32(wav, static_cast<uint32_t>(rate * channels * bytesPerSample));
  PutU16(wav, static_cast<uint16_t>(channels * bytesPerSample));
  PutU16(wav, static_cast<uint16_t>(8 * bytesPerSample));
  wav += "data";
  PutU32(wav, static_cast<uint32_t>(data.size()));
  return wav + data;
}

// A folder under the system temp dir, removed with the test.
class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("stretchy-audio-" + std::to_string(::getpid()) + "-" + info->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A clip at the mixer's rate, so mixing it involves no resampling and values are exact.
inline std::shared_ptr<AudioClip> ConstantClip(int frames, float value, std::string name = "dc") {
  std::vector<float> data(static_cast<size_t>(frames) * 2, value);
  return AudioClip::Create(std::move(name), frames, 2, AudioFormat::kSampleRate, data);
}

// The mixer is one per process: every test starts with its voices stopped and collected.
class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override { Quiet(); }
  void TearDown() override { Quiet(); }
  void Quiet() {
    engine.StopAll();
    engine.MixInto(nullptr, 0);
  }
  // Mixes `frames` frames and returns them interleaved.
  std::vector<float> Mix(int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, -99.0f);
    engine.MixInto(out.data(), frames);
    return out;
  }
  AudioMixerEngine& engine = AudioMixerEngine::Instance();
};

// Left-channel value of frame `i`.
inline float Left(const std::vector<float>& buffer, int i) {
  return buffer[static_cast<size_t>(i) * 2];
}

// True when every sample in [from, to) frames equals `value` within `tol`.
inline ::testing::AssertionResult AllNear(const std::vector<float>& buffer, int from, int to,
                                          float value, float tol = 1e-6f) {
  for (int i = from * 2; i < to * 2; ++i)
    if (std::abs(buffer[static_cast<size_t>(i)] - value) > tol)
      return ::testing::AssertionFailure()
             << "sample " << i << " (frame " << i / 2 << ") is " << buffer[static_cast<size_t>(i)]
             << ", expected " << value;
  return ::testing::AssertionSuccess();
}

}  // namespace eng::test
