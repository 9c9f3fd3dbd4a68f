/*
 * Turns the static tween calls into calls on the one TweenSystem, which holds the records, the
 * defaults and the pool. Setting defaults, reading the default ease and making tweens go through
 * TweenSystem::Get; acting on existing tweens or counting them goes through OnSystem and
 * TweenSystem::Find, which may yield nothing. The typed templates in the header wrap their getter
 * and setter in TweenValue form and meet in Make, which fills one record and returns a handle
 * built from its id.
 */
#include "engine/tween/DOTween.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/Object.h"
#include "engine/tween/TweenSystem.h"

namespace eng {
namespace {
using Filter = TweenSystem::Filter;

// Operations on existing tweens never make the engine: with no engine there is nothing to touch.
template <typename Fn>
auto OnSystem(Fn&& fn) -> decltype(fn(std::declval<TweenSystem&>())) {
  TweenSystem* system = TweenSystem::Find();
  // With no engine the value-initialised result is returned: 0 for the counting calls, false for
  // IsTweening. The decltype gives both branches of the conditional the same type.
  return system ? fn(*system) : decltype(fn(*system)){};
}
}  // namespace

// ============================================================ set-up

const DOTween::Settings& DOTween::Settings::SetCapacity(int tweeners, int sequences) const {
  SetTweensCapacity(tweeners, sequences);
  return *this;
}

DOTween::Settings DOTween::Init() {
  TweenSystem& system = TweenSystem::Get();
  // Each call writes all three defaults again, so SetDefaultEase, SetDefaultAutoKill and
  // SetDefaultLoopType must come after Init to last.
  system.defaultEase = Ease::OutQuad;
  system.defaultAutoKill = true;
  system.defaultLoopType = LoopType::Restart;
  return {};
}

void DOTween::SetTweensCapacity(int tweeners, int sequences) { TweenSystem::Get().SetCapacity(tweeners, sequences); }

void DOTween::SetDefaultEase(Ease ease) {
  // Unset means "use the default", so it cannot be the default itself, and Custom needs a function
  // that this call does not carry. Both fall back to OutQuad.
  TweenSystem::Get().defaultEase = (ease == Ease::Unset || ease == Ease::Custom) ? Ease::OutQuad : ease;
}

void DOTween::SetDefaultAutoKill(bool autoKill) { TweenSystem::Get().defaultAutoKill = autoKill; }
void DOTween::SetDefaultLoopType(LoopType type) { TweenSystem::Get().defaultLoopType = type; }
Ease DOTween::defaultEase() { return TweenSystem::Get().defaultEase; }

// ============================================================ making tweens

Tweener DOTween::Make(TweenValueKind kind, const TweenValue& end, float duration, std::function<TweenValue()> getter,
                      std::function<void(const TweenValue&)> setter, Object* target, bool withTarget, bool alphaOnly) {
  // A null target is an error only for the To overload that takes one. ToAlpha passes withTarget
  // as target != nullptr, so leaving its target out is accepted and makes a tween tied to nothing.
  if (withTarget && !target) {
    Debug::LogError("TWEEN: DOTween::To was given a null target; no tween was made");
    return {};
  }
  TweenSystem& system = TweenSystem::Get();
  const TweenId id = system.CreateTweener(kind, TweenProperty::Custom, nullptr, end, duration);
  TweenRecord* r = system.Resolve(id);
  // CreateTweener takes no getter or setter, so they are put into the record afterwards; without a
  // record the caller gets an empty handle.
  if (!r) return {};
  r->getter = std::move(getter);
  r->setter = std::move(setter);
  r->alphaOnly = alphaOnly;
  if (target) {
    // hasTarget notes that a target was given, and the record keeps the object's handle rather
    // than the raw pointer.
    r->hasTarget = true;
    r->target = target->handle();
  }
  return Tweener(id);
}

// The eng:: is needed because inside DOTween the plain name Sequence means this function, not the
// class.
eng::Sequence DOTween::Sequence() { return eng::Sequence(TweenSystem::Get().CreateSequence()); }

// ============================================================ many tweens

int DOTween::Kill(const Object* target, bool complete) {
  return OnSystem([&](TweenSystem& s) { return s.KillAll(Filter::Target(target), complete); });
}
int DOTween::Kill(int id, bool complete) {
  return OnSystem([&](TweenSystem& s) { return s.KillAll(Filter::Id(id), complete); });
}
int DOTween::Kill(std::string_view id, bool complete) {
  return OnSystem([&](TweenSystem& s) { return s.KillAll(Filter::Id(id), complete); });
}
int DOTween::KillAll(bool complete) {
  return OnSystem([&](TweenSystem& s) { return s.KillAll(Filter::All(), complete); });
}
int DOTween::Complete(const Object* target) {
  return OnSystem([&](TweenSystem& s) { return s.CompleteAll(Filter::Target(target)); });
}
int DOTween::Complete(int id) {
  return OnSystem([&](TweenSystem& s) { return s.CompleteAll(Filter::Id(id)); });
}
int DOTween::Complete(std::string_view id) {
  return OnSystem([&](TweenSystem& s) { return s.CompleteAll(Filter::Id(id)); });
}
int DOTween::CompleteAll() {
  return OnSystem([&](TweenSystem& s) { return s.CompleteAll(Filter::All()); });
}
int DOTween::Pause(const Object* target) {
  return OnSystem([&](TweenSystem& s) { return s.PauseAll(Filter::Target(target)); });
}
int DOTween::Play(const Object* target) {
  return OnSystem([&](TweenSystem& s) { return s.PlayAll(Filter::Target(target)); });
}
int DOTween::Restart(const Object* target) {
  return OnSystem([&](TweenSystem& s) { return s.RestartAll(Filter::Target(target)); });
}
int DOTween::Rewind(const Object* target) {
  return OnSystem([&](TweenSystem& s) { return s.RewindAll(Filter::Target(target)); });
}
int DOTween::PauseAll() {
  return OnSystem([&](TweenSystem& s) { return s.PauseAll(Filter::All()); });
}
int DOTween::PlayAll() {
  return OnSystem([&](TweenSystem& s) { return s.PlayAll(Filter::All()); });
}
bool DOTween::IsTweening(const Object* target, bool alsoCheckIfIsPlaying) {
  return OnSystem([&](TweenSystem& s) { return s.IsTweening(Filter::Target(target), alsoCheckIfIsPlaying); });
}
bool DOTween::IsTweening(int id, bool alsoCheckIfIsPlaying) {
  return OnSystem([&](TweenSystem& s) { return s.IsTweening(Filter::Id(id), alsoCheckIfIsPlaying); });
}
bool DOTween::IsTweening(std::string_view id, bool alsoCheckIfIsPlaying) {
  return OnSystem([&](TweenSystem& s) { return s.IsTweening(Filter::Id(id), alsoCheckIfIsPlaying); });
}
int DOTween::TotalPlayingTweens() {
  return OnSystem([](TweenSystem& s) { return s.TotalPlaying(); });
}
int DOTween::TotalActiveTweens() {
  return OnSystem([](TweenSystem& s) { return s.TotalActive(); });
}

}  // namespace eng
