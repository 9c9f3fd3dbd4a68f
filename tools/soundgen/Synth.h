#pragma once
// The small synthesiser behind the clip library: oscillators, noise, filters, envelopes and a
// few instruments, all on mono float buffers at one rate. Everything is deterministic: noise
// comes from a seeded generator of our own, never from the standard library's distributions.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace soundgen {

constexpr int kRate = 16000;  // enough for effects on a phone speaker, and small
constexpr float kPi = 3.14159265358979f;

using Buffer = std::vector<float>;
using Curve = std::function<float(float t)>;  // a value over time (seconds)

int Frames(float seconds);
float Seconds(const Buffer& b);
Buffer Silence(float seconds);

// xorshift64*: the same numbers on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  static Rng FromName(std::string_view name);
  uint64_t Next();
  float Uniform();                    // [0, 1)
  float Range(float lo, float hi);    // [lo, hi)
  int Int(int lo, int hi);            // [lo, hi)
  float Bipolar() { return Uniform() * 2.0f - 1.0f; }

 private:
  uint64_t state_;
};

// ---- sources ----
enum class Wave { Sine, Square, Saw, Triangle, Pulse25 };
// Phase-accumulated, so a gliding frequency stays smooth. Saw and square are band-limited
// (polyBLEP) so high notes do not alias into hiss.
Buffer Osc(float seconds, Wave wave, const Curve& frequency, float phase = 0.0f);
Buffer Tone(float seconds, Wave wave, float frequency);
Buffer Noise(float seconds, Rng& rng);
Buffer BrownNoise(float seconds, Rng& rng);
// Short decaying sine partials (a struck object): frequencies, amplitudes, decay times.
struct Partial {
  float frequency;
  float amplitude;
  float decay;  // seconds to fall by 1/e
};
Buffer Modes(float seconds, const std::vector<Partial>& partials);

// ---- filters (in place; cutoffs may move over time) ----
void Lowpass(Buffer& b, const Curve& cutoff);
void Highpass(Buffer& b, const Curve& cutoff);
void Bandpass(Buffer& b, const Curve& center, float q);
void Lowpass(Buffer& b, float cutoff);
void Highpass(Buffer& b, float cutoff);
void Bandpass(Buffer& b, float center, float q);
// Parallel resonances: a voice's formants.
Buffer Formants(const Buffer& source, const std::vector<Curve>& centers, const std::vector<float>& gains, float q);

// ---- envelopes and shaping ----
void Shape(Buffer& b, const Curve& gain);
// 0 -> 1 over attack, then e^(-t/decay).
float AttackDecay(float t, float attack, float decay);
// Attack, decay to sustain, hold until release starts, release to 0 (all seconds).
float Adsr(float t, float attack, float decay, float sustain, float releaseAt, float release);
// Smooth 0-1-0 window over [0, length].
float Window(float t, float length);
void Saturate(Buffer& b, float drive);
void FadeIn(Buffer& b, float seconds);
void FadeOut(Buffer& b, float seconds);
void Scale(Buffer& b, float gain);
void Normalize(Buffer& b, float peak);
// Every finished clip and song is mastered to this share of its recipe's peak, so the music and
// one effect (or a jingle and a chime) sounding together never reach full scale in the mix.
constexpr float kMixHeadroom = 0.55f;
// Cuts the end where every sample stays below `threshold`.
void TrimTail(Buffer& b, float threshold);
float Peak(const Buffer& b);

// ---- assembling ----
// Adds `src` into `dst` starting at `at` seconds, growing `dst` as needed.
void Mix(Buffer& dst, const Buffer& src, float at = 0.0f, float gain = 1.0f);
// Makes a seamless loop of `length` seconds: what rings past the end is folded onto the start.
void FoldLoop(Buffer& b, float length);
// A steady noise bed that loops: crossfaded over `overlap` seconds.
void LoopCrossfade(Buffer& b, float length, float overlap);
// A small room: a few feedback echoes, so dry synthetic hits sit in a space.
void Room(Buffer& b, float amount, float size = 1.0f);

// ---- building blocks used by many clips ----
Buffer Thump(float seconds, float startHz, float endHz, float decay);   // a low hit
Buffer Click(float seconds, float brightHz, float decay, Rng& rng);     // a short tick
Buffer Whoosh(float seconds, float fromHz, float toHz, Rng& rng);       // air moving past
Buffer Splash(float seconds, Rng& rng);                                 // water hitting
// Random bubble blips (rising sine chirps) at `rate` per second over `seconds`.
Buffer Bubbles(float seconds, float rate, float lowHz, float highHz, Rng& rng);
// A voiced syllable: a pitch contour through vowel formants (F1, F2 as curves).
Buffer Voice(float seconds, const Curve& pitch, const Curve& f1, const Curve& f2, float breath, Rng& rng);

float Midi(float note);  // 69 = A4 = 440 Hz

}  // namespace soundgen
