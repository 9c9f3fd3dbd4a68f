#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/level_components/deformation/DigHoleInMesh.h"
#include "game/level_components/deformation/MeshDeformOnCollider.h"
#include "game/level_components/deformation/MeshDeformTest.h"
#include "tests/game/level_components/reactions/ContactWorld.h"

namespace stretchy::test {
namespace {

// A row of vertices along x at the given offsets, as a degenerate but valid mesh.
std::shared_ptr<eng::Mesh> Row(const std::vector<float>& xs) {
  auto m = std::make_shared<eng::Mesh>("row");
  std::vector<eng::Vector3> v;
  for (float x : xs) v.push_back({x, 0, 0});
  m->SetVertices(v);
  std::vector<int> tris;
  for (size_t i = 0; i + 2 < xs.size(); ++i) tris.insert(tris.end(), {0, static_cast<int>(i) + 1, static_cast<int>(i) + 2});
  m->SetTriangles(tris);
  return m;
}

class DeformationTest : public ContactWorld {
 protected:
  eng::GameObject* Surface(std::shared_ptr<eng::Mesh> mesh, bool collider = false) {
    eng::GameObject* go = eng::GameObject::Create("Surface");
    go->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
    if (collider) {
      auto* mc = go->AddComponent<eng::MeshCollider>();
      mc->SetSharedMesh(std::make_shared<eng::CollisionMesh>(
          eng::CollisionMesh{go->GetComponent<eng::MeshFilter>()->sharedMesh()->vertices(),
                             go->GetComponent<eng::MeshFilter>()->sharedMesh()->triangles()}));
    }
    return go;
  }
  static std::vector<eng::Vector3> Verts(eng::GameObject* go) {
    return go->GetComponent<eng::MeshFilter>()->mesh()->vertices();
  }
  static void Tap() {
    eng::Input::QueuePointer(eng::PointerEventType::Down, {10, 10});
  }
  static void Release() { eng::Input::QueuePointer(eng::PointerEventType::Up, {10, 10}); }
};

// Defaults: minImpulse 2, malleability 0.05, radius 0.1. Vertices at 0, 0.05, 0.1 and 0.5 from
// the contact; the normal pushes along +y.
TEST_F(DeformationTest, ADentNeedsMinImpulseAndFadesToNothingAtTheRadius) {
  struct Case {
    float impulse;
    std::vector<float> dy;  // expected rise of each vertex
  };
  for (const Case& c : {Case{1.9f, {0, 0, 0, 0}}, Case{2.0f, {0.01f, 0.005f, 0, 0}},
                        Case{10.0f, {0.05f, 0.025f, 0, 0}}}) {
    SCOPED_TRACE(std::to_string(c.impulse));
    Fresh();
    auto shared = Row({0.0f, 0.05f, 0.1f, 0.5f});
    eng::GameObject* go = Surface(shared);
    auto* dent = go->AddComponent<MeshDeformOnCollider>();
    Step();
    dent->Dent({0, 0, 0}, {0, 1, 0}, c.impulse);
    const std::vector<eng::Vector3> v = Verts(go);
    for (size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i].y, c.dy[i], 1e-5f) << "vertex " << i;
    for (const eng::Vector3& s : shared->vertices()) EXPECT_EQ(s.y, 0.0f) << "the shared mesh is untouched";
    EXPECT_EQ(dent->InitialVertices()[0].y, 0.0f);
  }
}

// A real blow: a ball thrown at a static box dents the side it hits, inwards, and the collider
// keeps its shape.
TEST_F(DeformationTest, ABallThrownAtACanDentsTheSideItHitsInwards) {
  eng::GameObject* can = Surface(eng::Mesh::Builtin("cube"), true);
  const auto before = Verts(can);
  const auto colliderMesh = can->GetComponent<eng::MeshCollider>()->sharedMesh();
  AddConfigured<MeshDeformOnCollider>(can, [](MeshDeformOnCollider& d) {
    d.radius = 1.0f;
    d.minImpulse = 0.5f;
  });
  eng::GameObject* ball = Crate();
  ball->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
  Step();
  Launch(ball, {-2, 0, 0}, {10, 0, 0});
  Step(30);
  const auto after = Verts(can);
  int moved = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    if ((after[i] - before[i]).magnitude() < 1e-5f) continue;
    ++moved;
    EXPECT_LT(before[i].x, 0.0f) << "only the struck -x side moves";
    EXPECT_GT(after[i].x, before[i].x) << "inwards";
  }
  EXPECT_GT(moved, 0);
  EXPECT_EQ(can->GetComponent<eng::MeshCollider>()->sharedMesh(), colliderMesh);
}

TEST_F(DeformationTest, APushUnderTheToolMovesOneVertexPerTapAndUpdatesTheCollider) {
  eng::GameObject* go = Surface(Row({0.0f, 0.1f, 0.2f, 3.0f}), true);
  eng::GameObject* tool = eng::GameObject::Create("Tool");
  tool->transform()->SetPosition({0.1f, 0, 0});
  auto* push = AddConfigured<MeshDeformTest>(go, [&](MeshDeformTest& d) {
    d.tranf = tool->transform();
    d.radiusOfDeformation = 0.05f;  // squared: 0.22 m
    d.powerOfDeformation = 0.5f;
  });
  auto* col = go->GetComponent<eng::MeshCollider>();
  const auto colBefore = col->sharedMesh();
  Step();
  Tap();
  Step();
  Release();
  Step();
  std::vector<eng::Vector3> v = Verts(go);
  EXPECT_FLOAT_EQ(v[0].y, -0.5f) << "the first vertex in range, by index";
  EXPECT_FLOAT_EQ(v[1].y, 0.0f) << "one vertex per tap";
  EXPECT_FLOAT_EQ(v[2].y, 0.0f);
  ASSERT_NE(col->sharedMesh(), colBefore);
  EXPECT_FLOAT_EQ(col->sharedMesh()->vertices[0].y, -0.5f);
  // The pushed vertex is out of range now; the next tap takes the next one in range.
  Tap();
  Step();
  Release();
  Step();
  EXPECT_FLOAT_EQ(Verts(go)[1].y, -0.5f);
  // Out of range: nothing moves and the collider keeps its mesh.
  const auto colNow = col->sharedMesh();
  const auto vNow = Verts(go);
  EXPECT_FALSE(push->deformThePlane({0, 0, 5}));
  EXPECT_EQ(col->sharedMesh(), colNow);
  EXPECT_EQ(Verts(go), vNow);
}

// The tool's local position against mesh-space vertices at 0, 0.5, 0.99, 1, 2 along x. A second
// tap with the tool where it was lowers again only what is still within reach.
TEST_F(DeformationTest, EachDigLowersEveryVertexStrictlyInsideTheRadiusByOneUnit) {
  struct Case {
    float radius;
    std::vector<float> dy;
    float secondTap;  // vertex 0 after the second tap
  };
  for (const Case& c : {Case{1.0f, {-1, -1, -1, 0, 0}, -1}, Case{0.5f, {-1, 0, 0, 0, 0}, -1},
                        Case{2.5f, {-1, -1, -1, -1, -1}, -2}, Case{0.0f, {0, 0, 0, 0, 0}, 0}}) {
    SCOPED_TRACE(std::to_string(c.radius));
    Fresh();
    eng::GameObject* go = Surface(Row({0.0f, 0.5f, 0.99f, 1.0f, 2.0f}));
    eng::GameObject* tool = eng::GameObject::Create("Spade", go->transform());
    go->transform()->SetPosition({30, 30, 0});  // world position is not what counts
    AddConfigured<DigHoleInMesh>(go, [&](DigHoleInMesh& d) {
      d.tranf = tool->transform();
      d.radius = c.radius;
    });
    Step();
    Tap();
    Step();
    std::vector<eng::Vector3> v = Verts(go);
    for (size_t i = 0; i < v.size(); ++i) EXPECT_FLOAT_EQ(v[i].y, c.dy[i]) << "vertex " << i;
    Release();
    Step();
    Tap();
    Step();
    EXPECT_FLOAT_EQ(Verts(go)[0].y, c.secondTap);
  }
}

}  // namespace
}  // namespace stretchy::test
