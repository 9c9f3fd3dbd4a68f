#pragma once
// Runs fixed-length game frames under a window that draws at whatever rate the machine manages.
// Each displayed frame asks how many game frames the wall time since the last one owes; a slow
// display runs several (drawing only the last), a machine too slow for real time runs the cap
// and lets game time fall behind rather than snowball. The game frames never change length, so
// the run is the same frame for frame as a headless one.
namespace app {

class FramePacer {
 public:
  explicit FramePacer(double frameSeconds, int maxFramesPerDisplay = 8);

  // Wall seconds since the previous call; returns the game frames to run now (0 while ahead).
  int FramesFor(double wallSeconds);
  double frameSeconds() const { return frameSeconds_; }

 private:
  double frameSeconds_;
  int maxFrames_;
  double owed_ = 0.0;
  bool first_ = true;
};

}  // namespace app
