/*
 * Turns a particle system's particles into one draw of camera-facing quads. Submit picks the
 * material and hands over to SubmitSystem, which also works without a renderer; it sorts the quads
 * Collect makes and lets ParticleRenderer build their geometry. bounds() goes through the same
 * Collect, so the box used for culling follows the positions and sizes that are drawn.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Transform.h"

namespace eng {

const Material& ParticleSystemRenderer::DefaultMaterial() {
  // Kept for the whole run, because draw items hold only its address.
  static const Material m(Shader::Particle(), "Default-ParticleSystem");
  return m;
}

void ParticleSystemRenderer::Collect(const ParticleSystem& system, std::vector<ParticleQuad>& out) {
  const bool local = system.main().simulationSpace == ParticleSystemSimulationSpace::Local;
  const Transform* t = system.transform();
  for (const Particle& p : system.particles()) {
    ParticleQuad q;
    // Local-space particles move with the object and need its transform; the others are in world
    // space already.
    q.position = local ? t->TransformPoint(p.position) : p.position;
    q.size = p.size;
    q.color = p.color;
    // With a start lifetime of 2 s the fade takes the last 0.4 s, so 0.1 s left gives a quarter of
    // the alpha. The test keeps a zero lifetime out of the division.
    if (p.startLifetime > 0.0f) q.color.a *= std::clamp(p.remainingLifetime / (0.2f * p.startLifetime), 0.0f, 1.0f);
    out.push_back(q);
  }
}

void ParticleSystemRenderer::SubmitSystem(DrawList& list, const ParticleSystem& system, const Material& material,
                                          const Renderer* renderer, float sizeMultiplier) {
  if (system.particleCount() == 0) return;
  std::vector<ParticleQuad> quads;
  Collect(system, quads);
  const Vector3 eye = list.cameraPosition();
  // Far particles first, so soft edges blend over the ones behind.
  std::sort(quads.begin(), quads.end(), [&](const ParticleQuad& a, const ParticleQuad& b) {
    return (a.position - eye).sqrMagnitude() > (b.position - eye).sqrMagnitude();
  });
  std::vector<RenderVertex> verts;
  std::vector<uint32_t> idx;
  ParticleRenderer::BuildQuads(list, quads, sizeMultiplier, verts, idx);
  DrawItem item;
  item.owner = renderer;
  item.material = &material;
  if (renderer) {
    item.slotBlock = renderer->slotBlock(0);
    item.rendererBlock = renderer->rendererBlock();
    item.sortingOrder = renderer->sortingOrder();
  }
  // A queue of 2000 is raised to 2500, where RenderSystem's blended, far-to-near pass begins.
  item.queue = std::max(material.renderQueue(), 2500);
  // One distance stands for the whole system, so it sorts against other items by its object's
  // position.
  item.distance = (system.transform()->position() - eye).magnitude();
  list.AddGeometry(item, verts, idx);
}

Bounds ParticleSystemRenderer::bounds() const {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (!system || system->particleCount() == 0) return Bounds(transform()->position(), Vector3::zero());
  std::vector<ParticleQuad> quads;
  Collect(*system, quads);
  return ParticleRenderer::QuadBounds(quads, sizeMultiplier_, transform()->position());
}

void ParticleSystemRenderer::Submit(DrawList& list) const {
  if (const ParticleSystem* system = GetComponent<ParticleSystem>())
    SubmitSystem(list, *system, materialCount() > 0 ? SlotMaterial(0) : DefaultMaterial(), this, sizeMultiplier_);
}

}  // namespace eng

ENG_REGISTER(eng::ParticleSystemRenderer);
