#pragma once
// The meta screens' sounds, played only when the sound manager is up (tests and tools run
// without one).
class MetaSound {
 public:
  static void Button();
  static void Reward();
  static void RewardClick();
};
