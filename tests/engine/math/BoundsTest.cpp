/*
 * Pins down the edge rules of the geometric types Bounds, Plane and Rect with small hand-computed
 * shapes. Faces of a Bounds count as inside and touching boxes intersect, while a Rect leaves out
 * its max edges and does not overlap a neighbour that shares one. The ray tests also fix what the
 * out distance holds on a miss.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "engine/math/Plane.h"
#include "engine/math/Rect.h"
#include "tests/engine/math/MathTestUtil.h"

namespace eng {
namespace {

TEST(Bounds, ContainsGrowsAndMeasures) {
  // Takes a centre and a full size: size (2, 4, 6) gives extents (1, 2, 3), so min is 1 - 1, 1 -
  // 2, 1 - 3.
  Bounds b(Vector3(1, 1, 1), Vector3(2, 4, 6));
  EXPECT_EQ(b.extents, Vector3(1, 2, 3));
  EXPECT_EQ(b.min(), Vector3(0, -1, -2));
  EXPECT_EQ(b.max(), Vector3(2, 3, 4));
  EXPECT_TRUE(b.Contains(Vector3(2, 3, 4))) << "faces are inside";
  EXPECT_FALSE(b.Contains(Vector3(2.01f, 0, 0)));
  EXPECT_EQ(b.ClosestPoint(Vector3(5, 0, 0)), Vector3(2, 0, 0));
  EXPECT_EQ(b.ClosestPoint(Vector3(1, 1, 1)), Vector3(1, 1, 1));
  // The point is 3 past max x, 4 past max y and inside in z, hence 9 + 16.
  EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(5, 7, 0)), 9.0f + 16.0f);

  b.Encapsulate(Vector3(-3, 0, 0));
  EXPECT_EQ(b.min(), Vector3(-3, -1, -2));
  b.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(1, 1, 1)));
  // The added box spans y from 9.5 to 10.5, and only that axis of max grows.
  EXPECT_EQ(b.max(), Vector3(2, 10.5f, 4));
  b.Expand(2.0f);
  EXPECT_EQ(b.max(), Vector3(3, 11.5f, 5)) << "Expand grows the size, half on each side";

  Bounds a(Vector3::zero(), Vector3(2, 2, 2));
  EXPECT_TRUE(a.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2)))) << "touching faces intersect";
  EXPECT_FALSE(a.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2, 2, 2))));
}

TEST(Bounds, IntersectRay) {
  Bounds box(Vector3(0, 0, 5), Vector3(2, 2, 2));
  struct Case { Vector3 origin, direction; bool hit; float distance; };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, true, 4.0f},
      {{0, 0, 0}, {0, 0, -1}, false, 0.0f},      // box behind the ray
      {{0, 3, 0}, {0, 0, 1}, false, 0.0f},       // parallel, outside the slab
      {{0, 0, 5}, {1, 0, 0}, true, 0.0f},        // starts inside
      {{-5, 0, 5}, {1, 0, 0}, true, 4.0f},
      {{0, 0, 0}, {0, 0, 5}, true, 4.0f},        // direction is normalised
  };
  for (const Case& c : cases) {
    float d = -1;
    EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), d), c.hit) << testing::PrintToString(c.origin);
    // On a miss the distance is left unchecked; the table's 0 is a filler there.
    if (c.hit) {
      EXPECT_NEAR(d, c.distance, 1e-5f);
    }
  }
}

TEST(Plane, Raycast) {
  // Normal up through y = 1, so the ray from y = 5 going down travels 4.
  Plane ground(Vector3::up(), Vector3(0, 1, 0));
  float enter = 0;
  EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3::down()), enter));
  EXPECT_FLOAT_EQ(enter, 4.0f);
  // A plane behind the ray returns false yet still writes a negative distance; a parallel ray
  // below writes 0. Callers must test the result, not the distance.
  EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3::up()), enter));
  EXPECT_LT(enter, 0.0f) << "behind the origin";
  EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3::right()), enter));
  EXPECT_EQ(enter, 0.0f);
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(3, -2, 3)), -3.0f);
}

TEST(Rect, EdgesContainsAndOverlaps) {
  Rect r(10, 20, 100, 50);
  EXPECT_EQ(r.xMax(), 110.0f);
  EXPECT_EQ(r.center(), Vector2(60, 45));
  EXPECT_EQ(Rect::MinMaxRect(10, 20, 110, 70), r);
  EXPECT_TRUE(r.Contains(Vector2(10, 20))) << "min edges are inside";
  EXPECT_FALSE(r.Contains(Vector2(110, 30))) << "max edges are outside";
  EXPECT_TRUE(r.Overlaps(Rect(109, 69, 5, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(110, 20, 5, 5))) << "sharing an edge is not overlapping";

  // Negative sizes run from (110, 70) back to (10, 20), the same area as r. It matches points and
  // rects only when the extra argument is true.
  Rect flipped(110, 70, -100, -50);
  EXPECT_FALSE(flipped.Contains(Vector2(50, 50)));
  EXPECT_TRUE(flipped.Contains(Vector2(50, 50), true));
  EXPECT_TRUE(flipped.Overlaps(r, true));

  Rect moved = r;
  moved.SetXMin(0);
  EXPECT_EQ(moved.xMax(), 110.0f) << "setting xMin keeps xMax";
}

}  // namespace
}  // namespace eng
