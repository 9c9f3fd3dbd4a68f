#pragma once
// Plays an AnimatorController on the bones below its object. Advanced once per frame by the
// animator system in the animate phase (after tweens, before IK), by the scaled frame time.
//
// - Parameters (float, int, bool, trigger) are set by name or by StringToHash(name). Setting one
//   the controller lacks, or of another kind, is logged (by name) and ignored.
// - Play jumps to a state at once; CrossFade blends into it from the current pose over a
//   fraction of the current state's length (CrossFadeInFixedTime: seconds). Either takes effect
//   at once: the state info reads the new state straight after the call.
// - Every bone a clip of the controller names is written each update: the blend of the layers'
//   states, its rest rotation (as bound) where a state does not animate it. Bones nobody
//   animates are left alone.
// - State behaviours (StateMachineBehaviour on the same object) hear their state's enter,
//   update and exit, inside the call or update that caused them.
// Binding (on Awake, or SetController) allocates; steady updates allocate nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/Reflect.h"

namespace eng {

class StateMachineBehaviour;
class Transform;

class Animator : public Behaviour {
  ENG_REFLECT(Animator, Behaviour, FIELDS(controller, speed), METHODS(PlayState, CrossFadeState), EXTRA());
  template <typename B> static void EngReflectExtra_(B& b) {
    b.template Method<static_cast<void (Animator::*)(std::string)>(&Animator::SetTrigger)>("SetTrigger");
    b.template Method<static_cast<void (Animator::*)(std::string)>(&Animator::ResetTrigger)>("ResetTrigger");
  }

 public:
  static int StringToHash(std::string_view name);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetController(Asset<AnimatorController> c);
  const Asset<AnimatorController>& GetController() const { return controller; }
  bool bound() const { return bound_; }

  // ---- parameters ----
  void SetFloat(std::string_view name, float v);
  void SetInteger(std::string_view name, int v);
  void SetBool(std::string_view name, bool v);
  void SetTrigger(std::string name);
  void ResetTrigger(std::string name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  // By hash: silent when the parameter is missing (a zero is read).
  void SetFloat(int id, float v);
  void SetInteger(int id, int v);
  void SetBool(int id, bool v);
  void SetTrigger(int id);
  void ResetTrigger(int id);
  float GetFloat(int id) const;
  int GetInteger(int id) const;
  bool GetBool(int id) const;
  bool HasParameter(std::string_view name) const { return FindParam(StringToHash(name)) >= 0; }

  // ---- states ----
  // layer -1: the first layer holding the state. normalizedTime: where to start, in lengths.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
  void CrossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1);
  void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1);
  void PlayState(std::string state) { Play(state); }
  void CrossFadeState(std::string state) { CrossFade(state, 0.1f); }
  bool HasState(int layer, int stateHash) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // ---- layers ----
  int layerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // ---- the frame (called by AnimatorSystem; tests and benchmarks may call it) ----
  void Advance(float deltaTime);

  void AddStateBehaviour(StateMachineBehaviour* b);
  void RemoveStateBehaviour(StateMachineBehaviour* b);

  float speed = 1.0f;

 private:
  struct Param {
    int hash;
    AnimatorParameterType kind;
    float f;
    int i;
    bool b;
  };
  struct Track {
    const BoneCurve* curve;
    int bone;
  };
  struct StateRun {
    const AnimatorState* def;
    int layer;
    int hash;
    float length;  // seconds at speed 1
    bool loop;
    std::vector<Track> tracks;
  };
  struct ConditionRun {
    int param;
    AnimatorConditionMode mode;
    float threshold;
  };
  struct TransitionRun {
    int from;  // -1: any state
    int to;
    const AnimatorTransition* def;
    std::vector<ConditionRun> conditions;
  };
  struct LayerRun {
    float weight = 1.0f;
    int state = -1;
    float time = 0.0f;
    int from = -1;  // the state faded out of
    float fromTime = 0.0f;
    float fade = 0.0f;
    float fadeLength = 0.0f;
    bool entered = false;
    std::vector<TransitionRun> transitions;
  };
  struct Bone {
    std::string path;
    Ref<Transform> transform;
    Quaternion rest;
  };
  struct Attached {
    Ref<StateMachineBehaviour> behaviour;
    int state;  // -1 until bound
  };

  void Bind();
  void BindParameters(const AnimatorController& c);
  void BindLayer(const AnimatorController& c, int layer);
  int BindBone(const std::string& path);
  void BindTransitions(const AnimatorLayer& def, int layer);
  int ResolveState(const std::string& name, int layer) const;
  int FindParam(int hash) const;
  Param* ParamFor(std::string_view name, AnimatorParameterType kind, const char* what);
  int FindState(std::string_view name, int layer) const;
  void Log(const std::string& message) const;

  void AdvanceLayer(int layer, float dt);
  bool TryTransitions(int layer);
  bool ConditionsHold(const TransitionRun& t) const;
  void StartFade(int layer, int state, float seconds, float startTime);
  void EnterState(int layer, int state);
  void ExitState(int layer, int state, float time);
  void LeaveMachine(int layer, int from, int to);
  AnimatorStateInfo InfoOf(int state, float time) const;
  float StateSeconds(int state) const;

  void ComposePose();
  void ApplyLayer(const LayerRun& run, bool base);
  void SampleState(int state, float time, std::vector<Quaternion>& pose, std::vector<uint8_t>* touched) const;

  template <typename Fn> void ForAttached(int state, Fn&& fn);

  Asset<AnimatorController> controller;

  bool bound_ = false;
  std::vector<Param> params_;
  std::vector<StateRun> states_;
  std::vector<LayerRun> layers_;
  std::vector<Bone> bones_;
  std::vector<Quaternion> pose_, fromPose_, layerPose_;
  std::vector<uint8_t> touched_;
  std::vector<Attached> attached_;
};

}  // namespace eng
