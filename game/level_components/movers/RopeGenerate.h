#pragma once
// Builds a hanging rope at start: ropeLength copies of the first link (a body with a hinge
// joint) stacked `offset` apart above it (below it for a negative offset) under ropeBase, each
// hinged to the link before, and endJoint hinged to the last one.
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {
class Joint;
}

class RopeGenerate : public eng::MonoBehaviour {
  ENG_REFLECT(RopeGenerate, eng::MonoBehaviour,
              FIELDS(ropeChildFirst, ropeBase, endRope, endJoint, ropeLength, offset));

 public:
  void Start() override;
  const std::vector<eng::Ref<eng::GameObject>>& Links() const { return ropeList; }

  eng::Ref<eng::GameObject> ropeChildFirst;
  eng::Ref<eng::Transform> ropeBase;
  eng::Ref<eng::Transform> endRope;  // kept for level files; not read
  eng::Ref<eng::Joint> endJoint;
  int ropeLength = 0;
  float offset = -0.2f;

 private:
  eng::GameObject* AddLink(int i, const eng::Vector3& first);

  std::vector<eng::Ref<eng::GameObject>> ropeList;
};
