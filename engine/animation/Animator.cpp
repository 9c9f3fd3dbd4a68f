/*
 * Runs a layered state machine over an AnimatorController and writes the resulting local rotations
 * to the bones. Bind turns the names in the controller into indices into flat tables of
 * parameters, states, layers and bones, and the rest of the code works on those indices. Advance
 * moves each layer's clock, finishes fades, tries transitions and notifies behaviours, then
 * composes one pose from all layers. Play, the cross fades and the automatic transitions all
 * switch state through StartFade, which keeps the order of enter and exit callbacks.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace eng {

namespace {
const char* KindName(AnimatorParameterType k) {
  switch (k) {
    case AnimatorParameterType::Float: return "Float";
    case AnimatorParameterType::Int: return "Int";
    case AnimatorParameterType::Bool: return "Bool";
    case AnimatorParameterType::Trigger: return "Trigger";
  }
  return "?";
}
// Both kinds keep their value in the parameter's b field.
bool IsFlag(AnimatorParameterType k) { return k == AnimatorParameterType::Bool || k == AnimatorParameterType::Trigger; }
}  // namespace

// This is the 32-bit FNV-1a hash. Bytes are taken as unsigned so that non-ASCII names do not
// sign-extend, and the final cast can give a negative id, so the sign says nothing about validity.
int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return static_cast<int>(h);
}

// ============================================================ lifecycle and binding

void Animator::Awake() {
  // A parameter call by name, Play or SetController may already have bound the animator; binding
  // again here would throw away what they set.
  if (!bound_) Bind();
}

void Animator::OnEnable() { AnimatorSystem::Get().Add(this); }

void Animator::OnDisable() {
  if (AnimatorSystem* system = AnimatorSystem::Find()) system->Remove(this);
}

void Animator::SetController(Asset<AnimatorController> c) {
  controller = std::move(c);
  Bind();
}

void Animator::Log(const std::string& message) const {
  Debug::LogWarning("ANIMATION: " + gameObject()->name() + ": " + message);
}

// Rebuilds every table from the controller, so parameters return to their defaults and layers to
// their starting states. Parameters and states must come before transitions, which store indices
// into both. The tables also keep pointers into the controller's states, curves and transitions,
// so its data has to stay in place until the next Bind.
void Animator::Bind() {
  params_.clear();
  states_.clear();
  layers_.clear();
  bones_.clear();
  // Set before the controller check, so an animator without a controller counts as bound, with
  // empty tables, and does not try again on each call.
  bound_ = true;
  if (!controller) return;
  const AnimatorController& c = *controller;
  BindParameters(c);
  layers_.resize(c.layers.size());
  for (size_t l = 0; l < c.layers.size(); ++l) BindLayer(c, static_cast<int>(l));
  for (size_t l = 0; l < c.layers.size(); ++l) BindTransitions(c.layers[l], static_cast<int>(l));
  pose_.assign(bones_.size(), Quaternion::identity());
  fromPose_ = layerPose_ = pose_;
  touched_.assign(bones_.size(), 0);
  // Attachments outlive a rebind, but their state indices belong to the old table and have to be
  // looked up again.
  for (Attached& a : attached_)
    if (StateMachineBehaviour* b = a.behaviour.Get()) a.state = ResolveState(b->attachedState(), b->attachedLayer());
}

void Animator::BindParameters(const AnimatorController& c) {
  for (const AnimatorParameter& p : c.parameters) {
    int hash = StringToHash(p.name);
    if (FindParam(hash) >= 0) {
      Log("parameter '" + p.name + "' is declared twice; the first one counts");
      continue;
    }
    // The default is stored in each form a getter may read: 2.6 gives a float of 2.6 and an int of
    // 3. A Trigger starts unset whatever its default says.
    params_.push_back({hash, p.kind, p.defaultValue, static_cast<int>(std::lround(p.defaultValue)),
                       p.kind == AnimatorParameterType::Bool && p.defaultValue != 0.0f});
  }
}

// Appends the layer's states to the one table shared by all layers, so a state index is unique
// across the whole animator.
void Animator::BindLayer(const AnimatorController& c, int layer) {
  const AnimatorLayer& def = c.layers[static_cast<size_t>(layer)];
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  run.weight = def.weight;
  for (const AnimatorState& s : def.states) {
    if (FindState(s.name, layer) >= 0) {
      Log("layer '" + def.name + "' has two states named '" + s.name + "'; the first one counts");
      continue;
    }
    // A state without a clip keeps this length of one second and does not loop, so its normalised
    // time equals its time in seconds.
    StateRun st{&s, layer, StringToHash(s.name), 1.0f, false, {}};
    if (const AnimationClip* clip = s.clip.get()) {
      st.length = clip->Length();
      st.loop = clip->loop;
      for (const BoneCurve& curve : clip->curves)
        if (int bone = BindBone(curve.path); bone >= 0) st.tracks.push_back({&curve, bone});
    }
    states_.push_back(std::move(st));
  }
  // Without a named default the layer starts in its first state. A layer with no states ends up at
  // -1, which AdvanceLayer and ApplyLayer skip.
  run.state = def.defaultState.empty() ? FindState(def.states.empty() ? "" : def.states.front().name, layer)
                                       : FindState(def.defaultState, layer);
  if (!def.defaultState.empty() && run.state < 0)
    Log("layer '" + def.name + "' starts in '" + def.defaultState + "', which it does not have");
}

// Each path gets one slot, shared by every state and layer that animates it, and that slot indexes
// all the pose buffers. The rest rotation is whatever the bone holds at bind time.
int Animator::BindBone(const std::string& path) {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].path == path) return static_cast<int>(i);
  Transform* t = transform()->Find(path);
  if (!t) {
    Log("a clip animates '" + path + "', which is not below this object; that curve is skipped");
    return -1;
  }
  bones_.push_back({path, t, t->localRotation()});
  return static_cast<int>(bones_.size() - 1);
}

void Animator::BindTransitions(const AnimatorLayer& def, int layer) {
  for (const AnimatorTransition& t : def.transitions) {
    // An index of -1 for from means the transition can start in any state, so the check below must
    // tell an empty name from one that was not found.
    TransitionRun run{t.from.empty() ? -1 : FindState(t.from, layer), FindState(t.to, layer), &t, {}};
    if ((!t.from.empty() && run.from < 0) || run.to < 0) {
      Log("layer '" + def.name + "': a transition " + t.from + " -> " + t.to + " names a state it does not have");
      continue;
    }
    // With nothing to wait for, such a transition would fire as soon as its source state was
    // current.
    if (t.conditions.empty() && !t.hasExitTime) {
      Log("layer '" + def.name + "': the transition to '" + t.to + "' has no condition and no exit time; ignored");
      continue;
    }
    bool ok = true;
    for (const AnimatorCondition& c : t.conditions) {
      int p = FindParam(StringToHash(c.parameter));
      if (p < 0) {
        Log("layer '" + def.name + "': the transition to '" + t.to + "' tests '" + c.parameter + "', no parameter");
        ok = false;
        break;
      }
      run.conditions.push_back({p, c.mode, c.threshold});
    }
    if (ok) layers_[static_cast<size_t>(layer)].transitions.push_back(std::move(run));
  }
}

int Animator::ResolveState(const std::string& name, int layer) const { return FindState(name, layer); }

// A negative layer searches all of them; states are stored layer by layer, so the lowest layer
// with that name wins.
int Animator::FindState(std::string_view name, int layer) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if ((layer < 0 || states_[i].layer == layer) && states_[i].def->name == name) return static_cast<int>(i);
  return -1;
}

// ============================================================ parameters

int Animator::FindParam(int hash) const {
  for (size_t i = 0; i < params_.size(); ++i)
    if (params_[i].hash == hash) return static_cast<int>(i);
  return -1;
}

// Shared lookup for access by name: it binds on first use and logs an unknown name or a wrong
// kind. The pointer goes into params_ and is good only until the next Bind.
Animator::Param* Animator::ParamFor(std::string_view name, AnimatorParameterType kind, const char* what) {
  if (!bound_) Bind();
  int i = FindParam(StringToHash(name));
  if (i < 0) {
    Log(std::string(what) + " '" + std::string(name) + "': the controller has no such parameter");
    return nullptr;
  }
  Param& p = params_[static_cast<size_t>(i)];
  if (p.kind != kind) {
    Log(std::string(what) + " '" + std::string(name) + "': it is a " + KindName(p.kind) + ", not a " + KindName(kind));
    return nullptr;
  }
  return &p;
}

void Animator::SetFloat(std::string_view n, float v) {
  if (Param* p = ParamFor(n, AnimatorParameterType::Float, "SetFloat")) p->f = v;
}
void Animator::SetInteger(std::string_view n, int v) {
  if (Param* p = ParamFor(n, AnimatorParameterType::Int, "SetInteger")) p->i = v;
}
void Animator::SetBool(std::string_view n, bool v) {
  if (Param* p = ParamFor(n, AnimatorParameterType::Bool, "SetBool")) p->b = v;
}
void Animator::SetTrigger(std::string n) {
  if (Param* p = ParamFor(n, AnimatorParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(std::string n) {
  if (Param* p = ParamFor(n, AnimatorParameterType::Trigger, "ResetTrigger")) p->b = false;
}
float Animator::GetFloat(std::string_view n) const {
  // The cast is needed because the lookup may have to bind first.
  const Param* p = const_cast<Animator*>(this)->ParamFor(n, AnimatorParameterType::Float, "GetFloat");
  return p ? p->f : 0.0f;
}
int Animator::GetInteger(std::string_view n) const {
  const Param* p = const_cast<Animator*>(this)->ParamFor(n, AnimatorParameterType::Int, "GetInteger");
  return p ? p->i : 0;
}
bool Animator::GetBool(std::string_view n) const {
  const Param* p = const_cast<Animator*>(this)->ParamFor(n, AnimatorParameterType::Bool, "GetBool");
  return p && p->b;
}

// The overloads that take an id neither bind nor log. Before the first Bind the table is empty, so
// a set is dropped and a get returns zero or false.
void Animator::SetFloat(int id, float v) {
  if (int i = FindParam(id); i >= 0 && params_[static_cast<size_t>(i)].kind == AnimatorParameterType::Float)
    params_[static_cast<size_t>(i)].f = v;
}
void Animator::SetInteger(int id, int v) {
  if (int i = FindParam(id); i >= 0 && params_[static_cast<size_t>(i)].kind == AnimatorParameterType::Int)
    params_[static_cast<size_t>(i)].i = v;
}
void Animator::SetBool(int id, bool v) {
  if (int i = FindParam(id); i >= 0 && params_[static_cast<size_t>(i)].kind == AnimatorParameterType::Bool)
    params_[static_cast<size_t>(i)].b = v;
}
void Animator::SetTrigger(int id) {
  if (int i = FindParam(id); i >= 0 && params_[static_cast<size_t>(i)].kind == AnimatorParameterType::Trigger)
    params_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(int id) {
  if (int i = FindParam(id); i >= 0 && params_[static_cast<size_t>(i)].kind == AnimatorParameterType::Trigger)
    params_[static_cast<size_t>(i)].b = false;
}
float Animator::GetFloat(int id) const {
  int i = FindParam(id);
  return i >= 0 && params_[static_cast<size_t>(i)].kind == AnimatorParameterType::Float ? params_[static_cast<size_t>(i)].f : 0.0f;
}
int Animator::GetInteger(int id) const {
  int i = FindParam(id);
  return i >= 0 && params_[static_cast<size_t>(i)].kind == AnimatorParameterType::Int ? params_[static_cast<size_t>(i)].i : 0;
}
// Unlike the overload by name, this one also reads a Trigger.
bool Animator::GetBool(int id) const {
  int i = FindParam(id);
  return i >= 0 && IsFlag(params_[static_cast<size_t>(i)].kind) && params_[static_cast<size_t>(i)].b;
}

// ============================================================ states

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!bound_) Bind();
  int s = FindState(state, layer);
  if (s < 0) {
    Log("Play: no state '" + std::string(state) + "'" + (layer >= 0 ? " on layer " + std::to_string(layer) : ""));
    return;
  }
  // Layer time counts clip seconds, so the start is scaled by the clip's length and not by
  // StateSeconds: 0.5 into a 1.2 s clip starts at 0.6. A fade of zero switches at once.
  StartFade(states_[static_cast<size_t>(s)].layer, s, 0.0f, normalizedTime * states_[static_cast<size_t>(s)].length);
}

void Animator::CrossFade(std::string_view state, float normalizedTransitionDuration, int layer) {
  if (!bound_) Bind();
  int s = FindState(state, layer);
  if (s < 0) {
    Log("CrossFade: no state '" + std::string(state) + "'" + (layer >= 0 ? " on layer " + std::to_string(layer) : ""));
    return;
  }
  int l = states_[static_cast<size_t>(s)].layer;
  int current = layers_[static_cast<size_t>(l)].state;
  // The duration is a fraction of the state being left, at its speed: 0.25 of a 2 s clip playing
  // at speed 2 is 0.25 s. With no current state there is nothing to fade from.
  StartFade(l, s, current >= 0 ? normalizedTransitionDuration * StateSeconds(current) : 0.0f, 0.0f);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer) {
  if (!bound_) Bind();
  int s = FindState(state, layer);
  if (s < 0) {
    Log("CrossFadeInFixedTime: no state '" + std::string(state) + "'");
    return;
  }
  StartFade(states_[static_cast<size_t>(s)].layer, s, seconds, 0.0f);
}

bool Animator::HasState(int layer, int stateHash) const {
  for (const StateRun& s : states_)
    if (s.layer == layer && s.hash == stateHash) return true;
  return false;
}

// Playing time at the state's own speed, ignoring its sign. A speed near zero would make the
// division blow up, so the plain clip length is used.
float Animator::StateSeconds(int state) const {
  const StateRun& s = states_[static_cast<size_t>(state)];
  float sp = std::fabs(s.def->speed);
  return sp > 1e-6f ? s.length / sp : s.length;
}

AnimatorStateInfo Animator::InfoOf(int state, float time) const {
  if (state < 0) return {};
  const StateRun& s = states_[static_cast<size_t>(state)];
  // Normalised time is not wrapped: 3 s into a looping 2 s clip gives 1.5, so the whole part
  // counts finished loops.
  return {s.def->name, s.hash, StateSeconds(state), s.loop, s.length > 0.0f ? time / s.length : 0.0f, s.def->speed};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) {
    Log("GetCurrentAnimatorStateInfo: no layer " + std::to_string(layer));
    return {};
  }
  const LayerRun& r = layers_[static_cast<size_t>(layer)];
  return InfoOf(r.state, r.time);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].from >= 0;
}

int Animator::GetLayerIndex(std::string_view name) const {
  if (!controller) return -1;
  for (size_t i = 0; i < controller->layers.size() && i < layers_.size(); ++i)
    if (controller->layers[i].name == name) return static_cast<int>(i);
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= layerCount()) return;  // characters without that layer: nothing to weigh
  layers_[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

// ============================================================ behaviours

void Animator::AddStateBehaviour(StateMachineBehaviour* b) {
  for (const Attached& a : attached_)
    if (a.behaviour.Get() == b) return;
  // Before binding there is no state to find, so -1 is stored and Bind fills it in. An entry at -1
  // gets no callbacks, since these are sent for real state indices only.
  attached_.push_back({b, bound_ ? ResolveState(b->attachedState(), b->attachedLayer()) : -1});
}

void Animator::RemoveStateBehaviour(StateMachineBehaviour* b) {
  // Entries whose behaviour no longer exists are swept out at the same time.
  std::erase_if(attached_, [b](const Attached& a) { return a.behaviour.Get() == b || !a.behaviour; });
}

template <typename Fn>
void Animator::ForAttached(int state, Fn&& fn) {
  // By index: a callback may switch a behaviour off (and so remove it).
  for (size_t i = 0; i < attached_.size(); ++i)
    if (attached_[i].state == state)
      if (StateMachineBehaviour* b = attached_[i].behaviour.Get(); b && b->isActiveAndEnabled()) fn(*b);
}

void Animator::EnterState(int layer, int state) {
  AnimatorStateInfo info = InfoOf(state, layers_[static_cast<size_t>(layer)].time);
  ForAttached(state, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, layer); });
}

void Animator::ExitState(int layer, int state, float time) {
  AnimatorStateInfo info = InfoOf(state, time);
  ForAttached(state, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, layer); });
}

// Tells behaviours that a named group of states has been left. A move within the group is silent;
// otherwise behaviours on all states of that group in this layer hear of it, not just those on the
// state that was left.
void Animator::LeaveMachine(int layer, int from, int to) {
  if (from < 0) return;
  const std::string& machine = states_[static_cast<size_t>(from)].def->machine;
  if (machine.empty() || (to >= 0 && states_[static_cast<size_t>(to)].def->machine == machine)) return;
  for (size_t s = 0; s < states_.size(); ++s)
    if (states_[s].layer == layer && states_[s].def->machine == machine)
      ForAttached(static_cast<int>(s), [&](StateMachineBehaviour& b) { b.OnStateMachineExit(*this, layer); });
}

// ============================================================ advancing

void Animator::StartFade(int layer, int state, float seconds, float startTime) {
  LayerRun& r = layers_[static_cast<size_t>(layer)];
  // A layer blends only two states, so a fade still running is cut short and its outgoing state
  // exits now. Clearing from first makes IsInTransition false inside that callback.
  if (r.from >= 0) {
    int f = r.from;
    r.from = -1;
    ExitState(layer, f, r.fromTime);
  }
  int old = r.state;
  float oldTime = r.time;
  bool fade = old >= 0 && seconds > 0.0f;
  if (fade) {
    r.from = old;
    r.fromTime = oldTime;
    r.fade = 0.0f;
    r.fadeLength = seconds;
  }
  r.state = state;
  r.time = startTime;
  // Stops AdvanceLayer from sending a second enter callback for this state.
  r.entered = true;
  if (old >= 0 && !fade) ExitState(layer, old, oldTime);
  LeaveMachine(layer, old, state);
  EnterState(layer, state);
}

void Animator::Advance(float deltaTime) {
  if (!bound_) Bind();
  float dt = deltaTime * speed;
  for (int l = 0; l < layerCount(); ++l) AdvanceLayer(l, dt);
  // Composed once, after all layers have moved, so the pose reflects the states chosen this frame.
  ComposePose();
}

void Animator::AdvanceLayer(int layer, float dt) {
  LayerRun& r = layers_[static_cast<size_t>(layer)];
  if (r.state < 0) return;
  // The starting state is set by Bind without a callback, so its enter is sent on the first
  // advance.
  if (!r.entered) {
    r.entered = true;
    EnterState(layer, r.state);
  }
  r.time += dt * states_[static_cast<size_t>(r.state)].def->speed;
  if (r.from >= 0) {
    r.fromTime += dt * states_[static_cast<size_t>(r.from)].def->speed;
    // The fade runs on the animator's scaled time but not on either state's speed: at animator
    // speed 2, a 0.4 s fade takes 0.2 s of game time.
    r.fade += dt;
    if (r.fade >= r.fadeLength) {
      int f = r.from;
      r.from = -1;
      ExitState(layer, f, r.fromTime);
    }
  }
  // Transitions wait until no fade is running, but one may start in the same frame in which a fade
  // ends.
  if (r.from < 0) TryTransitions(layer);
  // Read after the transitions, so a state entered this frame also gets its first update this
  // frame.
  AnimatorStateInfo info = InfoOf(r.state, r.time);
  ForAttached(r.state, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info, layer); });
}

// All conditions must hold; an empty list passes, which leaves the exit time as the only test.
// Equals and NotEqual compare floats exactly.
bool Animator::ConditionsHold(const TransitionRun& t) const {
  for (const ConditionRun& c : t.conditions) {
    const Param& p = params_[static_cast<size_t>(c.param)];
    float v = p.kind == AnimatorParameterType::Float ? p.f : static_cast<float>(p.i);
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: holds = IsFlag(p.kind) ? p.b : v != 0.0f; break;
      case AnimatorConditionMode::IfNot: holds = IsFlag(p.kind) ? !p.b : v == 0.0f; break;
      case AnimatorConditionMode::Greater: holds = v > c.threshold; break;
      case AnimatorConditionMode::Less: holds = v < c.threshold; break;
      case AnimatorConditionMode::Equals: holds = v == c.threshold; break;
      case AnimatorConditionMode::NotEqual: holds = v != c.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::TryTransitions(int layer) {
  LayerRun& r = layers_[static_cast<size_t>(layer)];
  for (const TransitionRun& t : r.transitions) {
    // A transition from any state is passed over when its target is already current, or it would
    // restart that state for as long as its conditions held. One with a named source may lead back
    // to itself.
    if (t.from >= 0 ? t.from != r.state : t.to == r.state) continue;
    const StateRun& s = states_[static_cast<size_t>(r.state)];
    // The time is unwrapped, so an exit time of 0.9 on a 2 s clip is reached at 1.8 s and stays
    // reached in later loops. A clip of zero length counts as finished.
    if (t.def->hasExitTime && (s.length > 0.0f ? r.time / s.length : 1.0f) < t.def->exitTime) continue;
    if (!ConditionsHold(t)) continue;
    // Triggers are used up only by the transition that is taken; until then they stay set.
    // Parameters are shared by all layers, so a trigger consumed here is already clear when later
    // layers are tried. Clearing it before StartFade lets a callback set it again.
    for (const ConditionRun& c : t.conditions)
      if (params_[static_cast<size_t>(c.param)].kind == AnimatorParameterType::Trigger) params_[static_cast<size_t>(c.param)].b = false;
    StartFade(layer, t.to, t.def->duration, 0.0f);
    return true;
  }
  return false;
}

// ============================================================ the pose

void Animator::SampleState(int state, float time, std::vector<Quaternion>& pose, std::vector<uint8_t>* touched) const {
  const StateRun& s = states_[static_cast<size_t>(state)];
  float t = time;
  // A looping clip wraps, so 3 s into a 2 s clip samples at 1 s, and a negative time is held at
  // the start. Other clips hold their first or last pose.
  if (s.length > 0.0f) t = s.loop ? std::fmod(std::max(time, 0.0f), s.length) : std::clamp(time, 0.0f, s.length);
  for (const Track& track : s.tracks) {
    pose[static_cast<size_t>(track.bone)] = track.curve->Sample(t);
    if (touched) (*touched)[static_cast<size_t>(track.bone)] = 1;
  }
}

// Blends one layer into pose_, using layerPose_, fromPose_ and touched_ as scratch space that each
// layer overwrites. The base layer ignores its weight.
void Animator::ApplyLayer(const LayerRun& run, bool base) {
  if (run.state < 0) return;
  float w = base ? 1.0f : run.weight;
  if (w <= 0.0f) return;
  size_t n = bones_.size();
  for (size_t b = 0; b < n; ++b) {
    // Starting from rest gives a value to bones the state has no curve for, so in a fade, a bone
    // that only one of the two states animates blends to or from its rest rotation.
    layerPose_[b] = bones_[b].rest;
    touched_[b] = 0;
  }
  SampleState(run.state, run.time, layerPose_, &touched_);
  if (run.from >= 0) {
    for (size_t b = 0; b < n; ++b) fromPose_[b] = bones_[b].rest;
    SampleState(run.from, run.fromTime, fromPose_, &touched_);
    // The share of the incoming state: 0.1 s into a 0.4 s fade gives 0.25, so three quarters still
    // come from the old state.
    float f = run.fadeLength > 0.0f ? Mathf::Clamp01(run.fade / run.fadeLength) : 1.0f;
    for (size_t b = 0; b < n; ++b) layerPose_[b] = Quaternion::Slerp(fromPose_[b], layerPose_[b], f);
  }
  // Upper layers change only bones that one of their active states animates, leaving the others as
  // the layers below set them.
  for (size_t b = 0; b < n; ++b)
    if (base || touched_[b]) pose_[b] = w >= 1.0f ? layerPose_[b] : Quaternion::Slerp(pose_[b], layerPose_[b], w);
}

void Animator::ComposePose() {
  if (bones_.empty()) return;
  // Each frame starts from rest and not from last frame's result, so layer weights do not
  // accumulate. Layers must then be applied in order, since each blends over the ones before it.
  for (size_t b = 0; b < bones_.size(); ++b) pose_[b] = bones_[b].rest;
  for (int l = 0; l < layerCount(); ++l) ApplyLayer(layers_[static_cast<size_t>(l)], l == 0);
  // A bone's transform may have been destroyed since binding; it is skipped and its slot stays, so
  // the indices still match.
  for (size_t b = 0; b < bones_.size(); ++b)
    if (Transform* t = bones_[b].transform.Get()) t->SetLocalRotation(pose_[b]);
}

}  // namespace eng

ENG_REGISTER(eng::Animator);
