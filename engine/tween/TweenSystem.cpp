/*
 * Keeps tweens in a pool of reusable records and moves them through time. Update walks the
 * top-level tweens, turns the frame's delta into a loop count and a position, and hands both to
 * DoGoto, which starts the tween if needed, writes its value and fires its callbacks. A sequence
 * does the same for its children through ApplySequence, ApplyCycle and GotoInternal, which leads
 * back to DoGoto. Callbacks may kill the tween being worked on, so code compares serials after
 * running them. A true result from DoGoto asks the caller to despawn the tween.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "engine/tween/EaseManager.h"

namespace eng {
namespace {

// Time comparisons forgive float frame steps that sum to a hair under the duration, so a
// 1 s tween at 60 frames per second ends on the 60th frame.
constexpr double kTimeEpsilon = 1e-5;
// Frames shorter than this do not advance a tween (time scale 0 stops scaled tweens).
constexpr double kSkipDelta = 1e-7;

template <typename Fn>
bool Guarded(Fn&& fn, const char* what) {
  // Nothing may escape from user code: an exception leaving Update would skip the lines that reset
  // updating_ and walkDepth_, and later updates would return at once. False means it threw.
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("TWEEN: ") + what + " threw: " + e.what());
  } catch (...) {
    Debug::LogError(std::string("TWEEN: ") + what + " threw an unknown exception");
  }
  return false;
}

bool WritesQuaternion(TweenValueKind k) {
  // Euler is left out on purpose: such a tween stores angles, which Write turns into a quaternion
  // at the last moment.
  return k == TweenValueKind::Quaternion || k == TweenValueKind::WorldAxisAdd ||
         k == TweenValueKind::LocalAxisAdd;
}

// The shortest signed turn for an Euler difference, in (-180, 180].
float ShortestTurn(float degrees) {
  // fmod keeps the sign of its input. A difference of 340 becomes -20, -340 becomes 20, and -180
  // becomes 180.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

Transform* TransformOf(const TweenRecord& r) {
  // The cast relies on callers of CreateTweener passing a Transform as the subject of every
  // property other than Custom.
  return static_cast<Transform*>(ObjectRegistry::Resolve(r.subject));
}

float ValidTime(float seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
  Debug::LogWarning(std::string("TWEEN: a ") + what + " of " + std::to_string(seconds) +
                    " s is not valid; 0 is used");
  return 0.0f;
}

}  // namespace

TweenSystem* TweenSystem::instance_ = nullptr;
// Static, so numbering goes on when a new system is built and ids from an earlier one do not match
// new tweens.
uint32_t TweenSystem::nextSerial_ = 0;

// ============================================================ filters

TweenSystem::Filter TweenSystem::Filter::Target(const Object* target) {
  Filter f;
  f.by = By::Target;
  if (target) f.target = target->handle();
  return f;
}

bool TweenSystem::Filter::Matches(const TweenRecord& r) const {
  switch (by) {
    case By::All: return true;
    // A filter target whose generation is 0 matches no tween.
    case By::Target: return r.hasTarget && target.generation != 0 && r.target == target;
    case By::IntId: return r.idKind == TweenRecord::IdKind::Int && r.intId == intId;
    case By::StringId: return r.idKind == TweenRecord::IdKind::String && r.stringId == stringId;
  }
  return false;
}

// ============================================================ life of the system

TweenSystem& TweenSystem::Get() {
  if (instance_) return *instance_;
  World* world = World::TryGet();
  return (world ? *world : World::Get()).GetSystem<TweenSystem>();
}

TweenSystem::TweenSystem() {
  // The newest system becomes the one Get returns.
  instance_ = this;
  SetCapacity(kDefaultTweeners, kDefaultSequences);
}

// Clears instance_ only if it still points here, so destroying an older system leaves a newer one
// registered.
TweenSystem::~TweenSystem() {
  // No callbacks here: the world is going away and whatever they touch may be gone.
  if (instance_ == this) instance_ = nullptr;
}

void TweenSystem::SetCapacity(int tweeners, int sequences) {
  if (tweeners < 0 || sequences < 0) {
    Debug::LogWarning("TWEEN: a tween capacity cannot be negative (" + std::to_string(tweeners) + ", " +
                      std::to_string(sequences) + "); the capacity is unchanged");
    return;
  }
  tweenerCapacity_ = tweeners;
  sequenceCapacity_ = sequences;
  const size_t want = static_cast<size_t>(tweeners) + static_cast<size_t>(sequences);
  free_.reserve(want);
  active_.reserve(want);
  // The pool does not shrink: a smaller capacity only lowers the count at which Spawn warns.
  if (slots_.size() >= want) return;
  const size_t first = slots_.size();
  slots_.resize(want);
  // Pushed from high to low because Spawn pops from the back: with 4 new slots in an empty pool,
  // slot 0 is handed out first.
  for (size_t i = want; i-- > first;) free_.push_back(static_cast<uint32_t>(i));
}

// ============================================================ pool

TweenId TweenSystem::Spawn(TweenRecord::Kind kind) {
  const bool sequence = kind == TweenRecord::Kind::Sequence;
  int& alive = sequence ? aliveSequences_ : aliveTweeners_;
  const int capacity = sequence ? sequenceCapacity_ : tweenerCapacity_;
  // Capacity is a warning level, not a limit. One flag serves both kinds, so the warning is not
  // repeated for each new tween.
  if (alive >= capacity && !capacityWarned_) {
    capacityWarned_ = true;
    Debug::LogWarning("TWEEN: more than " + std::to_string(capacity) + (sequence ? " sequences" : " tweeners") +
                      " are alive at once; the pool grows past its capacity. Raise it with "
                      "DOTween::SetTweensCapacity at start-up");
  }
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  ++alive;
  // Serial 0 marks a free slot, so the counter steps over it when it wraps.
  if (++nextSerial_ == 0) ++nextSerial_;
  TweenRecord& r = slots_[index];
  // Despawn clears a slot before freeing it, so only the fields that differ from a default record
  // are set here.
  r.serial = nextSerial_;
  r.kind = kind;
  r.ease = sequence ? Ease::Linear : defaultEase;
  r.autoKill = defaultAutoKill;
  r.loopType = defaultLoopType;
  // Tweens made and killed between frames leave dead entries; keep the list from growing.
  if (walkDepth_ == 0 && activeDirty_ && active_.size() > 2 * static_cast<size_t>(aliveTweeners_ + aliveSequences_) + 64)
    CompactActive();
  // A new tween starts on the list as top level, at the back, so tweens update in the order they
  // were made. One that joins a sequence is dropped from the list by a later CompactActive.
  active_.push_back({index, r.serial});
  return {index, r.serial};
}

void TweenSystem::Despawn(uint32_t index) {
  TweenRecord& r = slots_[index];
  // Killing a slot twice is harmless: the second call stops here.
  if (r.serial == 0) return;
  TweenCallback onKill;
  // Taken out first, so OnKill cannot run again if it tries to kill its own tween.
  onKill.swap(r.onKill);
  r.serial = 0;  // dead from here on: every handle and every loop over it stops
  // The kind is still readable here because Clear has not run yet.
  --(r.IsSequence() ? aliveSequences_ : aliveTweeners_);
  activeDirty_ = true;
  if (onKill) Guarded(onKill, "OnKill");
  // The items cannot change now: nothing can add to a dead sequence.
  for (size_t i = 0; i < r.items.size(); ++i) {
    const TweenId child = r.items[i].tween;
    // Children are despawned after their parent's OnKill, each firing its own; nested sequences
    // recurse.
    if (child.serial != 0 && Resolve(child)) Despawn(child.index);
  }
  r.Clear();
  // The slot is freed last. Freed earlier, a tween made inside an OnKill callback could take it
  // while its items are still being read.
  free_.push_back(index);
}

void TweenSystem::CompactActive() {
  // Keeps the order of the remaining tweens. Must not run during a walk, since walks index into
  // active_; callers test walkDepth_ first. Spawn calls it when the list passes twice the live
  // count plus 64: with 10 alive, above 84 entries.
  std::erase_if(active_, [this](TweenId id) {
    TweenRecord* r = Resolve(id);
    return !r || r->IsNested();
  });
  activeDirty_ = false;
}

TweenId TweenSystem::CreateTweener(TweenValueKind kind, TweenProperty property, Object* subject,
                                   const TweenValue& end, float duration) {
  // Custom tweens need no subject. The empty id returned on failure has serial 0, so later calls
  // on its handle do nothing.
  if (property != TweenProperty::Custom && !(subject && ObjectRegistry::Resolve(subject->handle()))) {
    Debug::LogError("TWEEN: a transform tween was asked for without a live transform; no tween was made");
    return {};
  }
  const float seconds = ValidTime(duration, "duration");
  const TweenId id = Spawn(TweenRecord::Kind::Tweener);
  TweenRecord& r = slots_[id.index];
  r.valueKind = kind;
  r.property = property;
  r.end = end;
  r.duration = seconds;
  if (property != TweenProperty::Custom) {
    // Subject and target start out equal. SetTarget changes only the target, so the tween keeps
    // writing to this transform.
    r.subject = subject->handle();
    r.target = r.subject;
    r.hasTarget = true;
  }
  return id;
}

TweenId TweenSystem::CreateSequence() { return Spawn(TweenRecord::Kind::Sequence); }

bool TweenSystem::TargetLost(const TweenRecord& r) {
  // Either loss ends the tween: the object that owns its lifetime, or the transform it writes to.
  if (r.hasTarget && !ObjectRegistry::Resolve(r.target)) return true;
  return r.property != TweenProperty::Custom && !ObjectRegistry::Resolve(r.subject);
}

bool TweenSystem::RefuseNested(const TweenRecord& r, const char* what) {
  if (!r.IsNested()) return false;
  Debug::LogWarning(std::string("TWEEN: ") + what +
                    " on a tween inside a sequence is ignored; control the sequence instead");
  return true;
}

// ============================================================ the frame

void TweenSystem::OnAnimate(float scaledDelta) { Update(scaledDelta, Time::unscaledDeltaTime()); }

void TweenSystem::Update(float scaledDelta, float unscaledDelta) {
  if (updating_) return;  // a callback stepped the world; the outer update goes on
  updating_ = true;
  ++walkDepth_;
  // Tweens made by callbacks during this loop wait for the next frame.
  const size_t count = active_.size();
  // Walks by index, not by iterator, because callbacks can append to active_ and move its storage.
  for (size_t i = 0; i < count; ++i) {
    const TweenId id = active_[i];
    TweenRecord* r = Resolve(id);
    if (!r || r->IsNested()) {
      activeDirty_ = true;
      continue;
    }
    if (!r->playing) continue;
    // A lost target ends the tween with OnKill but without OnComplete.
    if (TargetLost(*r)) {
      Despawn(id.index);
      continue;
    }
    // Set after the playing test and before the delta test: a tween paused since it was made can
    // still be configured or sequenced, while one that is playing locks even in a frame of zero
    // length.
    r->creationLocked = true;
    double dt = r->ignoreTimeScale ? unscaledDelta : scaledDelta;
    if (dt < kSkipDelta) continue;
    if (!r->delayComplete) {
      // The part of the frame left after the delay goes into the tween. Delay 0.5 with 0.48 served
      // and a frame of 0.1 leaves 0.08 to play.
      dt = UpdateDelay(*r, r->elapsedDelay + dt);
      if (dt <= 0.0) continue;
      // Covers a restart that waited out its delay again. On the very first run playedOnce is
      // false and DoGoto fires OnPlay after OnStart.
      if (r->playedOnce && !Fire(*r, &TweenRecord::onPlay)) continue;
    }
    double toPosition = r->position;
    const bool wasEnd = toPosition >= r->duration;
    int toLoops = r->completedLoops;
    if (r->duration <= 0.0f) {
      // Without a length there is nothing to divide by: a finite tween finishes all its loops at
      // once, an endless one counts one loop per update.
      toPosition = 0.0;
      toLoops = r->loops == -1 ? r->completedLoops + 1 : r->loops;
    } else {
      toPosition += dt;
      if (toPosition + kTimeEpsilon >= r->duration && (r->loops == -1 || toLoops < r->loops)) {
        // A long frame can finish several loops: duration 0.5 and 1.2 s from the start give 2
        // steps and a position of 0.2. Steps stop at the loops still left, and the 1e6 cap keeps
        // the cast to int in range.
        double steps = std::floor((toPosition + kTimeEpsilon) / r->duration);
        if (r->loops != -1) steps = std::min(steps, static_cast<double>(r->loops - toLoops));
        steps = std::min(steps, 1e6);
        // The epsilon can count a loop that is a hair short of its end, which would leave a tiny
        // negative position.
        toPosition = std::max(0.0, toPosition - steps * r->duration);
        toLoops += static_cast<int>(steps);
      }
      // The position stood at the end of a loop that was already counted, and the division counted
      // it again. Duration 1, one loop done, position 1, frame 0.25: 1.25 gives one step and 2
      // loops, corrected to 1 loop at 0.25.
      if (wasEnd) --toLoops;
      if (r->loops != -1 && toLoops >= r->loops) toPosition = r->duration;
    }
    // Resolved again because a callback inside DoGoto may have killed the tween already.
    if (DoGoto(*r, toPosition, toLoops, Mode::Update) && Resolve(id)) Despawn(id.index);
  }
  --walkDepth_;
  updating_ = false;
  // A walk further out may still be indexing active_, so only the outermost one compacts.
  if (activeDirty_ && walkDepth_ == 0) CompactActive();
}

double TweenSystem::UpdateDelay(TweenRecord& r, double elapsed) {
  // Within kTimeEpsilon the delay counts as over. The remainder can then be slightly negative,
  // which Update treats as no time left to play.
  if (elapsed + kTimeEpsilon >= r.delay) {
    r.elapsedDelay = r.delay;
    r.delayComplete = true;
    return elapsed - r.delay;
  }
  r.elapsedDelay = elapsed;
  return 0.0;
}

// ============================================================ startup

bool TweenSystem::Startup(TweenRecord& r) {
  // Startup waits until the tween first moves, so the start value is the one current after the
  // delay or when a sequence reaches the tween. The flag goes up before the getter runs. A false
  // result makes DoGoto ask for a despawn.
  r.startupDone = true;
  if (r.IsSequence()) {
    if (r.items.empty() && !r.HasAnyCallback()) return false;  // nothing would ever happen
    // Stable insertion sort by start time (no temporary buffer): same-time items keep the
    // order they were added in.
    for (size_t i = 1; i < r.items.size(); ++i)
      for (size_t j = i; j > 0 && r.items[j - 1].start > r.items[j].start; --j) std::swap(r.items[j - 1], r.items[j]);
    return true;
  }
  if (r.valueKind == TweenValueKind::None) return true;
  const uint32_t serial = r.serial;
  TweenValue current;
  // A start set by hand replaces the read, except for punches and paths, which are built on the
  // live value.
  const bool needsRead = !r.startSetByHand || r.valueKind == TweenValueKind::Punch ||
                         r.valueKind == TweenValueKind::Path;
  if (needsRead && !ReadGuarded(r, current)) return false;
  // The getter is user code and may have killed this tween.
  if (r.serial != serial) return false;
  if (needsRead) r.start = current;
  const Vector3 base = r.start.AsVector3();
  switch (r.valueKind) {
    case TweenValueKind::Punch:
      // Punch points arrive as offsets and become absolute here, once; their spans already hold
      // segment times.
      for (Vector3& p : r.points) p += base;
      return true;
    case TweenValueKind::Path: {
      if (r.relative)
        for (Vector3& p : r.points) p += base;
      // Spans become running distances along the path. From (0,0,0) through (3,0,0) and (3,4,0)
      // they are 3 and 7.
      r.spans.resize(r.points.size());
      float distance = 0.0f;
      Vector3 from = base;
      for (size_t i = 0; i < r.points.size(); ++i) {
        distance += Vector3::Distance(from, r.points[i]);
        r.spans[i] = distance;
        from = r.points[i];
      }
      return true;
    }
    case TweenValueKind::Quaternion:
      // Start on the left, the same order LocalAxisAdd uses, so a relative end is a turn in the
      // start's own axes.
      if (r.relative) r.end = TweenValue::From(r.start.AsQuaternion() * r.end.AsQuaternion());
      break;
    // The end of these kinds is already a turn added to the start, so relative changes nothing.
    case TweenValueKind::WorldAxisAdd:
    case TweenValueKind::LocalAxisAdd: break;
    default:
      if (r.relative)
        for (int k = 0; k < 4; ++k) r.end.v[k] += r.start.v[k];
      break;
  }
  ComputeChange(r);
  return true;
}

void TweenSystem::ComputeChange(TweenRecord& r) {
  // Copying the start's colour into the end makes the change zero in all but the alpha.
  if (r.alphaOnly)
    for (int k = 0; k < 3; ++k) r.end.v[k] = r.start.v[k];
  switch (r.valueKind) {
    // Quaternions are blended from start to end directly and need no difference.
    case TweenValueKind::Quaternion: return;
    case TweenValueKind::WorldAxisAdd:
    case TweenValueKind::LocalAxisAdd: r.change = r.end; return;
    case TweenValueKind::Euler:
      // From 350 to 10 the difference of -340 becomes +20, and the end is rewritten to 370 so that
      // the exact end value agrees with the change. A relative turn skips this, so 720 stays two
      // full turns.
      if (r.rotateMode == RotateMode::Fast && !r.relative) {
        for (int k = 0; k < 3; ++k) {
          r.change.v[k] = ShortestTurn(r.end.v[k] - r.start.v[k]);
          r.end.v[k] = r.start.v[k] + r.change.v[k];
        }
        return;
      }
      break;
    default: break;
  }
  for (int k = 0; k < 4; ++k) r.change.v[k] = r.end.v[k] - r.start.v[k];
}

// ============================================================ moving a tween in time

bool TweenSystem::DoGoto(TweenRecord& r, double toPosition, int toLoops, Mode mode) {
  // Moves the tween to a position within a loop and a count of finished loops, in this order:
  // startup, bookkeeping, value, callbacks. Remember the serial first, since each step that runs
  // user code may end the tween.
  const uint32_t serial = r.serial;
  // A nested tween that lost its target is passed over, so the rest of its sequence goes on.
  if (TargetLost(r)) return !r.IsNested();
  if (!r.startupDone && !Startup(r)) return true;
  if (r.serial != serial) return true;
  // Seeking does not fire OnStart or OnPlay; they wait for the first real update.
  if (!r.playedOnce && mode == Mode::Update) {
    r.playedOnce = true;
    if (!Fire(r, &TweenRecord::onStart) || !Fire(r, &TweenRecord::onPlay)) return true;
  }
  const double prevPosition = r.position;
  const int prevLoops = r.completedLoops;
  r.completedLoops = toLoops;
  // Taken before the move, so OnRewind fires on arriving at the start and not while already
  // standing there.
  const bool wasRewound = r.position <= 0.0 && prevLoops <= 0;
  const bool wasComplete = r.complete;
  if (r.loops != -1) r.complete = r.completedLoops == r.loops;
  int newSteps = 0;
  if (mode == Mode::Update) {
    if (r.isBackwards) {
      // In reverse the loop count goes down. A one-loop child leaving its end for the middle drops
      // from 1 to 0, which is no finished loop, so the step counted for it is taken off again when
      // it was complete.
      newSteps = r.completedLoops < prevLoops ? prevLoops - r.completedLoops : (toPosition <= 0.0 && !wasRewound ? 1 : 0);
      if (wasComplete) --newSteps;
    } else {
      newSteps = r.completedLoops > prevLoops ? r.completedLoops - prevLoops : 0;
    }
  } else if (r.IsSequence()) {
    // For a jump, ApplySequence needs only how many loops were crossed, to tell whether a yoyo
    // changed direction.
    newSteps = std::abs(prevLoops - toLoops);
  }
  // Position 0 after a finished loop reads as the end of that loop.
  r.position = toPosition;
  // With duration 2 and one loop done, position 0 is stored as 2. Update, Evaluate and the yoyo
  // test below all expect that form.
  if (r.position > r.duration) r.position = r.duration;
  else if (r.position <= 0.0) r.position = (r.completedLoops > 0 || r.complete) ? r.duration : 0.0;
  const bool wasPlaying = r.playing;
  if (r.playing) r.playing = r.isBackwards ? !(r.completedLoops == 0 && r.position <= 0.0) : !r.complete;
  // Odd loops of a yoyo run in reverse. At position == duration the finished loop is already
  // counted, so the parity flips: 1 loop done at 0.3 is reversed, 1 loop done at the full duration
  // is still the end of the forward loop.
  const bool useInverse = r.loopType == LoopType::Yoyo &&
                          (r.position < r.duration ? r.completedLoops % 2 != 0 : r.completedLoops % 2 == 0);
  const bool failed = r.IsSequence() ? ApplySequence(r, prevPosition, prevLoops, newSteps, useInverse, mode)
                                     : ApplyTweener(r, useInverse);
  if (failed || r.serial != serial) return true;
  // Callbacks run after the value is written, so they see the new state. The order is update,
  // rewind, step complete, complete, pause, and it stops as soon as one of them kills the tween.
  if (mode != Mode::IgnoreOnUpdate && !Fire(r, &TweenRecord::onUpdate)) return true;
  if (r.position <= 0.0 && r.completedLoops <= 0 && !wasRewound && !Fire(r, &TweenRecord::onRewind)) return true;
  if (mode == Mode::Update)
    for (int i = 0; i < newSteps; ++i)
      if (!Fire(r, &TweenRecord::onStepComplete)) return true;
  if (r.complete && !wasComplete && !Fire(r, &TweenRecord::onComplete)) return true;
  // A tween that completes with auto-kill on is about to be killed, so it gets no OnPause.
  if (!r.playing && wasPlaying && (!r.complete || !r.autoKill) && !Fire(r, &TweenRecord::onPause)) return true;
  return r.autoKill && r.complete;
}

// Takes a time over all loops, without the delay, which counts as served from here on.
bool TweenSystem::GotoInternal(TweenRecord& r, double to, bool andPlay, Mode mode) {
  const uint32_t serial = r.serial;
  const bool wasPlaying = r.playing;
  r.playing = andPlay;
  r.delayComplete = true;
  r.elapsedDelay = r.delay;
  int toLoops = 1;
  double toPosition = 0.0;
  if (r.duration > 0.0f) {
    // Duration 2 and time 5 give 2 finished loops and position 1. The 1e9 cap keeps the cast in
    // range for far jumps in endless tweens.
    const double loopsDone = std::min(std::floor((to + kTimeEpsilon) / r.duration), 1e9);
    toLoops = static_cast<int>(loopsDone);
    toPosition = std::max(0.0, to - loopsDone * r.duration);
  }
  // At or past the last loop, pin to its exact end, the form that DoGoto reads as complete.
  if (r.loops != -1 && toLoops >= r.loops) {
    toLoops = r.loops;
    toPosition = r.duration;
  } else if (toPosition >= r.duration) {
    // Reached when the loop count was capped and the remainder is still longer than a loop.
    toPosition = 0.0;
  }
  const bool kill = DoGoto(r, toPosition, toLoops, mode);
  // DoGoto saw playing as already off and so fired no OnPause; it is made up for here.
  if (!kill && !andPlay && wasPlaying && r.serial == serial) Fire(r, &TweenRecord::onPause);
  return kill;
}

// ============================================================ tweeners

float TweenSystem::EaseAt(const TweenRecord& r, float t) const {
  if (r.ease == Ease::Custom && r.customEase) return r.customEase(t);
  return EaseManager::Evaluate(r.ease == Ease::Unset ? defaultEase : r.ease, t, r.overshoot, r.period);
}

TweenValue TweenSystem::Evaluate(const TweenRecord& r, bool useInverse) const {
  // A reversed loop mirrors the time before easing, so the curve is retraced backwards: position
  // 0.5 of 2 s is evaluated at 1.5.
  const double pos = useInverse ? r.duration - r.position : r.position;
  // A zero-length tween shows its end value.
  const float t = r.duration > 0.0f ? std::clamp(static_cast<float>(pos / r.duration), 0.0f, 1.0f) : 1.0f;
  switch (r.valueKind) {
    case TweenValueKind::None: return {};
    case TweenValueKind::Punch: {
      // Each segment runs from the previous point to its own with its own share of the time.
      const size_t n = r.points.size();
      if (n == 0) return r.start;
      if (pos >= r.duration) return TweenValue::From(r.points[n - 1]);
      double segmentStart = 0.0;
      size_t i = 0;
      // Finds the segment holding pos: with spans 0.2 and 0.3, pos 0.35 skips the first and is
      // halfway through the second. The bound on i keeps rounding from stepping past the last
      // point. The ease applies to each segment, not to the whole punch.
      for (; i + 1 < n && pos > segmentStart + r.spans[i]; ++i) segmentStart += r.spans[i];
      const float span = r.spans[i];
      const float local = span > 0.0f ? std::clamp(static_cast<float>((pos - segmentStart) / span), 0.0f, 1.0f) : 1.0f;
      const float e = EaseAt(r, local);
      const Vector3 from = i == 0 ? r.start.AsVector3() : r.points[i - 1];
      return TweenValue::From(e == 1.0f ? r.points[i] : Vector3::LerpUnclamped(from, r.points[i], e));
    }
    case TweenValueKind::Path: {
      const size_t n = r.points.size();
      if (n == 0) return r.start;
      // Clamped so that an overshooting ease cannot leave the ends of the path.
      const float e = std::clamp(EaseAt(r, t), 0.0f, 1.0f);
      if (e >= 1.0f) return TweenValue::From(r.points[n - 1]);
      // With spans 3 and 7 and e = 0.5 the distance is 3.5, which falls in the second segment at
      // (3.5 - 3) / 4 = 0.125 of its length.
      const float distance = e * r.spans[n - 1];
      size_t i = 0;
      while (i + 1 < n && r.spans[i] < distance) ++i;
      const float before = i == 0 ? 0.0f : r.spans[i - 1];
      const float length = r.spans[i] - before;
      const Vector3 from = i == 0 ? r.start.AsVector3() : r.points[i - 1];
      // Repeated waypoints give a segment of length 0; it counts as passed instead of dividing by
      // zero.
      const float f = length > 0.0f ? (distance - before) / length : 1.0f;
      return TweenValue::From(Vector3::LerpUnclamped(from, r.points[i], f));
    }
    case TweenValueKind::Quaternion: {
      const float e = EaseAt(r, t);
      if (e == 1.0f) return r.end;
      return TweenValue::From(Quaternion::SlerpUnclamped(r.start.AsQuaternion(), r.end.AsQuaternion(), e));
    }
    case TweenValueKind::WorldAxisAdd:
    case TweenValueKind::LocalAxisAdd: {
      // The angles are scaled before they become a quaternion, so turns beyond 180 degrees
      // survive: a change of 360 at e = 0.25 is a 90 degree turn.
      const Quaternion turn = Quaternion::Euler(r.change.AsVector3() * EaseAt(r, t));
      const Quaternion from = r.start.AsQuaternion();
      return TweenValue::From(r.valueKind == TweenValueKind::WorldAxisAdd ? turn * from : from * turn);
    }
    default: break;
  }
  const float e = EaseAt(r, t);
  int increments = 0;
  if (r.loopType == LoopType::Incremental)
    increments = (r.position >= r.duration && r.completedLoops > 0) ? r.completedLoops - 1 : r.completedLoops;
  if (increments == 0 && e == 1.0f) return r.end;  // exactly the end value, not start + change
  // An incremental loop adds the whole change once per finished loop. Start 0, change 10, 2 loops
  // done, e = 0.5 gives 25. At the end of a loop that loop is not added again, since e is already
  // 1.
  if (increments == 0 && e == 0.0f) return r.start;
  const float k = static_cast<float>(increments) + e;
  TweenValue out;
  for (int c = 0; c < 4; ++c) out.v[c] = r.start.v[c] + r.change.v[c] * k;
  return out;
}

TweenValue TweenSystem::Read(const TweenRecord& r) const {
  if (r.property == TweenProperty::Custom) return r.getter ? r.getter() : TweenValue{};
  const Transform* t = TransformOf(r);
  if (!t) return {};
  // Rotations are read in the form the tween stores, quaternion or Euler angles, to match its end
  // value.
  const bool quaternion = WritesQuaternion(r.valueKind);
  switch (r.property) {
    case TweenProperty::Custom: break;
    case TweenProperty::Position: return TweenValue::From(t->position());
    case TweenProperty::PositionX: return TweenValue::From(t->position().x);
    case TweenProperty::PositionY: return TweenValue::From(t->position().y);
    case TweenProperty::PositionZ: return TweenValue::From(t->position().z);
    case TweenProperty::LocalPosition: return TweenValue::From(t->localPosition());
    case TweenProperty::LocalPositionX: return TweenValue::From(t->localPosition().x);
    case TweenProperty::LocalPositionY: return TweenValue::From(t->localPosition().y);
    case TweenProperty::LocalPositionZ: return TweenValue::From(t->localPosition().z);
    case TweenProperty::Rotation:
      return quaternion ? TweenValue::From(t->rotation()) : TweenValue::From(t->eulerAngles());
    case TweenProperty::LocalRotation:
      return quaternion ? TweenValue::From(t->localRotation()) : TweenValue::From(t->localEulerAngles());
    case TweenProperty::LocalScale: return TweenValue::From(t->localScale());
    case TweenProperty::LocalScaleX: return TweenValue::From(t->localScale().x);
    case TweenProperty::LocalScaleY: return TweenValue::From(t->localScale().y);
    case TweenProperty::LocalScaleZ: return TweenValue::From(t->localScale().z);
  }
  return {};
}

bool TweenSystem::ReadGuarded(const TweenRecord& r, TweenValue& out) const {
  return Guarded([&] { out = Read(r); }, "a tween's getter");
}

void TweenSystem::Write(TweenRecord& r, const TweenValue& v) {
  if (r.property == TweenProperty::Custom) {
    if (!r.setter) return;
    // Reads the current colour at every write, so changes made elsewhere to the other channels are
    // kept.
    if (r.alphaOnly && r.getter) {
      TweenValue current = r.getter();
      current.v[3] = v.v[3];
      r.setter(current);
    } else {
      r.setter(v);
    }
    return;
  }
  Transform* t = TransformOf(r);
  if (!t) return;
  // Single-axis tweens carry their value in the first component. The cases below read the other
  // axes afresh on each write, so several such tweens can share one transform.
  const float f = v.v[0];
  switch (r.property) {
    case TweenProperty::Custom: break;
    case TweenProperty::Position: t->SetPosition(v.AsVector3()); break;
    case TweenProperty::PositionX: { Vector3 p = t->position(); p.x = f; t->SetPosition(p); break; }
    case TweenProperty::PositionY: { Vector3 p = t->position(); p.y = f; t->SetPosition(p); break; }
    case TweenProperty::PositionZ: { Vector3 p = t->position(); p.z = f; t->SetPosition(p); break; }
    case TweenProperty::LocalPosition: t->SetLocalPosition(v.AsVector3()); break;
    case TweenProperty::LocalPositionX: { Vector3 p = t->localPosition(); p.x = f; t->SetLocalPosition(p); break; }
    case TweenProperty::LocalPositionY: { Vector3 p = t->localPosition(); p.y = f; t->SetLocalPosition(p); break; }
    case TweenProperty::LocalPositionZ: { Vector3 p = t->localPosition(); p.z = f; t->SetLocalPosition(p); break; }
    case TweenProperty::Rotation:
    case TweenProperty::LocalRotation: {
      const Quaternion q = WritesQuaternion(r.valueKind) ? v.AsQuaternion() : Quaternion::Euler(v.AsVector3());
      if (r.property == TweenProperty::Rotation) t->SetRotation(q);
      else t->SetLocalRotation(q);
      break;
    }
    case TweenProperty::LocalScale: t->SetLocalScale(v.AsVector3()); break;
    case TweenProperty::LocalScaleX: { Vector3 s = t->localScale(); s.x = f; t->SetLocalScale(s); break; }
    case TweenProperty::LocalScaleY: { Vector3 s = t->localScale(); s.y = f; t->SetLocalScale(s); break; }
    case TweenProperty::LocalScaleZ: { Vector3 s = t->localScale(); s.z = f; t->SetLocalScale(s); break; }
  }
}

bool TweenSystem::ApplyTweener(TweenRecord& r, bool useInverse) {
  if (r.valueKind == TweenValueKind::None) return false;
  // Checked again because startup and the OnStart and OnPlay callbacks ran since DoGoto looked,
  // and may have destroyed the target.
  if (TargetLost(r)) return !r.IsNested();
  // A throwing setter or ease kills a top-level tween; inside a sequence only that tween stops.
  if (!Guarded([&] { Write(r, Evaluate(r, useInverse)); }, "a tween's setter or ease")) return !r.IsNested();
  return false;
}

// ============================================================ sequences

bool TweenSystem::ApplySequence(TweenRecord& s, double prevPosition, int prevLoops, int newSteps,
                                bool useInverse, Mode mode) {
  // Plays the timeline in passes: in Mode::Update one for each loop just finished, then one for
  // the rest of the way. True means the sequence died or has to be ended.
  const uint32_t serial = s.serial;
  double prevPos = prevPosition;
  double newPos = s.position;
  if (s.ease != Ease::Linear && s.duration > 0.0f) {
    // An ease on a sequence bends its clock: if the ease gives 0.25 halfway through 4 s, the
    // children stand at 1 s.
    prevPos = s.duration * EaseAt(s, static_cast<float>(prevPos / s.duration));
    newPos = s.duration * EaseAt(s, static_cast<float>(newPos / s.duration));
  }
  double from = 0.0;
  double to = 0.0;
  // The same parity rule as useInverse in DoGoto, applied to where the sequence was before this
  // move.
  bool prevPosIsInverse = s.loopType == LoopType::Yoyo &&
                          (prevPos < s.duration ? prevLoops % 2 != 0 : prevLoops % 2 == 0);
  if (s.isBackwards) prevPosIsInverse = !prevPosIsInverse;
  if (newSteps > 0) {
    // Remembered to notice a callback that moves the sequence during the passes below.
    const int cycles = s.completedLoops;
    const double cyclePos = s.position;
    from = prevPos;
    if (mode == Mode::Update) {
      // Run out every loop finished since the last update, callbacks included.
      for (int done = 0; done < newSteps; ++done) {
        if (done > 0) from = to;
        else if (prevPosIsInverse && !s.isBackwards) from = s.duration - from;
        // In a yoyo reverse loop of 4 s at position 3, the first pass runs from 1 to 0, and the
        // next starts at 0 and runs forward to 4.
        to = prevPosIsInverse ? 0.0 : s.duration;
        if (ApplyCycle(s, from, to, mode, useInverse, prevPosIsInverse, true) || s.serial != serial) return true;
        if (s.loopType == LoopType::Yoyo) prevPosIsInverse = !prevPosIsInverse;
      }
      // A callback moved the sequence: it is where the callback put it.
      if (cycles != s.completedLoops || std::abs(cyclePos - s.position) > 1e-12) return s.serial != serial;
    } else {
      // A jump makes no pass per crossed loop; only an odd count matters, because it turns a yoyo
      // around.
      if (s.loopType == LoopType::Yoyo && newSteps % 2 != 0) {
        prevPosIsInverse = !prevPosIsInverse;
        prevPos = s.duration - prevPos;
      }
      newSteps = 0;
    }
  }
  if (newSteps == 1 && s.complete) return false;  // the loop above ran it to the end
  if (newSteps > 0 && !s.complete) {
    // The new loop is entered from its own first end: the far end for a reversed loop, otherwise
    // 0.
    from = useInverse ? s.duration : 0.0;
    // A restarting loop puts every nested tween back to its start, without callbacks.
    if (s.loopType == LoopType::Restart && to > 0.0) {
      ApplyCycle(s, s.duration, 0.0, Mode::Goto, false, false, false);
      if (s.serial != serial) return true;
    }
  } else {
    // Still in the same loop, or jumping. In a reversed loop of 4 s, moving from 1 to 1.5 plays
    // the timeline from 3 to 2.5.
    from = useInverse ? s.duration - prevPos : prevPos;
  }
  return ApplyCycle(s, from, useInverse ? s.duration - newPos : newPos, mode, useInverse, prevPosIsInverse, false);
}

bool TweenSystem::ApplyCycle(TweenRecord& s, double fromPos, double toPos, Mode mode, bool useInverse,
                             bool prevPosIsInverse, bool multiCycleStep) {
  const uint32_t serial = s.serial;
  // Needed to tell a pause made by a callback during this pass from a sequence that was not
  // playing anyway.
  const bool wasPlaying = s.playing;
  const bool backwards = toPos < fromPos;
  const size_t n = s.items.size();
  for (size_t step = 0; step < n; ++step) {
    if (s.serial != serial) return true;     // killed by a callback
    if (!s.playing && wasPlaying) return false;  // paused by a callback
    const size_t i = backwards ? n - 1 - step : step;
    const TweenId childId = s.items[i].tween;
    const double start = s.items[i].start;
    const double end = s.items[i].end;
    // Items outside the stretch are skipped. Going forward, an item ending exactly at fromPos was
    // handled by the previous pass: a callback at 2 runs in 1.9 to 2 and not again in 2 to 2.1.
    // Items starting at 0 are the exception, or a callback at 0 would not run on the first pass.
    if (backwards) {
      if (end < toPos || start > fromPos) continue;
    } else if (start > toPos || (start > 0.0 && end <= fromPos) || (start <= 0.0 && end < fromPos)) {
      continue;
    }
    if (childId.serial == 0) {
      const bool fire = backwards ? prevPosIsInverse
                                  : ((!s.isBackwards && !useInverse && !prevPosIsInverse) ||
                                     (s.isBackwards && useInverse && !prevPosIsInverse));
      // Seeks, rewinds and the reset of a restarting loop use another mode, so they pass over
      // callbacks silently.
      if (mode == Mode::Update && fire && !FireItem(s, i)) return true;
      continue;
    }
    TweenRecord* t = Resolve(childId);
    if (!t) continue;
    // Timeline time becomes the child's own time: a child starting at 1 stands at 0.4 when the
    // sequence is at 1.4. Going back past its start gives 0.
    double gotoPos = std::max(0.0, toPos - start);
    if (backwards) {
      if (!t->startupDone) continue;  // never reached: nothing to take back
    } else if (toPos >= end) {
      gotoPos = std::max(gotoPos, t->FullDuration());  // make sure it completes
    }
    t->isBackwards = backwards;
    // The result is not used: a child that finishes or fails stays in the pool until its sequence
    // is despawned. Passing false leaves it paused, so time reaches it only from here.
    GotoInternal(*t, gotoPos, false, mode);
    if (s.serial != serial) return true;
    if (multiCycleStep && t->serial == childId.serial && t->IsSequence()) {
      // Nested sequences must start their next cycle from the right end.
      if (s.position <= 0.0 && s.completedLoops == 0) {
        t->position = 0.0;
      } else {
        // Writes the position field directly, so no value is applied and no callback runs; only
        // the point the next move starts from changes.
        bool toZero = s.completedLoops == 0 || (s.isBackwards && (s.completedLoops < s.loops || s.loops == -1));
        if (t->isBackwards) toZero = !toZero;
        if (useInverse) toZero = !toZero;
        if (s.isBackwards && !useInverse && !prevPosIsInverse) toZero = !toZero;
        t->position = toZero ? 0.0 : t->duration;
      }
    }
  }
  return false;
}

// ============================================================ callbacks

bool TweenSystem::Fire(TweenRecord& r, TweenCallback TweenRecord::*slot) {
  // An empty slot counts as success. False means the callback ended this tween and the caller must
  // stop using the record.
  if (!(r.*slot)) return true;
  const uint32_t serial = r.serial;
  // Held outside the record while it runs: the callback may kill the tween (clearing the
  // record) or set a new callback in its place.
  TweenCallback fn;
  fn.swap(r.*slot);
  Guarded(fn, "a tween callback");
  if (r.serial != serial) return false;
  // Put back unless the callback stored a new one. While it runs the slot is empty, so an OnUpdate
  // that calls Goto on its own tween does not re-enter itself.
  if (!(r.*slot)) (r.*slot).swap(fn);
  return true;
}

bool TweenSystem::FireItem(TweenRecord& s, size_t item) {
  const uint32_t serial = s.serial;
  TweenCallback fn;
  // Held outside the item as in Fire. The index stays valid because a running sequence is locked
  // against new items.
  fn.swap(s.items[item].callback);
  if (fn) Guarded(fn, "a sequence callback");
  if (s.serial != serial) return false;
  if (!s.items[item].callback) s.items[item].callback.swap(fn);
  return true;
}

// ============================================================ one tween

void TweenSystem::Kill(TweenId id, bool complete) {
  TweenRecord* r = Resolve(id);
  if (!r || RefuseNested(*r, "Kill")) return;
  if (complete) {
    CompleteInternal(id, *r);
    // With auto-kill on, completing has already despawned it. Endless or finished tweens are left
    // alone by CompleteInternal and are despawned below.
    if (!Resolve(id)) return;
  }
  Despawn(id.index);
}

bool TweenSystem::CompleteInternal(TweenId id, TweenRecord& r) {
  if (r.loops == -1 || r.complete) return false;
  // Goes straight to the end of the last loop. For a yoyo with 2 loops that is the start value
  // again.
  const bool kill = DoGoto(r, r.duration, r.loops, Mode::Goto);
  if (!Resolve(id)) return true;
  // With auto-kill off the tween stays alive here, paused at its end.
  r.playing = false;
  if (kill || r.autoKill) Despawn(id.index);
  return true;
}

bool TweenSystem::Complete(TweenId id) {
  TweenRecord* r = Resolve(id);
  if (!r || RefuseNested(*r, "Complete")) return false;
  return CompleteInternal(id, *r);
}

bool TweenSystem::Play(TweenId id) {
  TweenRecord* r = Resolve(id);
  // A completed tween does not play again until a restart, rewind or jump takes it off its end.
  if (!r || RefuseNested(*r, "Play") || r->playing || r->complete) return false;
  r->playing = true;
  // Before the first update, or while a delay is pending, OnPlay is left to DoGoto or Update, so
  // it does not fire twice.
  if (r->playedOnce && r->delayComplete) Fire(*r, &TweenRecord::onPlay);
  return true;
}

bool TweenSystem::Pause(TweenId id) {
  TweenRecord* r = Resolve(id);
  if (!r || RefuseNested(*r, "Pause") || !r->playing) return false;
  r->playing = false;
  Fire(*r, &TweenRecord::onPause);
  return true;
}

void TweenSystem::RewindInternal(TweenId id, TweenRecord& r, bool includeDelay) {
  const bool wasPlaying = r.playing;
  // Switched off before DoGoto, which then sees no change of state; OnPause is fired below
  // instead.
  r.playing = false;
  if (r.delay > 0.0f) {
    r.elapsedDelay = includeDelay ? 0.0 : r.delay;
    r.delayComplete = !includeDelay;
  }
  // A tween that has not started goes through DoGoto too, which reads its start value and shows
  // it. One already at the start needs nothing.
  if (r.position > 0.0 || r.completedLoops > 0 || !r.startupDone) {
    if (DoGoto(r, 0.0, 0, Mode::Goto)) {
      if (Resolve(id)) Despawn(id.index);
      return;
    }
    if (wasPlaying && Resolve(id)) Fire(r, &TweenRecord::onPause);
  }
}

void TweenSystem::Rewind(TweenId id, bool includeDelay) {
  TweenRecord* r = Resolve(id);
  if (!r || RefuseNested(*r, "Rewind")) return;
  RewindInternal(id, *r, includeDelay);
}

void TweenSystem::Restart(TweenId id, bool includeDelay) {
  TweenRecord* r = Resolve(id);
  if (!r || RefuseNested(*r, "Restart")) return;
  // Read before the rewind, which clears playing.
  const bool wasPaused = !r->playing;
  r->isBackwards = false;
  RewindInternal(id, *r, includeDelay);
  if (!Resolve(id)) return;
  r->playing = true;
  // If the rewind brought the delay back, Update fires OnPlay once that delay has passed.
  if (wasPaused && r->playedOnce && r->delayComplete) Fire(*r, &TweenRecord::onPlay);
}

void TweenSystem::Goto(TweenId id, float to, bool andPlay) {
  TweenRecord* r = Resolve(id);
  if (!r || RefuseNested(*r, "Goto")) return;
  // NaN and infinity become 0. With duration 2 and 3 loops, 10 is cut to 6.
  const double target = std::clamp(static_cast<double>(std::isfinite(to) ? to : 0.0f), 0.0, r->FullDuration());
  if (GotoInternal(*r, target, andPlay, Mode::Goto) && Resolve(id)) Despawn(id.index);
}

void TweenSystem::ChangeValues(TweenId id, TweenValueKind given, const TweenValue* newStart,
                               const TweenValue* newEnd, float newDuration, bool snapStart) {
  // Re-aims an existing tween: checks and stores the new values, recomputes the change if the
  // tween has started, then takes it back to position 0 with OnUpdate held off.
  TweenRecord* r = Resolve(id);
  if (!r || RefuseNested(*r, "ChangeValues")) return;
  const TweenValueKind kind = r->valueKind;
  if (r->IsSequence() || kind == TweenValueKind::None || kind == TweenValueKind::Punch ||
      kind == TweenValueKind::Path) {
    Debug::LogWarning("TWEEN: only value, move, rotate and scale tweens can be re-targeted; nothing changed");
    return;
  }
  // The values as this tween stores them; scalars fit either scalar kind, alpha tweens take an
  // alpha or a colour, rotations by Euler angles take a Vector3.
  bool fits = given == kind;
  int moveScalarTo = -1;
  if (r->alphaOnly) {
    fits = given == TweenValueKind::Color || given == TweenValueKind::Float || given == TweenValueKind::Int;
    if (given != TweenValueKind::Color) moveScalarTo = 3;
  } else if (kind == TweenValueKind::Float || kind == TweenValueKind::Int) {
    fits = given == TweenValueKind::Float || given == TweenValueKind::Int;
  } else if (kind == TweenValueKind::Euler || kind == TweenValueKind::WorldAxisAdd ||
             kind == TweenValueKind::LocalAxisAdd) {
    fits = given == TweenValueKind::Vector3;
  }
  if (!fits) {
    Debug::LogWarning("TWEEN: ChangeStartValue/ChangeEndValue got a value of another type than the tween's; "
                      "nothing changed");
    return;
  }
  auto place = [moveScalarTo](TweenValue v) {
    // A lone alpha arrives in the first component but colours keep it in the fourth, so it is
    // copied there.
    if (moveScalarTo >= 0) v.v[moveScalarTo] = v.v[0];
    return v;
  };
  if (newEnd) {
    r->end = place(*newEnd);
    // A new end is absolute. Without a new start, an unstarted tween goes back to reading its
    // start at startup; this block comes first so that the one below can set the flag again.
    r->relative = false;
    r->startSetByHand = newStart != nullptr;
  }
  if (newStart) {
    r->start = place(*newStart);
    r->startSetByHand = true;
  }
  // Zero, negative and non-finite durations mean keep the present one.
  if (newDuration > 0.0f && std::isfinite(newDuration)) r->duration = newDuration;
  if (r->startupDone) {
    // The new run begins at the value the target has now instead of jumping back to the old start.
    if (snapStart && !newStart) {
      TweenValue current;
      if (TargetLost(*r) || !ReadGuarded(*r, current)) {
        if (Resolve(id)) Despawn(id.index);
        return;
      }
      if (!Resolve(id)) return;
      r->start = current;
    }
    // Startup runs once, so a started tween needs its change worked out here; an unstarted one
    // gets it from Startup.
    ComputeChange(*r);
  }
  // Rewound without pausing: the start value shows at once.
  if (DoGoto(*r, 0.0, 0, Mode::IgnoreOnUpdate) && Resolve(id)) Despawn(id.index);
}

// ============================================================ building sequences

void TweenSystem::Add(TweenId sequence, TweenId child, Placement where, float at) {
  TweenRecord* s = Resolve(sequence);
  if (!s || !s->IsSequence()) return;
  // A nested sequence is locked too, which also keeps sequences from holding each other.
  if (s->creationLocked) {
    Debug::LogWarning("TWEEN: a sequence can only be built before it starts playing or joins another "
                      "sequence; the tween was not added");
    return;
  }
  TweenRecord* c = Resolve(child);
  if (!c) {
    Debug::LogWarning("TWEEN: a dead or killed tween cannot be added to a sequence");
    return;
  }
  if (c == s || c->IsNested() || c->creationLocked) {
    Debug::LogWarning("TWEEN: only a tween made this frame and not yet in a sequence can be added to one");
    return;
  }
  if (c->loops == -1) c->loops = 1;  // a sequence cannot hold an endless tween
  // The child's length over all its loops; its delay is added to the position separately.
  const double full = static_cast<double>(c->duration) * c->loops;
  double position = 0.0;
  switch (where) {
    case Placement::Append: position = s->duration; break;
    case Placement::Join: position = s->lastInsertTime; break;
    case Placement::Insert: position = std::isfinite(at) ? std::max(0.0f, at) : 0.0; break;
    case Placement::Prepend: {
      // Prepending 1 s with a delay of 0.5 to a tween at 0 to 2 moves that one to 1.5 to 3.5, puts
      // the new one at 0.5 to 1.5 and makes the sequence 3.5 long.
      const double shift = c->delay + full;
      for (auto& item : s->items) {
        item.start += shift;
        item.end += shift;
      }
      s->duration = static_cast<float>(s->duration + shift);
      break;
    }
  }
  position += c->delay;  // the nested tween's delay becomes its place on the timeline
  // Includes the delay, so a tween joined next starts together with this one's motion, not with
  // its wait.
  s->lastInsertTime = position;
  c->parent = static_cast<int32_t>(sequence.index);
  c->creationLocked = true;
  c->autoKill = false;
  // From here the sequence drives the child: Update skips it, and direct playback calls are
  // refused through its parent.
  c->playing = false;
  c->delay = 0.0f;
  c->elapsedDelay = 0.0;
  c->delayComplete = true;
  // The child is still on the active list; this lets the next compaction drop it.
  activeDirty_ = true;
  TweenRecord::Item item;
  item.tween = child;
  item.start = position;
  item.end = position + full;
  // A child ending before the sequence does leaves the length as it is.
  if (item.end > s->duration) s->duration = static_cast<float>(item.end);
  s->items.push_back(std::move(item));
}

void TweenSystem::AddInterval(TweenId sequence, float interval, bool prepend) {
  TweenRecord* s = Resolve(sequence);
  if (!s || !s->IsSequence()) return;
  if (s->creationLocked) {
    Debug::LogWarning("TWEEN: a sequence can only be built before it starts playing; the interval was not added");
    return;
  }
  const float seconds = ValidTime(interval, "sequence interval");
  if (prepend) {
    for (auto& item : s->items) {
      item.start += seconds;
      item.end += seconds;
    }
  }
  // An interval adds no item. The longer duration alone makes the next appended tween start later.
  s->duration += seconds;
}

void TweenSystem::AddCallback(TweenId sequence, TweenCallback callback, Placement where, float at) {
  TweenRecord* s = Resolve(sequence);
  if (!s || !s->IsSequence() || !callback) return;
  if (s->creationLocked) {
    Debug::LogWarning("TWEEN: a sequence can only be built before it starts playing; the callback was not added");
    return;
  }
  double position = 0.0;
  // Placements other than Append and Insert leave the callback at 0.
  if (where == Placement::Append) position = s->duration;
  else if (where == Placement::Insert) position = std::isfinite(at) ? std::max(0.0f, at) : 0.0;
  s->lastInsertTime = position;
  TweenRecord::Item item;
  item.callback = std::move(callback);
  // A callback takes no time. Its empty tween id is what marks the item as a callback.
  item.start = item.end = position;
  if (position > s->duration) s->duration = static_cast<float>(position);
  s->items.push_back(std::move(item));
}

// ============================================================ many tweens

template <typename Op>
int TweenSystem::ForEachTopLevel(const Filter& f, Op&& op) {
  int n = 0;
  // Holds off compaction by nested calls, so the indices stay valid while op kills tweens or runs
  // callbacks.
  ++walkDepth_;
  // Callbacks may add tweens (and grow the list); those are not part of this call.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const TweenId id = active_[i];
    TweenRecord* r = Resolve(id);
    // Resolved at its turn, since an earlier op may have killed this tween.
    if (!r || r->IsNested() || !f.Matches(*r)) continue;
    if (op(id, *r)) ++n;
  }
  --walkDepth_;
  return n;
}

int TweenSystem::KillAll(const Filter& f, bool complete) {
  return ForEachTopLevel(f, [&](TweenId id, TweenRecord&) {
    Kill(id, complete);
    return true;
  });
}

int TweenSystem::CompleteAll(const Filter& f) {
  // Counts the tweens it really completed; endless and already finished ones are left out.
  return ForEachTopLevel(f, [&](TweenId id, TweenRecord& r) { return CompleteInternal(id, r); });
}

int TweenSystem::PauseAll(const Filter& f) {
  return ForEachTopLevel(f, [&](TweenId id, TweenRecord&) { return Pause(id); });
}

int TweenSystem::PlayAll(const Filter& f) {
  return ForEachTopLevel(f, [&](TweenId id, TweenRecord&) { return Play(id); });
}

int TweenSystem::RestartAll(const Filter& f) {
  return ForEachTopLevel(f, [&](TweenId id, TweenRecord&) {
    // Restart reports nothing back, so the result is the number of tweens matched.
    Restart(id, true);
    return true;
  });
}

int TweenSystem::RewindAll(const Filter& f) {
  return ForEachTopLevel(f, [&](TweenId id, TweenRecord&) {
    Rewind(id, true);
    return true;
  });
}

bool TweenSystem::IsTweening(const Filter& f, bool alsoCheckIfPlaying) {
  return ForEachTopLevel(f, [&](TweenId, TweenRecord& r) {
           // A finished tween kept alive still counts, unless the caller asks for playing ones
           // only.
           return (!r.complete || !r.autoKill) && (!alsoCheckIfPlaying || r.playing) && !TargetLost(r);
         }) > 0;
}

int TweenSystem::TotalPlaying() {
  // Children of sequences are not counted; a sequence counts as one.
  return ForEachTopLevel(Filter::All(), [](TweenId, TweenRecord& r) { return r.playing && !TargetLost(r); });
}

int TweenSystem::TotalActive() {
  return ForEachTopLevel(Filter::All(), [](TweenId, TweenRecord& r) { return !TargetLost(r); });
}

}  // namespace eng
