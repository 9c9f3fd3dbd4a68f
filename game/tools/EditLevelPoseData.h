#pragma once
// A stored pose (a data asset file): entry i of both lists belongs to the i-th recorded object.
// A walk that records only positions (or only rotations) leaves the other list empty.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/serialize/Reflect.h"

class EditLevelPoseData {
 public:
  ENG_REFLECT(EditLevelPoseData, void, FIELDS(position, rotation));

  std::vector<eng::Vector3> position;
  std::vector<eng::Quaternion> rotation;

  void ClearData();
  void ApendData(const eng::Vector3& pos, const eng::Quaternion& rot);
};
