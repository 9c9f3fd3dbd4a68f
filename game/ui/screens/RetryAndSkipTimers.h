#pragma once
// The timing the lose screen and the story's completion screen share: RETRY fades in and takes a
// press only once it is readable; SKIP counts down on its ring and goes away when the ring is full.
#include "engine/tween/Tweener.h"

namespace eng {
class Button;
class Image;
class Object;
class Text;
}  // namespace eng

namespace RetryAndSkipTimers {

inline constexpr float kRetryDelay = 3.0f;
inline constexpr float kRetryFade = 0.5f;
inline constexpr float kSkipSeconds = 10.0f;

// Fades the label in after the delay and makes the button pressable then (at once without a label).
eng::Tweener FadeInRetry(eng::Text* label, eng::Button* retry, eng::Object* owner);
// Fills the ring over kSkipSeconds and hides the skip button when it is full.
eng::Tweener StartSkipRing(eng::Image* ring, eng::Button* skip, eng::Object* owner);
// Skip is open while its button shows and its ring is not full.
bool SkipOpen(const eng::Button* skip, const eng::Image* ring);

}  // namespace RetryAndSkipTimers
