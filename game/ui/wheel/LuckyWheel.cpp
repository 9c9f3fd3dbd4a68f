/*
 * Runs the lucky wheel screen from opening to payout. Show calls Init, which redraws slots,
 * milestones, clock and buttons from a LuckyWheelState built on the current table. A free click or
 * an answered video request reaches StartRotateWheel, which fixes the winning slot before the
 * wheel turns; OnWheelStopped then pays that slot and runs Init again. The spinning flag spans
 * this whole stretch and blocks closing, new spins and button presses, while Update counts the
 * free-spin wait down between redraws.
 */
#include "game/ui/wheel/LuckyWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/game/GameManager.h"
#include "game/meta/LuckyWheelState.h"
#include "game/ui/RewardVideoRetry.h"
#include "game/ui/UiSounds.h"
#include "game/ui/UiWire.h"
#include "game/util/Helper.h"

namespace {
// Without a table asset the default-built fallback is used, so callers can always take a
// reference.
const DataLuckyWheel& Table(const eng::Asset<DataLuckyWheel>& asset, const DataLuckyWheel& fallback) {
  return asset ? *asset : fallback;
}
}  // namespace

void LuckyWheel::Awake() {
  UiWire::OnClick(this, btnFreeSpin, &LuckyWheel::OnClickFreeSpin);
  UiWire::OnClick(this, btnVideoSpin, &LuckyWheel::OnClickVideoSpin);
  UiWire::OnClick(this, btnClose, &LuckyWheel::OnBackPressed);
  if (!data) eng::Debug::LogWarning("WHEEL: no wheel table; set the data field to data/LuckyWheel.json");
}

void LuckyWheel::Show(bool _isShown, bool isHideMain) {
  UICanvas::Show(_isShown, isHideMain);
  asking = false;  // hiding ends the request routine with the screen
  if (_isShown) Init();
}

void LuckyWheel::OnBackPressed() {
  if (spinning) return;  // the spin pays when the wheel stops; closing first would drop it
  UICanvas::OnBackPressed();
  UiSounds::Button();
}

void LuckyWheel::SetPressable(const eng::Ref<eng::Button>& button, bool on) {
  // While a spin runs this can only turn a button off. If the clock runs out mid-spin, Update's
  // request to enable is refused here, and the Init after the stop enables the button instead.
  if (eng::Button* b = button.Get()) b->SetInteractable(on && !spinning);
}

void LuckyWheel::Init() {
  const DataLuckyWheel& table = Table(data, fallback);
  LuckyWheelState state(table);
  // Cleared first; InitFreeSpinWait raises it again through StartClock only if there is still time
  // to wait, so otherwise Update stays idle.
  isCoutdown = false;
  // Views and table rows pair up by index, and the shorter list sets the limit: with 8 views and 6
  // rows, the last two views stay as they were.
  size_t slots = std::min(listItemRewards.size(), table.ListDataRewrds.size());
  for (size_t i = 0; i < slots; ++i)
    if (RewardLuckyWheel* view = listItemRewards[i].Get()) view->Init(table.ListDataRewrds[i]);
  InitMilestones();
  InitFreeSpinWait();
  int daily = state.RefreshDaily();
  if (eng::Text* t = txtNumberDaily.Get()) t->SetText(std::to_string(daily));
  SetPressable(btnVideoSpin, daily > 0);
}

void LuckyWheel::InitMilestones() {
  const DataLuckyWheel& table = Table(data, fallback);
  LuckyWheelState state(table);
  state.GrantMilestones();
  size_t n = std::min(listItemFreeSpin.size(), table.ListDataReceiveFrees.size());
  for (size_t i = 0; i < n; ++i)
    if (ItemFreeReward* view = listItemFreeSpin[i].Get()) view->Init(table.ListDataReceiveFrees[i]);
  int spins = state.TotalSpins();
  if (eng::Text* t = txtNumberWatchVideo.Get()) t->SetText(std::to_string(spins));
  float f = LuckyWheelState::BarFill(spins);
  // Pointer and bar share one fraction so they move together: at 0.5 and the default width of 755
  // the pointer sits at x 377.5 and the bar is half full.
  if (eng::RectTransform* p = rectPointNumberWatchVideoSpin.Get()) p->SetAnchoredPosition({WidthBar * f, 55.0f});
  if (eng::Image* bar = imgBarProcessWatchVideo.Get()) bar->SetFillAmount(f);
}

void LuckyWheel::InitFreeSpinWait() {
  int remaining = LuckyWheelState(Table(data, fallback)).FreeSpinRemaining();
  SetPressable(btnFreeSpin, remaining <= 0);
  if (remaining <= 0) {
    totalTimeReset = 0.0f;
    if (eng::GameObject* c = objClockFreeSpin.Get()) c->SetActive(false);
    return;
  }
  StartClock(static_cast<float>(remaining));
}

void LuckyWheel::StartClock(float seconds) {
  totalTimeReset = seconds;
  isCoutdown = true;
  // Drops the fraction of a second left from an earlier countdown, which would shorten the first
  // second of this one.
  _time = 0.0f;
  DrawClock();
  if (eng::GameObject* c = objClockFreeSpin.Get()) c->SetActive(true);
}

void LuckyWheel::DrawClock() {
  // Whole seconds only: 1799 is drawn as "29M 59S".
  int left = std::max(0, static_cast<int>(totalTimeReset));
  if (eng::Text* t = txtClockFreeSpin.Get()) t->SetText(Helper::FormatTime(left / 60, left % 60, true));
}

void LuckyWheel::Update() {
  if (!isCoutdown) return;
  _time += eng::Time::unscaledDeltaTime();
  // Takes off whole seconds and carries the rest, so a long frame loses no time: 3.4 seconds
  // remove 3 and leave 0.4 in _time.
  while (_time >= 1.0f) {
    _time -= 1.0f;
    totalTimeReset -= 1.0f;
  }
  if (totalTimeReset <= 0.0f) {
    isCoutdown = false;
    totalTimeReset = 0.0f;
    SetPressable(btnFreeSpin, true);
    if (eng::GameObject* c = objClockFreeSpin.Get()) c->SetActive(false);
  }
  DrawClock();
}

void LuckyWheel::OnClickFreeSpin() {
  if (spinning || LuckyWheelState(Table(data, fallback)).FreeSpinRemaining() > 0) return;
  UiSounds::Button();
  StartRotateWheel(true);
  // Must follow StartRotateWheel: with no wheel object the spin ends inside that call, and its
  // Init would reset a clock started earlier.
  StartClock(static_cast<float>(LuckyWheelState::kFreeSpinWaitSeconds));
}

void LuckyWheel::OnClickVideoSpin() {
  if (spinning || asking || LuckyWheelState(Table(data, fallback)).DailyVideoLeft() <= 0) return;
  UiSounds::Button();
  // Raised before the routine starts, so the clearing at the end of AskVideo comes last even if
  // the request finishes at once.
  asking = true;
  StartCoroutine(AskVideo());
}

eng::Routine LuckyWheel::AskVideo() {
  // The callback holds a Ref rather than the bare pointer, because the answer may arrive after the
  // screen is destroyed.
  eng::Ref<LuckyWheel> self(this);
  co_await RewardVideoRetry::Ask(
      [self](int value) {
        if (self && (value > 0 || self->IsShow())) self->StartRotateWheel(false);
      },
      Helper::PlacementVideoRewardLuckyWheel);
  asking = false;
}

void LuckyWheel::StartRotateWheel(bool isFree) {
  // One spin at a time: a second would overwrite slotWheel before the first is paid.
  if (spinning) return;
  UiSounds::Spin();
  spinning = true;
  SetPressable(btnFreeSpin, false);
  SetPressable(btnVideoSpin, false);
  slotWheel = LuckyWheelState(Table(data, fallback)).BeginSpin(isFree);
  angleTarget = eng::Vector3(0, 0, LuckyWheelState::AngleForSlot(slotWheel));
  eng::Transform* w = wheel.Get();
  if (!w) {
    // With nothing to turn, the spin is settled at once, so it still pays and spinning does not
    // stay set.
    OnWheelStopped();
    return;
  }
  // Start from the resting angle so the five extra turns are really turned, not cut short.
  float from = std::fmod(w->localEulerAngles().z, 360.0f);
  w->SetLocalEulerAngles({0, 0, from});
  eng::Ref<LuckyWheel> self(this);
  spinTween = eng::DOLocalRotate(w, angleTarget, LuckyWheelState::TIME_ROTATE, eng::RotateMode::FastBeyond360)
                  .SetEase(eng::Ease::InOutCubic)
                  .SetTarget(this)
                  .OnComplete([self] { if (self) self->OnWheelStopped(); });
}

void LuckyWheel::OnWheelStopped() {
  // Must be cleared before Init, or SetPressable would leave both spin buttons disabled.
  spinning = false;
  GameManager* gm = GameManager::Instance();
  if (gm) {
    LuckyWheelState::Payout paid = LuckyWheelState(Table(data, fallback)).PayOut(slotWheel, gm->GetProfile());
    if (paid.gold > 0) UiSounds::Reward();
  }
  Init();
}

ENG_REGISTER(LuckyWheel);
