/*
 * Turns WAV data or raw float samples into clips of interleaved floats at the mixer's channel
 * count and rate. WAV clips are only checked at load and keep their source bytes; the first
 * mixData() call converts them, once, under once_. Clips from Create and placeholders are built
 * with their mix already in place. A load or conversion that fails is logged and yields silence,
 * so callers get a clip either way.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/audio/AudioFormat.h"
#include "engine/runtime/Debug.h"

namespace eng {
namespace {

constexpr int kMaxChannels = 8;  // what SDL's channel conversion covers

// "audio/AudioWin.wav" gives "AudioWin"; an origin with no stem is used whole.
std::string StemOf(const std::string& origin) {
  std::string stem = std::filesystem::path(origin).stem().string();
  return stem.empty() ? origin : stem;
}

void ReportLoadFailure(const std::string& origin, const std::string& why) {
  Debug::LogError("AUDIO: cannot load clip '" + origin + "': " + why + "; playing silence instead");
}

// One pass through an SDL audio stream, drained to the end.
std::optional<std::vector<float>> RunStream(SDL_AudioFormat format, int channels, int rate,
                                            int outRate, const void* data, size_t bytes,
                                            size_t paddingBytes, std::string& error) {
  // From here on the stream has to be freed on every path, so later failures clear ok and fall
  // through to the one SDL_FreeAudioStream instead of returning early.
  SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate,
                                               AUDIO_F32SYS, AudioFormat::kChannels, outRate);
  if (!stream) {
    error = std::string("cannot convert its format: ") + SDL_GetError();
    return std::nullopt;
  }
  std::vector<char> padding(paddingBytes, 0);
  // The chain stops at the first call that fails, so the SDL_GetError text below belongs to that
  // call. The flush marks the end of input; without it the stream may hold back samples while
  // waiting for more.
  bool ok = SDL_AudioStreamPut(stream, data, static_cast<int>(bytes)) == 0 &&
            (padding.empty() ||
             SDL_AudioStreamPut(stream, padding.data(), static_cast<int>(padding.size())) == 0) &&
            SDL_AudioStreamFlush(stream) == 0;
  std::vector<float> out;
  // The stream hands out its queue in pieces; drain it until it is empty.
  for (int available; ok && (available = SDL_AudioStreamAvailable(stream)) > 0;) {
    size_t at = out.size();
    // Sizes from SDL are in bytes: 4096 available bytes grow out by 1024 floats, and the second
    // resize trims that to what was really delivered.
    out.resize(at + static_cast<size_t>(available) / sizeof(float));
    int got = SDL_AudioStreamGet(stream, out.data() + at, available);
    // Zero counts as failure too; otherwise a stream that reports data but delivers none would
    // keep this loop running forever.
    ok = got > 0;
    if (ok) out.resize(at + static_cast<size_t>(got) / sizeof(float));
  }
  if (!ok) error = std::string("cannot convert its samples: ") + SDL_GetError();
  SDL_FreeAudioStream(stream);
  if (!ok) return std::nullopt;
  return out;
}

// Source samples in any SDL format to the mixer's format, resampled once here. Format and
// channels are converted first, at the source rate (exact); the resampler then gets float
// stereo followed by silence, because SDL's stream keeps its last input block back even when
// flushed. The result is cut to the exact resampled length.
std::optional<std::vector<float>> ConvertToMix(SDL_AudioFormat format, int channels, int rate,
                                               const void* data, size_t bytes, std::string& error) {
  constexpr int kCh = AudioFormat::kChannels;
  std::optional<std::vector<float>> stereo;
  // Samples already in the mixer's format and layout are copied untouched, without a stream.
  if (format == AUDIO_F32SYS && channels == kCh) {
    const auto* f = static_cast<const float*>(data);
    stereo.emplace(f, f + bytes / sizeof(float));
  } else {
    // The same rate in and out means no resampling here, hence no padding.
    stereo = RunStream(format, channels, rate, rate, data, bytes, 0, error);
  }
  if (!stereo || rate == AudioFormat::kSampleRate) return stereo;
  size_t frames = stereo->size() / kCh;
  // 1000 frames at half the mixer's rate want 2000. MixedLength uses the same formula, so the
  // length announced at load matches this one.
  auto wanted = static_cast<size_t>(
      std::llround(static_cast<double>(frames) * AudioFormat::kSampleRate / rate));
  // At 44100 Hz this is 5512 + 4096 = 9608 frames of silence.
  size_t paddingFrames = static_cast<size_t>(rate) / 8 + 4096;  // well past SDL's held block
  auto out = RunStream(AUDIO_F32SYS, kCh, rate, AudioFormat::kSampleRate, stereo->data(),
                       stereo->size() * sizeof(float), paddingFrames * kCh * sizeof(float), error);
  // Cuts off what the padding produced, or fills with silence if the stream gave too little.
  if (out) out->resize(wanted * kCh, 0.0f);
  return out;
}

// Whether SDL can convert this source to the mixer's format (checked at load, converted later).
bool Convertible(SDL_AudioFormat format, int channels, int rate, std::string& error) {
  // Creating the stream is the whole test. No samples pass through it, so the real conversion can
  // still fail later, which Convert covers.
  SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS,
                                               AudioFormat::kChannels, AudioFormat::kSampleRate);
  if (!stream) {
    error = std::string("cannot convert its format: ") + SDL_GetError();
    return false;
  }
  SDL_FreeAudioStream(stream);
  return true;
}

// Takes over rw: the 1 passed to SDL_LoadWAV_RW makes SDL close it, on failure as well.
std::shared_ptr<AudioClip> FromWave(const std::string& origin, SDL_RWops* rw) {
  SDL_AudioSpec wave{};
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &wave, &buffer, &bytes)) {
    ReportLoadFailure(origin, std::string("not a readable WAV file (") + SDL_GetError() + ")");
    return AudioClip::Placeholder(StemOf(origin));
  }
  // 16-bit stereo has 4 bytes per frame, so 1003 bytes hold 250 frames and the 3 left over are
  // dropped.
  int frameBytes = SDL_AUDIO_BITSIZE(wave.format) / 8 * wave.channels;
  int frames = frameBytes > 0 ? static_cast<int>(bytes / static_cast<Uint32>(frameBytes)) : 0;
  std::string error;
  // Convertible comes last because it narrows the channel count to Uint8 and needs a usable rate;
  // the tests before it guarantee both.
  if (wave.channels < 1 || wave.channels > kMaxChannels)
    error = "it has " + std::to_string(wave.channels) + " channels (1 to 8 are supported)";
  else if (wave.freq <= 0)
    error = "its sample rate is " + std::to_string(wave.freq);
  else if (frames == 0)
    error = "it holds no samples";
  else
    Convertible(wave.format, wave.channels, wave.freq, error);
  if (!error.empty()) {
    SDL_FreeWAV(buffer);
    ReportLoadFailure(origin, error);
    return AudioClip::Placeholder(StemOf(origin));
  }
  AudioClip::Source source;
  source.format = wave.format;
  // Copies whole frames only. The buffer belongs to SDL and goes back through SDL_FreeWAV.
  source.bytes.assign(buffer, buffer + static_cast<size_t>(frames) * static_cast<size_t>(frameBytes));
  SDL_FreeWAV(buffer);
  return std::make_shared<AudioClip>(AudioClip::Token{}, StemOf(origin), frames, wave.channels, wave.freq,
                                     std::move(source));
}

// Frames a source of `frames` at `rate` has once resampled to the mixer's rate.
int MixedLength(int frames, int rate) {
  // Must round as ConvertToMix does: 1001 frames at twice the mixer's rate are 500.5, which
  // becomes 501.
  if (rate == AudioFormat::kSampleRate) return frames;
  return static_cast<int>(std::llround(static_cast<double>(frames) * AudioFormat::kSampleRate / rate));
}

}  // namespace

// Members initialise in the order the class declares them, so mixFrames_ has to be declared before
// mix_: it reads mix, which mix_ then moves from.
AudioClip::AudioClip(Token, std::string name, int frames, int channels, int frequency,
                     std::shared_ptr<const std::vector<float>> mix, bool placeholder)
    : name_(std::move(name)),
      frames_(frames),
      channels_(channels),
      frequency_(frequency),
      mixFrames_(static_cast<int>(mix->size() / AudioFormat::kChannels)),
      mix_(std::move(mix)),
      ready_(true),
      placeholder_(placeholder) {
  // Spends once_ on an empty call, so mixData() never runs Convert on a clip that has no source
  // and overwrites its mix.
  std::call_once(once_, [] {});
}

// Computes the mixed length from the header values alone, so it is known before any sample is
// converted.
AudioClip::AudioClip(Token, std::string name, int frames, int channels, int frequency, Source source)
    : name_(std::move(name)),
      frames_(frames),
      channels_(channels),
      frequency_(frequency),
      mixFrames_(MixedLength(frames, frequency)),
      source_(std::move(source)),
      placeholder_(false) {}

// The first caller pays for the conversion; threads arriving meanwhile wait in call_once until
// mix_ is set.
const std::shared_ptr<const std::vector<float>>& AudioClip::mixData() const {
  std::call_once(once_, [this] { Convert(); });
  return mix_;
}

void AudioClip::Convert() const {
  std::string error;
  auto mix = ConvertToMix(source_.format, channels_, frequency_, source_.bytes.data(), source_.bytes.size(), error);
  // The length was promised at load; a conversion that fails late plays silence of that length.
  if (!mix || mix->empty()) {
    ReportLoadFailure(name_, mix ? "it holds no samples after conversion" : error);
    // Covers both a failed and an empty result, leaving an empty vector for the resize below to
    // fill with zeros.
    mix.emplace();
  }
  // Holds the mix to exactly mixFrames_ frames, the length fixed in the constructor.
  mix->resize(static_cast<size_t>(mixFrames_) * AudioFormat::kChannels, 0.0f);
  mix_ = std::make_shared<const std::vector<float>>(std::move(*mix));
  // The source bytes are of no use once mixed, so their memory is released.
  source_ = Source{};
  // Stored last and with release order: a thread that reads true with acquire order also sees the
  // finished mix_.
  ready_.store(true, std::memory_order_release);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  std::error_code ec;
  // The error_code overload does not throw; a path that cannot be examined, or a folder, is
  // reported as missing.
  if (!std::filesystem::is_regular_file(path, ec)) {
    ReportLoadFailure(path, "no such file");
    return Placeholder(StemOf(path));
  }
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    ReportLoadFailure(path, std::string("cannot open it (") + SDL_GetError() + ")");
    return Placeholder(StemOf(path));
  }
  return FromWave(path, rw);
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(const std::string& origin, const void* bytes,
                                                     size_t size) {
  // SDL_RWFromConstMem takes its size as an int, hence the upper limit.
  if (!bytes || size == 0 || size > static_cast<size_t>(INT_MAX)) {
    ReportLoadFailure(origin, "no data");
    return Placeholder(StemOf(origin));
  }
  // The samples are copied before this returns, so the caller's memory need not outlive the call.
  return FromWave(origin, SDL_RWFromConstMem(bytes, static_cast<int>(size)));
}

// Converts at once, unlike the WAV paths, so data is needed only during the call. 100 stereo
// frames take 200 samples.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels,
                                             int frequency, std::span<const float> data) {
  ENG_ASSERT(frames > 0, "AudioClip::Create needs at least one frame");
  ENG_ASSERT(channels >= 1 && channels <= kMaxChannels, "AudioClip::Create takes 1 to 8 channels");
  ENG_ASSERT(frequency > 0, "AudioClip::Create needs a positive sample rate");
  ENG_ASSERT(data.size() == static_cast<size_t>(frames) * static_cast<size_t>(channels),
             "AudioClip::Create needs frames * channels interleaved samples");
  std::string error;
  auto mix = ConvertToMix(AUDIO_F32SYS, channels, frequency, data.data(),
                          data.size() * sizeof(float), error);
  if (!mix || mix->empty()) {
    ReportLoadFailure(name, mix ? "it holds no samples after conversion" : error);
    return Placeholder(std::move(name));
  }
  // Frames, channels and frequency describe the data as given; the constructor takes the mixed
  // length from the mix itself.
  return std::make_shared<AudioClip>(Token{}, std::move(name), frames, channels, frequency,
                                     std::make_shared<const std::vector<float>>(std::move(*mix)),
                                     false);
}

// Silence already in the mixer's format, so it needs no conversion and cannot fail the way a real
// source can.
std::shared_ptr<AudioClip> AudioClip::Placeholder(std::string name) {
  auto silence = std::make_shared<const std::vector<float>>(
      static_cast<size_t>(kPlaceholderFrames) * AudioFormat::kChannels, 0.0f);
  return std::make_shared<AudioClip>(Token{}, std::move(name), kPlaceholderFrames,
                                     AudioFormat::kChannels, AudioFormat::kSampleRate,
                                     std::move(silence), true);
}

}  // namespace eng
