#pragma once
// Draws the ParticleSystem on the same object as camera-facing quads with this renderer's
// material (slot 0) and size multiplier. A particle system without one of these is drawn anyway,
// with the default particle material (a soft white dot tinted by each particle's colour).
// Particles fade out over the last fifth of their life instead of vanishing at once.
#include <vector>

#include "engine/render/ParticleRenderer.h"
#include "engine/render/Renderer.h"

namespace eng {

class ParticleSystem;
class Material;

class ParticleSystemRenderer : public Renderer {
  ENG_REFLECT(ParticleSystemRenderer, Renderer, FIELDS(sizeMultiplier_));

 public:
  float sizeMultiplier() const { return sizeMultiplier_; }
  void SetSizeMultiplier(float m) { sizeMultiplier_ = m; }

  Bounds bounds() const override;
  void Submit(DrawList& list) const override;

  // The system's live particles as world-space quads.
  static void Collect(const ParticleSystem& system, std::vector<ParticleQuad>& out);
  // Adds the system's draw to the list; `renderer` (may be null) supplies blocks and sorting.
  static void SubmitSystem(DrawList& list, const ParticleSystem& system, const Material& material,
                           const Renderer* renderer, float sizeMultiplier);
  static const Material& DefaultMaterial();

 private:
  float sizeMultiplier_ = 1.0f;
};

}  // namespace eng
