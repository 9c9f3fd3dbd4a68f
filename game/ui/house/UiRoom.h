#pragma once
// The house screen. Opening it loads the current room scene and moves the main camera to the
// house view (orthographic); upgrade mode lists one row per item of that room, quest mode the
// current quest of each type. Closing it unloads the room and gives the camera back.
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/serialize/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/house/HouseSystemQuestData.h"
#include "game/ui/UICanvas.h"
#include "game/ui/house/RoomMode.h"

class UIItem;
class UIQuestDescription;
class UIQuestPreview;
namespace eng {
class Scene;
}

class UiRoom : public UICanvas {
  ENG_REFLECT(UiRoom, UICanvas,
              FIELDS(btnBack, btnNextRoom, txtRoomName, txtGold, pnUpgrade, pnQuestDescription, pnListQuest, objNoQuest,
                     UIQuestDescription, houseSystemQuestData, UIItems, UIQuestPreviews, houseCam, questObj,
                     virtualCam, roomScenes, roomNames, itemRoom),
              METHODS(ShowPnlUpgrade, OnClickBack, OnClickNextRoom));

 public:
  static UiRoom* Instance() { return instance_.Get(); }

  void Awake() override;
  void OnDestroy() override;
  void ModeShow(bool isShown, RoomMode mode, bool isHideMain);
  void Show(bool isShown, bool isHideMain) override;
  void OnBackPressed() override { OnClickBack(); }
  void ShowPnlQuestList();
  void ShowPnlUpgrade();
  void ShowQuestDescription(int questType, int questIndex);
  void ShowQuestDescription(int questType, const HSQuest& hsQuest);
  void ShowNotifyQuestPreview(int questType);
  void OnClickBack();
  void OnClickNextRoom();
  // Redraws every row of the shown room (after any row's upgrade).
  void InitRows();

  int CurrentRoom() const { return currRoom_; }
  eng::Scene* RoomScene() const;

  eng::Ref<eng::Button> btnBack;
  eng::Ref<eng::Button> btnNextRoom;
  eng::Ref<eng::Text> txtRoomName;
  // The top bar is hidden in the house: the screen shows the gold itself.
  eng::Ref<eng::Text> txtGold;
  eng::Ref<eng::GameObject> pnUpgrade;
  eng::Ref<eng::GameObject> pnQuestDescription;
  eng::Ref<eng::GameObject> pnListQuest;
  eng::Ref<eng::GameObject> objNoQuest;
  eng::Ref<::UIQuestDescription> UIQuestDescription;
  eng::Asset<HouseSystemQuestData> houseSystemQuestData;
  std::vector<eng::Ref<UIItem>> UIItems;
  std::vector<eng::Ref<UIQuestPreview>> UIQuestPreviews;
  eng::Ref<eng::Camera> houseCam;
  eng::Ref<eng::GameObject> questObj;
  eng::Ref<eng::GameObject> virtualCam;
  // The room scenes by room, their names, and for each item id the room it stands in.
  std::vector<std::string> roomScenes;
  std::vector<std::string> roomNames;
  std::vector<int> itemRoom;
  RoomMode currRoomMode = RoomMode::Normal;

 private:
  struct CamPose {
    eng::Vector3 position;
    eng::Quaternion rotation;
    float fieldOfView = 60.0f;
    eng::Color background;
  };
  void EnterHouseView();
  void LeaveHouseView();
  void LoadRoom();
  void UnloadRoom();
  void SubscribeRows();

  static inline eng::Ref<UiRoom> instance_;
  CamPose initCam;
  int currRoom_ = 0;
  int roomHandle_ = -1;
  bool rowsSubscribed_ = false;
  bool inHouseView_ = false;
};
