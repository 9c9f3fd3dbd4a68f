/*
 * Draws particles as quads that face the camera, rebuilt on each Submit. Submit sorts a copy of
 * the particles by distance, BuildQuads turns them into vertices and indices, and the result goes
 * to the DrawList as a single item. The order inside that item is fixed by the sort; against other
 * items it is placed by queue, sorting order and the distance to the centre of the bounds.
 */
#include "engine/render/ParticleRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Transform.h"

namespace eng {

namespace {
const Material& DefaultParticleMaterial() {
  // Made on first use and shared by the renderers that have no material.
  static const Material m(Shader::Particle(), "Default-Particle");
  return m;
}
}  // namespace

Bounds ParticleRenderer::QuadBounds(std::span<const ParticleQuad> particles, float sizeMultiplier, Vector3 empty) {
  if (particles.empty()) return Bounds(empty, Vector3::zero());
  // Starts at the first particle, so the box does not take in the world origin.
  Bounds b(particles[0].position, Vector3::zero());
  float biggest = 0;
  for (auto& p : particles) {
    b.Encapsulate(p.position);
    biggest = std::max(biggest, p.size);
  }
  // The box so far encloses only the centres, so it is widened by the largest particle size.
  b.Expand(biggest * sizeMultiplier);
  return b;
}

Bounds ParticleRenderer::bounds() const { return QuadBounds(particles_, sizeMultiplier_, transform()->position()); }

void ParticleRenderer::BuildQuads(const DrawList& view, std::span<const ParticleQuad> particles, float sizeMultiplier,
                                  std::vector<RenderVertex>& vertices, std::vector<uint32_t>& indices) {
  const Transform* cam = view.camera().transform();
  const Vector3 right = cam->right(), up = cam->up(), back = -cam->forward();
  for (const ParticleQuad& p : particles) {
    float half = p.size * sizeMultiplier * 0.5f;
    // Particles with no size or no opacity add nothing, so the buffers can hold fewer quads than
    // there are particles.
    if (half <= 0.0f || p.color.a <= 0.0f) continue;
    float a = p.rotation * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    // Turns the camera's right and up within the view plane and scales them to half the size. At
    // 90 degrees r becomes up * half and u becomes -right * half, a quarter turn anticlockwise on
    // screen.
    Vector3 r = (right * c + up * s) * half, u = (up * c - right * s) * half;
    // Indices start from what the buffer already holds, so quads can be appended: the second one
    // starts at 4.
    auto base = static_cast<uint32_t>(vertices.size());
    const Vector3 corners[4] = {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
      RenderVertex v;
      v.position = corners[i];
      v.normal = back;
      v.uv = uvs[i];
      v.color = p.color;
      vertices.push_back(v);
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}

void ParticleRenderer::Submit(DrawList& list) const {
  if (particles_.empty()) return;
  // Far particles first, so soft edges blend over the ones behind.
  std::vector<ParticleQuad> sorted = particles_;
  const Vector3 eye = list.cameraPosition();
  std::sort(sorted.begin(), sorted.end(), [&](const ParticleQuad& x, const ParticleQuad& y) {
    // Squared distances give the same order as distances and save the square roots.
    return (x.position - eye).sqrMagnitude() > (y.position - eye).sqrMagnitude();
  });
  std::vector<RenderVertex> verts;
  std::vector<uint32_t> idx;
  BuildQuads(list, sorted, sizeMultiplier_, verts, idx);
  DrawItem item;
  item.material = materialCount() > 0 ? &SlotMaterial(0) : &DefaultParticleMaterial();
  item.slotBlock = slotBlock(0);
  item.rendererBlock = rendererBlock();
  // The queue is raised to at least 2500: a material at 2000 moves up to 2500, one at 3000 stays.
  item.queue = std::max(item.material->renderQueue(), 2500);
  item.sortingOrder = sortingOrder();
  item.distance = (bounds().center - eye).magnitude();
  list.AddGeometry(item, verts, idx);
}

}  // namespace eng

ENG_REGISTER(eng::ParticleRenderer);
