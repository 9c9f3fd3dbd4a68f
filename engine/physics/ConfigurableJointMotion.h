#pragma once

namespace eng {

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

enum class RotationDriveMode { XYAndZ = 0, Slerp = 1 };

}  // namespace eng
