/*
 * Empties both pose lists together, or appends one entry to each, keeping equal indices paired.
 */
#include "game/tools/EditLevelPoseData.h"

ENG_REGISTER(EditLevelPoseData);

void EditLevelPoseData::ClearData() {
  position.clear();
  rotation.clear();
}

void EditLevelPoseData::ApendData(const eng::Vector3& pos, const eng::Quaternion& rot) {
  position.push_back(pos);
  rotation.push_back(rot);
}
