/*
 * Turns a single pointer, mouse or touch, into handler calls on UI objects and mouse messages on
 * scene colliders. Process() reads the input, raycasts the UI, then runs the hover, press or held,
 * release and collider steps in that order, each relying on state the earlier ones set. Targets
 * are stored as handles and resolved again later, because a handler may destroy objects. A press
 * records its press target and its drag target separately, and starting a drag can cancel the
 * click.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/runtime/ReferenceScreen.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UISystem.h"

namespace eng {

namespace {

GameObject* Resolve(ObjectHandle h) { return static_cast<GameObject*>(ObjectRegistry::Resolve(h)); }
ObjectHandle HandleOf(const GameObject* go) { return go ? go->handle() : ObjectHandle{}; }

bool Listening(Component* c) {
  if (c->IsDestroying()) return false;
  // Components that are not Behaviours have no enabled state to ask, so their object's active
  // state decides.
  if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
  return c->gameObject()->activeInHierarchy();
}

template <typename H>
bool HasHandler(GameObject* go) {
  for (const auto& c : go->components())
    if (dynamic_cast<H*>(c.get()) && Listening(c.get())) return true;
  return false;
}

// Calls fn on every listening H of the object; true when there was one.
template <typename H, typename Fn>
bool Execute(GameObject* go, Fn&& fn) {
  if (!go) return false;
  // Handlers are collected first (a handler may add or remove components); a few fit on the
  // stack, so pointer events held every frame cost no heap.
  constexpr size_t kInline = 8;
  ObjectHandle inlineTargets[kInline];
  std::vector<ObjectHandle> moreTargets;
  size_t count = 0;
  for (const auto& c : go->components()) {
    if (!dynamic_cast<H*>(c.get()) || !Listening(c.get())) continue;
    // The ninth listener (count is 8) lands in moreTargets[0]; the call loop undoes this with i -
    // kInline.
    if (count < kInline)
      inlineTargets[count] = c->handle();
    else
      moreTargets.push_back(c->handle());
    ++count;
  }
  for (size_t i = 0; i < count; ++i) {
    // A handler may switch off or destroy the next one; re-check each before its call.
    const ObjectHandle h = i < kInline ? inlineTargets[i] : moreTargets[i - kInline];
    auto* c = static_cast<Component*>(ObjectRegistry::Resolve(h));
    if (c && Listening(c)) fn(*dynamic_cast<H*>(c));
  }
  // Counts the listeners found, not the calls made, so it stays true when one handler switches off
  // the rest.
  return count > 0;
}

// The object at or above go that handles H.
template <typename H>
GameObject* GetEventHandler(GameObject* go) {
  // An object whose handlers are all disabled is passed over, and the search goes on to its
  // parent.
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (HasHandler<H>(t->gameObject())) return t->gameObject();
  return nullptr;
}

// Only the nearest object that handles H is called; the event does not travel further up. The
// result tells the caller which object that was, or null.
template <typename H, typename Fn>
GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
  GameObject* target = GetEventHandler<H>(go);
  if (target) Execute<H>(target, fn);
  return target;
}

// Lists handles from go up to the root, so index 0 is the object itself. A null go gives an empty
// list.
void Chain(GameObject* go, std::vector<ObjectHandle>& out) {
  out.clear();
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) out.push_back(t->gameObject()->handle());
}

bool Contains(const std::vector<ObjectHandle>& v, ObjectHandle h) { return std::find(v.begin(), v.end(), h) != v.end(); }

}  // namespace

EventSystem& EventSystem::current() { return UISystem::Get().eventSystem(); }

// ============================================================ queries

bool EventSystem::IsPointerOverGameObject() const {
  return enabled_ && pointerPresent_ && Resolve(hoverObject_) != nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  // These are the two ids MakeEventData() hands out: -1 for the mouse, 0 for a touch. Both get the
  // same answer.
  if (pointerId != -1 && pointerId != 0) return false;
  return IsPointerOverGameObject();
}

GameObject* EventSystem::currentPointerObject() const { return pointerPresent_ ? Resolve(hoverObject_) : nullptr; }

// MouseTargets() puts the collider's own object first, before the rigid body's.
GameObject* EventSystem::mouseTarget() const { return mouseTargets_.empty() ? nullptr : Resolve(mouseTargets_[0]); }

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out) {
  UISystem::Get().RaycastAll(screenPosition, out);
}

RaycastResult EventSystem::Raycast(Vector2 screenPosition) {
  UISystem::Get().RaycastAll(screenPosition, scratchHits_, true);
  return scratchHits_.empty() ? RaycastResult{} : scratchHits_.front();
}

// A snapshot of the current state. Callers build a new one after that state changes, and objects
// destroyed meanwhile come out as null.
PointerEventData EventSystem::MakeEventData() const {
  PointerEventData e;
  e.pointerId = lastWasTouch_ ? 0 : -1;
  e.position = position_;
  e.delta = delta_;
  e.pressPosition = pressPosition_;
  e.pointerEnter = Resolve(hoverObject_);
  e.pointerPress = Resolve(press_);
  e.rawPointerPress = Resolve(rawPress_);
  e.pointerDrag = Resolve(drag_);
  e.dragging = dragging_;
  e.eligibleForClick = eligibleForClick_;
  e.clickCount = clickCount_;
  e.clickTime = lastClickTime_;
  e.pointerCurrentRaycast = hover_;
  e.pointerPressRaycast = pressRaycast_;
  if (pressFrame_ != Time::frameCount()) {
    // Only the press frame's layout is known to be alive; later frames keep just the object.
    e.pointerPressRaycast.graphic = nullptr;
    e.pointerPressRaycast.canvas = nullptr;
    e.pointerPressRaycast.gameObject = Resolve(rawPress_);
  }
  return e;
}

// ============================================================ the frame

void EventSystem::Process(UISystem& ui) {
  ui_ = &ui;
  // lastWasTouch_ stays set after the finger lifts, until a mouse press without a touch clears it.
  // Until then the pointer counts as absent.
  bool touch = Input::touchCount() > 0;
  if (touch)
    lastWasTouch_ = true;
  else if (Input::GetMouseButtonDown(0))
    lastWasTouch_ = false;
  // A finger that lifted is gone; a mouse is always somewhere.
  pointerPresent_ = enabled_ && (touch || !lastWasTouch_);
  Vector2 pos(Input::mousePosition().x, Input::mousePosition().y);
  // A press starts with no movement: a finger can land anywhere, and the jump from the last
  // position is not a drag.
  delta_ = Input::GetMouseButtonDown(0) ? Vector2::zero() : pos - position_;
  position_ = pos;

  hover_ = RaycastResult{};
  if (pointerPresent_) hover_ = Raycast(pos);
  // Runs even with an empty hit, so objects still entered get their exit when the pointer goes
  // away or the system is disabled.
  ProcessHover(hover_.gameObject);
  if (!enabled_) return;
  // Handlers run from here on; what they destroy at once must not be touched again.
  if (!Resolve(hoverObject_)) hover_ = RaycastResult{};

  // Both can be true in one frame for a quick tap; press and release then run back to back and the
  // held step is skipped.
  bool down = Input::GetMouseButtonDown(0);
  bool up = Input::GetMouseButtonUp(0);
  if (down) ProcessPress(hover_);
  if (!down && pressActive_ && Input::GetMouseButton(0)) ProcessHeld();
  // Resolved again because a press handler may have destroyed the hovered object.
  if (up) ProcessRelease(Resolve(hoverObject_));
  ProcessColliders(down, up);
}

void EventSystem::ProcessHover(GameObject* hit) {
  std::vector<ObjectHandle>& now = chain_;
  Chain(hit, now);
  // An unchanged chain means nothing was entered or left, so a resting pointer sends no hover
  // events.
  if (now == entered_) {
    hoverObject_ = HandleOf(hit);
    return;
  }
  PointerEventData e = MakeEventData();
  // hoverObject_ still names the previous object here, so the new one is filled in by hand.
  e.pointerEnter = hit;
  // Exits run from the innermost object outwards, enters from the outermost inwards. Moving from
  // button A to its sibling B under panel P compares [A, P] with [B, P]: A exits, B enters, and P
  // hears nothing.
  for (ObjectHandle h : entered_)
    if (!Contains(now, h)) Execute<IPointerExitHandler>(Resolve(h), [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (!Contains(entered_, *it))
      Execute<IPointerEnterHandler>(Resolve(*it), [&](IPointerEnterHandler& x) { x.OnPointerEnter(e); });
  entered_.swap(now);
  hoverObject_ = HandleOf(hit);
}

void EventSystem::ProcessPress(const RaycastResult& hit) {
  pressActive_ = true;
  // Kept for ProcessColliders(), which leaves the scene alone when the UI took the press.
  pressOverUi_ = hit.isValid();
  pressPosition_ = position_;
  dragging_ = false;
  eligibleForClick_ = true;
  press_ = rawPress_ = drag_ = ObjectHandle{};
  pressRaycast_ = hit;
  // Must be set before MakeEventData(), which drops the press raycast's graphic and canvas in any
  // other frame.
  pressFrame_ = Time::frameCount();
  if (!hit.isValid()) return;
  ObjectHandle hitHandle = hit.gameObject->handle();
  rawPress_ = hitHandle;
  PointerEventData e = MakeEventData();
  GameObject* target = ExecuteHierarchy<IPointerDownHandler>(hit.gameObject, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  GameObject* go = Resolve(hitHandle);
  // With no down handler up the tree, the nearest click handler becomes the press target, so an
  // object that handles only clicks can still be clicked.
  if (!target) target = GetEventHandler<IPointerClickHandler>(go);
  float now = Time::unscaledTime();
  // Presses on one target less than 0.3 seconds apart count up, each measured from the press
  // before. Presses at 1.0, 1.2 and 1.6 seconds count 1, 2, 1.
  clickCount_ = (target && HandleOf(target) == lastClickTarget_ && now - lastClickTime_ < 0.3f) ? clickCount_ + 1 : 1;
  lastClickTime_ = now;
  lastClickTarget_ = HandleOf(target);
  press_ = HandleOf(target);
  // Searched separately from the press target, so a button can take the press while the scroll
  // view around it takes the drag.
  GameObject* drag = GetEventHandler<IDragHandler>(Resolve(hitHandle));
  drag_ = HandleOf(drag);
  if (drag) {
    PointerEventData d = MakeEventData();
    Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
  }
}

void EventSystem::ProcessHeld() {
  GameObject* drag = Resolve(drag_);
  if (!drag) return;
  if (!dragging_) {
    // Measured from the press position, so a slow drag still gets there. Dividing by the scale
    // makes the threshold independent of screen size: at scale 2, a move of 30 counts as 15.
    float moved = (position_ - pressPosition_).magnitude() / ReferenceScreen::Scale();
    if (moved < dragThreshold_) return;
    PointerEventData b = MakeEventData();
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(b); });
    // Set after OnBeginDrag, so that event still reports dragging as false, while OnDrag reports
    // true.
    dragging_ = true;
    // Dragging hands the press over: a button inside a scroll view is not clicked by a swipe.
    GameObject* press = Resolve(press_);
    // An object that takes both the press and the drag keeps its press and can still be clicked on
    // release.
    if (press && press != drag) {
      PointerEventData u = MakeEventData();
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(u); });
      // Without this, ProcessRelease() would send a second OnPointerUp.
      press_ = ObjectHandle{};
      eligibleForClick_ = false;
    }
    // The begin and up handlers may have destroyed the drag target.
    drag = Resolve(drag_);
    if (!drag) return;
  }
  // The frame that starts a drag also reaches this point, so OnDrag can follow OnBeginDrag at
  // once.
  if (delta_.sqrMagnitude() > 0.0f) {
    PointerEventData d = MakeEventData();
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
  }
}

void EventSystem::ProcessRelease(GameObject* hit) {
  if (!pressActive_) return;
  // Held as a handle because OnPointerUp may destroy the object before the click lookup.
  ObjectHandle hitHandle = HandleOf(hit);
  PointerEventData e = MakeEventData();
  GameObject* press = Resolve(press_);
  if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(Resolve(hitHandle));
  press = Resolve(press_);
  // A click needs the release to land on the same handler that took the press. Pressing a button
  // and letting go elsewhere gives it OnPointerUp but no click.
  if (press && press == clickHandler && eligibleForClick_) {
    PointerEventData c = MakeEventData();
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(c); });
  }
  GameObject* drag = Resolve(drag_);
  // A press that never passed the threshold had no OnBeginDrag, so it gets no OnEndDrag either.
  if (drag && dragging_) {
    PointerEventData d = MakeEventData();
    Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  }
  // Cleared last, because the event data built above reads these fields.
  pressActive_ = false;
  dragging_ = false;
  eligibleForClick_ = false;
  press_ = rawPress_ = drag_ = ObjectHandle{};
}

// ============================================================ colliders

namespace {

// The objects a collider press talks to: the collider's own, and its rigid body's if that is
// another one (each once), as contact reports do.
std::vector<ObjectHandle> MouseTargets(const RaycastHit& hit) {
  std::vector<ObjectHandle> out{hit.collider->gameObject()->handle()};
  if (hit.transform && hit.transform->gameObject() != hit.collider->gameObject())
    out.push_back(hit.transform->gameObject()->handle());
  return out;
}

void SendMouse(const std::vector<ObjectHandle>& targets, void (MonoBehaviour::*message)()) {
  // If one target's handler destroys the next target, Resolve() gives null and Execute() skips it.
  for (ObjectHandle h : targets)
    Execute<MonoBehaviour>(Resolve(h), [&](MonoBehaviour& b) { (b.*message)(); });
}

}  // namespace

void EventSystem::ProcessColliders(bool down, bool up) {
  if (down) {
    // Emptied on each press, so one that the UI took or that hit nothing sends no collider
    // messages.
    mouseTargets_.clear();
    Camera* cam = Camera::main();
    RaycastHit hit;
    // Only presses the UI did not take reach the scene.
    if (!pressOverUi_ && cam && pointerPresent_) {
      Ray ray = cam->ScreenPointToRay(Vector3(position_.x, position_.y, 0.0f));
      // A collider must be on a layer in both masks, so objects the camera does not show cannot be
      // pressed.
      if (Physics::Raycast(ray, hit, cam->farClipPlane(), Physics::kDefaultRaycastLayers & cam->cullingMask()) &&
          hit.collider)
        mouseTargets_ = MouseTargets(hit);
    }
    SendMouse(mouseTargets_, &MonoBehaviour::OnMouseDown);
  } else if (Input::GetMouseButton(0)) {
    // Sent on each held frame even if the pointer rests, unlike OnDrag.
    SendMouse(mouseTargets_, &MonoBehaviour::OnMouseDrag);
  }
  if (up) {
    // Goes to the objects chosen at the press, wherever the pointer is now.
    SendMouse(mouseTargets_, &MonoBehaviour::OnMouseUp);
    mouseTargets_.clear();
  }
}

}  // namespace eng
