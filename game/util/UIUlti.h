#pragma once
// Whether the pointer is over the UI, so level input can ignore presses meant for buttons.
class UIUlti {
 public:
  // The mouse pointer, or the first finger when there is at least one touch.
  static bool IsPointerOverUIObject();
};
