/*
 * Fills the current world with a fixed pouring level made from built-in shapes, textures and
 * sprites painted in code and one generated tube mesh, then adds an overlay that draws the UI. The
 * small helpers at the top each make one thing, and BuildWorld and BuildUI place the results at
 * hand-picked coordinates, so many numbers depend on each other: a moved glass needs its stream,
 * droplets and sparkles moved too. World objects belong to the world once created. The overlay
 * runs later, whenever the UI is drawn, and keeps its sprites and font alive by itself.
 */
#include "tests/engine/render/ReferenceScene.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace eng::test {
namespace {

// Makes a new material on each call, so recolouring one object does not touch another. Pass the
// same pointer to two shapes to share it, as the arm and the hand do.
std::shared_ptr<Material> Lit(Color c, float outline = 3.0f) {
  auto m = Material::Create("Stretchy/Lit");
  m->SetColor("_BaseColor", c);
  m->SetFloat("_OutlineWidth", outline);
  return m;
}

// Position, scale and angles are local: world values without a parent, but stretched and turned by
// the parent when there is one. The mesh name must be one that Mesh::Builtin knows.
MeshRenderer* Shape(const char* name, const char* mesh, std::shared_ptr<Material> mat, Vector3 pos, Vector3 scale,
                    Vector3 euler = Vector3::zero(), Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalScale(scale);
  go->transform()->SetLocalEulerAngles(euler);
  go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin(mesh));
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(std::move(mat));
  return r;
}

// A glass with liquid inside: the liquid is a slightly smaller cylinder with the liquid shader.
void Glass(const char* name, Vector3 pos, Color tint, Color top, float fill) {
  auto liquid = Material::Create("Stretchy/Liquid");
  liquid->SetColor("_Tint", tint);
  liquid->SetColor("_TopColor", top);
  liquid->SetFloat("_FillAmount", fill);
  // The built-in cylinder is 2 units tall, so a y scale of 0.86 reaches 0.86 each way. Lowered by
  // 0.02, the liquid spans -0.88 to 0.84 around pos.y, inside the glass's -0.9 to 0.9, and its
  // radius is 0.3 against 0.35, so the two surfaces never coincide.
  Shape(name, "cylinder", liquid, pos + Vector3(0, -0.02f, 0), {0.6f, 0.86f, 0.6f});
  auto glass = Material::Create("Stretchy/Lit");
  glass->SetColor("_BaseColor", Color(0.75f, 0.9f, 1.0f, 0.22f));
  // Makes the material transparent, to go with the alpha of 0.22 above.
  glass->SetFloat("_Surface", 1);
  glass->SetFloat("_Cull", 0);
  glass->SetFloat("_RimStrength", 0.9f);
  auto* g = Shape("Glass", "cylinder", glass, pos, {0.7f, 0.9f, 0.7f});
  g->SetCastShadows(true);
}

// Rounded rectangle and circle sprites made in code (white, soft edges).
std::shared_ptr<Sprite> RoundedSprite(int size, float radius) {
  auto t = std::make_shared<Texture2D>(size, size);
  t->SetWrapMode(TextureWrapMode::Clamp);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Coverage comes from the distance between the pixel's centre and the nearest point of an
      // inner square inset by radius. With size 96 and radius 40 that square runs from 40 to 56:
      // the middle of the left edge is 39.5 away and gets alpha 1, while the corner pixel is about
      // 55.9 away and gets 0. The added 0.5 spreads the edge over one pixel. Radius must not
      // exceed half the size, or std::clamp gets its limits in the wrong order; at exactly half,
      // the square shrinks to a point and the shape is a circle.
      float px = x + 0.5f, py = y + 0.5f;
      float cx = std::clamp(px, radius, size - radius), cy = std::clamp(py, radius, size - radius);
      float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
      t->SetPixel(x, y, Color(1, 1, 1, std::clamp(radius - d + 0.5f, 0.0f, 1.0f)));
    }
  t->Apply();
  // The slice border is a little wider than the corner, so the whole curve stays in the
  // unstretched part. For 96 and 40 it is 42, which leaves 12 pixels in the middle to stretch.
  float b = radius + 2;
  return Sprite::Create(t, Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), {0.5f, 0.5f}, 100,
                        Vector4(b, b, b, b));
}

// A round tube along a path (radius from r0 to r1), with smooth normals worked out by the mesh.
std::shared_ptr<Mesh> Tube(const std::vector<Vector3>& path, float r0, float r1) {
  // One ring of 16 vertices per path point, joined to the next ring; the ends stay open. The path
  // needs at least two points, since the radius step divides by n - 1.
  const int sides = 16;
  std::vector<Vector3> verts;
  std::vector<int> tris;
  const int n = static_cast<int>(path.size());
  for (int i = 0; i < n; ++i) {
    // The direction at a point runs from its previous to its next neighbour; the clamped indices
    // make the end points use their single neighbour.
    Vector3 along = (path[std::min(i + 1, n - 1)] - path[std::max(i - 1, 0)]).normalized();
    // Side and up span the plane of the ring. The cross product with forward vanishes where the
    // path runs straight along z, so a path must keep some x or y movement everywhere.
    Vector3 side = Vector3::Cross(along, Vector3::forward()).normalized();
    Vector3 up = Vector3::Cross(side, along).normalized();
    float r = r0 + (r1 - r0) * i / (n - 1.0f);
    for (int k = 0; k < sides; ++k) {
      float a = Mathf::PI * 2 * k / sides;
      verts.push_back(path[i] + (side * std::cos(a) + up * std::sin(a)) * r);
    }
  }
  for (int i = 0; i + 1 < n; ++i)
    for (int k = 0; k < sides; ++k) {
      // a and b are neighbours on this ring, c and d the vertices beyond them on the next. The
      // modulo closes the tube: for k = 15, b is the ring's first vertex again, so no seam
      // vertices are duplicated and the normals blend all the way round.
      int a = i * sides + k, b = i * sides + (k + 1) % sides, c = a + sides, d = b + sides;
      tris.insert(tris.end(), {a, c, d, a, d, b});
    }
  auto mesh = std::make_shared<Mesh>("arm");
  // Vertices go in first, because SetTriangles refuses indices that have no vertex yet.
  mesh->SetVertices(verts);
  mesh->SetTriangles(tris);
  mesh->RecalculateNormals();
  // Wound the other way round on this path? Flip so the faces point out.
  if (Vector3::Dot(mesh->normals()[0], verts[0] - path[0]) < 0) {
    // One vertex is enough to decide, as all triangles are wound alike. Swapping two corners
    // reverses a triangle, and the normals must then be worked out again from the new winding.
    for (size_t t = 0; t < tris.size(); t += 3) std::swap(tris[t + 1], tris[t + 2]);
    mesh->SetTriangles(tris);
    mesh->RecalculateNormals();
  }
  return mesh;
}

}  // namespace

// Call once per world: a second call would create all objects again, and overlay_ would remember
// only the newest overlay.
void ReferenceScene::Build() {
  BuildWorld();
  BuildUI();
}

void ReferenceScene::BuildWorld() {
  RenderSettings::SetAmbientLight(Color(0.62f, 0.6f, 0.82f, 1));
  RenderSettings::SetSkyColors(Color(0.49f, 0.77f, 1.0f, 1), Color(1.0f, 0.87f, 0.77f, 1));
  RenderSettings::SetShadowColor(Color(0.22f, 0.18f, 0.42f, 0.32f));
  // Matches the height of the grass, which lies at y = 0.
  RenderSettings::SetShadowPlaneHeight(0.0f);

  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  // Pitched down by 25 degrees, the view line drops about 0.47 per unit of z, so it passes near y
  // = 0.9 at the table's z of 0.4, just above the table top.
  camGo->transform()->SetPosition({0, 6.3f, -11.2f});
  camGo->transform()->SetEulerAngles({25, 0, 0});
  camGo->AddComponent<Camera>()->SetFieldOfView(44);

  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetEulerAngles({52, -35, 0});
  sun->AddComponent<Light>()->SetColor(Color(1.0f, 0.96f, 0.9f, 1));

  // Ground and a table top.
  // Mown stripes: a small texture repeated over the lawn.
  auto stripes = std::make_shared<Texture2D>(16, 16);
  // The integer division x / 8 gives 0 for the left eight texels and 1 for the right eight: one
  // tinted and one white stripe per repeat.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) stripes->SetPixel(x, y, (x / 8) ? Color(1, 1, 1) : Color(0.9f, 0.95f, 0.88f));
  stripes->Apply();
  auto grass = Lit(Color(0.6f, 0.9f, 0.55f), 0);
  grass->SetTexture("_BaseMap", stripes);
  grass->SetTextureScale("_BaseMap", {8, 1});
  Shape("Grass", "plane", grass, {0, 0, 2}, {3, 1, 3});
  Shape("Table", "cube", Lit(Color(1.0f, 0.72f, 0.45f)), {0, 0.35f, 0.4f}, {4.6f, 0.7f, 2.2f});
  // The table top is at 0.35 + 0.35 = 0.7 and the cloth's underside at 0.715 - 0.015 = 0.7, so it
  // lies flat on the table and overhangs each end by 0.05.
  Shape("Cloth", "cube", Lit(Color(1.0f, 0.45f, 0.45f), 0), {0, 0.715f, 0.4f}, {4.7f, 0.03f, 0.9f});

  // Two glasses at two fill levels: the surface sits at -_FillAmount (object units, -1..1).
  Glass("Milk", {-0.9f, 1.62f, 0.4f}, Color(1.0f, 0.99f, 0.96f), Color(0.86f, 0.9f, 1.0f), 0.35f);
  // The liquid's centre is at y = 1.6 and its half height is 0.86, so the juice surface is at 1.6
  // + 0.55 * 0.86, about 2.07, and the milk surface at 1.6 - 0.35 * 0.86, about 1.30.
  Glass("Juice", {0.95f, 1.62f, 0.4f}, Color(1.0f, 0.6f, 0.12f), Color(1.0f, 0.86f, 0.45f), -0.55f);

  // The milk carton tilted over the left glass, and the stream it pours.
  auto* carton = Shape("Carton", "cube", Lit(Color(0.35f, 0.6f, 1.0f)), {-1.95f, 3.45f, 0.4f}, {0.7f, 1.1f, 0.7f},
                       {0, 0, -58});
  Shape("Cap", "cylinder", Lit(Color(1, 1, 1)), {0, 0.6f, 0}, {0.4f, 0.08f, 0.4f}, Vector3::zero(),
        carton->transform());
  // A label with cow spots.
  auto spots = std::make_shared<Texture2D>(64, 32);
  spots->Fill(Color::white());
  // Centres and radii of four discs in texels. The strict comparison leaves out the rim: the first
  // disc, radius 7 around x = 12, colours x from 6 to 18 in its middle row.
  const float cx[4] = {12, 40, 54, 26}, cy[4] = {10, 22, 6, 26}, cr[4] = {7, 6, 4, 3};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x)
      for (int k = 0; k < 4; ++k)
        if ((x - cx[k]) * (x - cx[k]) + (y - cy[k]) * (y - cy[k]) < cr[k] * cr[k])
          spots->SetPixel(x, y, Color(0.2f, 0.22f, 0.35f));
  spots->Apply();
  auto label = Lit(Color(1, 1, 1), 0);
  label->SetTexture("_MainTex", spots);
  // The cube's front face is at local z = -0.5, so a label 0.02 thick centred at -0.51 sits
  // exactly on the side that faces the camera.
  Shape("Label", "cube", label, {0, 0, -0.51f}, {0.8f, 0.45f, 0.02f}, Vector3::zero(), carton->transform());
  auto* stream = GameObject::Create("Stream")->AddComponent<LineRenderer>();
  stream->SetPositionCount(3);
  // The cap is 0.6 * 1.1 = 0.66 from the carton's centre along the tilted axis, near (-1.39,
  // 3.80), so the stream starts just under it. Changing the carton's place or tilt means moving
  // this point by hand.
  stream->SetPosition(0, {-1.38f, 3.72f, 0.4f});
  stream->SetPosition(1, {-0.98f, 3.3f, 0.4f});
  // Ends on the milk glass's axis, slightly above the surface at about 1.30.
  stream->SetPosition(2, {-0.9f, 1.35f, 0.4f});
  stream->SetStartWidth(0.16f);
  stream->SetEndWidth(0.11f);
  stream->SetColor(Color(1, 1, 1, 0.95f));

  // Its owner: a yellow bean with eyes, behind the table.
  auto* body = Shape("Buddy", "capsule", Lit(Color(1.0f, 0.84f, 0.25f)), {2.05f, 1.3f, 2.9f}, {1.3f, 1.2f, 1.3f});
  for (float side : {-1.0f, 1.0f}) {
    Shape("Eye", "sphere", Lit(Color(1, 1, 1), 2), {side * 0.19f, 0.45f, -0.4f}, {0.3f, 0.36f, 0.16f},
          Vector3::zero(), body->transform());
    // The eye's front is at local z = -0.48 and the pupil's at -0.51, so the pupil sticks out of
    // the white instead of being hidden in it.
    Shape("Pupil", "sphere", Lit(Color(0.12f, 0.1f, 0.2f), 0), {side * 0.17f, 0.42f, -0.48f}, {0.15f, 0.19f, 0.06f},
          Vector3::zero(), body->transform());
  }
  // The stretchy arm: a tube mesh built in code along a curve, reaching over the juice glass.
  auto skin = Lit(Color(1.0f, 0.58f, 0.66f));
  std::vector<Vector3> path;
  // Samples a quadratic Bezier curve at 25 points: it starts at a, ends at c and is only pulled
  // towards b. At t = 0.5 it is a / 4 + b / 2 + c / 4, about (1.21, 3.06, 1.65).
  for (int i = 0; i <= 24; ++i) {
    float t = i / 24.0f;
    Vector3 a(1.55f, 1.5f, 2.75f), b(1.15f, 3.9f, 1.7f), c(1.0f, 2.95f, 0.45f);
    path.push_back(a * ((1 - t) * (1 - t)) + b * (2 * t * (1 - t)) + c * (t * t));
  }
  auto* arm = Shape("Arm", "cube", skin, Vector3::zero(), Vector3::one());
  arm->GetComponent<MeshFilter>()->SetSharedMesh(Tube(path, 0.2f, 0.15f));
  // Covers the tube's open end at (1.0, 2.95, 0.45); the other end starts inside the body.
  Shape("Hand", "sphere", skin, {1.0f, 2.92f, 0.42f}, {0.48f, 0.4f, 0.44f});

  // Toys on the grass.
  Shape("Ball", "sphere", Lit(Color(1.0f, 0.35f, 0.35f)), {-0.35f, 0.45f, -2.3f}, {0.9f, 0.9f, 0.9f});
  Shape("Block", "cube", Lit(Color(0.55f, 0.5f, 1.0f)), {-2.0f, 0.4f, -1.7f}, {0.8f, 0.8f, 0.8f}, {0, 28, 0});
  // Half the drum's height equals its y scale, as the cylinder mesh is 2 tall, so a centre at 0.3
  // rests on the grass.
  Shape("Drum", "cylinder", Lit(Color(0.3f, 0.85f, 0.85f)), {1.75f, 0.3f, -2.0f}, {0.8f, 0.3f, 0.8f});

  // Splashes where the milk lands and sparkles over the juice: camera-facing particle quads.
  auto* fx = GameObject::Create("Sparkles")->AddComponent<ParticleRenderer>();
  auto sparkle = Material::Create("Stretchy/Particle");
  fx->SetSharedMaterial(sparkle);
  uint32_t seed = 12345;
  auto rnd = [&seed] {
    // A linear congruential generator that relies on unsigned wrap-around. The fixed seed repeats
    // the same numbers on each run. Dropping the low 8 bits leaves 24, which a float holds
    // exactly, so the result is at least 0 and below 1.
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 16777216.0f;
  };
  for (int i = 0; i < 14; ++i) {  // milk droplets jumping off the surface
    float a = rnd() * Mathf::PI * 2, r = 0.08f + rnd() * 0.2f;
    fx->particles().push_back({{-0.9f + std::cos(a) * r, 1.4f + rnd() * 0.45f, 0.4f + std::sin(a) * r * 0.5f},
                               0.07f + rnd() * 0.08f, Color(1, 1, 1, 1), 0});
  }
  for (int i = 0; i < 16; ++i) {  // sparkles round the full glass
    float a = rnd() * Mathf::PI * 2, r = 0.45f + rnd() * 0.45f;
    fx->particles().push_back({{0.95f + std::cos(a) * r, 1.7f + rnd() * 1.0f, 0.1f + std::sin(a) * 0.2f},
                               0.1f + rnd() * 0.16f, Color(1.0f, 0.78f + rnd() * 0.15f, 0.2f, 0.75f + rnd() * 0.25f),
                               rnd() * 90});
  }

  // A coin with a trail that has flown in an arc (recorded over the frames the test steps).
  auto* coin = Shape("Coin", "cylinder", Lit(Color(1.0f, 0.82f, 0.1f)), {0, 0, 0}, {0.5f, 0.06f, 0.5f}, {90, 0, 0});
  auto* trail = coin->gameObject()->AddComponent<TrailRenderer>();
  trail->SetTime(2.0f);
  trail->SetStartWidth(0.22f);
  trail->SetEndWidth(0.0f);
  trail->SetStartColor(Color(1.0f, 0.95f, 0.5f, 0.9f));
  trail->SetEndColor(Color(1.0f, 0.8f, 0.3f, 0.0f));
}

void ReferenceScene::BuildUI() {
  rounded_ = RoundedSprite(96, 40);
  circle_ = RoundedSprite(128, 64);
  text_ = std::make_shared<TestText>();
  text_->Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 64);
  // The lambda captures these shared pointers by value and not this, so the overlay can still draw
  // after the ReferenceScene object is gone.
  auto rounded = rounded_, circle = circle_;
  auto text = text_;
  overlay_ = RenderSystem::Get().AddOverlay(0, [rounded, circle, text](UIBatch& ui) {
    const Color ink(0.25f, 0.2f, 0.4f, 1), shadow(0.2f, 0.15f, 0.35f, 0.35f);
    // Top bar: level label, coin counter, pause button.
    ui.DrawSliced({40, 1712, 1000, 170}, *rounded, Color(0.2f, 0.15f, 0.35f, 0.18f));
    // Later draws cover earlier ones, and y grows upwards. This panel starts 12 above the dark
    // one, whose lower strip stays visible as a shadow; the big button gets its darker rim the
    // same way.
    ui.DrawSliced({40, 1724, 1000, 160}, *rounded, Color(1, 1, 1, 0.92f));
    text->DrawCentered(ui, 540, 1775, "LEVEL 12", 68, ink, Color(0, 0, 0, 0));
    ui.DrawSprite({76, 1760, 88, 88}, *circle, Color(1.0f, 0.78f, 0.1f, 1));
    ui.DrawSprite({92, 1776, 56, 56}, *circle, Color(1.0f, 0.9f, 0.4f, 1));
    text->Draw(ui, 180, 1780, "1250", 56, ink);
    ui.DrawSliced({896, 1758, 110, 92}, *rounded, Color(0.45f, 0.75f, 1.0f, 1));
    // The two bars are centred on the button: x from 932 to 970 and y from 1782 to 1826 both
    // centre on its middle, (951, 1804).
    ui.DrawRect({932, 1782, 14, 44}, Color::white());
    ui.DrawRect({956, 1782, 14, 44}, Color::white());

    // Progress under the bar, clipped to its track.
    Rect track(190, 1640, 700, 44);
    ui.DrawSliced(track, *rounded, Color(0.2f, 0.15f, 0.35f, 0.3f), 0.5f);
    // The fill is drawn at full track size and cut at 62 percent, x = 190 + 434 = 624, so its left
    // end keeps the track's rounding whatever the progress.
    ui.PushClip({track.x, track.y, track.width * 0.62f, track.height});
    ui.DrawSliced(track, *rounded, Color(0.45f, 0.9f, 0.35f, 1), 0.5f);
    ui.DrawSliced({track.x, track.y + 24, track.width, 14}, *rounded, Color(1, 1, 1, 0.35f), 0.15f);
    // Must balance PushClip, or the timer and the button below would be clipped to the bar as
    // well.
    ui.PopClip();

    // A radial timer: a pie of triangles over a circle.
    Vector2 c(960, 1520);
    ui.DrawSprite({c.x - 70, c.y - 70, 140, 140}, *circle, Color(1, 1, 1, 0.9f));
    std::vector<RenderVertex> pie;
    std::vector<uint32_t> idx;
    const int steps = 48;
    const float fill = 0.7f;
    RenderVertex centre;
    centre.position = {c.x, c.y, 0};
    centre.color = Color(1.0f, 0.45f, 0.5f, 1);
    centre.uv = {0.5f, 0.5f};
    pie.push_back(centre);
    for (int i = 0; i <= steps; ++i) {
      // Starts at the top and goes clockwise: a fill of 0.7 sweeps 252 degrees, from 90 to -162.
      float a = Mathf::PI * 0.5f - fill * Mathf::PI * 2.0f * i / steps;
      RenderVertex v = centre;
      v.position = {c.x + 54 * std::cos(a), c.y + 54 * std::sin(a), 0};
      pie.push_back(v);
      // Vertex 0 is the centre and rim point i is stored at i + 1, so each triangle joins the
      // centre, the previous rim point and this one. The first rim point has no predecessor and
      // adds none.
      if (i > 0) idx.insert(idx.end(), {0u, static_cast<uint32_t>(i), static_cast<uint32_t>(i + 1)});
    }
    ui.DrawTriangles(pie, idx, nullptr);
    text->DrawCentered(ui, c.x, c.y - 16, "7", 48, Color::white(), shadow);

    // The big button.
    ui.DrawSliced({230, 130, 620, 180}, *rounded, Color(0.85f, 0.35f, 0.1f, 1));
    ui.DrawSliced({230, 146, 620, 170}, *rounded, Color(1.0f, 0.56f, 0.2f, 1));
    ui.DrawSliced({262, 240, 556, 56}, *rounded, Color(1, 1, 1, 0.22f), 0.6f);
    text->DrawCentered(ui, 540, 205, "TAP TO POUR", 64, Color::white(), shadow);
  });
}

}  // namespace eng::test
