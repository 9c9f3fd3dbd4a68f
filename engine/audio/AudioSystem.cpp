#include "engine/audio/AudioSystem.h"

#include "engine/runtime/Time.h"

namespace eng {

// Audio follows real time, not the time scale: pausing the game does not pause the sound.
void AudioSystem::OnFrameEnd() {
  if (!device_.isOpen()) device_.Advance(Time::unscaledDeltaTime());
}

}  // namespace eng
