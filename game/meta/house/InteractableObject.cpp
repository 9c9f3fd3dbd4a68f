/*
 * Works out whether an object takes part in its type's current quest and shows that in the room.
 * Refresh caches the answer, and Update and OnMouseDown rely on it, so a change of room mode or
 * quest shows here only after Refresh runs again.
 */
#include "game/meta/house/InteractableObject.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/meta/house/HouseSystemData.h"
#include "game/ui/house/UiRoom.h"

namespace {
void SetActive(const eng::Ref<eng::GameObject>& go, bool on) {
  if (eng::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

void InteractableObject::Awake() { currUiRoom = UiRoom::Instance(); }

void InteractableObject::OnEnable() { Refresh(); }

bool InteractableObject::Refresh() {
  UiRoom* room = currUiRoom.Get();
  const int current = HouseSystemData::GetHSQuest(static_cast<int>(questType));
  // With questIndexs of 0 and 2, a stored quest 2 takes part and a stored 1 does not.
  takesPart_ = room && room->currRoomMode == RoomMode::ViewQuest && current >= 0 &&
               std::find(questIndexs.begin(), questIndexs.end(), current) != questIndexs.end();
  currQuestId = takesPart_ ? current : -1;
  SetActive(exclamationSprite, takesPart_);
  // isShowModelExceptNoQuest keeps the model visible either way, while the mark follows takesPart_
  // alone.
  SetActive(questModel, takesPart_ || isShowModelExceptNoQuest);
  return takesPart_;
}

void InteractableObject::Update() {
  eng::GameObject* mark = exclamationSprite.Get();
  if (!takesPart_ || !mark) return;
  clock_ += eng::Time::deltaTime();
  eng::Vector3 p = mark->transform()->localPosition();
  p.y += std::sin(clock_ * 4.0f) * 0.004f;
  mark->transform()->SetLocalPosition(p);
}

void InteractableObject::OnMouseDown() {
  if (!takesPart_) return;
  if (UiRoom* room = currUiRoom.Get()) room->ShowQuestDescription(static_cast<int>(questType), currQuestId);
}

ENG_REGISTER(InteractableObject);
