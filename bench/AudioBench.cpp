// The software mixer's cost per device buffer (512 frames, 10.7 ms of sound at 48 kHz), the
// main side's cost to start and stop a voice, and loading a WAV with its one-time resampling.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixerEngine.h"

namespace {

using eng::AudioClip;
using eng::AudioMixerEngine;

std::shared_ptr<AudioClip> Noise(int frames) {
  std::vector<float> data(static_cast<size_t>(frames) * 2);
  uint32_t x = 12345;
  for (float& v : data) {
    x = x * 1664525u + 1013904223u;
    v = static_cast<float>(x >> 8) / static_cast<float>(1u << 24) * 0.2f - 0.1f;
  }
  return AudioClip::Create("noise", frames, 2, eng::AudioFormat::kSampleRate, data);
}

// Arg 0: voices playing at once; arg 1: pitch in percent (100 is the unpitched fast path).
void BM_MixBuffer(benchmark::State& state) {
  AudioMixerEngine engine;
  auto clip = Noise(eng::AudioFormat::kSampleRate);
  AudioMixerEngine::VoiceSettings s;
  s.loop = true;
  s.volume = 0.1f;
  s.pitch = static_cast<float>(state.range(1)) / 100.0f;
  for (int64_t i = 0; i < state.range(0); ++i) engine.Play(*clip, s);
  std::vector<float> out(eng::AudioDevice::kBufferFrames * 2);
  for (auto _ : state) {
    engine.MixInto(out.data(), eng::AudioDevice::kBufferFrames);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * eng::AudioDevice::kBufferFrames,
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixBuffer)
    ->ArgsProduct({{0, 1, 8, 32, 128}, {100}})
    ->Args({32, 150})
    ->Args({128, 150});

// A one-shot started and stopped, with the mixer taking both up (what PlayOneShot + Stop cost).
void BM_PlayStopVoice(benchmark::State& state) {
  AudioMixerEngine engine;
  auto clip = Noise(4800);
  for (int i = 0; i < state.range(0); ++i) {
    AudioMixerEngine::VoiceSettings s;
    s.loop = true;
    engine.Play(*clip, s);  // voices already busy: the slot search walks past them
  }
  for (auto _ : state) {
    auto v = engine.Play(*clip, {});
    engine.Stop(v);
    engine.MixInto(nullptr, 0);
  }
}
BENCHMARK(BM_PlayStopVoice)->Arg(0)->Arg(64);

std::string Wav16(int rate, int frames) {
  auto u32 = [](std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [](std::string& s, uint16_t v) {
    for (int i = 0; i < 2; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  };
  std::string data;
  for (int i = 0; i < frames * 2; ++i) u16(data, static_cast<uint16_t>((i * 37) & 0x3FFF));
  std::string wav = "RIFF";
  u32(wav, static_cast<uint32_t>(36 + data.size()));
  wav += "WAVEfmt ";
  u32(wav, 16);
  u16(wav, 1);
  u16(wav, 2);
  u32(wav, static_cast<uint32_t>(rate));
  u32(wav, static_cast<uint32_t>(rate * 4));
  u16(wav, 4);
  u16(wav, 16);
  wav += "data";
  u32(wav, static_cast<uint32_t>(data.size()));
  return wav + data;
}

// One second of 16-bit stereo; arg: the file's rate (48000 converts without resampling).
void BM_LoadWav(benchmark::State& state) {
  std::string wav = Wav16(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto clip = AudioClip::LoadFromMemory("bench.wav", wav.data(), wav.size());
    benchmark::DoNotOptimize(clip.get());
  }
}
BENCHMARK(BM_LoadWav)->Arg(44100)->Arg(22050)->Arg(48000)->Unit(benchmark::kMillisecond);

}  // namespace
