/*
 * The choices a ConfigurableJoint offers per axis and for its rotation drive, with names for
 * reflection.
 */
#pragma once
#include "engine/serialize/Reflect.h"

namespace eng {

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };
ENG_ENUM(ConfigurableJointMotion, Locked, Limited, Free);

enum class RotationDriveMode { XYAndZ = 0, Slerp = 1 };
ENG_ENUM(RotationDriveMode, XYAndZ, Slerp);

}  // namespace eng
