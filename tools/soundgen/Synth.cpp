/*
 * Generates, filters, shapes and combines mono sample buffers. A sound typically starts as an
 * oscillator, noise or a sum of decaying partials, is then changed in place by filters and
 * envelopes, and is added to other buffers at a time offset. Curves are functions of the time in
 * seconds from the start of the buffer, read once per sample, which is how pitch, cutoff and gain
 * move. The building blocks near the end chain these steps into ready sounds. Randomness comes
 * from the generator passed in, so the order of draws is part of the result.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Rounds to the nearest sample and turns negative times into 0, so the callers' casts to size_t
// cannot wrap around.
int Frames(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kRate))); }
float Seconds(const Buffer& b) { return static_cast<float>(b.size()) / kRate; }
Buffer Silence(float seconds) { return Buffer(static_cast<size_t>(Frames(seconds)), 0.0f); }

static float TimeOf(size_t i) { return static_cast<float>(i) / kRate; }

// Every source ends with this short fade, so a sound cut off mid-ring never clicks.
constexpr float kEdge = 0.008f;

// ===========================================================================================
// Random numbers
// ===========================================================================================

Rng Rng::FromName(std::string_view name) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  // The hash is the whole seed, so the same name and the same order of draws give the same sound
  // on each run.
  return Rng(h);
}

// An xorshift64* step: the shifts advance the state, and the multiplication scrambles only the
// returned value. A state of 0 would map to itself, so the seed has to be non-zero.
uint64_t Rng::Next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 2685821657736338717ull;
}

// Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays below
// 1.
float Rng::Uniform() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
float Rng::Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
// `hi` is exclusive: Int(3, 7) gives 3 to 6. An empty range returns `lo`, which also avoids a
// modulo by 0.
int Rng::Int(int lo, int hi) {
  if (hi <= lo) return lo;
  return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo));
}

// ===========================================================================================
// Sources
// ===========================================================================================

namespace {
// Smooths the jump of a saw or square at phase 0 (t in cycles, dt the step).
float PolyBlep(float t, float dt) {
  // Just after the wrap the correction runs from -1 at t = 0 up to 0 at t = dt; just before it,
  // from 0 up to 1. Subtracted from a saw, it makes both sides of the jump meet at 0, which
  // reduces aliasing. With dt = 0 neither branch is taken, so nothing is divided by 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}
}  // namespace

Buffer Osc(float seconds, Wave wave, const Curve& frequency, float phase) {
  Buffer b(static_cast<size_t>(Frames(seconds)));
  // Keeps just the fractional part, so a phase of -0.25 starts at 0.75.
  float p = phase - std::floor(phase);
  for (size_t i = 0; i < b.size(); ++i) {
    // The upper limit stays below half the sample rate and also keeps p + dt under 2, so the
    // single subtraction at the end of the loop is enough to wrap the phase.
    float dt = std::clamp(frequency(TimeOf(i)) / kRate, 0.0f, 0.45f);
    float v = 0.0f;
    switch (wave) {
      case Wave::Sine: v = std::sin(2.0f * kPi * p); break;
      case Wave::Saw: v = 2.0f * p - 1.0f - PolyBlep(p, dt); break;
      case Wave::Square: {
        v = p < 0.5f ? 1.0f : -1.0f;
        v += PolyBlep(p, dt);
        // Shifted by half a cycle, q wraps where the square falls, so the same correction with
        // opposite sign smooths that edge.
        float q = p + 0.5f;
        v -= PolyBlep(q - std::floor(q), dt);
        break;
      }
      case Wave::Pulse25: {
        v = p < 0.25f ? 1.0f : -1.0f;
        v += PolyBlep(p, dt);
        float q = p + 0.75f;
        v -= PolyBlep(q - std::floor(q), dt);
        // A quarter of the cycle at 1 and the rest at -1 average -0.5; adding 0.5 removes that
        // offset and leaves levels of 1.5 and -0.5.
        v += 0.5f;  // centre the 25 % pulse
        break;
      }
      case Wave::Triangle: v = 1.0f - 4.0f * std::fabs(p - 0.5f); break;
    }
    b[i] = v;
    p += dt;
    if (p >= 1.0f) p -= 1.0f;
  }
  FadeOut(b, kEdge);
  return b;
}

Buffer Tone(float seconds, Wave wave, float frequency) {
  return Osc(seconds, wave, [frequency](float) { return frequency; });
}

Buffer Noise(float seconds, Rng& rng) {
  Buffer b(static_cast<size_t>(Frames(seconds)));
  for (float& v : b) v = rng.Bipolar();
  FadeOut(b, kEdge);
  return b;
}

Buffer BrownNoise(float seconds, Rng& rng) {
  Buffer b(static_cast<size_t>(Frames(seconds)));
  float y = 0.0f;
  for (float& v : b) {
    // A leaky running sum: it favours low frequencies, and the factor below 1 stops it from
    // drifting away.
    y = 0.985f * y + 0.15f * rng.Bipolar();
    v = y;
  }
  Normalize(b, 1.0f);
  FadeOut(b, kEdge);
  return b;
}

// Sums sine partials that each die away on their own. `decay` is a time constant: after that many
// seconds a partial is down to about 37 %.
Buffer Modes(float seconds, const std::vector<Partial>& partials) {
  Buffer b(static_cast<size_t>(Frames(seconds)), 0.0f);
  for (const Partial& m : partials)
    for (size_t i = 0; i < b.size(); ++i) {
      float t = TimeOf(i);
      b[i] += m.amplitude * std::exp(-t / m.decay) * std::sin(2.0f * kPi * m.frequency * t);
    }
  FadeOut(b, kEdge);
  return b;
}

// ===========================================================================================
// Filters: RBJ biquads whose coefficients follow the curve sample by sample
// ===========================================================================================

namespace {
enum class Kind { Low, High, Band };

// Filters in place with one second-order section. Coefficients are recomputed for each sample
// while the past inputs and outputs carry over, so a moving cutoff sweeps without restarting the
// filter.
void Biquad(Buffer& b, Kind kind, const Curve& freq, float q) {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    // Keeps w between 0 and pi, where the coefficients are valid, whatever the curve returns.
    float f = std::clamp(freq(TimeOf(i)), 10.0f, kRate * 0.45f);
    float w = 2.0f * kPi * f / kRate;
    float cw = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    float b0, b1, b2;
    switch (kind) {
      case Kind::Low: b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2; break;
      case Kind::High: b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2; break;
      // The band form has gain 1 at its centre, so a higher q narrows the band without making the
      // centre louder.
      default: b0 = alpha; b1 = 0; b2 = -alpha; break;
    }
    float a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
    float x = b[i];
    float y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
    x2 = x1; x1 = x; y2 = y1; y1 = y;
    b[i] = y;
  }
}
Curve Fixed(float f) { return [f](float) { return f; }; }
}  // namespace

// A q of 0.7071 gives the Butterworth response: flat up to the cutoff, with no resonant peak.
void Lowpass(Buffer& b, const Curve& cutoff) { Biquad(b, Kind::Low, cutoff, 0.7071f); }
void Highpass(Buffer& b, const Curve& cutoff) { Biquad(b, Kind::High, cutoff, 0.7071f); }
void Bandpass(Buffer& b, const Curve& center, float q) { Biquad(b, Kind::Band, center, q); }
void Lowpass(Buffer& b, float cutoff) { Lowpass(b, Fixed(cutoff)); }
void Highpass(Buffer& b, float cutoff) { Highpass(b, Fixed(cutoff)); }
void Bandpass(Buffer& b, float center, float q) { Bandpass(b, Fixed(center), q); }

// Runs the bands in parallel, each on its own copy of the source, and sums them. A centre without
// a matching gain counts as 1.
Buffer Formants(const Buffer& source, const std::vector<Curve>& centers, const std::vector<float>& gains, float q) {
  Buffer out(source.size(), 0.0f);
  for (size_t k = 0; k < centers.size(); ++k) {
    Buffer band = source;
    Bandpass(band, centers[k], q);
    Mix(out, band, 0.0f, k < gains.size() ? gains[k] : 1.0f);
  }
  return out;
}

// ===========================================================================================
// Envelopes and shaping
// ===========================================================================================

void Shape(Buffer& b, const Curve& gain) {
  for (size_t i = 0; i < b.size(); ++i) b[i] *= gain(TimeOf(i));
}

// Rises linearly to 1, then falls exponentially with `decay` as time constant. It approaches 0
// without reaching it, so the buffer's end fade has to finish the sound.
float AttackDecay(float t, float attack, float decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

float Adsr(float t, float attack, float decay, float sustain, float releaseAt, float release) {
  if (t < 0) return 0;
  float level;
  if (t < attack)
    level = t / attack;
  else
    level = sustain + (1 - sustain) * std::exp(-(t - attack) / decay);
  // The release multiplies the level reached so far, so a note let go during its attack fades from
  // there instead of jumping.
  if (t > releaseAt) level *= std::exp(-(t - releaseAt) / release);
  return level;
}

// Half a sine: 0 at both ends and 1 in the middle. The early return also covers a length of 0
// before the division.
float Window(float t, float length) {
  if (t <= 0 || t >= length) return 0;
  return std::sin(kPi * t / length);
}

void Saturate(Buffer& b, float drive) {
  // Dividing by this keeps an input of 1 at 1 while quieter samples are lifted. `drive` must not
  // be 0, since tanh(0) would be the divisor.
  float norm = std::tanh(drive);
  for (float& v : b) v = std::tanh(v * drive) / norm;
}

void FadeIn(Buffer& b, float seconds) {
  size_t n = std::min(b.size(), static_cast<size_t>(Frames(seconds)));
  for (size_t i = 0; i < n; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void FadeOut(Buffer& b, float seconds) {
  size_t n = std::min(b.size(), static_cast<size_t>(Frames(seconds)));
  // Counts back from the end, so the last sample becomes exactly 0. A sound shorter than the fade
  // is faded over its whole length.
  for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void Scale(Buffer& b, float gain) {
  for (float& v : b) v *= gain;
}

float Peak(const Buffer& b) {
  float p = 0;
  for (float v : b) p = std::max(p, std::fabs(v));
  return p;
}

void TrimTail(Buffer& b, float threshold) {
  size_t end = b.size();
  while (end > 0 && std::fabs(b[end - 1]) < threshold) --end;
  // At least one sample is kept, so even an entirely quiet buffer does not end up empty.
  b.resize(std::max<size_t>(end, 1));
}

void Normalize(Buffer& b, float peak) {
  float p = Peak(b);
  // A practically silent buffer is left alone, as scaling it would divide by 0 or blow up tiny
  // residues.
  if (p > 1e-9f) Scale(b, peak / p);
}

// ===========================================================================================
// Assembling
// ===========================================================================================

void Mix(Buffer& dst, const Buffer& src, float at, float gain) {
  size_t start = static_cast<size_t>(Frames(at));
  // The destination grows to hold the whole source, so tails are not cut; callers that need an
  // exact length must resize afterwards.
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

void FoldLoop(Buffer& b, float length) {
  size_t n = static_cast<size_t>(Frames(length));
  if (b.size() < n) b.resize(n, 0.0f);
  // The modulo lets a tail longer than the loop wrap several times. With n = 4, samples 5 and 9
  // are both added to sample 1.
  for (size_t i = n; i < b.size(); ++i) b[i % n] += b[i];
  b.resize(n);
}

void LoopCrossfade(Buffer& b, float length, float overlap) {
  size_t n = static_cast<size_t>(Frames(length)), x = static_cast<size_t>(Frames(overlap));
  if (b.size() < n + x) b.resize(n + x, 0.0f);
  for (size_t i = 0; i < x; ++i) {
    float g = static_cast<float>(i) / static_cast<float>(x);
    // The opening starts as the audio that followed the loop's end, so the jump back continues
    // smoothly, then turns into the real opening. The squared gains sum to 1, which keeps the
    // loudness of noise-like material steady.
    b[i] = b[i] * std::sqrt(g) + b[n + i] * std::sqrt(1 - g);
  }
  b.resize(n);
}

void Room(Buffer& b, float amount, float size) {
  const float delays[] = {0.029f, 0.037f, 0.043f, 0.053f};
  // Room for the echoes: the longest delay repeats about seven times in this span, by which point
  // 0.55 per pass leaves under 2 %.
  Buffer wet(b.size() + static_cast<size_t>(Frames(0.4f * size)), 0.0f);
  for (float d : delays) {
    size_t step = static_cast<size_t>(Frames(d * size));
    Buffer line(wet.size(), 0.0f);
    for (size_t i = 0; i < line.size(); ++i) {
      float in = i < b.size() ? b[i] : 0.0f;
      // Feeding back the line's own earlier output makes the echo repeat, each time at 0.55 of the
      // last. The four differing delays keep the repeats from falling together.
      float fb = i >= step ? line[i - step] : 0.0f;
      line[i] = in + 0.55f * fb;
    }
    Mix(wet, line, 0.0f, 0.25f);
  }
  Lowpass(wet, 4500.0f);
  b.resize(wet.size(), 0.0f);
  for (size_t i = 0; i < b.size(); ++i) b[i] = b[i] * (1 - amount * 0.5f) + wet[i] * amount;
}

// ===========================================================================================
// Building blocks
// ===========================================================================================

Buffer Thump(float seconds, float startHz, float endHz, float decay) {
  float ratio = endHz / startHz;
  // The pitch falls by equal ratios and reaches endHz after 1.5 decays, then holds. From 140 to 45
  // Hz with decay 0.09, that takes 0.135 s.
  Buffer b = Osc(seconds, Wave::Sine, [=](float t) { return startHz * std::pow(ratio, std::min(1.0f, t / (decay * 1.5f))); });
  Shape(b, [=](float t) { return AttackDecay(t, 0.002f, decay); });
  return b;
}

Buffer Click(float seconds, float brightHz, float decay, Rng& rng) {
  Buffer b = Noise(seconds, rng);
  Bandpass(b, brightHz, 1.2f);
  Shape(b, [=](float t) { return AttackDecay(t, 0.0005f, decay); });
  Normalize(b, 1.0f);
  return b;
}

Buffer Whoosh(float seconds, float fromHz, float toHz, Rng& rng) {
  Buffer b = Noise(seconds, rng);
  Bandpass(b, [=](float t) { float u = t / seconds; return fromHz + (toHz - fromHz) * u; }, 1.4f);
  Shape(b, [=](float t) { return Window(t, seconds); });
  Normalize(b, 1.0f);
  return b;
}

Buffer Splash(float seconds, Rng& rng) {
  Buffer b = Noise(seconds, rng);
  Lowpass(b, [=](float t) { return 6000.0f * std::exp(-t * 5.0f) + 400.0f; });
  Shape(b, [=](float t) { return AttackDecay(t, 0.004f, seconds * 0.3f); });
  // The 0.02 s offset makes the result that much longer than `seconds`.
  Mix(b, Bubbles(seconds, 25.0f, 500.0f, 1400.0f, rng), 0.02f, 0.5f);
  Normalize(b, 1.0f);
  return b;
}

Buffer Bubbles(float seconds, float rate, float lowHz, float highHz, Rng& rng) {
  Buffer b = Silence(seconds);
  int count = static_cast<int>(seconds * rate);
  for (int k = 0; k < count; ++k) {
    float at = rng.Range(0.0f, seconds * 0.95f);
    float f0 = rng.Range(lowHz, highHz), len = rng.Range(0.015f, 0.045f);
    // Each blip glides up from f0 to 3.5 times f0 over its length.
    Buffer blip = Osc(len, Wave::Sine, [=](float t) { return f0 * (1.0f + 2.5f * t / len); });
    Shape(blip, [=](float t) { return AttackDecay(t, 0.002f, len * 0.35f); });
    Mix(b, blip, at, rng.Range(0.3f, 1.0f));
  }
  // A blip that starts late can run past the end and make Mix grow the buffer, so it is cut back
  // to the requested length.
  b.resize(static_cast<size_t>(Frames(seconds)));
  return b;
}

Buffer Voice(float seconds, const Curve& pitch, const Curve& f1, const Curve& f2, float breath, Rng& rng) {
  Buffer source = Osc(seconds, Wave::Saw, [&](float t) { return pitch(t) * (1.0f + 0.012f * std::sin(2 * kPi * 5.5f * t)); });
  Buffer air = Noise(seconds, rng);
  // Breath joins before the formants, so the noise takes on the same vowel colour as the tone.
  Mix(source, air, 0.0f, breath);
  Buffer v = Formants(source, {f1, f2, [](float) { return 2900.0f; }}, {1.0f, 0.6f, 0.25f}, 6.0f);
  Normalize(v, 1.0f);
  return v;
}

// Note 69 is 440 Hz and 12 notes double it, so 81 is 880 Hz. Fractions are allowed, which makes
// fine detuning possible.
float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

}  // namespace soundgen
