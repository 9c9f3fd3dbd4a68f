/*
 * Runs the house screen as one open or closed state, held in inHouseView_. Show switches the house
 * view only on a change of that state: opening saves and moves the main camera, queues the room
 * scene, hooks up the rows and draws them, and closing undoes the camera and scene. The room
 * itself is loaded later by a queued operation, which checks the flag again, and is afterwards
 * known only by its handle. currRoom_ picks the scene, the title and the rows, so a room change
 * has to reload and redraw them together.
 */
#include "game/ui/house/UiRoom.h"

#include <algorithm>
#include <filesystem>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "engine/serialize/SceneFile.h"
#include "engine/ui/RectTransform.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/game/GameManager.h"
#include "game/core/levelplay/CameraController.h"
#include "game/meta/house/HouseSystemData.h"
#include "game/ui/UiController.h"
#include "game/ui/UiWire.h"
#include "game/ui/house/UIItem.h"
#include "game/ui/house/UIQuestDescription.h"
#include "game/ui/house/UIQuestPreview.h"

namespace {
void SetActive(const eng::Ref<eng::GameObject>& go, bool on) {
  if (eng::GameObject* g = go.Get()) g->SetActive(on);
}
UiController* Ui() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->GetUiController() : nullptr;
}
CameraController* Rig() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->MainCamera() : nullptr;
}
void ShowTopBar(bool on) {
  if (UiController* ui = Ui())
    if (UiTop* top = ui->UiTop.Get()) top->gameObject()->SetActive(on);
}
}  // namespace

// ============================================================ opening and closing

void UiRoom::Awake() {
  instance_ = this;
  UiWire::OnClick(this, btnBack, &UiRoom::OnClickBack);
  UiWire::OnClick(this, btnNextRoom, &UiRoom::OnClickNextRoom);
  if (!houseSystemQuestData) houseSystemQuestData = eng::Asset<HouseSystemQuestData>::Load(HouseSystemQuestData::kPath);
}

void UiRoom::OnDestroy() {
  // Another room may have taken the slot in its own Awake by now, and its entry must not be
  // cleared.
  if (instance_.Get() == this) instance_ = nullptr;
}

void UiRoom::ModeShow(bool isShown, RoomMode mode, bool isHideMain) {
  currRoomMode = mode;
  if (mode == RoomMode::ViewQuest) {
    ShowPnlQuestList();
  } else {
    SetActive(pnUpgrade, true);
    SetActive(pnListQuest, false);
  }
  SetActive(pnQuestDescription, false);
  Show(isShown, isHideMain);
}

void UiRoom::Show(bool isShown, bool isHideMain) {
  // A second Show(true) must not enter again, or the house pose would be saved as the pose to
  // return to.
  if (isShown && !inHouseView_) {
    SetActive(questObj, true);
    ShowTopBar(false);
    if (UiController* ui = Ui())
      if (UiMainLobby* lobby = ui->UiMainLobby.Get()) lobby->Show(false, true);
    EnterHouseView();
    LoadRoom();
    SubscribeRows();
    InitRows();
  } else if (!isShown && inHouseView_) {
    LeaveHouseView();
    UnloadRoom();
    SetActive(questObj, false);
    ShowTopBar(true);
  }
  UICanvas::Show(isShown, isHideMain);
}

void UiRoom::OnClickBack() {
  Show(false, true);
  if (UiController* ui = Ui())
    if (UiMainLobby* lobby = ui->UiMainLobby.Get()) lobby->Show(true, true);
}

// ============================================================ camera

void UiRoom::EnterHouseView() {
  CameraController* rig = Rig();
  eng::Camera* main = rig ? rig->GetCamera() : nullptr;
  eng::Camera* house = houseCam.Get();
  // The camera has not been touched at this point, and inHouseView_ stays false, so the queued
  // room load gives up as well.
  if (!main || !house) {
    eng::Debug::LogWarning("UI: the room screen has no main or house camera; the view stays");
    return;
  }
  rig->SetEnabled(false);
  eng::Transform* t = main->transform();
  // Saved before the first change below. The projection is not part of it: LeaveHouseView goes
  // back to perspective in any case.
  initCam = {t->position(), t->rotation(), main->fieldOfView(), main->backgroundColor()};
  t->SetPositionAndRotation(house->transform()->position(), house->transform()->rotation());
  main->SetOrthographic(true);
  main->SetFieldOfView(house->fieldOfView());
  main->SetOrthographicSize(house->orthographicSize());
  main->SetBackgroundColor(house->backgroundColor());
  SetActive(virtualCam, true);
  house->SetEnabled(false);
  inHouseView_ = true;
}

void UiRoom::LeaveHouseView() {
  // Cleared even when the main camera is gone, so the screen counts as closed and a load still in
  // the queue gives up.
  inHouseView_ = false;
  CameraController* rig = Rig();
  eng::Camera* main = rig ? rig->GetCamera() : nullptr;
  if (!main) return;
  main->transform()->SetPositionAndRotation(initCam.position, initCam.rotation);
  SetActive(virtualCam, false);
  main->SetOrthographic(false);
  main->SetFieldOfView(initCam.fieldOfView);
  main->SetBackgroundColor(initCam.background);
  rig->SetEnabled(true);
}

// ============================================================ the room scene

eng::Scene* UiRoom::RoomScene() const {
  // Searched by handle on each call, so a scene that has been unloaded gives null instead of a
  // stale pointer.
  for (int i = 0; i < eng::SceneManager::sceneCount(); ++i)
    if (eng::Scene* s = eng::SceneManager::GetSceneAt(i); s && s->handle() == roomHandle_) return s;
  return nullptr;
}

// Room scenes are not levels, so they stay out of the build list: the room reads its file into a
// scene of its own at the start of the next frame, as the scene manager does for levels.
void UiRoom::LoadRoom() {
  if (currRoom_ < 0 || currRoom_ >= static_cast<int>(roomScenes.size())) return;
  if (eng::Text* name = txtRoomName.Get(); name && currRoom_ < static_cast<int>(roomNames.size()))
    name->SetText(roomNames[static_cast<size_t>(currRoom_)]);
  eng::World& w = eng::World::Get();
  // The path is copied into the operation, since currRoom_ may have moved on by the time it runs.
  w.QueueSceneOperation([self = eng::Ref<UiRoom>(this), path = roomScenes[static_cast<size_t>(currRoom_)], &w] {
    if (!self || !self->inHouseView_ || self->RoomScene()) return;  // closed, or switched twice in a frame
    eng::Scene* scene = w.CreateScene(std::filesystem::path(path).stem().string(), path, -1);
    std::string error;
    w.BeginBatch();
    w.SetLoadingScene(scene);
    const bool ok = eng::LoadSceneFile(*scene, path, error);
    w.SetLoadingScene(nullptr);
    if (!ok) {
      // roomHandle_ is not set on this path, so RoomScene() finds nothing and a later LoadRoom can
      // try again.
      w.EndBatchDiscard(scene);
      eng::Debug::LogError("HOUSE: the room " + path + " cannot be shown: " + error);
      return;
    }
    self->roomHandle_ = scene->handle();
    w.EndBatch();
  });
}

void UiRoom::UnloadRoom() {
  if (eng::Scene* s = RoomScene()) eng::SceneManager::UnloadSceneAsync(s);
  // Forgotten at once, although the unload may still be running, so the next LoadRoom is not held
  // back by the old scene.
  roomHandle_ = -1;
}

void UiRoom::OnClickNextRoom() {
  if (roomScenes.empty()) return;
  UnloadRoom();
  // Wraps round: with three rooms, 2 is followed by 0. A single room is unloaded and loaded again.
  currRoom_ = (currRoom_ + 1) % static_cast<int>(roomScenes.size());
  LoadRoom();
  InitRows();
  if (currRoomMode == RoomMode::ViewQuest) ShowPnlQuestList();
}

// ============================================================ upgrade rows

void UiRoom::SubscribeRows() {
  // The rows outlive a closing of the screen, and a second subscription would redraw everything
  // twice per upgrade.
  if (rowsSubscribed_) return;
  rowsSubscribed_ = true;
  for (const auto& row : UIItems)
    if (UIItem* item = row.Get())
      item->EventUpgradeItem.push_back([self = eng::Ref<UiRoom>(this)](int) {
        // One purchase changes the gold, and with it the offers the other rows can make, so all of
        // them are redrawn.
        if (self) self->InitRows();
      });
}

void UiRoom::InitRows() {
  if (eng::Text* gold = txtGold.Get()) gold->SetText(std::to_string(PlayerDataManager::GetGold()));
  for (size_t id = 0; id < UIItems.size(); ++id) {
    UIItem* item = UIItems[id].Get();
    if (!item) continue;
    // An item past the end of itemRoom belongs to every room: with {0, 1} room 1 shows item 1 and
    // items 2 and up.
    const bool here = id >= itemRoom.size() || itemRoom[id] == currRoom_;
    item->gameObject()->SetActive(here);
    if (here) item->Init(static_cast<int>(id));
  }
}

void UiRoom::ShowPnlUpgrade() {
  if (eng::GameObject* p = pnUpgrade.Get()) p->SetActive(!p->activeSelf());
}

// ============================================================ quests

void UiRoom::ShowPnlQuestList() {
  const HouseSystemQuestData* data = houseSystemQuestData.get();
  // The shown entries stack from the top in type order, in the slots the entries are laid out in.
  std::vector<eng::Vector2> slots;
  for (const auto& p : UIQuestPreviews)
    if (auto* r = p ? dynamic_cast<eng::RectTransform*>(p->transform()) : nullptr) slots.push_back(r->anchoredPosition());
  std::sort(slots.begin(), slots.end(), [](const eng::Vector2& a, const eng::Vector2& b) { return a.y > b.y; });
  size_t shown = 0;
  for (size_t t = 0; t < UIQuestPreviews.size(); ++t) {
    UIQuestPreview* preview = UIQuestPreviews[t].Get();
    if (!preview) continue;
    const int index = HouseSystemData::GetHSQuest(static_cast<int>(t));
    // The list position is the quest type; a type whose index finds no quest has its entry hidden.
    const HSQuest* quest = data ? data->Find(static_cast<int>(t), index) : nullptr;
    preview->gameObject()->SetActive(quest != nullptr);
    if (!quest) continue;
    preview->Init(*quest, static_cast<int>(t));
    if (auto* r = dynamic_cast<eng::RectTransform*>(preview->transform()); r && shown < slots.size())
      r->SetAnchoredPosition(slots[shown]);
    ++shown;
  }
  SetActive(objNoQuest, shown == 0);
  SetActive(pnUpgrade, false);
  SetActive(pnListQuest, true);
}

// An index that finds no quest leaves the panel as it is.
void UiRoom::ShowQuestDescription(int questType, int questIndex) {
  const HouseSystemQuestData* data = houseSystemQuestData.get();
  if (const HSQuest* quest = data ? data->Find(questType, questIndex) : nullptr) ShowQuestDescription(questType, *quest);
}

void UiRoom::ShowQuestDescription(int questType, const HSQuest& hsQuest) {
  // The member UIQuestDescription hides the class of the same name, hence the leading colons.
  if (::UIQuestDescription* d = UIQuestDescription.Get()) d->Init(hsQuest, questType);
  SetActive(pnQuestDescription, true);
}

void UiRoom::ShowNotifyQuestPreview(int questType) {
  // Checked as a signed number, because a negative type cast to size_t would become a huge index.
  if (questType < 0 || questType >= static_cast<int>(UIQuestPreviews.size())) return;
  if (UIQuestPreview* p = UIQuestPreviews[static_cast<size_t>(questType)].Get()) p->ShowNotify();
}

ENG_REGISTER(UiRoom);
