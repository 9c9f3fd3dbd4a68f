// Projection: known points land where a left-handed, y-up camera puts them, and screen <-> world
// conversions and rays round-trip for perspective and orthographic cameras in any pose.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ReferenceScreen.h"
#include "engine/serialize/SceneFile.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

// Checks the camera's mapping between world, viewport, screen and rays, along with its
// letterboxing, its field of view from a file and the choice of main camera. The first test pins
// absolute results, because a round trip alone would also pass if both directions shared the same
// mistake. The pose test then feeds the output of one conversion into its inverse. Viewport and
// screen points carry the depth in front of the camera as z, which the way back to the world
// depends on. Unless a test resizes it, the screen is 540 by 960 pixels.
class CameraTest : public RenderFixture {};

::testing::AssertionResult Near(Vector3 a, Vector3 b, float tol) {
  // The tolerance is inclusive. A NaN distance fails the comparison and so ends in the failure
  // message.
  if ((a - b).magnitude() <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

TEST_F(CameraTest, KnownPointsLandWhereALeftHandedCameraPutsThem) {
  Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0}, 60.0f);
  const float aspect = 540.0f / 960.0f;
  // Half the view's height at distance 1, for the 60 degree field of view: tan 30 is about 0.577.
  // At depth 10 the top edge is at y 5.77 and the right edge at x 5.77 * 0.5625 = 3.25.
  const float t = std::tan(30.0f * Mathf::Deg2Rad);
  struct Case {
    const char* what;
    Vector3 world;
    Vector3 viewport;
  } cases[] = {
      {"straight ahead is the centre", {0, 0, 10}, {0.5f, 0.5f, 10}},
      {"+x is to the right", {t * aspect * 10, 0, 10}, {1.0f, 0.5f, 10}},
      {"+y is up", {0, t * 10, 10}, {0.5f, 1.0f, 10}},
      {"-y is down", {0, -t * 5, 5}, {0.5f, 0.0f, 5}},
      {"behind the camera has negative depth", {0, 0, -4}, {0.5f, 0.5f, -4}},
  };
  for (auto& c : cases) EXPECT_TRUE(Near(cam->WorldToViewportPoint(c.world), c.viewport, 1e-4f)) << c.what;
  EXPECT_TRUE(Near(cam->WorldToScreenPoint({0, 0, 10}), {270, 480, 10}, 1e-3f));

  // Turned 90 degrees about y the camera looks along +x, and its right is -z.
  cam->transform()->SetEulerAngles({0, 90, 0});
  EXPECT_TRUE(Near(cam->WorldToViewportPoint({10, 0, 0}), {0.5f, 0.5f, 10}, 1e-4f));
  // The point lies towards -z, which is now the camera's right, so it must land right of the
  // centre.
  EXPECT_GT(cam->WorldToViewportPoint({10, 0, -3}).x, 0.5f);
}

TEST_F(CameraTest, ScreenWorldAndRaysRoundTripInEveryPose) {
  struct Case {
    bool ortho;
    float fovOrSize;
    Vector3 position;
    Vector3 euler;
    Vector3 world;
  } cases[] = {
      {false, 60, {0, 0, 0}, {0, 0, 0}, {1, 2, 8}},
      {false, 40, {0, 5, -10}, {25, 0, 0}, {-2, 0.5f, 3}},
      {false, 75, {3, 1, 2}, {10, 135, 0}, {6, 0.5f, -1}},
      {false, 60, {0, 2, 0}, {0, 0, 30}, {1, 1, 6}},
      {true, 5, {0, 0, -10}, {0, 0, 0}, {2, -3, 4}},
      {true, 2.5f, {1, 8, 1}, {90, 0, 0}, {0.5f, 0, 1.5f}},
      {true, 12, {-3, 4, 5}, {20, 210, 5}, {-6, 1, -2}},
  };
  for (auto& c : cases) {
    // Clears out the previous case's camera, so each pose is tested in a fresh world.
    World::Reset();
    // One column serves both kinds of camera: a field of view in degrees for perspective, a view
    // size for orthographic. An orthographic case passes 60 here just to have a valid angle.
    Camera* cam = MakeCamera(c.position, c.euler, c.ortho ? 60 : c.fovOrSize);
    cam->SetOrthographic(c.ortho);
    cam->SetOrthographicSize(c.fovOrSize);
    SCOPED_TRACE(::testing::Message() << (c.ortho ? "ortho " : "persp ") << c.fovOrSize << " at (" << c.position.x
                                      << "," << c.position.y << "," << c.position.z << ")");
    Vector3 screen = cam->WorldToScreenPoint(c.world);
    EXPECT_TRUE(Near(cam->ScreenToWorldPoint(screen), c.world, 2e-3f));
    Vector3 viewport = cam->WorldToViewportPoint(c.world);
    EXPECT_TRUE(Near(cam->ViewportToWorldPoint(viewport), c.world, 2e-3f));
    EXPECT_TRUE(Near(cam->ScreenToViewportPoint(screen), viewport, 1e-4f));
    // The ray through the point's pixel passes through the point, heading away from the camera.
    Ray ray = cam->ScreenPointToRay(screen);
    // Projects the point onto the ray, which gives the distance along it if the direction has unit
    // length. A point that is off the ray would then differ from GetPoint(along).
    float along = Vector3::Dot(c.world - ray.origin, ray.direction);
    EXPECT_GT(along, 0.0f);
    EXPECT_TRUE(Near(ray.GetPoint(along), c.world, 2e-3f));
    EXPECT_GT(Vector3::Dot(ray.direction, cam->transform()->forward()), 0.0f);
  }
}

TEST_F(CameraTest, TheGameAreaIsLetterboxedInAWideWindow) {
  Screen::SetSize(1000, 960);
  Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  Rect r = cam->pixelRect();
  EXPECT_FLOAT_EQ(r.width, 540.0f);
  EXPECT_FLOAT_EQ(r.height, 960.0f);
  // The area keeps its 540 by 960 shape, and the spare width is split evenly: (1000 - 540) / 2 =
  // 230 on the left.
  EXPECT_FLOAT_EQ(r.x, 230.0f);
  // The centre of the view is 230 + 270 = 500 in window pixels, so screen points include the left
  // bar.
  EXPECT_TRUE(Near(cam->WorldToScreenPoint({0, 0, 10}), {500, 480, 10}, 1e-3f));
  EXPECT_TRUE(Near(Vector3(ReferenceScreen::ScreenToReference({230, 0})), {0, 0, 0}, 1e-3f));
  // The reference area is 1080 by 1920, twice the game area here, so its far corner maps to 230 +
  // 1080 / 2 = 770 and 1920 / 2 = 960.
  EXPECT_TRUE(Near(Vector3(ReferenceScreen::ReferenceToScreen({1080, 1920})), {770, 960, 0}, 1e-3f));
}

TEST_F(CameraTest, AFileFieldOfViewThatCannotProjectIsCorrectedWithAWarning) {
  const std::pair<const char*, float> cases[] = {{"0", 60.0f}, {"1e30", 60.0f}, {"-20", 60.0f}, {"45", 45.0f}};
  for (auto [fov, expected] : cases) {
    // Without this a warning from an earlier case would still be in the log when the valid 45 is
    // checked for having none.
    log.Clear();
    std::string error;
    auto roots = LoadObjectsText(
        std::string(R"({"objects": [{"id": 1, "name": "Cam", "components": [{"type": "Camera", "fieldOfView": )") + fov +
            "}]}]}",
        "cam.json", error);
    ASSERT_EQ(roots.size(), 1u) << error;
    EXPECT_FLOAT_EQ(roots[0]->GetComponent<Camera>()->fieldOfView(), expected) << fov;
    // The expected value doubles as the flag: 45 is kept without a warning, and the three cases
    // that fall back to 60 must log one.
    EXPECT_EQ(log.Contains(LogType::Warning, "RENDER: camera 'Cam': field of view"), expected != 45.0f) << fov;
  }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = MakeCamera({0, 0, 0}, {0, 0, 0}, 60, false);
  EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is not the main camera";
  Camera* first = MakeCamera({0, 0, 0}, {0, 0, 0});
  Camera* second = MakeCamera({0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // Deactivating the object takes its camera out of the choice just as disabling the component did
  // for the first one.
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first);
  // The untagged camera counts here along with the first one; the second is left out while its
  // object is inactive.
  EXPECT_EQ(Camera::allCameras().size(), 2u);
  (void)untagged;
}

}  // namespace
}  // namespace eng::test
