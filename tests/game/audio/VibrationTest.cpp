/*
 * Checks the vibration manager and the component that buzzes on contact by reading the requests
 * recorded by the vibration device. The first part sends each kind of request with vibration off
 * and then on, and covers the stored setting and the length of a timed buzz. The second part links
 * the manager to a tagged target and calls its contact handler directly to time the quiet period,
 * then lets physics produce the contacts. The record is shared and starts empty in each test, so
 * the counts cover only what the test did.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/VibrationOnCollision.h"
#include "game/core/data/PlayerDataManager.h"
#include "tests/game/audio/AudioTestWorld.h"

namespace audio_test {
namespace {

using platform::VibrationKind;

// Needs only the vibration manager, so no sound manager is made here.
class VibrationTest : public AudioWorld {
 protected:
  void SetUp() override {
    AudioWorld::SetUp();
    vibration = eng::GameObject::Create("Vibration")->AddComponent<VibrationManager>();
    vibration->Init();
    // Init itself records a request, so the record is emptied to let each test count from zero.
    platform::VibrationDevice::ClearRequests();
  }
};

// Every request the manager passes on, and what reaches the device with vibration on and off.
struct RequestCase {
  const char* name;
  // Takes the manager as an argument because the cases are built before any fixture, and so any
  // manager, exists.
  std::function<void(VibrationManager&)> call;
  int expectedWhenOn;  // requests of `kind` with vibration allowed
  // Compared only when a request is expected; for the cases that expect none its value has no
  // effect.
  VibrationKind kind;
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class VibrationRequestTest : public VibrationTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(VibrationRequestTest, ReachesTheDeviceOnlyWhileAllowed) {
  const RequestCase& c = GetParam();
  vibration->SetVibrationSetting(false);
  // The same call runs twice. The first leaves the record empty, so the count after the second
  // needs no clearing in between.
  c.call(*vibration);
  EXPECT_EQ(AllRequests(), 0) << "vibration is off: nothing reaches the device";

  vibration->SetVibrationSetting(true);
  c.call(*vibration);
  EXPECT_EQ(AllRequests(), c.expectedWhenOn);
  // Guards back(), which needs at least one request; the cases that expect none stop at the count.
  if (c.expectedWhenOn) {
    EXPECT_EQ(platform::VibrationDevice::requests().back().kind, c.kind);
  }
}

// PlayVibrate with CONTINUOUS sends nothing, while PlayContinuous, which is given a length, does.
INSTANTIATE_TEST_SUITE_P(
    Requests, VibrationRequestTest,
    ::testing::Values(RequestCase{"OneShot", [](VibrationManager& v) { v.PlayOneShot(); }, 1, VibrationKind::Tap},
                      RequestCase{"Continuous", [](VibrationManager& v) { v.PlayContinuous(20); }, 1, VibrationKind::Vibrate},
                      RequestCase{"Cancel", [](VibrationManager& v) { v.Cancel(); }, 1, VibrationKind::Cancel},
                      RequestCase{"TypeOneShot", [](VibrationManager& v) { v.PlayVibrate(PlayVibrateType::ONESHOT); }, 1,
                                  VibrationKind::Tap},
                      RequestCase{"TypeCancel", [](VibrationManager& v) { v.PlayVibrate(PlayVibrateType::CANCEL); }, 1,
                                  VibrationKind::Cancel},
                      RequestCase{"TypeContinuous", [](VibrationManager& v) { v.PlayVibrate(PlayVibrateType::CONTINUOUS); },
                                  0, VibrationKind::Vibrate},
                      RequestCase{"TypeNone", [](VibrationManager& v) { v.PlayVibrate(PlayVibrateType::NONE); }, 0,
                                  VibrationKind::Vibrate}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(VibrationTest, InitTakesTheStoredSettingAndStartsTheDevice) {
  PlayerDataManager::SetVibrationSetting(false);
  // Set to the opposite of the stored value, so the false below can only come from Init reading
  // the setting.
  vibration->isHasVibrate = true;
  vibration->Init();
  EXPECT_FALSE(vibration->isHasVibrate);
  EXPECT_TRUE(platform::VibrationDevice::initialized());
  // Init reaches the device even though vibration is off. The count is 1 because the setup's own
  // Init was cleared.
  EXPECT_EQ(Requests(VibrationKind::Init), 1);

  PlayerDataManager::SetVibrationSetting(true);
  vibration->UpdateVibrationSetting();
  EXPECT_TRUE(vibration->isHasVibrate);
}

TEST_F(VibrationTest, TimedVibrationRunsForItsLength) {
  vibration->PlayContinuous(20);
  ASSERT_EQ(Requests(VibrationKind::Vibrate), 1);
  const auto& r = platform::VibrationDevice::requests().back();
  EXPECT_EQ(r.milliseconds, 20);
  EXPECT_DOUBLE_EQ(r.time, eng::Time::unscaledTimeAsDouble());
  EXPECT_TRUE(platform::VibrationDevice::isVibrating());
  // Two frames are needed: one lasts 16.7 ms, which is still inside the 20 ms buzz.
  Step(2);  // 33 ms later
  EXPECT_FALSE(platform::VibrationDevice::isVibrating());
}

// ===========================================================================================
// VibrationOnCollision: one buzz per bump, then 0.2 s of quiet
// ===========================================================================================

class VibrationOnCollisionTest : public VibrationTest {
 protected:
  void SetUp() override {
    VibrationTest::SetUp();
    // The component gets its manager through this link, so it is set before the target is made.
    AudioGameLink::SetVibrationManager(vibration);
    target = eng::GameObject::Create("Bell")->AddComponent<VibrationOnCollision>();
    SetTag(*target, "Hand");
    hand = eng::GameObject::Create("Hand");
    hand->SetTag("Hand");
    stone = eng::GameObject::Create("Stone");
  }
  static void SetTag(VibrationOnCollision& v, const char* tag) {
    // The tag is set in scenes; a test writes it the same way a scene file does.
    for (const auto& f : eng::TypeOf<VibrationOnCollision>().fields)
      if (f.name == "tag") {
        eng::ReadContext ctx("test", eng::ReadContext::Mode::Apply);
        // A failed ASSERT leaves only this helper; the setup that called it carries on.
        ASSERT_TRUE(f.read(eng::Json(tag), &v, ctx)) << ctx.error();
      }
  }
  // Steps to `seconds` after the test started (frames of 1/60 s).
  void StepTo(float seconds) {
    while (eng::Time::timeAsDouble() - start < seconds - 1e-4) Step();
  }
  int Buzzes() const { return platform::VibrationDevice::Count(VibrationKind::Vibrate); }

  VibrationOnCollision* target = nullptr;
  eng::GameObject* hand = nullptr;
  eng::GameObject* stone = nullptr;
  // Set when the fixture is constructed, which is before SetUp runs; a test that uses StepTo sets
  // it again at its own start.
  double start = eng::Time::timeAsDouble();
};

TEST_F(VibrationOnCollisionTest, QuietTimeAfterEachVibration) {
  start = eng::Time::timeAsDouble();
  target->OnContact(hand);
  EXPECT_EQ(Buzzes(), 1);
  EXPECT_EQ(platform::VibrationDevice::requests().back().milliseconds, 20);

  StepTo(0.1f);
  target->OnContact(hand);
  EXPECT_EQ(Buzzes(), 1) << "0.1 s after the first contact: still quiet";

  // Also shows that the dropped contact did not restart the wait: counted from 0.1 s, the 0.2 s of
  // quiet would last until 0.3 s and this contact would be ignored.
  StepTo(0.25f);
  target->OnContact(hand);
  EXPECT_EQ(Buzzes(), 2) << "0.25 s after the first contact the quiet time is over";
}

TEST_F(VibrationOnCollisionTest, OtherTagsNeitherVibrateNorStartTheQuietTime) {
  target->OnContact(stone);
  EXPECT_EQ(Buzzes(), 0);
  // The flag stays true, so the ignored contact did not begin a quiet time and the hand can buzz
  // at once.
  EXPECT_TRUE(target->collisionable);
  target->OnContact(hand);
  EXPECT_EQ(Buzzes(), 1);
}

TEST_F(VibrationOnCollisionTest, ComingBackAfterBeingSwitchedOffInTheQuietTime) {
  target->OnContact(hand);
  target->gameObject()->SetActive(false);  // ends the wait
  // A third of a second, longer than the quiet time, but spent inactive, so the wait that was cut
  // short cannot restore the flag; coming back has to.
  Step(20);
  target->gameObject()->SetActive(true);
  target->OnContact(hand);
  EXPECT_EQ(Buzzes(), 2) << "the object would otherwise never vibrate again";
}

// Through real contact reports: a tagged body landing on the object buzzes once; an untagged one
// landing beside it does not.
TEST_F(VibrationOnCollisionTest, ALandingHandVibratesThroughTheContactReport) {
  eng::GameObject* floor = target->gameObject();
  // The box is 1 high and centred at -0.5, so its top lies at y = 0.
  floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
  floor->AddComponent<eng::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
  for (eng::GameObject* go : {hand, stone}) {
    go->AddComponent<eng::BoxCollider>();
    go->AddComponent<eng::Rigidbody>();
  }
  hand->transform()->SetPosition({0.0f, 0.7f, 0.0f});
  // Three units to the side keeps the stone over the 20-wide floor but clear of the hand.
  stone->transform()->SetPosition({3.0f, 4.0f, 0.0f});  // lands well after the quiet time
  // 1.6 s of simulation. Under a gravity of 9.81 a fall of 4 units takes about 0.9 s, so the stone
  // has landed by then and its contact was really put to the test.
  Step(80, 0.02f);
  EXPECT_EQ(Buzzes(), 1) << "one buzz for the hand; the stone's landing is ignored";
}

}  // namespace
}  // namespace audio_test
