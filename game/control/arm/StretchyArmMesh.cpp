/*
 * Builds a tube mesh along a smooth curve through the points and keeps it in step with them.
 * LateUpdate compares the points, in this object's space, with the copy in last_; a change leads
 * to Rebuild, which refreshes last_, has BuildPath sample the curve into path_ and BuildTube turn
 * it into vertices and triangles. The two share member buffers, so that order is fixed, and
 * BuildTube needs at least two samples. Until Start has created the mesh, Rebuild does nothing.
 */
#include "game/control/arm/StretchyArmMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Debug.h"

using eng::Vector2;
using eng::Vector3;

namespace {

// Gives p1 at t = 0 and p2 at t = 1; the slope at p1 is (p2 - p0) / 2, so adjoining spans meet
// without a kink.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

Vector3 AnyPerpendicular(const Vector3& v) {
  Vector3 n = Vector3::Cross(v, Vector3::forward());
  // The cross product vanishes when v runs along z, so up takes over there.
  if (n.sqrMagnitude() < 1e-8f) n = Vector3::Cross(v, Vector3::up());
  return n.normalized();
}

}  // namespace

void StretchyArmMesh::Start() {
  mesh_ = std::make_shared<eng::Mesh>("StretchyArm");
  if (auto* r = GetComponent<eng::MeshRenderer>())
    r->SetMesh(mesh_);
  else
    eng::Debug::LogWarning("CONTROL: StretchyArmMesh on '" + gameObject()->name() +
                           "' has no MeshRenderer to draw with");
  Rebuild();
}

void StretchyArmMesh::LateUpdate() {
  if (mesh_ && Moved()) Rebuild();
}

bool StretchyArmMesh::Moved() {
  // The points in this object's space: moving either the arm or the look object redraws.
  if (last_.size() != points.size()) return true;
  for (size_t i = 0; i < points.size(); ++i)
    if (!points[i] || transform()->InverseTransformPoint(points[i]->position()) != last_[i]) return true;
  return false;
}

void StretchyArmMesh::BuildPath() {
  knots_.clear();
  path_.clear();
  // Points within 0.0001 of the last kept one are dropped, since a zero-length span gives the
  // rings no direction.
  for (const auto& p : points)
    if (p && (knots_.empty() || Vector3::Distance(knots_.back(), p->position()) > 1e-4f)) knots_.push_back(p->position());
  if (knots_.size() < 2) return;
  const int steps = std::max(1, samplesPerSpan);
  for (size_t i = 0; i + 1 < knots_.size(); ++i) {
    const Vector3& p0 = knots_[i == 0 ? 0 : i - 1];
    const Vector3& p3 = knots_[std::min(i + 2, knots_.size() - 1)];
    // Each span omits its end, which the next one starts with; the last knot follows after the
    // loop. Three knots at 10 samples give 2 * 10 + 1 = 21 points.
    for (int s = 0; s < steps; ++s) path_.push_back(CatmullRom(p0, knots_[i], knots_[i + 1], p3, float(s) / steps));
  }
  path_.push_back(knots_.back());
}

void StretchyArmMesh::Rebuild() {
  if (!mesh_) return;
  last_.clear();
  for (const auto& p : points) last_.push_back(p ? transform()->InverseTransformPoint(p->position()) : Vector3::zero());
  BuildPath();
  if (path_.size() < 2) {
    mesh_->Clear();
    if (!warned_ && !points.empty())
      eng::Debug::LogWarning("CONTROL: StretchyArmMesh on '" + gameObject()->name() + "' needs two separate points");
    warned_ = true;
    return;
  }
  BuildTube();
  mesh_->SetGeometry(verts_, normals_, uv_, tris_);
}

void StretchyArmMesh::BuildTube() {
  const std::vector<Vector3>& path = path_;
  // With 14 sides ring is 15: vertices 0 and 14 share a place but carry u 0 and 1.
  const int ring = std::max(3, sides) + 1;  // the seam vertex is doubled for the texture
  const int n = static_cast<int>(path.size());
  std::vector<Vector3>& verts = verts_;
  std::vector<Vector3>& normals = normals_;
  std::vector<Vector2>& uv = uv_;
  std::vector<int>& tris = tris_;
  verts.clear();
  normals.clear();
  uv.clear();
  tris.clear();
  const eng::Transform& self = *transform();

  // Rings along the path; the side vector is carried from ring to ring so the tube never twists.
  Vector3 tangent = (path[1] - path[0]).normalized();
  Vector3 side = AnyPerpendicular(tangent);
  float along = 0.0f;
  for (int i = 0; i < n; ++i) {
    // An inner ring faces along the line between its two neighbours; the clamped indices leave the
    // end rings their single adjoining segment.
    const Vector3 next = (path[std::min(i + 1, n - 1)] - path[std::max(i - 1, 0)]).normalized();
    side = (eng::Quaternion::FromToRotation(tangent, next) * side).normalized();
    tangent = next;
    const Vector3 up = Vector3::Cross(tangent, side);
    if (i > 0) along += Vector3::Distance(path[i], path[i - 1]);
    const float r = eng::Mathf::Lerp(radius, tipRadius, float(i) / float(n - 1));
    for (int k = 0; k < ring; ++k) {
      const float a = 2.0f * eng::Mathf::PI * float(k) / float(ring - 1);
      const Vector3 out = side * std::cos(a) + up * std::sin(a);
      verts.push_back(self.InverseTransformPoint(path[i] + out * r));
      normals.push_back(self.InverseTransformDirection(out));
      // v grows by 1 per circumference of the first ring, about 0.94 units at radius 0.15, which
      // keeps the texture's proportions there.
      uv.emplace_back(float(k) / float(ring - 1), along / (2.0f * eng::Mathf::PI * radius));
    }
  }
  for (int i = 0; i + 1 < n; ++i)
    for (int k = 0; k + 1 < ring; ++k) {
      // a and b lie on ring i, c and d on the next; 21 rings of 15 make 20 * 14 quads, so 560
      // triangles.
      const int a = i * ring + k, b = a + 1, c = a + ring, d = c + 1;
      tris.insert(tris.end(), {a, c, d, a, d, b});
    }
  // Faces point outwards: check the first quad and turn every triangle if not.
  const Vector3 face =
      Vector3::Cross(verts[size_t(tris[1])] - verts[size_t(tris[0])], verts[size_t(tris[2])] - verts[size_t(tris[0])]);
  // The quads are all wound alike, so the first one speaks for the rest; a mirrored transform can
  // reverse them.
  if (Vector3::Dot(face, normals[0]) < 0.0f)
    for (size_t t = 0; t < tris.size(); t += 3) std::swap(tris[t + 1], tris[t + 2]);

  // Flat caps at both ends.
  for (int end = 0; end < 2; ++end) {
    const int ringStart = end == 0 ? 0 : (n - 1) * ring;
    const Vector3 centre = self.InverseTransformPoint(path[end == 0 ? 0 : n - 1]);
    const Vector3 facing = self.InverseTransformDirection(end == 0 ? (path[0] - path[1]).normalized()
                                                                   : (path[n - 1] - path[n - 2]).normalized());
    const int first = static_cast<int>(verts.size());
    verts.push_back(centre);
    normals.push_back(facing);
    uv.emplace_back(0.5f, 0.0f);
    for (int k = 0; k < ring; ++k) {
      // The rim is duplicated because a cap vertex needs the flat facing normal, while the tube's
      // own vertex keeps its outward one.
      verts.push_back(verts[size_t(ringStart + k)]);
      normals.push_back(facing);
      uv.emplace_back(float(k) / float(ring - 1), 0.0f);
    }
    for (int k = 0; k + 1 < ring; ++k) {
      int a = first, b = first + 1 + k, c = first + 2 + k;
      if (Vector3::Dot(Vector3::Cross(verts[size_t(b)] - verts[size_t(a)], verts[size_t(c)] - verts[size_t(a)]),
                       facing) < 0)
        std::swap(b, c);
      tris.insert(tris.end(), {a, b, c});
    }
  }
}

ENG_REGISTER(StretchyArmMesh);
