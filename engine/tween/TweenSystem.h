#pragma once
// The tween engine: a pool of tween records advanced once per frame in the animate phase
// (before animators and IK). Game code talks to it through DOTween, DOVirtual, the shortcut
// functions (DOMove, ...) and the handles (Tween, Tweener, Sequence); UI and render modules add
// their own shortcuts on top of DOTween::To (see DOTween.h).
//
// Time: a tween advances by the scaled frame time, or the unscaled one after SetUpdate(true).
// Lifetime: a tween whose target (SetTarget, or the transform of a shortcut) is destroyed is
// killed at its next update without OnComplete; OnKill still runs. Until then its getter and
// setter are never called, so they may safely capture the raw pointer of that target.
// Steady-state updates allocate nothing: callbacks are stored once and values live in the
// records. Main thread only.
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/runtime/EngineSystem.h"
#include "engine/tween/TweenRecord.h"

namespace eng {

class Object;

class TweenSystem final : public EngineSystem {
 public:
  // Chooses top-level tweens for the operations on many tweens.
  struct Filter {
    enum class By : uint8_t { All, Target, IntId, StringId };
    By by = By::All;
    ObjectHandle target;
    int intId = 0;
    std::string_view stringId;

    static Filter All() { return {}; }
    static Filter Target(const Object* target);
    static Filter Id(int id) { return {By::IntId, {}, id, {}}; }
    static Filter Id(std::string_view id) { return {By::StringId, {}, 0, id}; }
    bool Matches(const TweenRecord& r) const;
  };
  enum class Placement : uint8_t { Append, Prepend, Join, Insert };

  static constexpr int kDefaultTweeners = 200;
  static constexpr int kDefaultSequences = 50;

  // The live system, or null when none was made (nothing to kill or query then).
  static TweenSystem* Find() { return instance_; }
  // The live system, made in the current world on first use.
  static TweenSystem& Get();

  TweenSystem();
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  int order() const override { return 100; }
  void OnAnimate(float scaledDelta) override;
  // One frame: scaled tweens advance by scaledDelta, unscaled ones by unscaledDelta.
  void Update(float scaledDelta, float unscaledDelta);

  // ---- pool ----
  TweenRecord* Resolve(TweenId id) {
    if (id.serial == 0 || id.index >= slots_.size()) return nullptr;
    TweenRecord& r = slots_[id.index];
    return r.serial == id.serial ? &r : nullptr;
  }
  // A new tweener with the defaults; value kind, property and duration as given. A null or
  // dead subject for a property tween, or a bad duration, is logged.
  TweenId CreateTweener(TweenValueKind kind, TweenProperty property, Object* subject,
                        const TweenValue& end, float duration);
  TweenId CreateSequence();
  void SetCapacity(int tweeners, int sequences);
  int tweenerCapacity() const { return tweenerCapacity_; }
  int sequenceCapacity() const { return sequenceCapacity_; }
  int aliveTweeners() const { return aliveTweeners_; }
  int aliveSequences() const { return aliveSequences_; }

  // ---- defaults for new tweens ----
  Ease defaultEase = Ease::OutQuad;
  bool defaultAutoKill = true;
  LoopType defaultLoopType = LoopType::Restart;

  // ---- one tween; nested tweens are controlled by their sequence and refuse these ----
  void Kill(TweenId id, bool complete);
  bool Play(TweenId id);
  bool Pause(TweenId id);
  void Restart(TweenId id, bool includeDelay);
  void Rewind(TweenId id, bool includeDelay);
  bool Complete(TweenId id);
  void Goto(TweenId id, float to, bool andPlay);
  // Re-targets a tweener and rewinds it (without pausing). `given` is the kind of the values
  // passed; a mismatch is logged and changes nothing.
  void ChangeValues(TweenId id, TweenValueKind given, const TweenValue* newStart,
                    const TweenValue* newEnd, float newDuration, bool snapStart);

  // ---- building sequences (before they first update) ----
  void Add(TweenId sequence, TweenId child, Placement where, float at);
  void AddInterval(TweenId sequence, float interval, bool prepend);
  void AddCallback(TweenId sequence, TweenCallback callback, Placement where, float at);

  // ---- many tweens (top level only) ----
  int KillAll(const Filter& f, bool complete);
  int CompleteAll(const Filter& f);
  int PauseAll(const Filter& f);
  int PlayAll(const Filter& f);
  int RestartAll(const Filter& f);
  int RewindAll(const Filter& f);
  bool IsTweening(const Filter& f, bool alsoCheckIfPlaying);
  int TotalPlaying();
  int TotalActive();

  // The tween's target or written transform is gone.
  static bool TargetLost(const TweenRecord& r);
  // Logs a refused call on a tween inside a sequence; true when it is nested.
  static bool RefuseNested(const TweenRecord& r, const char* what);

 private:
  enum class Mode : uint8_t { Update, Goto, IgnoreOnUpdate };

  TweenId Spawn(TweenRecord::Kind kind);
  void Despawn(uint32_t index);
  void CompactActive();

  double UpdateDelay(TweenRecord& r, double elapsed);
  bool Startup(TweenRecord& r);
  void ComputeChange(TweenRecord& r);
  bool DoGoto(TweenRecord& r, double toPosition, int toLoops, Mode mode);
  bool GotoInternal(TweenRecord& r, double to, bool andPlay, Mode mode);
  bool CompleteInternal(TweenId id, TweenRecord& r);
  void RewindInternal(TweenId id, TweenRecord& r, bool includeDelay);
  bool ApplyTweener(TweenRecord& r, bool useInverse);
  bool ApplySequence(TweenRecord& s, double prevPosition, int prevLoops, int newSteps,
                     bool useInverse, Mode mode);
  bool ApplyCycle(TweenRecord& s, double fromPos, double toPos, Mode mode, bool useInverse,
                  bool prevPosIsInverse, bool multiCycleStep);

  float EaseAt(const TweenRecord& r, float t) const;
  TweenValue Evaluate(const TweenRecord& r, bool useInverse) const;
  TweenValue Read(const TweenRecord& r) const;
  bool ReadGuarded(const TweenRecord& r, TweenValue& out) const;
  void Write(TweenRecord& r, const TweenValue& v);

  // Runs a callback that may kill this tween or make others; false when the tween died.
  bool Fire(TweenRecord& r, TweenCallback TweenRecord::*slot);
  bool FireItem(TweenRecord& s, size_t item);
  template <typename Op> int ForEachTopLevel(const Filter& f, Op&& op);

  static TweenSystem* instance_;
  static uint32_t nextSerial_;

  std::deque<TweenRecord> slots_;  // stable addresses: callbacks may add tweens mid-update
  std::vector<uint32_t> free_;
  std::vector<TweenId> active_;    // top-level tweens in creation order; dead entries skipped
  int tweenerCapacity_ = kDefaultTweeners;
  int sequenceCapacity_ = kDefaultSequences;
  int aliveTweeners_ = 0;
  int aliveSequences_ = 0;
  bool capacityWarned_ = false;
  bool updating_ = false;
  int walkDepth_ = 0;         // loops over active_ in progress: it must not be compacted
  bool activeDirty_ = false;  // active_ holds dead or nested entries
};

}  // namespace eng
