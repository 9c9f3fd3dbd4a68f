#pragma once
// A hook that lets go: the first-collider switch goes off, the fixed joint on the object of
// collisionTag that hit it is removed, and the group of objects is switched on.
#include <string>

#include "game/level_components/reactions/SwitchAdditionComponent.h"

class OnColliderWithAdditionComponent : public SwitchAdditionComponent {
  ENG_REFLECT(OnColliderWithAdditionComponent, SwitchAdditionComponent, FIELDS(collisionTag));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;

  std::string collisionTag = "Untagged";
};
