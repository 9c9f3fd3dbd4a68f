/*
 * Asks the current event system about the first touch by its finger id, or about the default
 * pointer without touches.
 */
#include "game/util/UIUlti.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

bool UIUlti::IsPointerOverUIObject() {
  eng::EventSystem& events = eng::EventSystem::current();
  if (eng::Input::touchCount() > 0) return events.IsPointerOverGameObject(eng::Input::GetTouch(0).fingerId);
  return events.IsPointerOverGameObject();
}
