// Without a GPU the whole draw path still runs on the null device: headless frames skip drawing
// unless asked, opaque draws are grouped by material, and UI quads merge into few draw calls.
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/UIBatch.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

// Runs the drawing path without a GPU and judges it by the numbers and lists it leaves behind.
// Most scene tests call SetDrawHeadless, take a Step and then read lastFrameStats, which describes
// the frame just drawn, so the order matters. Tests of UI batches, particle quads and line
// positions call those classes directly and need no frame. The expected draw counts include one
// draw for the sky wherever a camera exists, so a change to what a frame draws by default shifts
// many of them.
class HeadlessDrawTest : public RenderFixture {};

TEST_F(HeadlessDrawTest, HeadlessFramesDrawNothingUnlessAsked) {
  MakeCamera({0, 1, -5}, {0, 0, 0});
  MakeMesh("Box", "cube", Lit(Color::red()), {0, 0, 0});
  RenderSystem& rs = RenderSystem::Get();
  Step(3);
  EXPECT_FALSE(rs.hasGpu());
  EXPECT_EQ(rs.lastFrameStats().drawCalls, 0);
  rs.SetDrawHeadless(true);
  Step();
  EXPECT_GT(rs.lastFrameStats().drawCalls, 0);
  EXPECT_FALSE(rs.hasGpu()) << "drawing headless does not open a window";
}

TEST_F(HeadlessDrawTest, OpaqueDrawsAreGroupedByMaterial) {
  MakeCamera({0, 5, -40}, {5, 0, 0});
  auto red = Lit(Color::red()), blue = Lit(Color::blue());
  // Neighbours always differ in material, and the mesh changes on its own rhythm, so all four
  // pairs of mesh and material occur, scattered through the creation order.
  for (int i = 0; i < 40; ++i) MakeMesh("Box", i % 3 ? "cube" : "sphere", i % 2 ? red : blue, {i * 0.5f - 10, 0, 0});
  // With a fully transparent shadow colour the counts below hold bodies, outlines and sky, with no
  // shadow draws.
  RenderSettings::SetShadowColor(Color(0, 0, 0, 0));
  RenderSystem& rs = RenderSystem::Get();
  rs.SetDrawHeadless(true);
  Step();
  const RenderStats& s = rs.lastFrameStats();
  EXPECT_EQ(s.materialBinds, 2) << "40 interleaved objects, two materials";
  // Same mesh and material draw as one instanced call: two meshes x two materials, for the
  // bodies and again for the outlines, plus the sky.
  EXPECT_EQ(s.drawCalls, 9);
  // 40 bodies and 40 outlines; the sky is not counted as an instance.
  EXPECT_EQ(s.instances, 80);

  // A property block makes that renderer's values its own, so it binds separately.
  MaterialPropertyBlock b;
  b.SetColor("_BaseColor", Color::green());
  // Its body and its outline each leave a shared batch and need their own call, so the draw calls
  // rise from 9 to 9 + 2 = 11.
  Renderer::AllEnabled()[3]->SetPropertyBlock(b);
  Step();
  EXPECT_EQ(rs.lastFrameStats().materialBinds, 3);
  EXPECT_EQ(rs.lastFrameStats().drawCalls, 11) << "the overridden renderer leaves its batch";
}

TEST_F(HeadlessDrawTest, ObjectsOutsideTheViewAreSkipped) {
  MakeCamera({0, 0, 0}, {0, 0, 0});
  auto mat = Lit(Color::white());
  MakeMesh("Ahead", "cube", mat, {0, 0, 10});
  MakeMesh("Edge", "cube", mat, {3.4f, 0, 10}) ;  // straddles the right edge of the view
  MakeMesh("Behind", "cube", mat, {0, 0, -10});
  MakeMesh("FarLeft", "sphere", mat, {-40, 0, 10});
  MakeMesh("BeyondFar", "cube", mat, {0, 0, 2000});
  RenderSystem& rs = RenderSystem::Get();
  rs.SetDrawHeadless(true);
  Step();
  // The cubes behind the camera and past the far plane, and the sphere far to the left.
  EXPECT_EQ(rs.lastFrameStats().culled, 3);
  EXPECT_EQ(rs.lastFrameStats().instances, 4) << "two cubes, each with its outline";
}

TEST_F(HeadlessDrawTest, SmallRoundShapesDrawTheirCoarserMesh) {
  MakeCamera({0, 0, 0}, {0, 0, 0});
  RenderSettings::SetShadowColor(Color(0, 0, 0, 0));
  MeshRenderer* ball = MakeMesh("Ball", "sphere", Lit(Color::red()), {0, 0, 3});
  RenderSystem& rs = RenderSystem::Get();
  rs.SetDrawHeadless(true);
  Step();
  // The vertices figure counts drawn indices, which is why it can be compared with the length of a
  // triangle list below.
  int nearIndices = rs.lastFrameStats().vertices;
  ball->transform()->SetPosition({0, 0, 60});
  Step();
  int farIndices = rs.lastFrameStats().vertices;
  const Mesh& low = *Mesh::Builtin("sphere")->lowDetail();
  EXPECT_LT(farIndices, nearIndices);
  // Taking off 6 removes the sky's two triangles. What remains is the coarse mesh's index list,
  // drawn twice.
  EXPECT_EQ(farIndices - 6, 2 * static_cast<int>(low.triangles().size())) << "body and outline, plus the sky";
}

TEST_F(HeadlessDrawTest, UIQuadsMergeUntilTheTextureOrClipChanges) {
  UIBatch ui;
  Texture2D atlas(8, 8, TextureFormat::Alpha8);
  for (int i = 0; i < 10; ++i) ui.DrawTexture({i * 20.0f, 0, 16, 16}, &atlas, Color::black());
  EXPECT_EQ(ui.batches().size(), 1u);
  ui.DrawRect({0, 100, 500, 200}, Color::white());
  ui.PushClip({0, 0, 100, 100});
  ui.PushClip({50, 50, 100, 100});
  // The outer clip covers 0 to 100 and the inner one 50 to 150, which leaves 50 to 100 on both
  // axes.
  EXPECT_EQ(ui.currentClip(), Rect(50, 50, 50, 50)) << "nested clips intersect";
  ui.DrawRect({0, 0, 1080, 1920}, Color::red());
  ui.PopClip();
  ui.DrawRect({0, 0, 10, 10}, Color::red());
  ui.PopClip();
  // The ten atlas quads share a batch, the white rectangle drops the texture, and the two red ones
  // differ in clip: four in all.
  ASSERT_EQ(ui.batches().size(), 4u);
  // Ten quads of two triangles make 10 * 6 = 60 indices.
  EXPECT_EQ(ui.batches()[0].indexCount, 60u);
  EXPECT_TRUE(ui.batches()[2].clipped);
  EXPECT_EQ(ui.batches()[3].clip, Rect(0, 0, 100, 100));
  // Two clips were pushed and both are gone, so this third pop must warn and carry on.
  ui.PopClip();
  EXPECT_TRUE(log.Contains(LogType::Warning, "RENDER: UI PopClip without PushClip"));

  const uint32_t bad[3] = {0, 1, 7};
  RenderVertex verts[3];
  // With three vertices only indices 0 to 2 are valid. The 7 makes the whole call fail, so the
  // batch count stays at 4.
  ui.DrawTriangles(verts, bad, nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "RENDER: UI triangles index 7"));
  EXPECT_EQ(ui.batches().size(), 4u);
}

TEST_F(HeadlessDrawTest, OverlaysRunInOrderEveryDrawnFrame) {
  RenderSystem& rs = RenderSystem::Get();
  rs.SetDrawHeadless(true);
  std::vector<int> calls;
  rs.AddOverlay(5, [&](UIBatch&) { calls.push_back(5); });
  int id = rs.AddOverlay(-1, [&](UIBatch& ui) {
    calls.push_back(-1);
    ui.DrawRect({0, 0, 10, 10}, Color::white());
  });
  // Has the same order value as the first overlay but records 6, to show that equal values run in
  // the order they were added.
  rs.AddOverlay(5, [&](UIBatch&) { calls.push_back(6); });
  Step();
  EXPECT_EQ(calls, (std::vector<int>{-1, 5, 6}));
  // There is no camera and so no sky; the overlays that draw nothing add no call.
  EXPECT_EQ(rs.lastFrameStats().drawCalls, 1);
  rs.RemoveOverlay(id);
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<int>{5, 6}));
}

TEST_F(HeadlessDrawTest, TrailsRecordTheirPathAndForgetOldPoints) {
  GameObject* go = GameObject::Create("Bullet");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->SetTime(0.5f);
  trail->SetMinVertexDistance(0.1f);
  for (int i = 0; i < 30; ++i) {
    // Each move of 0.2 exceeds the minimum distance of 0.1, so every frame adds a point.
    go->transform()->SetPosition({i * 0.2f, 0, 0});
    Step();
  }
  // 30 frames of 1/60 s: only the points of the last half second remain.
  EXPECT_GE(trail->positionCount(), 29);
  // Half a second at 1/60 s is 30 points; one either way allows for rounding at the age limit.
  EXPECT_LE(trail->positionCount(), 31);
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_EQ(trail->positionCount(), 1) << "standing still, only the newest point stays";
  go->transform()->SetPosition({9, 0, 0});
  // Cleared after the jump, so the trail starts afresh at x 9 instead of stretching there from
  // 5.8.
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  Step();
  EXPECT_EQ(trail->GetPosition(0), Vector3(9, 0, 0));
}

TEST_F(HeadlessDrawTest, ParticlesAreQuadsFacingTheCamera) {
  Camera* cam = MakeCamera({1, 4, -6}, {30, -20, 0});
  std::vector<ParticleQuad> ps = {{{0, 0, 0}, 0.5f, Color::white(), 0}, {{1, 2, 3}, 1.0f, Color::red(), 45},
                                  {{2, 0, 0}, 0.0f, Color::white(), 0}};
  DrawList view(*cam);
  std::vector<RenderVertex> v;
  std::vector<uint32_t> idx;
  // The 2 scales the particle sizes: the edges checked below are 0.5 * 2 = 1 and 1 * 2 = 2 long.
  ParticleRenderer::BuildQuads(view, ps, 2.0f, v, idx);
  ASSERT_EQ(v.size(), 8u) << "a particle of size 0 makes no quad";
  EXPECT_EQ(idx.size(), 12u);
  Vector3 fwd = cam->transform()->forward();
  // Quad q matches particle q because the skipped particle is the last one; an empty one earlier
  // in the list would shift the pairing.
  for (int q = 0; q < 2; ++q) {
    Vector3 a = v[q * 4].position, b = v[q * 4 + 1].position, c = v[q * 4 + 2].position;
    EXPECT_NEAR(Vector3::Dot(b - a, fwd), 0.0f, 1e-5f) << "edges lie in the view plane";
    EXPECT_NEAR(Vector3::Dot(c - b, fwd), 0.0f, 1e-5f);
    EXPECT_NEAR((b - a).magnitude(), ps[q].size * 2.0f, 1e-4f);
    EXPECT_EQ(v[q * 4].color, ps[q].color);
  }

  auto* fx = GameObject::Create("Fx")->AddComponent<ParticleRenderer>();
  fx->SetParticles(ps);
  RenderSystem::Get().SetDrawHeadless(true);
  Step();
  EXPECT_EQ(RenderSystem::Get().lastFrameStats().drawCalls, 2) << "sky and one draw for all particles";
}

TEST_F(HeadlessDrawTest, ParticleSystemsDrawInWorldSpaceWithOrWithoutARenderer) {
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  GameObject* go = GameObject::Create("Fountain");
  go->transform()->SetPosition({2, 0, 0});
  go->transform()->SetLocalScale({2, 2, 2});
  auto* ps = go->AddComponent<ParticleSystem>();
  // Keeps the system from starting by itself, so the five emitted particles are the whole set.
  ps->main().playOnAwake = false;
  ps->main().startSpeed = {0, 0};
  ps->main().startSize = {0.5f, 0.5f};
  // With no radius and no speed, all five particles stay at one point, so the loop below can
  // compare every quad with the first particle.
  ps->shape().radius = 0;
  ps->Emit(5);
  ASSERT_EQ(ps->particleCount(), 5);
  // Local simulation: the quads sit where the object's transform puts the particles.
  std::vector<ParticleQuad> quads;
  ParticleSystemRenderer::Collect(*ps, quads);
  ASSERT_EQ(quads.size(), 5u);
  for (auto& q : quads) EXPECT_EQ(q.position, go->transform()->TransformPoint(ps->particles()[0].position));

  RenderSystem& rs = RenderSystem::Get();
  rs.SetDrawHeadless(true);
  Step();
  EXPECT_EQ(rs.lastFrameStats().drawCalls, 2) << "sky and the bare system's particles";
  // 6 indices for the sky and 6 for each of the five quads, 36 in all.
  EXPECT_EQ(rs.lastFrameStats().vertices, 6 + 5 * 6);

  // With its own renderer the system draws once, with that renderer's material.
  auto* r = go->AddComponent<ParticleSystemRenderer>();
  r->SetSharedMaterial(Material::Create("Particle"));
  Step();
  // Still two calls: the renderer replaces the system's own draw, otherwise the particles would
  // appear twice.
  EXPECT_EQ(rs.lastFrameStats().drawCalls, 2);
  // Submitting to a separate list shows the material and index count, which the frame's totals do
  // not reveal.
  DrawList list(*cam);
  r->Submit(list);
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].material, r->sharedMaterial().get());
  EXPECT_EQ(list.items()[0].indexCount, 30u);
}

TEST_F(HeadlessDrawTest, LinePositionsOutsideTheCountAreRefused) {
  auto* line = GameObject::Create("Stream")->AddComponent<LineRenderer>();
  EXPECT_EQ(line->positionCount(), 2);
  line->SetPosition(1, {0, -2, 0});
  // The line has two positions, 0 and 1, so index 2 is refused with an error and does not grow the
  // line.
  line->SetPosition(2, {0, -3, 0});
  EXPECT_TRUE(log.Contains(LogType::Error, "RENDER: LineRenderer on 'Stream': position index 2"));
  EXPECT_EQ(line->GetPosition(1), Vector3(0, -2, 0));
  line->SetWidth(0.2f);
  // The points span 2 in y, and half the width, 0.1, is added at both ends.
  EXPECT_EQ(line->bounds().size().y, 2.2f);
}

}  // namespace
}  // namespace eng::test
