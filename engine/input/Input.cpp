/*
 * Gathers pointer and key events in a queue and turns them once per frame into the state that
 * scripts read. Queue only appends; InputSystem's frame start calls BeginFrame, which clears the
 * last frame's edges and movement, lets the filter rewrite the queue, then applies the events in
 * order. The getters read one shared state, so their answers hold still until the next BeginFrame.
 * Nothing here takes a lock.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/input/InputSystem.h"
#include "engine/runtime/ReferenceScreen.h"
#include "engine/runtime/World.h"

namespace eng {
namespace {

// P has to stay the last enumerator, as the key arrays are sized from it: P is 11, giving 12
// entries.
constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::P) + 1;

struct InputState {
  std::vector<InputEvent> queue;
  Input::QueueFilter filter;
  bool held = false;
  bool down = false;
  bool up = false;
  bool touchActive = false;  // the primary pointer is a finger
  Vector2 position;
  Vector2 delta;
  TouchPhase phase = TouchPhase::Ended;
  bool touchVisible = false;  // a finger is down or lifted this frame
  std::array<bool, kKeyCount> keyHeld{};
  std::array<bool, kKeyCount> keyDown{};
  std::array<bool, kKeyCount> keyUp{};
};

// A function-local static is built on first use, so calls made during static initialisation work
// too.
InputState& S() {
  static InputState s;
  return s;
}

void EnsureSystem() {
  if (World* w = World::TryGet()) w->GetSystem<InputSystem>();
}

// Values past the end share the last entry, which keeps array access in bounds.
size_t KeyIndex(KeyCode k) { return std::min(static_cast<size_t>(k), kKeyCount - 1); }

void ApplyPointer(InputState& s, const InputEvent& e) {
  switch (e.pointer) {
    case PointerEventType::Down:
      s.held = true;
      s.down = true;
      // The jump to the press point isn't added to delta, so touching a new spot doesn't read as a
      // drag.
      s.position = e.position;
      s.touchActive = e.isTouch;
      s.phase = TouchPhase::Began;
      break;
    case PointerEventType::Move:
      s.delta += e.position - s.position;
      s.position = e.position;
      // A finger that lands and moves in one frame still reports Began, so scripts don't miss the
      // start of the touch.
      if (s.held && s.phase != TouchPhase::Began) s.phase = TouchPhase::Moved;
      break;
    case PointerEventType::Up:
      s.delta += e.position - s.position;
      s.position = e.position;
      s.held = false;
      s.up = true;
      s.phase = TouchPhase::Ended;
      break;
  }
}

}  // namespace

// Drops held keys, queued events and the filter, so none of them carries over into a later world.
InputSystem::~InputSystem() { Input::Reset(); }

void InputSystem::OnFrameStart() { Input::BeginFrame(); }

void Input::BeginFrame() {
  InputState& s = S();
  // These last one frame, whereas held persists until an Up event. A press and release in the same
  // frame leaves down and up both true and held false.
  s.down = s.up = false;
  s.delta = Vector2::zero();
  if (s.held) s.phase = TouchPhase::Stationary;
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  if (s.filter) s.filter(s.queue);
  for (const InputEvent& e : s.queue) {
    if (e.kind == InputEvent::Kind::Pointer) {
      ApplyPointer(s, e);
      continue;
    }
    size_t k = KeyIndex(e.key);
    // Only a change of state counts as an edge, so repeated down events for a held key don't fire
    // GetKeyDown again.
    if (e.keyDown && !s.keyHeld[k]) s.keyDown[k] = true;
    if (!e.keyDown && s.keyHeld[k]) s.keyUp[k] = true;
    s.keyHeld[k] = e.keyDown;
  }
  s.queue.clear();
  // Computed after the events so that a lifted finger stays visible for one frame and its Ended
  // phase can be read; in the next frame up is false and the touch is gone.
  s.touchVisible = s.touchActive && (s.held || s.up);
}

void Input::Reset() { S() = InputState{}; }

void Input::SetQueueFilter(QueueFilter filter) { S().filter = std::move(filter); }

void Input::Queue(const InputEvent& event) {
  EnsureSystem();
  S().queue.push_back(event);
}

void Input::QueuePointer(PointerEventType type, Vector2 screenPosition, bool isTouch) {
  InputEvent e;
  e.kind = InputEvent::Kind::Pointer;
  e.pointer = type;
  e.position = screenPosition;
  e.isTouch = isTouch;
  Queue(e);
}

void Input::QueueKey(KeyCode key, bool down) {
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.key = key;
  e.keyDown = down;
  Queue(e);
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().down; }
bool Input::GetMouseButton(int button) { return button == 0 && S().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().up; }
bool Input::pointerHeld() { return S().held; }

Vector3 Input::mousePosition() { return Vector3(S().position.x, S().position.y, 0.0f); }

int Input::touchCount() { return S().touchVisible ? 1 : 0; }

Touch Input::GetTouch(int index) {
  Touch t;
  if (index != 0 || !S().touchVisible) return t;
  t.fingerId = 0;
  t.position = S().position;
  t.deltaPosition = S().delta;
  t.phase = S().phase;
  return t;
}

bool Input::GetKeyDown(KeyCode key) { return S().keyDown[KeyIndex(key)]; }
bool Input::GetKey(KeyCode key) { return S().keyHeld[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().keyUp[KeyIndex(key)]; }

bool Input::anyKeyDown() {
  const auto& d = S().keyDown;
  return S().down || std::any_of(d.begin(), d.end(), [](bool b) { return b; });
}

// With a scale of 2, a 40 pixel move gives 40 * 0.05 = 2. Unknown axis names give 0.
float Input::GetAxis(std::string_view name) {
  // Movement in reference-screen pixels, so drags feel the same at every window size.
  float scale = 0.1f / ReferenceScreen::Scale();
  if (name == "Mouse X") return S().delta.x * scale;
  if (name == "Mouse Y") return S().delta.y * scale;
  return 0.0f;
}

}  // namespace eng
