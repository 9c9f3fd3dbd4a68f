/*
 * Turns calls on a small tween id into reads and writes of the pooled record behind it. Queries
 * and setters look the record up afresh on each call and use its fields directly, while Kill and
 * the playback calls pass the id to TweenSystem, which does its own lookup and refuses nested
 * tweens. With no system or a dead id, a query answers with a default and a setter does nothing.
 * Delay and loops can change only until creationLocked is set, on the first update or on joining a
 * sequence.
 */
#include "engine/tween/TweenHandle.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Object.h"
#include "engine/tween/EaseManager.h"
#include "engine/tween/TweenSystem.h"

namespace eng {
namespace {

// Timeline settings are fixed once the tween has updated or joined a sequence.
bool RefuseLocked(const TweenRecord& r, const char* what) {
  if (!r.creationLocked) return false;
  Debug::LogWarning(std::string("TWEEN: ") + what +
                    " is ignored once a tween has started or joined a sequence; set it right after making the tween");
  return true;
}

}  // namespace

TweenRecord* TweenHandle::Record() const {
  TweenSystem* system = TweenSystem::Find();
  return system ? system->Resolve(id_) : nullptr;
}

// ============================================================ queries

bool TweenHandle::IsActive() const {
  const TweenRecord* r = Record();
  return r && !TweenSystem::TargetLost(*r);
}

bool TweenHandle::IsPlaying() const {
  const TweenRecord* r = Record();
  return r && r->playing && !TweenSystem::TargetLost(*r);
}

bool TweenHandle::IsComplete() const {
  const TweenRecord* r = Record();
  return r && r->complete;
}

bool TweenHandle::IsNested() const {
  const TweenRecord* r = Record();
  return r && r->IsNested();
}

float TweenHandle::Elapsed(bool includeLoops) const {
  const TweenRecord* r = Record();
  if (!r) return 0.0f;
  if (!includeLoops) return static_cast<float>(r->position);
  // The end of a loop is stored as position == duration with that loop already counted, so it is
  // taken off here. Duration 2 with 3 loops, finished: (3 - 1) * 2 + 2 = 6.
  const int loopsToCount = r->position >= r->duration ? r->completedLoops - 1 : r->completedLoops;
  return static_cast<float>(std::max(0, loopsToCount) * static_cast<double>(r->duration) + r->position);
}

float TweenHandle::Duration(bool includeLoops) const {
  const TweenRecord* r = Record();
  if (!r) return 0.0f;
  if (!includeLoops) return r->duration;
  return r->loops < 0 ? std::numeric_limits<float>::infinity() : r->duration * static_cast<float>(r->loops);
}

float TweenHandle::ElapsedPercentage(bool includeLoops) const {
  const float total = Duration(includeLoops);
  // Zero-length and endless tweens have no usable ratio, so completion decides between 1 and 0.
  // The negated test also catches NaN.
  if (!(total > 0.0f) || std::isinf(total)) return IsComplete() ? 1.0f : 0.0f;
  return Elapsed(includeLoops) / total;
}

int TweenHandle::CompletedLoops() const {
  const TweenRecord* r = Record();
  return r ? r->completedLoops : 0;
}

int TweenHandle::Loops() const {
  const TweenRecord* r = Record();
  return r ? r->loops : 0;
}

float TweenHandle::Delay() const {
  const TweenRecord* r = Record();
  return r ? r->delay : 0.0f;
}

void TweenHandle::Kill(bool complete) const {
  if (TweenSystem* system = TweenSystem::Find()) system->Kill(id_, complete);
}

// ============================================================ settings

void TweenHandle::DoSetEase(Ease ease, float overshoot, float period) const {
  TweenRecord* r = Record();
  if (!r) return;
  if (ease == Ease::Custom && !r->customEase) ease = Ease::Linear;  // no curve to run
  // Unset becomes a concrete ease now, so a later change of defaultEase does not reach this tween.
  if (ease == Ease::Unset) ease = r->IsSequence() ? Ease::Linear : TweenSystem::Get().defaultEase;
  r->ease = ease;
  r->overshoot = std::isfinite(overshoot) ? overshoot : EaseManager::kDefaultOvershoot;
  r->period = std::isfinite(period) ? period : EaseManager::kDefaultPeriod;
}

void TweenHandle::DoSetEase(EaseFunction curve) const {
  TweenRecord* r = Record();
  if (!r) return;
  if (!curve) {
    Debug::LogWarning("TWEEN: SetEase got an empty curve; the ease is unchanged");
    return;
  }
  // The curve stays stored when a named ease is set later, so Ease::Custom can select it again.
  r->customEase = std::move(curve);
  r->ease = Ease::Custom;
}

void TweenHandle::DoSetDelay(float delay) const {
  TweenRecord* r = Record();
  if (!r || RefuseLocked(*r, "SetDelay")) return;
  if (!std::isfinite(delay) || delay < 0.0f) {
    Debug::LogWarning("TWEEN: a delay of " + std::to_string(delay) + " s is not valid; 0 is used");
    delay = 0.0f;
  }
  r->delay = delay;
  r->elapsedDelay = 0.0;
  // A zero delay counts as served, so Update skips the delay step.
  r->delayComplete = delay <= 0.0f;
}

void TweenHandle::DoSetLoops(int loops, const LoopType* type) const {
  TweenRecord* r = Record();
  if (!r || RefuseLocked(*r, "SetLoops")) return;
  // Anything below -1 is endless too: -5 becomes -1.
  r->loops = loops < -1 ? -1 : (loops == 0 ? 1 : loops);
  // Without a type the default is written, which also replaces a type given by an earlier
  // SetLoops.
  r->loopType = type ? *type : TweenSystem::Get().defaultLoopType;
}

void TweenHandle::DoSetRelative(bool relative) const {
  TweenRecord* r = Record();
  if (!r || r->IsSequence()) return;
  // Tests startupDone, not creationLocked: the start value is read at startup, so a tween still
  // waiting out its delay can change this.
  if (r->startupDone) {
    Debug::LogWarning("TWEEN: SetRelative is ignored once a tween has started; set it right after making the tween");
    return;
  }
  r->relative = relative;
}

void TweenHandle::DoSetAutoKill(bool autoKill) const {
  TweenRecord* r = Record();
  if (!r || r->IsNested()) return;  // nested tweens live as long as their sequence
  r->autoKill = autoKill;
}

void TweenHandle::DoSetUpdate(bool ignoreTimeScale) const {
  // Update reads this flag on top-level tweens; a nested tween runs on the clock of its sequence.
  if (TweenRecord* r = Record()) r->ignoreTimeScale = ignoreTimeScale;
}

void TweenHandle::DoSetTarget(Object* target) const {
  TweenRecord* r = Record();
  if (!r) return;
  // A null target drops the lifetime tie, but a transform tween still ends with its subject, which
  // is stored apart.
  r->hasTarget = target != nullptr;
  r->target = target ? target->handle() : ObjectHandle{};
}

void TweenHandle::DoSetId(int id) const {
  TweenRecord* r = Record();
  if (!r) return;
  // idKind picks the id in force, so an int id replaces a string id and the other way round.
  r->idKind = TweenRecord::IdKind::Int;
  r->intId = id;
}

void TweenHandle::DoSetId(std::string_view id) const {
  TweenRecord* r = Record();
  if (!r) return;
  r->idKind = TweenRecord::IdKind::String;
  r->stringId.assign(id);
}

void TweenHandle::DoSetCallback(TweenCallback TweenRecord::*slot, TweenCallback callback) const {
  if (TweenRecord* r = Record()) r->*slot = std::move(callback);
}

// ============================================================ control

void TweenHandle::DoPlay() const {
  if (TweenSystem* system = TweenSystem::Find()) system->Play(id_);
}

void TweenHandle::DoPause() const {
  if (TweenSystem* system = TweenSystem::Find()) system->Pause(id_);
}

void TweenHandle::DoTogglePause() const {
  TweenSystem* system = TweenSystem::Find();
  const TweenRecord* r = system ? system->Resolve(id_) : nullptr;
  if (!r) return;
  // A nested tween is kept at playing == false, so toggling one ends in Play and its warning.
  if (r->playing) system->Pause(id_);
  else system->Play(id_);
}

void TweenHandle::DoRestart(bool includeDelay) const {
  if (TweenSystem* system = TweenSystem::Find()) system->Restart(id_, includeDelay);
}

void TweenHandle::DoRewind(bool includeDelay) const {
  if (TweenSystem* system = TweenSystem::Find()) system->Rewind(id_, includeDelay);
}

void TweenHandle::DoComplete() const {
  if (TweenSystem* system = TweenSystem::Find()) system->Complete(id_);
}

void TweenHandle::DoGoto(float to, bool andPlay) const {
  if (TweenSystem* system = TweenSystem::Find()) system->Goto(id_, to, andPlay);
}

}  // namespace eng
