/*
 * Grows ropeList from the first link, hinging each copy to the entry before it, then ties the end
 * joint to the last entry.
 */
#include "game/level_components/movers/RopeGenerate.h"

#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Debug.h"
#include "engine/serialize/Instantiate.h"

namespace {

void Connect(eng::Joint* joint, eng::GameObject* to) {
  auto* body = to ? to->GetComponent<eng::Rigidbody>() : nullptr;
  if (joint && body) joint->SetConnectedBody(body);
}

}  // namespace

void RopeGenerate::Start() {
  eng::GameObject* first = ropeChildFirst.Get();
  if (!first || !first->GetComponent<eng::Rigidbody>() || !first->GetComponent<eng::HingeJoint>()) {
    eng::Debug::LogWarning("MOVERS: RopeGenerate on '" + gameObject()->name() +
                           "' needs a first link with a Rigidbody and a HingeJoint; no rope is made");
    return;
  }
  ropeList.assign(1, first);
  const eng::Vector3 p = first->transform()->position();
  // A failed copy ends the build early and leaves the end joint unconnected. With a ropeLength of
  // 0 the end joint goes to the first link.
  for (int i = 0; i < ropeLength; ++i)
    if (!AddLink(i, p)) return;
  Connect(endJoint.Get(), ropeList.back().Get());
}

eng::GameObject* RopeGenerate::AddLink(int i, const eng::Vector3& p) {
  eng::GameObject* first = ropeChildFirst.Get();
  // With a first link at height 2 and an offset of -0.2, copies 0 and 1 sit at 1.8 and 1.6.
  const eng::Vector3 at{p.x, p.y + offset * static_cast<float>(i + 1), p.z};
  eng::GameObject* link = eng::Instantiate(first, at, first->transform()->rotation(), ropeBase.Get());
  if (!link) return nullptr;
  ropeList.emplace_back(link);
  // The original holds entry 0, so copy i is entry i + 1 and its predecessor is entry i.
  Connect(link->GetComponent<eng::HingeJoint>(), ropeList[static_cast<size_t>(i)].Get());
  return link;
}

ENG_REGISTER(RopeGenerate);
