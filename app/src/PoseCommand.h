#pragma once
// stretchy pose save|load: the pose tools (game/tools/SaveLoadPoseManager) outside an editor.
//   stretchy pose save SCENE OBJECT POSE_FILE [--type T]
//       records the pose of OBJECT's descendants in SCENE into the pose data asset POSE_FILE
//   stretchy pose load SCENE OBJECT POSE_FILE OUT_SCENE [--type T]
//       applies POSE_FILE to OBJECT's descendants and writes the posed scene to OUT_SCENE
// OBJECT is a root object's name, or a path below one ("Arm/Hand"); T is a TransformType
// (WORLDSPACE by default). Returns the exit code; messages go to stdout and stderr.
#include <string>
#include <vector>

namespace app {

int RunPoseCommand(const std::vector<std::string>& args);
std::string PoseUsageText();

}  // namespace app
