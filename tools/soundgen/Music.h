#pragma once
// Short looping songs from a written melody: a lead on scale degrees, a bass on the chord
// roots, chords and a small drum kit, folded into a seamless loop of whole bars.
#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

enum class Lead { Bell, Square, Pluck, Brass, Flute };
enum class Groove { None, Soft, Pop, Drive, Funk };

struct Song {
  float bpm = 120.0f;
  int root = 60;         // MIDI note of the key's tonic
  bool minor = false;
  // One chord per bar, as scale degrees 1..7 (the triad built on that degree).
  std::vector<int> chords;
  // Eighth notes: "1".."7" scale degrees above the tonic ("'" an octave up, "," down),
  // "-" holds the previous note, "." rests; "|" marks bars and is skipped.
  std::string melody;
  Lead lead = Lead::Square;
  Groove groove = Groove::Pop;
  bool walkingBass = false;  // eighth-note bass instead of roots on the beat
  bool chordStabs = false;   // chords on the off-beats instead of held pads
  float swing = 0.0f;        // delay of every second eighth, as a fraction of an eighth
};

Buffer RenderSong(const Song& song, Rng& rng);
// One note of an instrument, for jingles (MIDI note, length in seconds).
Buffer PlayNote(Lead lead, float note, float seconds);

}  // namespace soundgen
