#pragma once
// The tween engine's front door, named after the library the game was written against.
//
//   DOTween::Init().SetCapacity(200, 125);              // at start-up: preallocate the pool
//   Tweener t = DOTween::To([&] { return gold; }, [&](int v) { gold = v; }, 500, 0.3f)
//                   .SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ... });
//   t.ChangeValues(gold, 800).Play();                   // re-target the same counter later
//   DOTween::Kill(transform);                           // every tween whose target it is
//
// Writing helpers for other modules (fades, fills, colours, anchored positions, materials):
// build them as free functions on DOTween::To with the component as target, for example in
// engine/ui:
//
//   Tweener DOFade(Image* image, float endAlpha, float duration) {
//     return DOTween::To(image, [image] { return image->color().a; },
//                        [image](float a) { Color c = image->color(); c.a = a; image->SetColor(c); },
//                        endAlpha, duration);
//   }
//
// The target ties the tween's life to the component: once it is destroyed the tween is killed
// at its next update (no OnComplete) and the getter and setter are never called again, so
// capturing the raw pointer is safe. The target also makes DOTween::Kill(image),
// DOTween::Complete(image) and DOTween::IsTweening(image) find the tween. Value types: float,
// int, Vector2, Vector3, Vector4, Color, Quaternion (spherical blend).
#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TweenValue.h"

namespace eng {

class Object;

template <typename T>
concept TweenableValue = requires { TweenValueKindOf<T>::kind; };

class DOTween {
 public:
  class Settings {
   public:
    // Preallocates room for this many live tweeners and sequences; growing past it logs one
    // warning and goes on.
    const Settings& SetCapacity(int tweeners, int sequences) const;
  };

  // Makes the engine (in the current world) with its defaults: ease OutQuad, auto-kill on,
  // restart loops.
  static Settings Init();
  static void SetTweensCapacity(int tweeners, int sequences);
  static void SetDefaultEase(Ease ease);
  static void SetDefaultAutoKill(bool autoKill);
  static void SetDefaultLoopType(LoopType type);
  static Ease defaultEase();

  // A tween of any value through a getter and a setter. The type comes from the getter.
  template <typename Getter, typename Setter, typename T = std::remove_cvref_t<std::invoke_result_t<Getter&>>>
    requires TweenableValue<T> && std::invocable<Setter&, T>
  static Tweener To(Getter getter, Setter setter, std::type_identity_t<T> endValue, float duration) {
    return Make(TweenValueKindOf<T>::kind, TweenValue::From(endValue), duration,
                [g = std::move(getter)]() mutable { return TweenValue::From(static_cast<T>(g())); },
                [s = std::move(setter)](const TweenValue& v) mutable { s(v.template As<T>()); }, nullptr, false);
  }
  // The same with a target object: the tween lives no longer than it and is found by it.
  template <typename Getter, typename Setter, typename T = std::remove_cvref_t<std::invoke_result_t<Getter&>>>
    requires TweenableValue<T> && std::invocable<Setter&, T>
  static Tweener To(Object* target, Getter getter, Setter setter, std::type_identity_t<T> endValue, float duration) {
    return Make(TweenValueKindOf<T>::kind, TweenValue::From(endValue), duration,
                [g = std::move(getter)]() mutable { return TweenValue::From(static_cast<T>(g())); },
                [s = std::move(setter)](const TweenValue& v) mutable { s(v.template As<T>()); }, target, true);
  }
  // Only the alpha of a colour moves; the other channels are read back each frame, so
  // something else may change them meanwhile.
  template <typename Getter, typename Setter>
    requires std::same_as<std::remove_cvref_t<std::invoke_result_t<Getter&>>, Color> && std::invocable<Setter&, Color>
  static Tweener ToAlpha(Getter getter, Setter setter, float endAlpha, float duration, Object* target = nullptr) {
    return Make(TweenValueKind::Color, TweenValue::From(Color(0.0f, 0.0f, 0.0f, endAlpha)), duration,
                [g = std::move(getter)]() mutable { return TweenValue::From(static_cast<Color>(g())); },
                [s = std::move(setter)](const TweenValue& v) mutable { s(v.AsColor()); }, target, target != nullptr,
                true);
  }

  static eng::Sequence Sequence();

  // ---- many tweens (top-level ones; tweens inside sequences go with their sequence) ----
  // Each returns how many tweens it touched.
  static int Kill(const Object* target, bool complete = false);
  static int Kill(int id, bool complete = false);
  static int Kill(std::string_view id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const Object* target);
  static int Complete(int id);
  static int Complete(std::string_view id);
  static int CompleteAll();
  static int Pause(const Object* target);
  static int Play(const Object* target);
  static int Restart(const Object* target);
  static int Rewind(const Object* target);
  static int PauseAll();
  static int PlayAll();
  // A live tween (paused ones too, unless alsoCheckIfIsPlaying) with this target or id.
  static bool IsTweening(const Object* target, bool alsoCheckIfIsPlaying = false);
  static bool IsTweening(int id, bool alsoCheckIfIsPlaying = false);
  static bool IsTweening(std::string_view id, bool alsoCheckIfIsPlaying = false);
  static int TotalPlayingTweens();
  static int TotalActiveTweens();

 private:
  static Tweener Make(TweenValueKind kind, const TweenValue& end, float duration,
                      std::function<TweenValue()> getter, std::function<void(const TweenValue&)> setter,
                      Object* target, bool withTarget, bool alphaOnly = false);
};

}  // namespace eng
