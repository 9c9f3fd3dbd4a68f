/*
 * Turns songs and single notes into sample buffers. Melody text becomes timed notes, scale degrees
 * become MIDI notes, and each note is rendered by an instrument function and added at its start
 * time to a buffer for its part. The parts are weighted and summed, then whatever rings past the
 * last bar is folded onto the start so the result loops. The noise drums draw from one shared
 * generator, so their rendering order affects how they sound.
 */
#include "tools/soundgen/Music.h"

#include <cmath>

namespace soundgen {
namespace {

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// The MIDI note of scale degree `degree` (1-based, may run past 7) with `octave` shifts.
float DegreeNote(const Song& s, int degree, int octave) {
  const int* scale = s.minor ? kMinor : kMajor;
  int d = degree - 1;
  // Rounds down for negative values too, so degrees below 1 land in the octave beneath. With root
  // 60 in major, degree 9 gives d = 8, one octave and index 1, so 60 + 2 + 12 = 74; degree 0 gives
  // d = -1, octave -1 and index 6, so 59.
  int oct = octave + (d >= 0 ? d / 7 : (d - 6) / 7);
  int idx = ((d % 7) + 7) % 7;
  return static_cast<float>(s.root + scale[idx] + 12 * oct);
}

struct Note {
  int degree;
  int octave;
  int start;   // eighths
  int length;  // eighths
};

// Walks the text once while `pos` counts eighths; only digits, holds and rests advance it. "1-.5,"
// yields degree 1 at 0 with length 2, then degree 5 an octave down at 3 with length 1.
std::vector<Note> ParseMelody(const std::string& text) {
  std::vector<Note> notes;
  int pos = 0;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == ' ' || c == '|') {
      ++i;
      continue;
    }
    if (c == '-') {
      // A hold before the first note has nothing to lengthen and just passes an eighth of silence.
      if (!notes.empty()) notes.back().length++;
      ++pos;
      ++i;
      continue;
    }
    if (c == '.') {
      ++pos;
      ++i;
      continue;
    }
    if (c >= '1' && c <= '7') {
      Note n{c - '0', 0, pos, 1};
      ++i;
      // Octave marks must follow their digit directly; they add up, so two shift by two octaves.
      while (i < text.size() && (text[i] == '\'' || text[i] == ',')) {
        n.octave += text[i] == '\'' ? 1 : -1;
        ++i;
      }
      notes.push_back(n);
      ++pos;
      continue;
    }
    ++i;  // anything else is decoration
  }
  return notes;
}

Buffer Kick() {
  Buffer b = Thump(0.35f, 140.0f, 45.0f, 0.09f);
  Saturate(b, 1.5f);
  return b;
}

Buffer Snare(Rng& rng) {
  Buffer n = Noise(0.22f, rng);
  Bandpass(n, 2200.0f, 0.8f);
  Shape(n, [](float t) { return AttackDecay(t, 0.001f, 0.05f); });
  Buffer body = Thump(0.15f, 220.0f, 170.0f, 0.04f);
  Mix(n, body, 0.0f, 0.6f);
  Normalize(n, 0.8f);
  return n;
}

Buffer Hat(Rng& rng, float decay) {
  Buffer n = Noise(0.08f, rng);
  Highpass(n, 5000.0f);
  Shape(n, [decay](float t) { return AttackDecay(t, 0.0005f, decay); });
  Normalize(n, 0.5f);
  return n;
}

Buffer BassNote(float note, float seconds) {
  float f = Midi(note);
  // The extra 0.05 s leaves room for the release, which starts at `seconds`.
  Buffer b = Tone(seconds + 0.05f, Wave::Triangle, f);
  Buffer edge = Tone(seconds + 0.05f, Wave::Saw, f);
  Lowpass(edge, [](float t) { return 300.0f + 1500.0f * std::exp(-t * 12.0f); });
  Mix(b, edge, 0.0f, 0.35f);
  Shape(b, [seconds](float t) { return Adsr(t, 0.005f, 0.15f, 0.7f, seconds, 0.03f); });
  return b;
}

// Two saws per note, 0.08 semitone either side of the pitch, beat slowly against each other and
// thicken the chord.
Buffer PadChord(const std::vector<float>& notes, float seconds) {
  Buffer b = Silence(seconds + 0.2f);
  for (float n : notes)
    for (float detune : {-0.08f, 0.08f}) {
      Buffer v = Tone(seconds + 0.2f, Wave::Saw, Midi(n + detune));
      Mix(b, v, 0.0f, 0.15f);
    }
  Lowpass(b, 1400.0f);
  Shape(b, [seconds](float t) { return Adsr(t, 0.12f, 0.4f, 0.8f, seconds, 0.12f); });
  return b;
}

}  // namespace

// The buffer outlasts `seconds` so the note can ring or release; notes are placed by start time
// and their tails overlap.
Buffer PlayNote(Lead lead, float note, float seconds) {
  float f = Midi(note);
  Buffer b;
  switch (lead) {
    case Lead::Bell: {
      b = Modes(seconds + 0.6f, {{f, 1.0f, 0.5f}, {f * 2.0f, 0.4f, 0.25f}, {f * 3.0f, 0.2f, 0.12f},
                                 {f * 4.2f, 0.12f, 0.07f}});
      Shape(b, [](float t) { return std::min(1.0f, t / 0.003f); });
      break;
    }
    case Lead::Pluck: {
      b = Tone(seconds + 0.3f, Wave::Saw, f);
      Lowpass(b, [](float t) { return 600.0f + 3500.0f * std::exp(-t * 18.0f); });
      Shape(b, [](float t) { return AttackDecay(t, 0.002f, 0.18f); });
      break;
    }
    case Lead::Brass: {
      b = Osc(seconds + 0.1f, Wave::Saw, [f](float t) { return f * (1.0f + 0.006f * std::sin(2 * kPi * 5.0f * t)); });
      Lowpass(b, [seconds](float t) { return 700.0f + 2200.0f * std::min(1.0f, t / 0.06f) * (t < seconds ? 1.0f : 0.5f); });
      Shape(b, [seconds](float t) { return Adsr(t, 0.03f, 0.2f, 0.75f, seconds, 0.05f); });
      break;
    }
    case Lead::Flute: {
      b = Osc(seconds + 0.1f, Wave::Triangle, [f](float t) { return f * (1.0f + 0.008f * std::sin(2 * kPi * 5.0f * t)); });
      Shape(b, [seconds](float t) { return Adsr(t, 0.04f, 0.2f, 0.8f, seconds, 0.06f); });
      break;
    }
    case Lead::Square: {
      b = Tone(seconds + 0.1f, Wave::Pulse25, f);
      Lowpass(b, 3500.0f);
      Shape(b, [seconds](float t) { return Adsr(t, 0.005f, 0.12f, 0.6f, seconds, 0.04f); });
      // The centred pulse peaks near 1.5, and this brings it to about 0.9.
      Scale(b, 0.6f);
      break;
    }
  }
  return b;
}

Buffer RenderSong(const Song& s, Rng& rng) {
  const float beat = 60.0f / s.bpm, eighth = beat / 2.0f;
  const int bars = static_cast<int>(s.chords.size());
  const float length = bars * 4 * beat;
  // Start time of an eighth, with odd ones delayed by the swing. At 120 bpm an eighth is 0.25 s,
  // so with swing 0.2 eighth 1 starts at 0.30 s while eighth 2 stays at 0.50 s.
  auto at = [&](int eighthIndex) {
    float t = eighthIndex * eighth;
    if (eighthIndex % 2 == 1) t += s.swing * eighth;
    return t;
  };
  Buffer mix = Silence(length + 1.0f);

  // Lead.
  Buffer lead = Silence(length + 1.0f);
  for (const Note& n : ParseMelody(s.melody))
    Mix(lead, PlayNote(s.lead, DegreeNote(s, n.degree, 1 + n.octave), n.length * eighth * 0.92f), at(n.start), 1.0f);
  // Bringing the part to peak 1 first makes the mix gain a true balance, however many notes
  // overlap.
  Normalize(lead, 1.0f);
  Mix(mix, lead, 0.0f, 0.42f);

  // Chords and bass.
  Buffer harmony = Silence(length + 1.0f), bass = Silence(length + 1.0f);
  for (int bar = 0; bar < bars; ++bar) {
    int d = s.chords[static_cast<size_t>(bar)];
    std::vector<float> triad = {DegreeNote(s, d, 0), DegreeNote(s, d + 2, 0), DegreeNote(s, d + 4, 0)};
    float barStart = bar * 4 * beat;
    if (s.chordStabs) {
      for (int k = 0; k < 4; ++k)
        for (float n : triad) Mix(harmony, PlayNote(Lead::Pluck, n, eighth * 0.5f), barStart + (2 * k + 1) * eighth, 0.35f);
    } else {
      Mix(harmony, PadChord(triad, 4 * beat), barStart, 1.0f);
    }
    float rootNote = DegreeNote(s, d, -1);
    if (s.walkingBass) {
      for (int k = 0; k < 8; ++k) {
        // The last eighth of each half bar moves to the chord's fifth, four scale degrees above
        // its root.
        float n = (k % 4 == 3) ? DegreeNote(s, d + 4, -1) : rootNote;
        Mix(bass, BassNote(n, eighth * 0.8f), barStart + k * eighth, 1.0f);
      }
    } else {
      Mix(bass, BassNote(rootNote, beat * 1.8f), barStart, 1.0f);
      // Two octaves down plus 12 semitones is one octave down: for chord 1 on root 60 this is 55,
      // the fifth above the bass root 48.
      Mix(bass, BassNote(DegreeNote(s, d + 4, -2) + 12.0f, beat * 0.9f), barStart + 2 * beat, 0.8f);
      Mix(bass, BassNote(rootNote, beat * 0.9f), barStart + 3 * beat, 0.8f);
    }
  }
  Normalize(harmony, 1.0f);
  Normalize(bass, 1.0f);
  Mix(mix, harmony, 0.0f, 0.22f);
  Mix(mix, bass, 0.0f, 0.38f);

  // Drums.
  if (s.groove != Groove::None) {
    // Kick and snare are rendered once and reused, while each hat below is new noise, so no two
    // hats are quite alike.
    Buffer kick = Kick(), snare = Snare(rng);
    Buffer drums = Silence(length + 1.0f);
    for (int e = 0; e < bars * 8; ++e) {
      int inBar = e % 8;
      float t = at(e);
      bool kickHere = inBar == 0 || inBar == 4;
      if (s.groove == Groove::Drive) kickHere = inBar % 2 == 0;
      if (s.groove == Groove::Funk) kickHere = inBar == 0 || inBar == 3 || inBar == 5;
      if (kickHere) Mix(drums, kick, t, s.groove == Groove::Soft ? 0.5f : 0.9f);
      if (s.groove != Groove::Soft && (inBar == 2 || inBar == 6)) Mix(drums, snare, t, 0.7f);
      if (s.groove == Groove::Soft && inBar == 6) Mix(drums, Hat(rng, 0.06f), t, 0.6f);
      Mix(drums, Hat(rng, inBar % 2 ? 0.02f : 0.035f), t, inBar % 2 ? 0.35f : 0.5f);
    }
    Mix(mix, drums, 0.0f, 0.32f);
  }

  // Folding adds the tail to the opening and can raise the peak, so the final level is set
  // afterwards.
  FoldLoop(mix, length);
  Normalize(mix, 0.85f * kMixHeadroom);
  return mix;
}

}  // namespace soundgen
