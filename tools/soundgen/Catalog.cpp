/*
 * Builds a fixed list of named sound recipes, each a function that draws on a caller's random
 * generator and returns a synthesised audio buffer. Small helpers make raw material such as
 * knocks, clangs, voices and running water; the recipes layer those and the synth primitives with
 * Mix, then set the final level. One-shots leave through Finish, loops through FinishLoop, and
 * music is described as a Song and handed to RenderSong. Building the list only stores the
 * functions, so no sound is made until a recipe is called. Recipes share nothing but the generator
 * they are given, whose state moves on with each draw, so adding or reordering draws changes what
 * follows.
 */
#include "tools/soundgen/Catalog.h"

#include <cmath>

#include "tools/soundgen/Music.h"

namespace soundgen {
namespace {

// ===========================================================================================
// Shared recipes
// ===========================================================================================

// The reward chime rings over the win jingle: a little lower than the other clips.
constexpr float kRewardChimePeak = 0.7f;

// Normalised, with the inaudible tail cut off (every clip but the loops, whose length is their
// period, goes through here).
Buffer Finish(Buffer b, float peak = 0.9f) {
  // The order matters. Levelling comes first so that the 0.001 trim threshold means the same for a
  // quiet recipe as for a loud one, and the fade comes last because the trim creates a new end
  // that could otherwise stop with a click.
  Normalize(b, peak * kMixHeadroom);
  TrimTail(b, 0.001f);
  FadeOut(b, 0.01f);
  return b;
}

// Loops keep their exact length.
Buffer FinishLoop(Buffer b, float peak) {
  // Only the level is touched: a trim would shorten the period and a fade would leave a dip at the
  // seam on each pass.
  Normalize(b, peak * kMixHeadroom);
  return b;
}

// A struck metal object: inharmonic partials that ring.
Buffer Clang(float base, float ring, Rng& rng) {
  // The ratios 2.76, 5.4 and 8.93 are close to those of a freely vibrating bar, which is why the
  // result reads as metal and not as a musical note. Higher partials are weaker and die sooner.
  // With base 640 and ring 0.25 they lie near 640, 1766, 3456 and 5715 Hz, ring for 0.25, 0.15,
  // 0.0875 and 0.05, and the buffer lasts 0.75 s.
  Buffer b = Modes(ring * 3.0f, {{base, 1.0f, ring}, {base * 2.76f, 0.6f, ring * 0.6f}, {base * 5.4f, 0.4f, ring * 0.35f},
                                 {base * 8.93f, 0.25f, ring * 0.2f}});
  Mix(b, Click(0.03f, 4000.0f, 0.004f, rng), 0.0f, 0.5f);
  return b;
}

// A wooden knock: a short resonance and a click.
Buffer Knock(float freq, Rng& rng) {
  // Decays of only 10 to 35 ms keep this dull where Clang rings. The argument moves the resonance
  // alone; the click stays at 2500 whatever the pitch.
  Buffer b = Modes(0.25f, {{freq, 1.0f, 0.035f}, {freq * 2.3f, 0.5f, 0.02f}, {freq * 4.1f, 0.2f, 0.01f}});
  Mix(b, Click(0.02f, 2500.0f, 0.003f, rng), 0.0f, 0.4f);
  return b;
}

// A hand or flat object hitting skin: bright noise crack with a body.
Buffer SlapSound(float length, Rng& rng) {
  Buffer b = Noise(length, rng);
  Bandpass(b, 1800.0f, 0.7f);
  Shape(b, [](float t) { return AttackDecay(t, 0.0008f, 0.025f); });
  // Filtering noise leaves its level hard to predict, so it is brought to 1 here to make the 0.5
  // gain of the body below a fixed balance.
  Normalize(b, 1.0f);
  Mix(b, Thump(length, 300.0f, 120.0f, 0.03f), 0.0f, 0.5f);
  Room(b, 0.2f, 0.6f);
  return b;
}

// A fist or heavy hit: low thump and a crunch.
Buffer PunchSound(float low, Rng& rng) {
  // The thump starts at two and a half times its resting pitch: with low at 70 it falls from 175
  // to 70 Hz.
  Buffer b = Thump(0.35f, low * 2.5f, low, 0.07f);
  Buffer crunch = Noise(0.12f, rng);
  Lowpass(crunch, 2500.0f);
  Shape(crunch, [](float t) { return AttackDecay(t, 0.001f, 0.02f); });
  Mix(b, crunch, 0.0f, 0.7f);
  // Driven after the mix so that thump and crunch distort together as one hit.
  Saturate(b, 2.0f);
  return b;
}

// Scissors or a blade closing: two metallic ticks.
Buffer Snip(Rng& rng) {
  Buffer b = Click(0.05f, 5500.0f, 0.006f, rng);
  // The second tick comes 45 ms after the first, lower and a little softer. The metallic ring
  // below shares that offset, so only the closing of the blades rings.
  Mix(b, Click(0.05f, 4200.0f, 0.01f, rng), 0.045f, 0.8f);
  Mix(b, Modes(0.15f, {{3100.0f, 0.3f, 0.03f}, {5200.0f, 0.2f, 0.02f}}), 0.045f, 1.0f);
  return b;
}

// A body or object landing on the floor.
Buffer Thud(float weight, Rng& rng) {
  // The weight multiplies pitch, so a larger value gives a higher thump, not a deeper one: 1.2
  // falls from 132 to 54 Hz, 0.8 from 88 to 36 Hz. The dust layer does not change with it.
  Buffer b = Thump(0.5f, 110.0f * weight, 45.0f * weight, 0.09f);
  Buffer dust = Noise(0.25f, rng);
  Lowpass(dust, 900.0f);
  Shape(dust, [](float t) { return AttackDecay(t, 0.002f, 0.05f); });
  Mix(b, dust, 0.0f, 0.5f);
  Room(b, 0.25f);
  return b;
}

// Breaking brittle things: a burst and many tiny shards ringing.
Buffer Shatter(float seconds, float lowHz, float highHz, int shards, Rng& rng) {
  Buffer b = Noise(0.15f, rng);
  Highpass(b, 1500.0f);
  Shape(b, [](float t) { return AttackDecay(t, 0.001f, 0.04f); });
  Normalize(b, 0.8f);
  for (int i = 0; i < shards; ++i) {
    // Raising the draw to 1.7 crowds the shards towards the start: with seconds at 1.1, a draw of
    // 0.5 lands at about 0.21 s, not 0.34 s. The latest start is 0.01 + 0.66 = 0.67 s, which keeps
    // the fading gain below above zero, at about 0.39. That holds for any length over 0.025 s.
    float at = 0.01f + seconds * 0.6f * std::pow(rng.Uniform(), 1.7f);
    float f = rng.Range(lowHz, highHz);
    Buffer shard = Modes(0.25f, {{f, 1.0f, rng.Range(0.02f, 0.08f)}, {f * 1.53f, 0.4f, 0.03f}});
    Mix(b, shard, at, rng.Range(0.15f, 0.5f) * (1.0f - at / seconds));
  }
  Room(b, 0.2f);
  // Forces the exact length, since a shard lasts 0.25 s and may overrun: in a 0.5 s clip one can
  // start at 0.31 s and would end at 0.56 s.
  b.resize(static_cast<size_t>(Frames(seconds)));
  return b;
}

// A cartoon whistle sliding between two pitches.
Buffer Slide(float seconds, float from, float to, Wave wave) {
  // The pitch moves by equal ratios, not equal steps in hertz, so the slide sounds even to the
  // ear. From 1800 to 500 the midpoint is about 949 Hz, where a straight line would give 1150.
  // Both pitches must be above zero. The last factor is a 2 percent vibrato at 7 Hz.
  Buffer b = Osc(seconds, wave, [=](float t) { return from * std::pow(to / from, t / seconds) * (1.0f + 0.02f * std::sin(2 * kPi * 7.0f * t)); });
  // The envelope is timed by the length less 0.06 s, so slides must stay longer than that.
  Shape(b, [=](float t) { return Adsr(t, 0.01f, 0.2f, 0.8f, seconds - 0.06f, 0.02f); });
  return b;
}

// Notes of an instrument in sequence (MIDI notes, each `step` seconds apart, `hold` long).
Buffer Jingle(Lead lead, const std::vector<float>& notes, float step, float hold, float gainLast = 1.0f) {
  // Starts empty and relies on Mix to grow it as notes are placed; an empty note list gives an
  // empty buffer. A hold longer than the step lets notes ring over each other, a shorter one
  // separates them. The last note is held twice as long: step 0.09 and hold 0.2 with four notes
  // gives starts at 0, 0.09, 0.18 and 0.27, the last held 0.4.
  Buffer b;
  for (size_t i = 0; i < notes.size(); ++i)
    Mix(b, PlayNote(lead, notes[i], i + 1 == notes.size() ? hold * 2.0f : hold), static_cast<float>(i) * step,
        i + 1 == notes.size() ? gainLast : 1.0f);
  return b;
}

// A person saying "hey": breathy onset, then a vowel gliding from "eh" to "ee".
Buffer Hey(float pitch, float formantScale, Rng& rng) {
  const float len = 0.42f;
  Buffer h = Noise(0.09f, rng);
  Bandpass(h, 1800.0f * formantScale, 1.0f);
  Shape(h, [](float t) { return Window(t, 0.09f) * 0.5f; });
  // The pitch arches up and settles below where it began: 240 reaches about 278 Hz halfway and
  // ends at 204. The vowel comes from the two formants moving apart, 600 down to 350 and 1800 up
  // to 2400, both multiplied by formantScale so that a smaller speaker has higher resonances at
  // any pitch.
  Buffer v = Voice(
      len, [=](float t) { return pitch * (1.0f + 0.25f * std::sin(kPi * t / len)) * (1.0f - 0.15f * t / len); },
      [=](float t) { return formantScale * (600.0f - 250.0f * t / len); },
      [=](float t) { return formantScale * (1800.0f + 600.0f * t / len); }, 0.05f, rng);
  Shape(v, [=](float t) { return Adsr(t, 0.03f, 0.15f, 0.8f, len - 0.1f, 0.04f); });
  Buffer b = h;
  // The breath lasts 0.09 s, so starting the voice at 0.07 overlaps them by 0.02 s and leaves no
  // gap between the "h" and the vowel.
  Mix(b, v, 0.07f, 1.0f);
  Room(b, 0.15f, 0.7f);
  return b;
}

// A baby's "waah": a high voice with a rising-falling contour.
Buffer Wail(float seconds, float pitch, float wobble, Rng& rng) {
  // The first formant follows the same arch as the pitch, from 700 to 1100 and back, like a mouth
  // opening and closing, so the loudest colour meets the highest note. A pitch of 480 peaks near
  // 624 Hz before the wobble. The envelope below takes 0.12 s off the length, so keep wails
  // clearly longer than that.
  Buffer v = Voice(
      seconds, [=](float t) { return pitch * (1.0f + 0.3f * std::sin(kPi * t / seconds)) * (1.0f + wobble * std::sin(2 * kPi * 9.0f * t)); },
      [=](float t) { return 700.0f + 400.0f * std::sin(kPi * t / seconds); }, [](float) { return 1700.0f; }, 0.12f, rng);
  Shape(v, [=](float t) { return Adsr(t, 0.05f, 0.3f, 0.8f, seconds - 0.12f, 0.05f); });
  return v;
}

// Footsteps on a hard floor.
Buffer Step(Rng& rng) {
  Buffer b = Noise(0.12f, rng);
  Lowpass(b, 1200.0f);
  Shape(b, [](float t) { return AttackDecay(t, 0.003f, 0.025f); });
  Mix(b, Thump(0.1f, 160.0f, 80.0f, 0.02f), 0.0f, 0.6f);
  // Levelled here so that the gains callers give to successive steps compare directly.
  Normalize(b, 1.0f);
  return b;
}

// Steady running water.
Buffer Stream(float seconds, float center, Rng& rng) {
  Buffer b = Noise(seconds, rng);
  // The filter centre drifts by 15 percent at 1.3 Hz so that the water does not sound like plain
  // static: around 1800 it moves between 1530 and 2070 Hz.
  Bandpass(b, [=](float t) { return center * (1.0f + 0.15f * std::sin(2 * kPi * 1.3f * t)); }, 0.9f);
  // Sets the noise to a known level before the bubbles go in, which fixes how far they stand out.
  Normalize(b, 0.6f);
  Mix(b, Bubbles(seconds, 40.0f, 600.0f, 1600.0f, rng), 0.0f, 0.35f);
  return b;
}

// A clock's tick, or its tock.
Buffer Tick(float bright, Rng& rng) {
  Buffer b = Click(0.05f, bright, 0.004f, rng);
  // The body sits an octave below the click, so one brightness value moves both: 3400 gives a body
  // at 1700 Hz.
  Mix(b, Modes(0.05f, {{bright * 0.5f, 0.5f, 0.008f}}), 0.0f, 1.0f);
  return b;
}

// Ticking at a rate, as a loop of `seconds`.
Buffer Ticking(float seconds, float perSecond, Rng& rng) {
  Buffer b = Silence(seconds);
  // For a smooth loop, seconds times perSecond should be a whole and even number. One second at 4
  // gives ticks at 0, 0.25, 0.5 and 0.75, and the next pass starts just where the fifth would
  // fall. An even count also ends on the low tock, so the alternation carries over the seam.
  // Rounding guards against a product that lands a hair under the whole number.
  int n = static_cast<int>(std::lround(seconds * perSecond));
  for (int i = 0; i < n; ++i) Mix(b, Tick(i % 2 ? 2600.0f : 3400.0f, rng), static_cast<float>(i) / perSecond, 1.0f);
  FoldLoop(b, seconds);
  return b;
}

// A noise blast whose filter closes quickly, from 7500 Hz at the start to about 3075 at 0.05 s and
// towards 500, over a falling thump. The size stretches lengths and decays but not pitches or the
// filter sweep: 0.5 gives 0.25 s of noise with a 0.025 decay. No room is added here, so that rapid
// fire stays dry and a single shot can add its own.
Buffer Gunshot(Rng& rng, float size) {
  Buffer b = Noise(0.5f * size, rng);
  Lowpass(b, [](float t) { return 7000.0f * std::exp(-t * 20.0f) + 500.0f; });
  Shape(b, [size](float t) { return AttackDecay(t, 0.0005f, 0.05f * size); });
  Mix(b, Thump(0.3f * size, 180.0f, 50.0f, 0.05f * size), 0.0f, 0.8f);
  Saturate(b, 2.5f);
  return b;
}

// Layers a brown noise rumble, a crack whose filter closes from 5150 Hz towards 150, and a deep
// thump. The two noises are mixed before shaping so that they share one decay, while the thump
// joins after it with its own slightly longer one: at 1.5 s these are 0.375 and 0.45. Saturation
// comes before the room so that the echoes are not themselves distorted.
Buffer Explosion(float seconds, Rng& rng) {
  Buffer b = BrownNoise(seconds, rng);
  Buffer crack = Noise(seconds, rng);
  Lowpass(crack, [](float t) { return 5000.0f * std::exp(-t * 6.0f) + 150.0f; });
  Mix(b, crack, 0.0f, 0.8f);
  Shape(b, [=](float t) { return AttackDecay(t, 0.004f, seconds * 0.25f); });
  Mix(b, Thump(seconds, 90.0f, 28.0f, seconds * 0.3f), 0.0f, 0.9f);
  Saturate(b, 3.0f);
  Room(b, 0.3f, 1.5f);
  return b;
}

// Electric motors: a buzzing tone with harmonics, wobbling.
Buffer Motor(float seconds, float hz, float rattle, Rng& rng) {
  // The motor spins up by 4 percent over the first third of a second and then holds, so 140
  // settles at 145.6 Hz, with a 1 percent wobble at 6 Hz throughout.
  Buffer b = Osc(seconds, Wave::Saw, [=](float t) { return hz * (1.0f + 0.04f * std::min(1.0f, t * 3.0f)) * (1.0f + 0.01f * std::sin(2 * kPi * 6.0f * t)); });
  Buffer grit = Noise(seconds, rng);
  // The grit is tied to the motor's pitch, six times above it, so a 140 Hz motor rasps around 840
  // Hz.
  Bandpass(grit, hz * 6.0f, 1.5f);
  Mix(b, grit, 0.0f, rattle);
  Lowpass(b, 3500.0f);
  // The 31 Hz ripple in loudness gives the buzz its roughness. The envelope needs a length above
  // 0.12 s.
  Shape(b, [=](float t) { return Adsr(t, 0.08f, 0.3f, 0.85f, seconds - 0.12f, 0.05f) * (1.0f + 0.15f * std::sin(2 * kPi * 31.0f * t)); });
  return b;
}

// ===========================================================================================
// The songs
// ===========================================================================================

Song LobbySong(int which) {
  // Numbers in chords and melody are degrees of the scale on the root, a MIDI note. Each melody
  // has four bars of eight slots, one bar for each chord, and leans on that chord's notes: bar two
  // opens 1 3 6 over chord 6. Any index but 0 gives the second song.
  Song s;
  if (which == 0) {
    s.bpm = 116; s.root = 60; s.chords = {1, 6, 4, 5};
    s.melody = "3 5 1' - 7 5 3 . | 1 3 6 - 5 3 2 . | 4 6 1' - 6 4 3 2 | 5 . 7 5 2' - 1' .";
    s.lead = Lead::Bell; s.groove = Groove::Soft;
  } else {
    s.bpm = 104; s.root = 65; s.chords = {1, 4, 6, 5};
    s.melody = "5 - 3 5 6 5 3 1 | 6 - 4 6 1' 6 4 . | 6 - 1' 6 5 3 1 3 | 2 - 5, 7, 2 5 4 2";
    s.lead = Lead::Pluck; s.groove = Groove::Soft; s.swing = 0.3f;
  }
  return s;
}

// Picks one of five songs, with the same layout of four chords against four bars of eight slots. A
// case sets only what it needs and leaves the other fields at the defaults of Song. Any index
// outside 0 to 3 falls to the last song, so a new case also needs the count raised where the
// recipes are registered.
Song GameSong(int which) {
  Song s;
  switch (which) {
    case 0:
      s.bpm = 140; s.root = 67; s.chords = {1, 5, 6, 4};
      s.melody = "1 1 5 - 3 1 5 . | 7, 2 5 - 4 2 7, . | 6, 1 3 - 6 5 3 1 | 4 . 6 4 2 - 1 .";
      s.lead = Lead::Square; s.groove = Groove::Pop; s.chordStabs = true;
      break;
    case 1:
      s.bpm = 132; s.root = 57; s.minor = true; s.chords = {1, 6, 3, 7};
      s.melody = "1 3 5 3 1' - 7 5 | 6 - 5 3 1 - 3 . | 3 5 7 5 3' - 2' 1' | 7 - 5 . 2 - 7, .";
      s.lead = Lead::Brass; s.groove = Groove::Pop; s.walkingBass = true;
      break;
    case 2:
      s.bpm = 150; s.root = 62; s.chords = {1, 4, 1, 5};
      s.melody = "5 3 5 1' . 5 3 1 | 6 4 6 1' . 6 4 . | 5 3 5 1' 2' 1' 7 5 | 2 . 5 7 2' - . .";
      s.lead = Lead::Flute; s.groove = Groove::Pop; s.chordStabs = true; s.swing = 0.2f;
      break;
    case 3:
      s.bpm = 126; s.root = 64; s.minor = true; s.chords = {1, 4, 6, 5};
      s.melody = "1 . 1 3 5 - 3 1 | 4 . 4 6 1' - 6 4 | 6 . 6 1' 3' - 1' 6 | 5 - 7 - 2' - 7 .";
      s.lead = Lead::Pluck; s.groove = Groove::Funk; s.walkingBass = true;
      break;
    default:  // the tug of war: fast and pushing
      s.bpm = 160; s.root = 60; s.minor = true; s.chords = {1, 7, 6, 7};
      s.melody = "1 1 1 3 5 5 3 1 | 7, 7, 7, 2 4 4 2 7, | 6, 6, 6, 1 3 3 1 6, | 7, . 2 . 4 . 5 .";
      s.lead = Lead::Square; s.groove = Groove::Drive; s.walkingBass = true; s.chordStabs = true;
      break;
  }
  return s;
}

// A mock-solemn dance for the coffin bearers: minor key, steady beat, a bouncing bell line.
Song CoffinSong() {
  Song s;
  // The progression starts on 6 and reaches the home chord only in the third bar, which keeps the
  // tune unsettled until then.
  s.bpm = 124; s.root = 65; s.minor = true; s.chords = {6, 4, 1, 5};
  s.melody = "3 - 3 5 4 - 3 2 | 1 - 1 3 2 - 1 7, | 1 - 1 5 4 3 2 1 | 7, - 2 . 5 - . .";
  s.lead = Lead::Bell; s.groove = Groove::Funk; s.walkingBass = true;
  return s;
}

// ===========================================================================================
// The catalogue
// ===========================================================================================

std::vector<ClipRecipe> Build() {
  std::vector<ClipRecipe> c;
  // Recipes keep the order in which they are added. A repeated name is not checked for and would
  // simply appear twice.
  auto add = [&c](std::string name, std::function<Buffer(Rng&)> make) { c.push_back({std::move(name), std::move(make)}); };

  // ---- in-level sounds ----
  add("AudioPutKey", [](Rng& r) {
    Buffer b = Modes(0.5f, {{2350, 0.6f, 0.12f}, {3710, 0.4f, 0.08f}, {5120, 0.3f, 0.05f}});
    Mix(b, Modes(0.4f, {{2620, 0.5f, 0.1f}, {4480, 0.3f, 0.06f}}), 0.07f, 1.0f);
    Mix(b, Click(0.03f, 3000, 0.004f, r), 0.0f, 0.6f);
    Mix(b, Knock(900, r), 0.12f, 0.5f);
    return Finish(b);
  });
  add("AudioOpenDoor", [](Rng& r) {
    // The two sweeps add up to at most 75 Hz either way, so the pitch stays between 15 and 165 Hz
    // and never reaches zero. Widening either one needs a higher base.
    Buffer creak = Osc(0.8f, Wave::Saw, [](float t) { return 90.0f + 60.0f * std::sin(2 * kPi * 1.1f * t) + 15.0f * std::sin(2 * kPi * 13.0f * t); });
    Bandpass(creak, [](float t) { return 900.0f + 500.0f * t; }, 3.0f);
    Shape(creak, [](float t) { return Window(t, 0.8f) * (0.6f + 0.4f * std::sin(2 * kPi * 23.0f * t)); });
    Buffer b = Click(0.05f, 2000, 0.008f, r);
    Mix(b, Knock(350, r), 0.02f, 0.7f);
    Mix(b, creak, 0.08f, 0.8f);
    Room(b, 0.3f);
    return Finish(b);
  });
  add("AudioPunch", [](Rng& r) { return Finish(PunchSound(70, r)); });
  add("AudioHitted", [](Rng& r) {
    Buffer b = PunchSound(90, r);
    Mix(b, SlapSound(0.15f, r), 0.005f, 0.6f);
    return Finish(b);
  });
  add("AudioPourPowder", [](Rng& r) {  // a loop: sand or flour streaming
    Buffer b = Noise(1.7f, r);
    Highpass(b, 2500.0f);
    // A product of two draws leans towards zero, so the gain lies between 0.35 and 1 but averages
    // about 0.51, with sparse peaks that sound like grains.
    Shape(b, [&r](float) { return 0.35f + 0.65f * r.Uniform() * r.Uniform(); });
    // The random gain adds hiss of its own, so this softening has to follow it.
    Lowpass(b, 9000.0f);
    // The noise is made 0.2 s longer than the 1.5 s loop to give the crossfade material to blend
    // over the seam. Change the three numbers together.
    LoopCrossfade(b, 1.5f, 0.2f);
    return FinishLoop(b, 0.7f);
  });
  add("AudioPourLiquid", [](Rng& r) {
    Buffer b = Stream(1.2f, 900.0f, r);
    Mix(b, Bubbles(1.2f, 35.0f, 350.0f, 900.0f, r), 0.0f, 0.8f);
    // The window is 0.1 s longer than the pour and starts 0.05 s in, so the clip begins and ends
    // with the liquid already moving and not from full silence.
    Shape(b, [](float t) { return Window(t + 0.05f, 1.3f); });
    return Finish(b);
  });
  add("AudioShakeLiquid", [](Rng& r) {
    Buffer b = Noise(0.9f, r);
    Bandpass(b, [](float t) { return 700.0f + 500.0f * std::sin(2 * kPi * 5.0f * t); }, 1.5f);
    // The gain peaks five times a second, in step with the filter. At 0.1 s it is loudest while
    // the filter passes 700 Hz on its way from 1200 at 0.05 s to 200 at 0.15 s, so each slosh
    // sweeps downwards.
    Shape(b, [](float t) { return std::pow(std::fabs(std::sin(2 * kPi * 2.5f * t)), 2.0f) * Window(t, 0.9f); });
    Mix(b, Bubbles(0.9f, 30.0f, 400.0f, 1100.0f, r), 0.0f, 0.5f);
    return Finish(b);
  });
  add("AudioMachineGun", [](Rng& r) {  // a loop of rapid fire
    Buffer b = Silence(1.0f);
    // Twelve shots spread evenly over the second keep the same spacing across the seam. The last
    // starts at about 0.92 s and lasts 0.25 s, so it runs some 0.17 s past the end, and the fold
    // below carries that tail back into the loop.
    for (int i = 0; i < 12; ++i) Mix(b, Gunshot(r, 0.5f), i / 12.0f, r.Range(0.8f, 1.0f));
    FoldLoop(b, 1.0f);
    return FinishLoop(b, 0.9f);
  });
  add("AudioPistol", [](Rng& r) {
    Buffer b = Gunshot(r, 1.0f);
    Room(b, 0.35f, 1.4f);
    return Finish(b);
  });
  add("AudioBasketballDrop", [](Rng& r) {
    Buffer b;
    float t = 0, gap = 0.42f, gain = 1.0f;
    for (int i = 0; i < 6; ++i) {
      Buffer bounce = Thump(0.25f, 180, 90, 0.05f);
      Mix(bounce, Modes(0.2f, {{210, 0.4f, 0.06f}}), 0.0f, 1.0f);
      Mix(bounce, Click(0.02f, 1500, 0.003f, r), 0.0f, 0.3f);
      Mix(b, bounce, t, gain);
      // Shrinking both the gap and the gain by a fixed ratio mimics a ball losing energy. The
      // bounces fall at 0, 0.42, 0.71, 0.90, 1.03 and 1.12 s, with gains from 1 down to about
      // 0.17.
      t += gap; gap *= 0.68f; gain *= 0.7f;
    }
    Room(b, 0.3f, 1.2f);
    return Finish(b);
  });
  add("AudioBasketballDunk", [](Rng& r) {
    Buffer b = Clang(640, 0.25f, r);
    Buffer net = Whoosh(0.35f, 6000, 2500, r);
    Mix(b, net, 0.08f, 0.6f);
    // The net swishes from 0.08 to 0.43 s, so the ball reaches the floor just after leaving it.
    Mix(b, Thump(0.3f, 170, 90, 0.05f), 0.5f, 0.6f);
    Room(b, 0.3f, 1.2f);
    return Finish(b);
  });
  add("AudioMilking", [](Rng& r) {
    Buffer b;
    for (int i = 0; i < 3; ++i) {
      Buffer squirt = Noise(0.16f, r);
      Bandpass(squirt, [](float t) { return 3000.0f - 6000.0f * t; }, 2.0f);
      Shape(squirt, [](float t) { return AttackDecay(t, 0.01f, 0.05f); });
      Mix(b, squirt, i * 0.28f, 1.0f);
      Mix(b, Bubbles(0.1f, 60, 600, 900, r), i * 0.28f + 0.08f, 0.3f);
    }
    return Finish(b);
  });
  add("AudioDogBark", [](Rng& r) {
    // A function and not a copied buffer, so that the second bark draws fresh randomness and is
    // not an exact repeat.
    auto woof = [&r] {
      Buffer v = Voice(0.2f, [](float t) { return 320.0f - 350.0f * t; }, [](float t) { return 750.0f - 500.0f * t; },
                       [](float) { return 1300.0f; }, 0.3f, r);
      Shape(v, [](float t) { return AttackDecay(t, 0.008f, 0.06f); });
      Saturate(v, 2.0f);
      return v;
    };
    Buffer b = woof();
    Mix(b, woof(), 0.3f, 0.9f);
    Room(b, 0.25f);
    return Finish(b);
  });
  add("AudioWaterTap", [](Rng& r) {  // a loop of running water
    Buffer b = Stream(1.7f, 1800.0f, r);
    LoopCrossfade(b, 1.5f, 0.2f);
    return FinishLoop(b, 0.7f);
  });
  add("AudioSliceFruit", [](Rng& r) {
    Buffer b = Whoosh(0.14f, 7000, 2500, r);
    Buffer juice = Noise(0.25f, r);
    // The cutoff falls in a straight line to 1000 Hz at the end of the 0.25 s. It would reach zero
    // at about 0.42 s, so lengthening the juice means flattening the slope.
    Lowpass(juice, [](float t) { return 2500.0f - 6000.0f * t; });
    Shape(juice, [](float t) { return AttackDecay(t, 0.003f, 0.06f) * (0.7f + 0.3f * std::sin(2 * kPi * 40.0f * t)); });
    Mix(b, juice, 0.11f, 0.9f);
    return Finish(b);
  });
  add("AudioBlender", [](Rng& r) {
    Buffer b = Motor(1.3f, 140, 0.6f, r);
    Buffer whine = Osc(1.3f, Wave::Sine, [](float t) { return 900.0f + 500.0f * std::min(1.0f, t * 2.0f); });
    Shape(whine, [](float t) { return Window(t, 1.3f) * 0.3f; });
    Mix(b, whine, 0.0f, 1.0f);
    return Finish(b);
  });
  add("AudioHammer", [](Rng& r) {  // a thump on wood
    Buffer b = Thump(0.4f, 130, 50, 0.06f);
    Mix(b, Knock(420, r), 0.0f, 0.7f);
    Saturate(b, 1.5f);
    Room(b, 0.25f);
    return Finish(b);
  });
  add("AudioVacuum", [](Rng& r) {
    Buffer b = Noise(1.0f, r);
    Lowpass(b, 1800.0f);
    Normalize(b, 0.7f);
    Buffer whine = Osc(1.0f, Wave::Sine, [](float t) { return 700.0f + 300.0f * std::min(1.0f, t * 3.0f); });
    Mix(b, whine, 0.0f, 0.25f);
    Mix(b, Motor(1.0f, 95, 0.2f, r), 0.0f, 0.4f);
    Shape(b, [](float t) { return Adsr(t, 0.15f, 0.2f, 0.9f, 0.85f, 0.05f); });
    return Finish(b);
  });
  add("AudioTrimmer", [](Rng& r) {
    Buffer b = Osc(0.8f, Wave::Square, [](float t) { return 190.0f * (1.0f + 0.03f * std::sin(2 * kPi * 8.0f * t)); });
    Bandpass(b, 1200.0f, 0.8f);
    Buffer grit = Noise(0.8f, r);
    Highpass(grit, 3000.0f);
    Mix(b, grit, 0.0f, 0.15f);
    Shape(b, [](float t) { return Adsr(t, 0.01f, 0.1f, 0.9f, 0.75f, 0.02f); });
    return Finish(b);
  });
  add("AudioFryFood", [](Rng& r) {
    Buffer b = Noise(1.2f, r);
    Highpass(b, 4000.0f);
    Normalize(b, 0.3f);
    // The latest crackle starts at 1.15 s and lasts 0.01, so all of them fit inside the 1.2 s
    // sizzle.
    for (int i = 0; i < 90; ++i) Mix(b, Click(0.01f, r.Range(3000, 8000), 0.0015f, r), r.Range(0.0f, 1.15f), r.Range(0.2f, 0.8f));
    Shape(b, [](float t) { return Window(t + 0.1f, 1.4f); });
    return Finish(b);
  });
  add("AudioSlapHand", [](Rng& r) { return Finish(SlapSound(0.2f, r)); });
  add("AudioTableTennis", [](Rng&) {
    Buffer b = Modes(0.08f, {{1250, 1.0f, 0.012f}, {2600, 0.4f, 0.006f}});
    Mix(b, Modes(0.08f, {{1100, 0.8f, 0.012f}, {2400, 0.3f, 0.006f}}), 0.2f, 0.8f);
    Room(b, 0.3f);
    return Finish(b);
  });
  add("AudioTetrisClear", [](Rng&) {
    Buffer b = Jingle(Lead::Square, {72, 76, 79, 84, 88}, 0.06f, 0.08f);
    return Finish(b);
  });
  add("AudioDevilScream", [](Rng& r) {
    Buffer b = Voice(1.0f, [](float t) { return 260.0f + 120.0f * std::sin(kPi * t) + 25.0f * std::sin(2 * kPi * 11.0f * t); },
                     [](float) { return 750.0f; }, [](float) { return 1150.0f; }, 0.4f, r);
    Mix(b, Voice(1.0f, [](float t) { return 65.0f + 10.0f * std::sin(2 * kPi * 3.0f * t); }, [](float) { return 400.0f; },
                 [](float) { return 900.0f; }, 0.5f, r), 0.0f, 0.7f);
    // Distorting the scream and the low growl together makes them interact and adds rough tones
    // that neither has alone; doing it to each before the mix would lose that.
    Saturate(b, 3.0f);
    Shape(b, [](float t) { return Adsr(t, 0.06f, 0.3f, 0.8f, 0.85f, 0.05f); });
    Room(b, 0.35f, 1.5f);
    return Finish(b);
  });
  add("AudioBabyCry", [](Rng& r) {
    Buffer b = Wail(0.55f, 480, 0.02f, r);
    Mix(b, Wail(0.6f, 500, 0.03f, r), 0.65f, 1.0f);
    return Finish(b);
  });
  add("AudioBabyHungry", [](Rng& r) {
    Buffer b;
    for (int i = 0; i < 3; ++i) Mix(b, Wail(0.26f, 430 + 20.0f * i, 0.04f, r), i * 0.32f, 0.8f + 0.1f * i);
    return Finish(b);
  });
  add("AudioBabyHappy", [](Rng& r) {
    Buffer b;
    for (int i = 0; i < 6; ++i) {
      // Each laugh is 12 Hz lower and a little softer than the one before, from 560 to 500 Hz and
      // from gain 1 to 0.6. At 0.09 s long and 0.12 apart, they leave 0.03 s of silence between
      // them.
      Buffer ha = Voice(0.09f, [i](float) { return 560.0f - 12.0f * i; }, [](float) { return 850.0f; }, [](float) { return 1500.0f; }, 0.3f, r);
      Shape(ha, [](float t) { return Window(t, 0.09f); });
      Mix(b, ha, i * 0.12f, 1.0f - 0.08f * i);
    }
    return Finish(b);
  });
  add("AudioBabyEat", [](Rng& r) {
    Buffer b;
    for (int i = 0; i < 3; ++i) {
      Buffer nom = Voice(0.13f, [](float) { return 300.0f; }, [](float) { return 350.0f; }, [](float) { return 900.0f; }, 0.1f, r);
      Lowpass(nom, 1200.0f);
      Shape(nom, [](float t) { return Window(t, 0.13f); });
      Buffer munch = Noise(0.06f, r);
      Lowpass(munch, 1500.0f);
      Shape(munch, [](float t) { return AttackDecay(t, 0.002f, 0.015f); });
      Mix(b, nom, i * 0.2f, 1.0f);
      Mix(b, munch, i * 0.2f + 0.1f, 0.6f);
    }
    return Finish(b);
  });
  add("AudioShotHit", [](Rng& r) {
    Buffer b = PunchSound(80, r);
    Mix(b, Click(0.03f, 3500, 0.004f, r), 0.0f, 0.6f);
    return Finish(b);
  });
  add("AudioDevilPunchFly", [](Rng& r) {
    Buffer b = PunchSound(75, r);
    Mix(b, Whoosh(0.3f, 1500, 4000, r), 0.05f, 0.6f);
    Mix(b, Slide(0.6f, 1400, 500, Wave::Sine), 0.2f, 0.35f);
    return Finish(b);
  });
  add("AudioBabySleep", [](Rng& r) {  // soft breathing and a little music-box lullaby
    Buffer b;
    for (int i = 0; i < 2; ++i) {
      Buffer breath = Noise(0.6f, r);
      Lowpass(breath, 700.0f);
      Shape(breath, [](float t) { return Window(t, 0.6f) * 0.4f; });
      Mix(b, breath, i * 0.7f, 1.0f);
    }
    Mix(b, Jingle(Lead::Bell, {79, 76, 72, 76}, 0.3f, 0.25f), 0.05f, 0.5f);
    return Finish(b, 0.7f);
  });
  add("AudioCarrotShot", [](Rng& r) {
    Buffer b = Slide(0.12f, 400, 1400, Wave::Triangle);
    Buffer crunch = Noise(0.15f, r);
    Bandpass(crunch, 2500, 1.0f);
    Shape(crunch, [&r](float t) { return AttackDecay(t, 0.002f, 0.04f) * (0.5f + 0.5f * r.Uniform()); });
    Mix(b, crunch, 0.11f, 1.0f);
    return Finish(b);
  });
  add("AudioDogFood", [](Rng& r) {  // kibble into a bowl
    Buffer b = Silence(0.7f);
    for (int i = 0; i < 45; ++i) {
      // An exponent below 1 leans the pieces towards the end, the opposite of Shatter: a draw of
      // 0.5 lands at about 0.32 s, not 0.275.
      float at = 0.55f * std::pow(r.Uniform(), 0.8f);
      Mix(b, Modes(0.05f, {{r.Range(2500, 5000), 1.0f, 0.008f}}), at, r.Range(0.3f, 1.0f));
    }
    Mix(b, Clang(900, 0.12f, r), 0.0f, 0.4f);
    return Finish(b);
  });
  add("AudioHandWash", [](Rng& r) {
    Buffer b = Stream(0.9f, 1400, r);
    Buffer rub = Noise(0.9f, r);
    Bandpass(rub, 2500, 1.0f);
    Shape(rub, [](float t) { return 0.5f + 0.5f * std::sin(2 * kPi * 7.0f * t); });
    Mix(b, rub, 0.0f, 0.4f);
    Shape(b, [](float t) { return Window(t, 0.9f); });
    return Finish(b);
  });
  add("AudioDiaperImpact", [](Rng& r) {
    Buffer b = Thump(0.35f, 120, 60, 0.06f);
    Buffer squish = Noise(0.3f, r);
    Lowpass(squish, [](float t) { return 1500.0f * (1.0f + 0.5f * std::sin(2 * kPi * 25.0f * t)); });
    Shape(squish, [](float t) { return AttackDecay(t, 0.004f, 0.07f); });
    Mix(b, squish, 0.0f, 1.0f);
    return Finish(b);
  });
  add("AudioThrow", [](Rng& r) { return Finish(Whoosh(0.4f, 800, 3000, r)); });
  add("AudioHitMole", [](Rng& r) {  // a cartoon bonk
    Buffer b = Osc(0.25f, Wave::Sine, [](float t) { return 520.0f * std::exp(-t * 6.0f) + 180.0f; });
    Shape(b, [](float t) { return AttackDecay(t, 0.002f, 0.06f); });
    Mix(b, Knock(700, r), 0.0f, 0.7f);
    return Finish(b);
  });
  add("AudioCutWire", [](Rng& r) {
    Buffer b = Snip(r);
    Mix(b, Modes(0.4f, {{620, 0.4f, 0.12f}, {1250, 0.2f, 0.08f}}), 0.05f, 1.0f);
    return Finish(b);
  });
  add("AudioHitFruit", [](Rng& r) {
    Buffer b = Thump(0.3f, 200, 90, 0.04f);
    Buffer splat = Noise(0.25f, r);
    Lowpass(splat, [](float t) { return 3000.0f - 8000.0f * t; });
    Shape(splat, [](float t) { return AttackDecay(t, 0.002f, 0.05f); });
    Mix(b, splat, 0.0f, 1.0f);
    return Finish(b);
  });
  add("AudioPiggyBankBreak", [](Rng& r) {
    Buffer b = Shatter(1.1f, 1500, 4500, 40, r);
    // The random factor multiplies the index, so the spread widens as it goes. The first clang is
    // fixed at 0.15 s, the eighth falls between 0.5 and 0.85 s, and a later one may sound before
    // an earlier one.
    for (int i = 0; i < 8; ++i) Mix(b, Clang(r.Range(1800, 2600), 0.06f, r), 0.15f + i * r.Range(0.05f, 0.1f), 0.3f);
    return Finish(b);
  });
  add("AudioGolfHit", [](Rng& r) {
    Buffer b = Modes(0.3f, {{2900, 1.0f, 0.02f}, {5100, 0.5f, 0.012f}});
    Mix(b, Click(0.02f, 5000, 0.002f, r), 0.0f, 0.8f);
    Mix(b, Whoosh(0.3f, 3000, 1200, r), 0.03f, 0.25f);
    return Finish(b);
  });
  add("AudioHairCut", [](Rng& r) {
    Buffer b;
    for (int i = 0; i < 3; ++i) Mix(b, Snip(r), i * 0.22f, 1.0f);
    return Finish(b);
  });
  add("AudioObjectFall", [](Rng& r) {
    Buffer b = Slide(0.55f, 1800, 500, Wave::Sine);
    // Scaled before the thud joins, so only the whistle is quieter. The thud then lands at 0.55 s,
    // the moment the whistle ends.
    Scale(b, 0.4f);
    Mix(b, Thud(1.0f, r), 0.55f, 1.0f);
    return Finish(b);
  });
  add("AudioDie", [](Rng&) {  // a sad "wah wah wah waaah"
    // Four notes a semitone apart, going down. The hold is shorter than the step, which leaves the
    // break between one "wah" and the next; the last lasts 0.5.
    Buffer b = Jingle(Lead::Brass, {58, 57, 56, 55}, 0.3f, 0.25f);
    return Finish(b);
  });
  add("AudioPowerUp", [](Rng&) {
    // Rises two octaves, from 300 to 1200 Hz. The comparison counts as 0 or 1 and lifts the pitch
    // by 10 percent in the second half of each 0.05 s, a warble twenty times a second.
    Buffer b = Osc(0.6f, Wave::Square, [](float t) { return 300.0f * std::pow(4.0f, t / 0.6f) * (1.0f + 0.1f * (std::fmod(t, 0.05f) > 0.025f)); });
    Lowpass(b, 4000.0f);
    Shape(b, [](float t) { return Adsr(t, 0.01f, 0.2f, 0.8f, 0.5f, 0.04f); });
    return Finish(b, 0.7f);
  });
  add("AudioFemaleHey", [](Rng& r) { return Finish(Hey(240, 1.15f, r)); });
  add("AudioMaleHey", [](Rng& r) { return Finish(Hey(120, 0.9f, r)); });
  add("AudioPingPongTable", [](Rng& r) {
    Buffer b;
    float t = 0;
    for (int i = 0; i < 3; ++i) {
      Mix(b, Modes(0.1f, {{900 - 40.0f * i, 1.0f, 0.02f}, {1900, 0.3f, 0.008f}}), t, 1.0f - 0.25f * i);
      Mix(b, Knock(300, r), t, 0.3f);
      // The gaps shrink from 0.22 to 0.17 s, so the bounces fall at 0, 0.22 and 0.39 s. The gap
      // drops by a fixed 0.05 each time, so it would turn negative after a few more bounces.
      t += 0.22f - 0.05f * i;
    }
    return Finish(b);
  });
  add("AudioHammerSmashNail", [](Rng& r) {
    Buffer b = Clang(2300, 0.08f, r);
    Mix(b, Thump(0.3f, 150, 60, 0.05f), 0.0f, 0.8f);
    return Finish(b);
  });
  add("AudioMatchesSpark", [](Rng& r) {
    Buffer b = Noise(0.18f, r);
    Bandpass(b, [](float t) { return 2500.0f + 8000.0f * t; }, 1.2f);
    Shape(b, [&r](float t) { return Window(t, 0.18f) * (0.4f + 0.6f * r.Uniform()); });
    for (int i = 0; i < 8; ++i) Mix(b, Click(0.01f, r.Range(4000, 9000), 0.0015f, r), 0.15f + r.Range(0.0f, 0.2f), 0.4f);
    return Finish(b);
  });
  add("AudioMatchesFlame", [](Rng& r) {
    Buffer b = BrownNoise(1.0f, r);
    Lowpass(b, 900.0f);
    Shape(b, [](float t) { return AttackDecay(t, 0.12f, 0.5f); });
    for (int i = 0; i < 14; ++i) Mix(b, Click(0.01f, r.Range(1500, 4000), 0.002f, r), r.Range(0.1f, 0.9f), 0.25f);
    return Finish(b);
  });
  add("AudioCatDropLaptop", [](Rng& r) {
    Buffer meow = Voice(0.5f, [](float t) { return 520.0f + 220.0f * std::sin(kPi * t / 0.5f); },
                        [](float t) { return 500.0f + 600.0f * std::sin(kPi * t / 0.5f); }, [](float) { return 1800.0f; }, 0.1f, r);
    Shape(meow, [](float t) { return Adsr(t, 0.04f, 0.2f, 0.8f, 0.4f, 0.04f); });
    Buffer b = meow;
    Mix(b, Thud(1.2f, r), 0.5f, 1.0f);
    Mix(b, Shatter(0.5f, 2000, 5000, 10, r), 0.5f, 0.4f);
    return Finish(b);
  });
  add("AudioHitWooden", [](Rng& r) { return Finish(Knock(650, r)); });
  add("AudioLaptopError", [](Rng&) {
    Buffer b = Tone(0.16f, Wave::Square, 880.0f);
    Shape(b, [](float t) { return Adsr(t, 0.005f, 0.05f, 0.7f, 0.13f, 0.01f); });
    // About a fifth below the first tone; it starts at 0.18 s, just after that one's 0.16 s are
    // over.
    Buffer low = Tone(0.3f, Wave::Square, 587.0f);
    Shape(low, [](float t) { return Adsr(t, 0.005f, 0.05f, 0.7f, 0.26f, 0.02f); });
    Mix(b, low, 0.18f, 1.0f);
    Lowpass(b, 3000.0f);
    return Finish(b, 0.7f);
  });
  add("AudioMovePeople", [](Rng& r) {  // a shuffle of steps and a "hup"
    Buffer b;
    for (int i = 0; i < 4; ++i) Mix(b, Step(r), i * 0.09f, 0.6f);
    Buffer hup = Voice(0.15f, [](float) { return 180.0f; }, [](float) { return 500.0f; }, [](float) { return 1100.0f; }, 0.3f, r);
    Shape(hup, [](float t) { return Window(t, 0.15f); });
    Mix(b, hup, 0.3f, 0.8f);
    return Finish(b);
  });

  // ---- screens, results and timers ----
  add("AudioNewMission", [](Rng&) { return Finish(Jingle(Lead::Bell, {72, 76, 79, 84}, 0.09f, 0.2f)); });
  add("AudioClickBtn", [](Rng& r) {
    Buffer b = Modes(0.06f, {{1800, 1.0f, 0.008f}, {3600, 0.3f, 0.004f}});
    Mix(b, Click(0.02f, 4000, 0.002f, r), 0.0f, 0.3f);
    return Finish(b, 0.8f);
  });
  add("AudioFootStep", [](Rng& r) {  // a walking loop, two steps
    Buffer b = Silence(0.8f);
    Mix(b, Step(r), 0.0f, 1.0f);
    // Half the loop after the first step, so the pace stays even when it repeats. The lower gain
    // keeps the two feet from sounding identical.
    Mix(b, Step(r), 0.4f, 0.85f);
    FoldLoop(b, 0.8f);
    return FinishLoop(b, 0.8f);
  });
  add("AudioRevive", [](Rng& r) {
    // Rises two octaves over the second, from 300 to 1200 Hz, with twelve random bell notes
    // sprinkled on top, the last starting at 0.77 s.
    Buffer b = Osc(1.0f, Wave::Triangle, [](float t) { return 300.0f * std::pow(4.0f, t); });
    Shape(b, [](float t) { return Window(t, 1.0f) * 0.5f; });
    for (int i = 0; i < 12; ++i) Mix(b, PlayNote(Lead::Bell, 84.0f + r.Int(0, 12), 0.1f), i * 0.07f, 0.3f);
    return Finish(b);
  });
  add("AudioReward", [](Rng&) { return Finish(Jingle(Lead::Bell, {83, 88}, 0.09f, 0.3f), kRewardChimePeak); });
  add("AudioSpinWheel", [](Rng& r) {  // the ratchet clicking slower and slower
    Buffer b;
    float t = 0, gap = 0.04f;
    // Each gap is 6 percent longer than the last, growing from 0.04 to about 0.16 s. That makes 26
    // clicks, the last near 2.19 s. The loop ends only because the gap starts above zero and
    // grows.
    while (t < 2.2f) {
      Mix(b, Tick(3000.0f, r), t, 1.0f);
      t += gap;
      gap *= 1.06f;
    }
    return Finish(b, 0.8f);
  });
  add("AudioStartCrewmate", [](Rng&) { return Finish(Jingle(Lead::Brass, {67, 72, 76, 79}, 0.14f, 0.12f)); });
  add("AudioStartImpostor", [](Rng&) {
    Buffer b;
    // An A minor chord, A C E A, sounded all at once, against the rising C major notes of the clip
    // before it.
    for (float n : {45.0f, 48.0f, 52.0f, 57.0f}) Mix(b, PlayNote(Lead::Brass, n, 1.0f), 0.0f, 0.5f);
    // Swells in over 0.4 s with a 6 Hz tremolo between 0.6 and full level. The swell would hide
    // the attack of the notes in any case, so they can all start together.
    Shape(b, [](float t) { return std::min(1.0f, t / 0.4f) * (0.8f + 0.2f * std::sin(2 * kPi * 6.0f * t)); });
    Lowpass(b, 1200.0f);
    return Finish(b);
  });
  add("AudioWin", [](Rng&) {
    Buffer b = Jingle(Lead::Square, {72, 76, 79, 84, 79, 84}, 0.13f, 0.12f);
    // The C major chord enters at 0.65 s, which is five steps of 0.13, so it lands with the last
    // note of the jingle. Changing the step or the number of notes means moving it.
    for (float n : {60.0f, 64.0f, 67.0f, 72.0f}) Mix(b, PlayNote(Lead::Brass, n, 0.7f), 0.65f, 0.3f);
    Room(b, 0.2f);
    return Finish(b);
  });
  add("AudioLose", [](Rng&) {  // a sad trombone
    Buffer b = Jingle(Lead::Brass, {55, 54, 53, 52}, 0.4f, 0.35f);
    Room(b, 0.2f);
    return Finish(b);
  });
  add("AudioPuddleFall", [](Rng& r) { return Finish(Splash(0.7f, r)); });
  add("AudioClockTick", [](Rng& r) { return Finish(Tick(3200, r), 0.8f); });
  add("AudioRewardClick", [](Rng&) {
    Buffer b = Osc(0.1f, Wave::Sine, [](float t) { return 900.0f + 3000.0f * t; });
    Shape(b, [](float t) { return AttackDecay(t, 0.002f, 0.025f); });
    return Finish(b, 0.8f);
  });
  add("AudioClockTickFast", [](Rng& r) { return FinishLoop(Ticking(1.0f, 4.0f, r), 0.8f); });
  add("AudioClockTickFaster", [](Rng& r) { return FinishLoop(Ticking(1.0f, 8.0f, r), 0.8f); });
  add("AudioTimeOver", [](Rng&) {
    Buffer b = Tone(0.8f, Wave::Square, 220.0f);
    // A semitone above the first tone; the 13 Hz difference between them is heard as a harsh
    // beating.
    Mix(b, Tone(0.8f, Wave::Square, 233.0f), 0.0f, 1.0f);
    Lowpass(b, 2500.0f);
    Shape(b, [](float t) { return Adsr(t, 0.01f, 0.1f, 0.9f, 0.7f, 0.04f); });
    return Finish(b, 0.7f);
  });
  add("AudioMoreTime", [](Rng&) { return Finish(Jingle(Lead::Bell, {84, 91}, 0.12f, 0.2f)); });
  // The index is captured by value because the recipe runs long after this loop has ended. A
  // reference to it would be dangling by then.
  for (int i = 0; i < 2; ++i)
    add("AudiosLobby_" + std::to_string(i), [i](Rng& r) { return RenderSong(LobbySong(i), r); });
  // Indices 0 to 3 have their own cases in GameSong, and 4 reaches its default.
  for (int i = 0; i < 5; ++i)
    add("AudioBgs_" + std::to_string(i), [i](Rng& r) { return RenderSong(GameSong(i), r); });
  add("AudioOverTime", [](Rng&) {
    Buffer b = Tone(0.1f, Wave::Square, 1320.0f);
    Shape(b, [](float t) { return Window(t, 0.1f); });
    // A copy is taken first because mixing the buffer into itself would read from it while it is
    // being changed and lengthened.
    Buffer two = b;
    Mix(b, two, 0.2f, 1.0f);
    Lowpass(b, 4000.0f);
    return Finish(b, 0.6f);
  });

  // ---- level props ----
  add("AudioMineExplode", [](Rng& r) { return Finish(Explosion(1.5f, r), 0.95f); });
  add("PushFall", [](Rng& r) {
    Buffer b = Whoosh(0.35f, 600, 2000, r);
    Scale(b, 0.5f);
    Mix(b, Thud(1.0f, r), 0.3f, 1.0f);
    return Finish(b);
  });
  add("Push", [](Rng& r) {
    Buffer grunt = Voice(0.18f, [](float t) { return 150.0f - 80.0f * t; }, [](float) { return 550.0f; }, [](float) { return 1000.0f; }, 0.5f, r);
    Shape(grunt, [](float t) { return AttackDecay(t, 0.01f, 0.05f); });
    Buffer b = grunt;
    Mix(b, Whoosh(0.2f, 500, 1500, r), 0.02f, 0.5f);
    return Finish(b);
  });
  add("SawHit", [](Rng& r) {
    Buffer b = Motor(0.6f, 300, 0.8f, r);
    // Chops the motor forty times a second between 0.2 and full level, like teeth passing. The
    // clang is mixed in afterwards so that it stays whole.
    Shape(b, [](float t) { return 0.6f + 0.4f * std::sin(2 * kPi * 40.0f * t); });
    Mix(b, Clang(1500, 0.05f, r), 0.0f, 0.5f);
    return Finish(b);
  });
  add("KnifePickedUp", [](Rng& r) {  // a blade's "shing"
    Buffer b = Noise(0.5f, r);
    Bandpass(b, [](float t) { return 4000.0f + 3000.0f * t; }, 6.0f);
    Shape(b, [](float t) { return AttackDecay(t, 0.03f, 0.12f); });
    Mix(b, Modes(0.5f, {{3950, 0.5f, 0.15f}, {6120, 0.3f, 0.1f}}), 0.03f, 1.0f);
    return Finish(b);
  });
  add("KnifeAttack", [](Rng& r) {
    Buffer b = Whoosh(0.2f, 5000, 2000, r);
    Mix(b, SlapSound(0.15f, r), 0.17f, 0.6f);
    return Finish(b);
  });
  add("SpikeDown", [](Rng& r) {
    Buffer b = Slide(0.2f, 900, 300, Wave::Saw);
    Lowpass(b, 2000.0f);
    Scale(b, 0.5f);
    Mix(b, Clang(700, 0.05f, r), 0.18f, 1.0f);
    return Finish(b);
  });
  add("SpikeUp", [](Rng& r) {
    Buffer b = Noise(0.15f, r);
    // The steep slope only has 0.15 s to act, so the filter goes from 2000 to 6500 Hz. The clang
    // starts at 0.12 s, just before the sweep ends.
    Bandpass(b, [](float t) { return 2000.0f + 30000.0f * t; }, 4.0f);
    Shape(b, [](float t) { return Window(t, 0.15f); });
    Mix(b, Clang(900, 0.06f, r), 0.12f, 1.0f);
    return Finish(b);
  });
  add("GlassBreak", [](Rng& r) { return Finish(Shatter(1.0f, 2200, 6500, 60, r)); });
  add("GlassLanding", [](Rng&) {
    Buffer b = Modes(0.6f, {{2210, 1.0f, 0.15f}, {3520, 0.5f, 0.1f}, {5940, 0.2f, 0.05f}});
    Mix(b, Modes(0.4f, {{2250, 0.5f, 0.1f}}), 0.09f, 1.0f);
    return Finish(b, 0.8f);
  });
  add("Jump", [](Rng&) {  // a cartoon boing
    // The pitch climbs from 220 to 465 Hz over the clip, and the fast 8 percent wobble at 18 Hz
    // supplies the spring.
    Buffer b = Osc(0.35f, Wave::Triangle, [](float t) { return (220.0f + 700.0f * t) * (1.0f + 0.08f * std::sin(2 * kPi * 18.0f * t)); });
    Shape(b, [](float t) { return AttackDecay(t, 0.005f, 0.12f); });
    return Finish(b, 0.8f);
  });
  add("AudioTugging", [](Rng& r) {
    Buffer b;
    for (int i = 0; i < 2; ++i) {
      Buffer grunt = Voice(0.3f, [](float t) { return 140.0f + 40.0f * t; }, [](float) { return 600.0f; }, [](float) { return 1100.0f; }, 0.6f, r);
      Shape(grunt, [](float t) { return Window(t, 0.3f); });
      Mix(b, grunt, i * 0.5f, 1.0f);
    }
    Buffer creak = Osc(1.0f, Wave::Saw, [](float t) { return 70.0f + 30.0f * std::sin(2 * kPi * 2.0f * t); });
    Bandpass(creak, 800.0f, 4.0f);
    Shape(creak, [](float t) { return 0.3f * Window(t, 1.0f); });
    Mix(b, creak, 0.0f, 1.0f);
    return Finish(b);
  });
  add("AudioTugWin", [](Rng& r) {  // a small crowd cheering
    Buffer b;
    for (int i = 0; i < 6; ++i) {
      // Pitch and length are drawn anew for each of the six voices, and the start below as well,
      // so that they sound like separate people and not one thick voice. The latest can end at 1.3
      // s.
      float p = r.Range(180, 420), len = r.Range(0.7f, 1.1f);
      Buffer yay = Voice(len, [p, len](float t) { return p * (1.0f + 0.3f * std::sin(kPi * t / len)); },
                         [](float t) { return 750.0f - 200.0f * t; }, [](float t) { return 1700.0f + 500.0f * t; }, 0.3f, r);
      Shape(yay, [len](float t) { return Window(t, len); });
      Mix(b, yay, r.Range(0.0f, 0.2f), 0.5f);
    }
    Mix(b, Jingle(Lead::Brass, {72, 76, 79}, 0.12f, 0.12f), 0.0f, 0.4f);
    Room(b, 0.3f, 1.3f);
    return Finish(b);
  });
  add("AudioTapTug", [](Rng& r) {
    Buffer b = Thump(0.12f, 220, 110, 0.025f);
    Mix(b, Click(0.02f, 2500, 0.002f, r), 0.0f, 0.4f);
    return Finish(b, 0.8f);
  });
  add("AudioSlap", [](Rng& r) { return Finish(SlapSound(0.25f, r)); });
  add("AudioPowerClick", [](Rng& r) {
    Buffer b = Osc(0.18f, Wave::Square, [](float t) { return 1500.0f * std::exp(-t * 15.0f) + 100.0f; });
    Buffer fizz = Noise(0.18f, r);
    Highpass(fizz, 3000.0f);
    Mix(b, fizz, 0.0f, 0.3f);
    Lowpass(b, 5000.0f);
    Shape(b, [](float t) { return AttackDecay(t, 0.001f, 0.05f); });
    return Finish(b, 0.8f);
  });
  add("AudioMarbleThrow", [](Rng& r) { return Finish(Whoosh(0.3f, 1500, 4000, r), 0.7f); });
  add("AudioMarbleLanding", [](Rng&) {
    Buffer b;
    float t = 0, gap = 0.14f, g = 1.0f;
    for (int i = 0; i < 4; ++i) {
      Mix(b, Modes(0.15f, {{3300, 1.0f, 0.02f}, {5150, 0.5f, 0.012f}}), t, g);
      // The same shrinking pattern as the basketball, but quicker: landings at 0, 0.14, 0.24 and
      // 0.31 s.
      t += gap; gap *= 0.7f; g *= 0.6f;
    }
    return Finish(b, 0.8f);
  });
  for (int i = 0; i < 2; ++i)
    add("AudioPlayerFalls_" + std::to_string(i), [i](Rng& r) {  // "waaah" falling away
      // Index 0 is the higher voice here but the lower one in the next pair, so the same index
      // does not stand for the same speaker in both.
      float p = i == 0 ? 220.0f : 170.0f, len = 0.9f;
      // Falls steadily from 1.3 to 0.6 times the base pitch, 286 to 132 Hz for the first voice,
      // while the envelope below also halves the level to suggest distance.
      Buffer v = Voice(len, [p, len](float t) { return p * (1.3f - 0.7f * t / len); }, [](float) { return 750.0f; }, [](float) { return 1200.0f; }, 0.1f, r);
      Shape(v, [len](float t) { return Adsr(t, 0.05f, 0.3f, 0.8f, len - 0.2f, 0.08f) * (1.0f - 0.5f * t / len); });
      Room(v, 0.3f, 1.4f);
      return Finish(v);
    });
  for (int i = 0; i < 2; ++i)
    add("AudioPlayerDie_" + std::to_string(i), [i](Rng& r) {  // "oof" and a fall
      float p = i == 0 ? 150.0f : 200.0f;
      Buffer oof = Voice(0.25f, [p](float t) { return p * (1.0f - 0.6f * t); }, [](float) { return 450.0f; }, [](float) { return 900.0f; }, 0.4f, r);
      Shape(oof, [](float t) { return AttackDecay(t, 0.01f, 0.08f); });
      Buffer b = oof;
      Mix(b, Thud(0.9f, r), 0.2f, 0.9f);
      return Finish(b);
    });
  add("ListAudioCollects_0", [](Rng&) { return Finish(Jingle(Lead::Square, {83, 88}, 0.07f, 0.1f), 0.7f); });  // a coin
  add("ListAudioCollects_1", [](Rng& r) {  // a speed boost: a rising zip
    // Three octaves up, from 200 to 1600 Hz, at an even musical pace.
    Buffer b = Osc(0.35f, Wave::Saw, [](float t) { return 200.0f * std::pow(8.0f, t / 0.35f); });
    Lowpass(b, 4000.0f);
    Shape(b, [](float t) { return Window(t, 0.35f); });
    Mix(b, Whoosh(0.35f, 1000, 6000, r), 0.0f, 0.4f);
    return Finish(b, 0.8f);
  });
  add("BreakableObjectSounds_0", [](Rng& r) {  // metal
    Buffer b = Clang(420, 0.3f, r);
    Mix(b, Clang(610, 0.2f, r), 0.05f, 0.6f);
    Room(b, 0.25f);
    return Finish(b);
  });
  add("BreakableObjectSounds_1", [](Rng& r) {  // wood cracking
    Buffer b = Knock(260, r);
    for (int i = 0; i < 12; ++i) Mix(b, Knock(r.Range(500, 1500), r), r.Range(0.02f, 0.3f), r.Range(0.2f, 0.5f));
    Buffer crack = Noise(0.2f, r);
    Bandpass(crack, 1200, 0.8f);
    Shape(crack, [](float t) { return AttackDecay(t, 0.001f, 0.03f); });
    Mix(b, crack, 0.0f, 0.8f);
    return Finish(b);
  });
  add("BreakableObjectSounds_2", [](Rng& r) {  // rock crumbling
    Buffer b = Thud(0.8f, r);
    // Multiplying two draws crowds the pebbles towards the start: they fall between 0.05 and 0.55
    // s but average about 0.175.
    for (int i = 0; i < 30; ++i) Mix(b, Click(0.04f, r.Range(600, 2500), 0.01f, r), 0.05f + 0.5f * r.Uniform() * r.Uniform(), r.Range(0.1f, 0.4f));
    return Finish(b);
  });
  add("HitBedSound", [](Rng& r) {  // a soft landing on springs
    Buffer b = Thump(0.4f, 90, 60, 0.08f);
    Lowpass(b, 600.0f);
    Buffer springs = Osc(0.5f, Wave::Saw, [](float t) { return 350.0f + 80.0f * std::sin(2 * kPi * 9.0f * t); });
    // The narrow band sits far above the tone's own 270 to 430 Hz, so only upper harmonics of the
    // saw pass, and their wobble is heard as a squeak.
    Bandpass(springs, 1800.0f, 5.0f);
    Shape(springs, [](float t) { return AttackDecay(t, 0.01f, 0.12f) * 0.3f; });
    Mix(b, springs, 0.03f, 1.0f);
    (void)r;
    return Finish(b);
  });

  // ---- the coffin theme (the coffin source's own clip) ----
  add("CoffinTheme", [](Rng& r) { return RenderSong(CoffinSong(), r); });
  return c;
}

}  // namespace

// Builds the list on the first call and returns the same one afterwards; C++ guarantees that this
// happens once even if several threads arrive together. The reference stays valid while the
// program runs, so callers need not copy it. A recipe keeps no state beyond a captured index and
// can be called again, and what differs between runs comes from the generator passed in.
const std::vector<ClipRecipe>& Catalog() {
  static const std::vector<ClipRecipe> catalog = Build();
  return catalog;
}

}  // namespace soundgen
