// Meshes: the built-in shapes have the sizes scene authors expect and outward faces; editing a
// mesh recomputes normals and bounds; bad triangles are refused; a filter's mesh() is its own.
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

class MeshTest : public RenderFixture {};

TEST_F(MeshTest, BuiltinShapesHaveTheirSizesAndOutwardFaces) {
  struct Case {
    const char* name;
    Vector3 size;
  } cases[] = {{"cube", {1, 1, 1}},   {"sphere", {1, 1, 1}}, {"capsule", {1, 2, 1}},
               {"cylinder", {1, 2, 1}}, {"plane", {10, 0, 10}}, {"Quad", {1, 1, 0}}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = Mesh::Builtin(c.name);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->bounds().size(), c.size);
    EXPECT_EQ(m->bounds().center, Vector3::zero());
    ASSERT_EQ(m->normals().size(), m->vertices().size());
    // Every triangle's winding (clockwise from the front) agrees with its vertex normals.
    auto tris = m->triangles();
    int disagree = 0;
    for (size_t t = 0; t < tris.size(); t += 3) {
      const auto& v = m->vertices();
      Vector3 face = Vector3::Cross(v[tris[t + 1]] - v[tris[t]], v[tris[t + 2]] - v[tris[t]]);
      if (face.sqrMagnitude() < 1e-12f) continue;
      if (Vector3::Dot(face, m->normals()[tris[t]]) <= 0) ++disagree;
    }
    EXPECT_EQ(disagree, 0);
  }
  EXPECT_EQ(Mesh::Builtin("teapot"), nullptr);
  EXPECT_EQ(Mesh::Builtin("cube"), Mesh::Builtin("CUBE")) << "built-ins are shared";
}

TEST_F(MeshTest, EditingRecomputesNormalsAndBounds) {
  Mesh m("edited");
  // A quad in the z = 0 plane, clockwise as seen from -z: it faces the default camera.
  m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  m.SetTriangles({0, 1, 2, 0, 2, 3});
  m.RecalculateNormals();
  for (const Vector3& n : m.normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
  EXPECT_EQ(m.bounds().min(), Vector3(0, 0, 0));
  EXPECT_EQ(m.bounds().max(), Vector3(1, 1, 0));

  // Pushing one vertex out grows the bounds at once; folding it makes its normal a blend.
  auto verts = m.vertices();
  verts[2] = {1, 1, 2};
  m.SetVertices(verts);
  EXPECT_EQ(m.bounds().max(), Vector3(1, 1, 2));
  m.RecalculateNormals();
  EXPECT_NE(m.normals()[0], Vector3(0, 0, -1));
  EXPECT_NEAR(m.normals()[0].magnitude(), 1.0f, 1e-5f);
}

TEST_F(MeshTest, BadTrianglesAreRefusedAndTheMeshKept) {
  Mesh m("small");
  m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  ASSERT_TRUE(m.SetTriangles({0, 1, 2}));
  EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
  EXPECT_TRUE(log.Contains(LogType::Error, "RENDER: mesh 'small': triangle index 3"));
  EXPECT_FALSE(m.SetTriangles({0, 1}));
  EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(m.SetTriangles({0, 1, 2}, 1)) << "sub-mesh 1 does not exist yet";
  m.SetSubMeshCount(2);
  EXPECT_TRUE(m.SetTriangles({2, 1, 0}, 1));
  EXPECT_EQ(m.triangles().size(), 6u);
  uint32_t first = 0, count = 0;
  m.SubMeshRange(1, first, count);
  EXPECT_EQ(first, 3u);
  EXPECT_EQ(count, 3u);
}

TEST_F(MeshTest, AFiltersMeshIsItsOwnCopy) {
  GameObject* go = GameObject::Create("Dented");
  auto* f = go->AddComponent<MeshFilter>();
  f->SetSharedMesh(Mesh::Builtin("sphere"));
  auto own = f->mesh();
  EXPECT_NE(own, Mesh::Builtin("sphere"));
  EXPECT_EQ(f->mesh(), own);
  EXPECT_EQ(f->sharedMesh(), own);
  auto v = own->vertices();
  v[0] = {0, -3, 0};
  own->SetVertices(v);
  EXPECT_EQ(Mesh::Builtin("sphere")->bounds().size(), Vector3(1, 1, 1)) << "the shared sphere is untouched";
}

// A scene names a collider's mesh as it names a filter's: the built-in shape gives the triangles.
TEST_F(MeshTest, MeshCollidersFindTheBuiltinShapesByName) {
  GameObject* ground = GameObject::Create("Ground");
  auto* floor = ground->AddComponent<MeshCollider>();
  floor->SetMeshName("Plane");
  ASSERT_NE(floor->sharedMesh(), nullptr);
  EXPECT_EQ(floor->sharedMesh()->vertices.size(), Mesh::Builtin("plane")->vertices().size());

  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({0, 2, 0});
  auto* hull = ball->AddComponent<MeshCollider>();
  hull->SetConvex(true);
  hull->SetMeshName("sphere");
  ball->AddComponent<Rigidbody>();
  Step(100);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f) << "rests on the plane";

  GameObject::Create("Odd")->AddComponent<MeshCollider>()->SetMeshName("teapot");
  EXPECT_TRUE(log.Contains(LogType::Error, "'teapot'"));
}

}  // namespace
}  // namespace eng::test
