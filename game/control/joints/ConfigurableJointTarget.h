#pragma once
// Gives a configurable joint in a level file the rotation its drive should hold, through the
// joint toolbox: the body's rotation at start is the rest pose, targetEuler (degrees) the goal.
// A level designer cannot name the toolbox itself, so this is how a scene sets a joint target.
#include "engine/math/Vector3.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ConfigurableJointTarget : public eng::MonoBehaviour {
  ENG_REFLECT(ConfigurableJointTarget, eng::MonoBehaviour, FIELDS(joint, targetEuler, setupAsCharacterJoint));

 public:
  eng::Ref<eng::ConfigurableJoint> joint;
  eng::Vector3 targetEuler;  // local rotation for a local-space joint, world rotation otherwise
  bool setupAsCharacterJoint = false;

  void Start() override;
};
