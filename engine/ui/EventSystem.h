#pragma once
// Turns the frame's pointer input into UI events. Once per frame, after input intake, the
// pointer is hit-tested against the canvases top-down (highest sort order first, then the
// last-drawn graphic first); the topmost raycast target under it receives enter/exit, down,
// up, click (release over the object that took the press) and drags. A press that is not over
// the UI and hits a collider through the main camera sends OnMouseDown, then OnMouseDrag every
// frame while held, then OnMouseUp on release, to that object's enabled behaviours.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/runtime/ObjectRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace eng {

class GameObject;
class UISystem;

class EventSystem {
 public:
  // The world's event system (made with the UI system on first use).
  static EventSystem& current();

  bool enabled() const { return enabled_; }
  // A disabled event system sends nothing and reports the pointer over nothing.
  void SetEnabled(bool on) { enabled_ = on; }

  // Is the primary pointer (mouse, or a finger while it touches) over a UI raycast target?
  bool IsPointerOverGameObject() const;
  // The same for a pointer id: -1 the mouse, 0 the first finger; other ids are never down.
  bool IsPointerOverGameObject(int pointerId) const;
  // The topmost UI object under the pointer this frame (null when none).
  GameObject* currentPointerObject() const;

  // Every UI raycast target under a screen point, topmost first, as drawn last frame.
  void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out);
  RaycastResult Raycast(Vector2 screenPosition);

  // Movement (in reference pixels) before a held press turns into a drag.
  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float px) { dragThreshold_ = px; }

  // The collider object that took the current press, if any.
  GameObject* mouseTarget() const;

  // One frame of pointer processing (the UI system calls it after laying out the canvases).
  void Process(UISystem& ui);

 private:
  void ProcessHover(GameObject* hit);
  void ProcessPress(const RaycastResult& hit);
  void ProcessHeld();
  void ProcessRelease(GameObject* hit);
  void ProcessColliders(bool down, bool up);
  PointerEventData MakeEventData() const;

  UISystem* ui_ = nullptr;
  bool enabled_ = true;
  float dragThreshold_ = 20.0f;
  bool lastWasTouch_ = false;
  bool pointerPresent_ = false;
  Vector2 position_;
  Vector2 delta_;
  Vector2 pressPosition_;
  RaycastResult hover_;
  RaycastResult pressRaycast_;
  int64_t pressFrame_ = -1;
  ObjectHandle hoverObject_;
  std::vector<ObjectHandle> entered_;  // objects that got enter and wait for exit
  std::vector<ObjectHandle> chain_;
  std::vector<RaycastResult> scratchHits_;
  ObjectHandle press_;
  ObjectHandle rawPress_;
  ObjectHandle drag_;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  bool pressActive_ = false;
  bool pressOverUi_ = false;
  int clickCount_ = 0;
  float lastClickTime_ = -1.0f;
  ObjectHandle lastClickTarget_;
  std::vector<ObjectHandle> mouseTargets_;  // the collider press's objects
};

}  // namespace eng
