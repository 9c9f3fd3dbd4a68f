#pragma once
// Pointer, touch and key state for the current frame. Live input (SDL) and scripted input
// (autoplay, tests) both queue events here; the frame's input step applies them, so scripts see
// one consistent state for the whole frame.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

enum class KeyCode { None, Space, C, Escape, Return, Backspace, LeftArrow, RightArrow, UpArrow, DownArrow, R, P };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 deltaPosition;  // screen pixels this frame
  TouchPhase phase = TouchPhase::Began;
};

enum class PointerEventType { Down, Move, Up };

// One raw pointer or key event, in screen pixels with the origin at the bottom-left.
struct InputEvent {
  enum class Kind { Pointer, Key } kind = Kind::Pointer;
  PointerEventType pointer = PointerEventType::Move;
  Vector2 position;
  bool isTouch = false;
  KeyCode key = KeyCode::None;
  bool keyDown = false;
};

class Input {
 public:
  // ---- what scripts read ----
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();  // screen pixels, origin bottom-left, z = 0
  static int touchCount();
  static Touch GetTouch(int index);
  static bool touchSupported() { return true; }
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // "Mouse X" / "Mouse Y": pointer movement this frame in reference-screen pixels times 0.1.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
  static bool anyKeyDown();

  // ---- what the window layer and scripts feed ----
  static void Queue(const InputEvent& event);
  static void QueuePointer(PointerEventType type, Vector2 screenPosition, bool isTouch = false);
  static void QueueKey(KeyCode key, bool down);
  // Applies the queued events as this frame's state (the input step of the frame).
  static void BeginFrame();
  // Sees, and may rewrite, each frame's queued events just before they apply: a recording keeps
  // them, a replay swaps in its own. One filter at a time; an empty function removes it.
  using QueueFilter = std::function<void(std::vector<InputEvent>&)>;
  static void SetQueueFilter(QueueFilter filter);
  static void Reset();

  // True while the primary pointer is held (mouse button 0 or the first finger).
  static bool pointerHeld();
};

}  // namespace eng
