#pragma once
// Particles drawn as camera-facing quads: each particle is a square of `size` world units in the
// camera's view plane, turned by `rotation` degrees, tinted by its colour and the material (the
// particle shader's soft dot by default). The particles of the frame are set by whoever
// simulates them (a particle system, an effect script); they are in world space.
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace eng {

struct ParticleQuad {
  Vector3 position;
  float size = 0.1f;
  Color color = Color::white();
  float rotation = 0.0f;  // degrees about the view direction
};

class ParticleRenderer : public Renderer {
  ENG_REFLECT(ParticleRenderer, Renderer, FIELDS(sizeMultiplier_));

 public:
  std::vector<ParticleQuad>& particles() { return particles_; }
  const std::vector<ParticleQuad>& particles() const { return particles_; }
  void SetParticles(std::vector<ParticleQuad> particles) { particles_ = std::move(particles); }
  float sizeMultiplier() const { return sizeMultiplier_; }
  void SetSizeMultiplier(float m) { sizeMultiplier_ = m; }

  Bounds bounds() const override;
  void Submit(DrawList& list) const override;

  // The box around the quads' centres, grown by the largest quad; an empty point at `empty` if none.
  static Bounds QuadBounds(std::span<const ParticleQuad> particles, float sizeMultiplier, Vector3 empty);
  // Appends camera-facing quads (four vertices, six indices each).
  static void BuildQuads(const DrawList& view, std::span<const ParticleQuad> particles, float sizeMultiplier,
                         std::vector<RenderVertex>& vertices, std::vector<uint32_t>& indices);

 private:
  std::vector<ParticleQuad> particles_;
  float sizeMultiplier_ = 1.0f;
};

}  // namespace eng
