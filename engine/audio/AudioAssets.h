#pragma once
// How scenes and templates name audio assets, relative to the content folder:
//   "clip": "audio/AudioWin.wav"                        an AudioClip
//   "mixer": "data/GameMixer.json"                      an AudioMixer
//   "outputAudioMixerGroup": "data/GameMixer.json#FX"   a group of that mixer
// A clip or mixer that cannot be read logs why and loads as silence or an empty mixer, so a
// bad sound never keeps a level from loading; a group the mixer lacks is a scene error.
// Registered at start-up by the audio source's object file; Register() is for code that
// reset the loaders.
namespace eng {

class AudioAssets {
 public:
  static void Register();
};

}  // namespace eng
