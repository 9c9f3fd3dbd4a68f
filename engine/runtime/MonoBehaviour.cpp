/*
 * Forwards a script's coroutines and delayed calls to World, naming the script as their owner so
 * that they can be found or cancelled per script. Nothing is stored here: a Coroutine carries just
 * an id, and whether it still runs is asked of World each time.
 */
#include "engine/runtime/MonoBehaviour.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/World.h"

namespace eng {

MonoBehaviour::MonoBehaviour() = default;

MonoBehaviour::~MonoBehaviour() {
  // TryGet may give null, so a script can also be destroyed when there is no World.
  if (World* w = World::TryGet()) w->ForgetBehaviour(this);
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
  if (!gameObject() || !gameObject()->activeInHierarchy()) {
    Debug::LogWarning("RUNTIME: coroutine not started: '" + (gameObject() ? gameObject()->name() : "?") +
                      "' is inactive. Activate the object before starting a coroutine on it.");
    return Coroutine();
  }
  return Coroutine(World::Get().StartCoroutine(this, std::move(routine)));
}

void MonoBehaviour::StopCoroutine(Coroutine coroutine) { World::Get().StopCoroutine(coroutine.id()); }

void MonoBehaviour::StopAllCoroutines() { World::Get().StopAllCoroutines(this); }

void MonoBehaviour::Invoke(std::function<void()> call, float delay) {
  // The rate of -1 marks a single call. InvokeRepeating passes only positive rates, turning 0 or
  // less into 0.0001, so the two kinds stay distinct.
  World::Get().AddDelayedCall(this, std::string(), std::move(call), delay, -1.0f);
}

void MonoBehaviour::Invoke(std::string_view key, std::function<void()> call, float delay) {
  World::Get().AddDelayedCall(this, std::string(key), std::move(call), delay, -1.0f);
}

void MonoBehaviour::InvokeRepeating(std::string_view key, std::function<void()> call, float delay,
                                    float rate) {
  World::Get().AddDelayedCall(this, std::string(key), std::move(call), delay, rate > 0 ? rate : 0.0001f);
}

// A null key means all of this script's calls; the keyed overload passes the address of a local
// copy instead.
void MonoBehaviour::CancelInvoke() { World::Get().CancelDelayedCalls(this, nullptr); }

void MonoBehaviour::CancelInvoke(std::string_view key) {
  std::string k(key);
  World::Get().CancelDelayedCalls(this, &k);
}

bool MonoBehaviour::IsInvoking() const { return World::Get().HasDelayedCall(this, nullptr); }

bool MonoBehaviour::IsInvoking(std::string_view key) const {
  std::string k(key);
  return World::Get().HasDelayedCall(this, &k);
}

// Id 0 stands for no coroutine and is answered without asking World.
bool Coroutine::IsRunning() const { return id_ != 0 && World::Get().IsCoroutineRunning(id_); }

}  // namespace eng
