/*
 * Checks the meshes that Image builds for filled, simple and sliced drawing. The fixture makes a
 * 200 by 100 image set to Filled, and its Mesh helper asks for the geometry directly, so no frame
 * has to run. Tests change the fill settings, rebuild the mesh and judge it by area, by points it
 * must or must not cover, and by winding.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

// Whether a local point lies inside any triangle of the mesh.
bool Covers(const UIMesh& m, Vector2 p) {
  // Writing i + 2 < size, not i < size - 2, keeps an empty mesh from wrapping the unsigned size
  // round to a huge number.
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vector3& a = m.vertices[m.indices[i]].position;
    const Vector3& b = m.vertices[m.indices[i + 1]].position;
    const Vector3& c = m.vertices[m.indices[i + 2]].position;
    // Cross product whose sign tells on which side of the edge the point lies. Inside a triangle
    // the three signs agree, whichever way it winds. A zero counts for neither side, so points on
    // an edge are covered.
    auto side = [&](const Vector3& u, const Vector3& v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
    float d0 = side(a, b), d1 = side(b, c), d2 = side(c, a);
    bool neg = d0 < 0 || d1 < 0 || d2 < 0, pos = d0 > 0 || d1 > 0 || d2 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

// With y upwards, a positive cross product means counter-clockwise: (0,0), (0,1), (1,0) gives -1
// and passes. The small margin forgives thin triangles that rounding tips over. An empty mesh
// passes too.
bool AllClockwise(const UIMesh& m) {
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vector3& a = m.vertices[m.indices[i]].position;
    const Vector3& b = m.vertices[m.indices[i + 1]].position;
    const Vector3& c = m.vertices[m.indices[i + 2]].position;
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 1e-3f) return false;
  }
  return true;
}

class ImageTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = MakeCanvas("Canvas");
    image = MakeRect("Bar", canvas->transform(), {0, 0}, {200, 100})->gameObject()->AddComponent<Image>();
    image->SetType(Image::Type::Filled);
  }
  UIMesh Mesh() const {
    UIMesh m;
    image->PopulateMesh(m);
    return m;
  }
  Canvas* canvas = nullptr;
  Image* image = nullptr;
};

// Origin 0 fills from the left or bottom and origin 1 from the right or top. A tenth from the top,
// for example, is the strip from y 40 to 50.
TEST_F(ImageTest, LinearFillsCutTheRectangleFromTheirOrigin) {
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    Rect expect;  // local rect of the single quad (the image spans -100..100 x -50..50)
  };
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.25f, {-100, -50, 50, 100}},
      {Image::FillMethod::Horizontal, 1, 0.25f, {50, -50, 50, 100}},
      {Image::FillMethod::Vertical, 0, 0.5f, {-100, -50, 200, 50}},
      {Image::FillMethod::Vertical, 1, 0.1f, {-100, 40, 200, 10}},
  };
  for (const Case& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    UIMesh m = Mesh();
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_NEAR(m.Area(), c.expect.width * c.expect.height, 1e-2f);
    // Area alone cannot tell the origins apart, since a quarter from the left and one from the
    // right are both 5000. The centre point does.
    EXPECT_TRUE(Covers(m, c.expect.center()));
    // uv follows the cut, so the sprite is not squeezed.
    float u = m.vertices[2].uv.x - m.vertices[0].uv.x, v = m.vertices[2].uv.y - m.vertices[0].uv.y;
    // Vertices 0 and 2 are opposite corners. One uv axis keeps its full length of 1 and the other
    // shrinks to the amount, so the product is the amount: 1 * 0.25 = 0.25.
    EXPECT_NEAR(u * v, c.amount, 1e-4f);
  }
  image->SetFillAmount(0);
  EXPECT_TRUE(Mesh().indices.empty());
  image->SetFillAmount(3);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f) << "clamped";
}

TEST_F(ImageTest, Radial360SweepsFromItsOriginInQuadrants) {
  image->SetFillMethod(Image::FillMethod::Radial360);
  image->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
  const float total = 200 * 100;
  // Each eighth of a turn from an axis to a corner is an eighth of the image, whatever its aspect.
  for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.75f, 1.0f}) {
    // The amounts are multiples of an eighth, where the area is exact. From the top axis to the
    // corner is a triangle of 100 * 50 / 2 = 2500, an eighth of 20000. A sweep by true angle would
    // stop at 45 degrees and give 1250.
    image->SetFillAmount(amount);
    UIMesh m = Mesh();
    EXPECT_NEAR(m.Area(), total * amount, 1.0f) << amount;
    EXPECT_TRUE(AllClockwise(m)) << amount;
  }
  struct Probe {
    bool clockwise;
    int origin;
    Vector2 inside, outside;
  };
  const Probe probes[] = {
      {true, static_cast<int>(Image::Origin360::Top), {50, 25}, {-50, 25}},        // top-right quarter
      {false, static_cast<int>(Image::Origin360::Top), {-50, 25}, {50, 25}},       // top-left quarter
      {true, static_cast<int>(Image::Origin360::Bottom), {-50, -25}, {50, -25}},   // bottom-left quarter
      {true, static_cast<int>(Image::Origin360::Right), {50, -25}, {50, 25}},      // bottom-right quarter
      {false, static_cast<int>(Image::Origin360::Left), {-50, -25}, {-50, 25}},    // bottom-left quarter
  };
  // At a quarter the fill is exactly one quadrant, so the middle of that quadrant and of a
  // neighbour settle both the start and the direction.
  image->SetFillAmount(0.25f);
  for (const Probe& p : probes) {
    image->SetFillClockwise(p.clockwise);
    image->SetFillOrigin(p.origin);
    UIMesh m = Mesh();
    EXPECT_TRUE(Covers(m, p.inside)) << p.origin << (p.clockwise ? " cw" : " ccw");
    EXPECT_FALSE(Covers(m, p.outside)) << p.origin << (p.clockwise ? " cw" : " ccw");
    // Sweeping the other way must not flip the triangles.
    EXPECT_TRUE(AllClockwise(m));
  }
}

// Both fills cover half the image, 10000, so the probes tell the shapes apart: a triangle cut
// along the diagonal for the corner pivot, and an upright half for the edge pivot.
TEST_F(ImageTest, Radial90And180SweepAroundACornerAndAnEdge) {
  image->SetFillAmount(0.5f);
  image->SetFillMethod(Image::FillMethod::Radial90);
  image->SetFillOrigin(static_cast<int>(Image::Origin90::BottomLeft));
  UIMesh m = Mesh();
  EXPECT_NEAR(m.Area(), 10000, 1.0f);
  EXPECT_TRUE(Covers(m, {-90, 40})) << "clockwise from the left edge: the upper-left triangle";
  EXPECT_FALSE(Covers(m, {90, -40}));

  image->SetFillMethod(Image::FillMethod::Radial180);
  image->SetFillOrigin(static_cast<int>(Image::Origin180::Bottom));
  m = Mesh();
  EXPECT_NEAR(m.Area(), 10000, 1.0f);
  EXPECT_TRUE(Covers(m, {-50, 10})) << "clockwise from the left: the left half";
  EXPECT_FALSE(Covers(m, {50, 10}));
}

// Takes one sprite of 40 by 20 pixels with a border of 4 through the other image types. The steps
// build on each other's size and settings.
TEST_F(ImageTest, SimpleSlicedNativeSizeAndPreserveAspect) {
  auto tex = std::make_shared<Texture2D>(64, 32);
  image->SetSprite(Sprite::Create(tex, Rect(0, 0, 40, 20), {0.5f, 0.5f}, 100, Vector4(4, 4, 4, 4)));
  image->SetType(Image::Type::Simple);
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(40, 20));
  // The sprite begins at the texture's origin, so its far corner has uv 40/64 and 20/32, both
  // 0.625.
  EXPECT_EQ(Mesh().vertices[2].uv, Vector2(40.0f / 64, 20.0f / 32)) << "the sprite's part of the texture";

  image->rectTransform()->SetSizeDelta({200, 200});
  image->SetPreserveAspect(true);
  UIMesh m = Mesh();
  EXPECT_NEAR(m.Area(), 200 * 100, 1e-2f) << "a 2:1 sprite fitted into a square";
  EXPECT_TRUE(Covers(m, {0, 0}));
  // Kept at 2:1, the image is 200 wide and 100 high, centred in the square. It ends at y 50, and
  // 60 falls in the empty band.
  EXPECT_FALSE(Covers(m, {0, 60}));

  // Turned off again so that the sliced mesh covers the full 200 by 200.
  image->SetPreserveAspect(false);
  image->SetType(Image::Type::Sliced);
  m = Mesh();
  EXPECT_EQ(m.vertices.size(), 36u) << "nine quads";
  EXPECT_NEAR(m.Area(), 200 * 200, 1e-2f);
  EXPECT_NEAR(m.vertices[2].position.x - m.vertices[0].position.x, 4, 1e-4f) << "corners keep their pixel size";
  image->SetFillCenter(false);
  // Leaving out the middle quad takes away its 4 vertices, 36 - 4 = 32.
  EXPECT_EQ(Mesh().vertices.size(), 32u);
}

}  // namespace
}  // namespace eng::test
