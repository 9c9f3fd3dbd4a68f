/*
 * Turns particle reports into growth, while the subclass chooses the step, the axes and whether a
 * report grows anything.
 */
#include "game/level_components/particles/ParticleGrowth.h"

#include "engine/math/Vector3.h"
#include "engine/runtime/Transform.h"

void ParticleGrowth::OnEnable() {
  if (stepFixed_) return;
  // positionAmount is overwritten in place, so a second pass could scale it again: 0.01 * 0.5 =
  // 0.005, then 0.01 * 0.005 = 0.00005.
  stepFixed_ = true;
  positionAmount = FirstPositionStep();
}

void ParticleGrowth::OnParticleCollision(eng::GameObject&) {
  if (!BeforeGrowth()) return;
  eng::Transform* t = transform();
  const eng::Vector3 grow = GrowsEvenly() ? eng::Vector3{scaleAmount, scaleAmount, scaleAmount}
                                          : eng::Vector3{0.0f, scaleAmount, 0.0f};
  t->SetLocalScale(t->localScale() + grow);
  t->SetLocalPosition(t->localPosition() + eng::Vector3{0.0f, positionAmount, 0.0f});
}

ENG_REGISTER(ParticleGrowth);
