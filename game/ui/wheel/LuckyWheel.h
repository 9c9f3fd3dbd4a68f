#pragma once
// The lucky wheel screen: eight slots on a wheel, a free spin every 30 minutes, a few video spins
// a day, and the spin-count milestones on a bar under it. LuckyWheelState holds the rules; this
// screen turns the wheel and draws the counters and the free-spin clock.
#include <vector>

#include "engine/serialize/Asset.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/DataLuckyWheel.h"
#include "game/ui/UICanvas.h"
#include "game/ui/wheel/ItemFreeReward.h"
#include "game/ui/wheel/RewardLuckyWheel.h"

class LuckyWheel : public UICanvas {
  ENG_REFLECT(LuckyWheel, UICanvas,
              FIELDS(data, wheel, btnFreeSpin, btnVideoSpin, btnClose, listItemRewards, listItemFreeSpin,
                     txtNumberDaily, rectPointNumberWatchVideoSpin, txtNumberWatchVideo, imgBarProcessWatchVideo,
                     objClockFreeSpin, txtClockFreeSpin, WidthBar),
              METHODS(OnClickFreeSpin, OnClickVideoSpin));

 public:
  void Awake() override;
  void Update() override;
  void Show(bool _isShown, bool isHideMain) override;
  void OnBackPressed() override;
  void Init();
  void StartRotateWheel(bool isFree);
  void OnClickFreeSpin();
  void OnClickVideoSpin();
  bool IsSpinning() const { return spinning; }
  int SlotWheel() const { return slotWheel; }
  float TotalTimeReset() const { return totalTimeReset; }

  float WidthBar = 755.0f;

 private:
  void InitMilestones();
  void InitFreeSpinWait();
  void StartClock(float seconds);
  void DrawClock();
  void OnWheelStopped();
  void SetPressable(const eng::Ref<eng::Button>& button, bool on);
  eng::Routine AskVideo();

  eng::Asset<DataLuckyWheel> data;
  eng::Ref<eng::Transform> wheel;
  eng::Ref<eng::Button> btnFreeSpin;
  eng::Ref<eng::Button> btnVideoSpin;
  eng::Ref<eng::Button> btnClose;
  std::vector<eng::Ref<RewardLuckyWheel>> listItemRewards;
  std::vector<eng::Ref<ItemFreeReward>> listItemFreeSpin;
  eng::Ref<eng::Text> txtNumberDaily;
  eng::Ref<eng::RectTransform> rectPointNumberWatchVideoSpin;
  eng::Ref<eng::Text> txtNumberWatchVideo;
  eng::Ref<eng::Image> imgBarProcessWatchVideo;
  eng::Ref<eng::GameObject> objClockFreeSpin;
  eng::Ref<eng::Text> txtClockFreeSpin;

  DataLuckyWheel fallback;
  int slotWheel = 0;
  eng::Vector3 angleTarget;
  float totalTimeReset = 0.0f;
  bool isCoutdown = false;
  float _time = 0.0f;
  bool spinning = false;
  bool asking = false;  // a video request is under way
  eng::Tweener spinTween;
};
