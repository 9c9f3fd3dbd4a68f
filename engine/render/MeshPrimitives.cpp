// The built-in shapes, with the sizes scene authors expect: a unit cube, a sphere of diameter 1,
// a capsule and a cylinder 2 high and 1 wide, a 10x10 plane facing up, a unit quad facing -z.
#include <algorithm>
#include <cctype>
#include <map>

#include "engine/math/Mathf.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"

namespace eng {
namespace {

// Collects one shape's vertices and triangles. Add grows v, n and uv together, so one index serves
// all three. Finish moves the arrays out, so a Builder is good for one mesh.
struct Builder {
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> tris;

  int Add(Vector3 p, Vector3 normal, Vector2 t) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(t);
    return static_cast<int>(v.size()) - 1;
  }
  // Quad a-b-c-d listed clockwise as seen from its front.
  void Quad(int a, int b, int c, int d) { tris.insert(tris.end(), {a, b, c, a, c, d}); }
  std::shared_ptr<Mesh> Finish(std::string_view name) {
    auto m = std::make_shared<Mesh>(name);
    // Vertices go in first because SetTriangles checks each index against them.
    m->SetVertices(std::move(v));
    m->SetNormals(std::move(n));
    m->SetUV(std::move(uv));
    m->SetTriangles(std::move(tris));
    return m;
  }
};

// A flat face: centre c, outward normal, and the face's right and up as seen from outside.
void Face(Builder& b, Vector3 c, Vector3 normal, Vector3 right, Vector3 up) {
  // right and up are half-edges, so the face is twice as long as each. For the cube's -z face, c
  // is (0, 0, -0.5) with half-edges of 0.5, which puts the first corner at (-0.5, -0.5, -0.5) and
  // the third at (0.5, 0.5, -0.5). The corners run bottom left, top left, top right, bottom right,
  // the clockwise order Quad expects.
  int i0 = b.Add(c - right - up, normal, {0, 0});
  int i1 = b.Add(c - right + up, normal, {0, 1});
  int i2 = b.Add(c + right + up, normal, {1, 1});
  int i3 = b.Add(c + right - up, normal, {1, 0});
  b.Quad(i0, i1, i2, i3);
}

std::shared_ptr<Mesh> MakeCube() {
  Builder b;
  const float h = 0.5f;
  // Faces do not share vertices, because a corner needs a different normal on each of its three
  // faces; the cube has 24 vertices, not 8.
  Face(b, {0, 0, -h}, Vector3::back(), {h, 0, 0}, {0, h, 0});
  Face(b, {0, 0, h}, Vector3::forward(), {-h, 0, 0}, {0, h, 0});
  Face(b, {h, 0, 0}, Vector3::right(), {0, 0, h}, {0, h, 0});
  Face(b, {-h, 0, 0}, Vector3::left(), {0, 0, -h}, {0, h, 0});
  Face(b, {0, h, 0}, Vector3::up(), {h, 0, 0}, {0, 0, h});
  Face(b, {0, -h, 0}, Vector3::down(), {h, 0, 0}, {0, 0, -h});
  return b.Finish("cube");
}

std::shared_ptr<Mesh> MakeQuad() {
  Builder b;
  Face(b, {0, 0, 0}, Vector3::back(), {0.5f, 0, 0}, {0, 0.5f, 0});
  return b.Finish("quad");
}

std::shared_ptr<Mesh> MakePlane() {
  Builder b;
  const int cells = 10;
  // Both loops include the end value: 10 cells need 11 vertices per side, 121 in all.
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x)
      b.Add({-5.0f + x, 0, -5.0f + z}, Vector3::up(), {x / 10.0f, z / 10.0f});
  // Rows hold 11 vertices, so at(2, 3) is 3 * 11 + 2 = 35.
  auto at = [&](int x, int z) { return z * (cells + 1) + x; };
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) b.Quad(at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z));
  return b.Finish("plane");
}

// A surface of revolution about y: profile points (radius, y) from bottom to top, with normals.
void Lathe(Builder& b, const std::vector<Vector2>& profile, const std::vector<Vector2>& profileNormals,
           int segments, float vStart, float vEnd) {
  // Ring indices are offset by the vertices already in the builder, so a lathed part can follow
  // others.
  const int first = static_cast<int>(b.v.size());
  const int rings = static_cast<int>(profile.size());
  for (int r = 0; r < rings; ++r) {
    // v is spread evenly by ring number, not by height. The profile needs at least two points,
    // since the divisor is rings - 1.
    float v = vStart + (vEnd - vStart) * static_cast<float>(r) / static_cast<float>(rings - 1);
    // The last column repeats the position of the first with u = 1 instead of 0. Without it the
    // final strip would run the texture backwards from near 1 to 0.
    for (int s = 0; s <= segments; ++s) {
      float a = Mathf::PI * 2.0f * static_cast<float>(s) / static_cast<float>(segments);
      // Angle 0 points to -z and a quarter turn to +x. Seen from outside, s therefore grows to the
      // right, which makes the quads below clockwise.
      float cx = std::sin(a), cz = -std::cos(a);
      Vector3 p(profile[r].x * cx, profile[r].y, profile[r].x * cz);
      Vector3 n(profileNormals[r].x * cx, profileNormals[r].y, profileNormals[r].x * cz);
      b.Add(p, n.normalized(), {static_cast<float>(s) / segments, v});
    }
  }
  auto at = [&](int r, int s) { return first + r * (segments + 1) + s; };
  for (int r = 0; r + 1 < rings; ++r)
    for (int s = 0; s < segments; ++s) b.Quad(at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1));
}

// rings counts profile points with both poles included, so it must be at least 2. With 13 rings
// the step is 15 degrees, and ring 6 is the equator, at radius 0.5 and y = 0.
std::shared_ptr<Mesh> MakeSphere(int segments, int rings) {
  Builder b;
  std::vector<Vector2> prof, norms;
  for (int i = 0; i < rings; ++i) {
    float t = -Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / (rings - 1);
    prof.push_back({0.5f * std::cos(t), 0.5f * std::sin(t)});
    norms.push_back({std::cos(t), std::sin(t)});
  }
  Lathe(b, prof, norms, segments, 0.0f, 1.0f);
  return b.Finish("sphere");
}

// The bottom cap ends at radius 0.5, y = -0.5 and the top cap starts at radius 0.5, y = 0.5. Both
// rings are kept, and the strip Lathe puts between them is the straight side. With 7 rings per cap
// the profile has 14 points and runs from y = -1 to 1.
std::shared_ptr<Mesh> MakeCapsule(int segments, int capRings) {
  Builder b;
  std::vector<Vector2> prof, norms;
  for (int i = 0; i < capRings; ++i) {  // bottom hemisphere
    float t = -Mathf::PI * 0.5f + Mathf::PI * 0.5f * static_cast<float>(i) / (capRings - 1);
    prof.push_back({0.5f * std::cos(t), -0.5f + 0.5f * std::sin(t)});
    norms.push_back({std::cos(t), std::sin(t)});
  }
  for (int i = 0; i < capRings; ++i) {  // top hemisphere
    float t = Mathf::PI * 0.5f * static_cast<float>(i) / (capRings - 1);
    prof.push_back({0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)});
    norms.push_back({std::cos(t), std::sin(t)});
  }
  Lathe(b, prof, norms, segments, 0.0f, 1.0f);
  return b.Finish("capsule");
}

// A fan around a centre vertex. The rim gets its own vertices, because those on the cylinder's
// side have normals pointing outward, not up or down.
void Cap(Builder& b, float y, bool top, int segments) {
  Vector3 normal = top ? Vector3::up() : Vector3::down();
  int centre = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
  int first = static_cast<int>(b.v.size());
  for (int s = 0; s <= segments; ++s) {
    float a = Mathf::PI * 2.0f * static_cast<float>(s) / static_cast<float>(segments);
    float x = std::sin(a), z = -std::cos(a);
    // The uv lays the disc over the texture: the centre is (0.5, 0.5), and the rim point at +x, a
    // quarter turn round, is (1, 0.5).
    b.Add({0.5f * x, y, 0.5f * z}, normal, {0.5f + 0.5f * x, 0.5f + 0.5f * z});
  }
  for (int s = 0; s < segments; ++s) {
    // The angle grows anticlockwise seen from above, so (centre, s + 1, s) faces up.
    if (top)
      b.tris.insert(b.tris.end(), {centre, first + s + 1, first + s});
    else
      b.tris.insert(b.tris.end(), {centre, first + s, first + s + 1});
  }
}

std::shared_ptr<Mesh> MakeCylinder(int segments) {
  Builder b;
  Lathe(b, {{0.5f, -1.0f}, {0.5f, 1.0f}}, {{1, 0}, {1, 0}}, segments, 0.0f, 1.0f);
  Cap(b, 1.0f, true, segments);
  Cap(b, -1.0f, false, segments);
  return b.Finish("cylinder");
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

std::vector<std::string> Mesh::BuiltinNames() { return {"cube", "sphere", "capsule", "cylinder", "plane", "quad"}; }

// Shapes are built on first request and then kept for the life of the program under the lower-case
// name, so "Cube" and "cube" give the same mesh. Callers share that one object: an edit through
// the returned pointer shows wherever the shape is used.
std::shared_ptr<Mesh> Mesh::Builtin(std::string_view name) {
  static std::map<std::string, std::shared_ptr<Mesh>> cache;
  std::string key = Lower(name);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::shared_ptr<Mesh> m;
  if (key == "cube") m = MakeCube();
  // Round shapes carry a coarser copy for when they are small on screen.
  else if (key == "sphere") (m = MakeSphere(24, 13))->SetLowDetail(MakeSphere(14, 8));
  else if (key == "capsule") (m = MakeCapsule(24, 7))->SetLowDetail(MakeCapsule(14, 4));
  else if (key == "cylinder") (m = MakeCylinder(24))->SetLowDetail(MakeCylinder(14));
  else if (key == "plane") m = MakePlane();
  else if (key == "quad") m = MakeQuad();
  // Only known shapes are cached; an unknown name returns null and leaves no entry.
  if (m) cache[key] = m;
  return m;
}

namespace {

// Scene files name a MeshCollider's mesh the way they name a MeshFilter's, so colliders take
// their triangles from the same built-in shapes.
std::shared_ptr<const CollisionMesh> BuiltinCollisionMesh(std::string_view name) {
  // A separate cache, so colliders that name the same shape share one CollisionMesh.
  static std::map<std::string, std::shared_ptr<const CollisionMesh>> cache;
  std::string key = Lower(name);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::shared_ptr<Mesh> mesh = Mesh::Builtin(key);
  if (!mesh) return nullptr;
  auto shape = std::make_shared<CollisionMesh>(CollisionMesh{mesh->vertices(), mesh->triangles()});
  cache[key] = shape;
  return shape;
}

// Initializing this constant installs the resolver during static initialization; the comma
// expression runs the call and then yields true. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool kCollisionMeshesInstalled = (MeshCollider::SetMeshResolver(BuiltinCollisionMesh), true);

}  // namespace

}  // namespace eng
