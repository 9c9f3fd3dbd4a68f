#pragma once
// ProjectileHitOld's cancelling hit, with a log line naming what was hit.
#include "game/level_components/throwing/ProjectileHitOld.h"

class ProjectileHit : public ProjectileHitOld {
  ENG_REFLECT(ProjectileHit, ProjectileHitOld);

 public:
  void OnCollisionEnter(eng::Collision& collision) override;
};
