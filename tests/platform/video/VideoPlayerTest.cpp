/*
 * Follows a video player from SetUrl through Prepare or Play to a prepared state or an error.
 * Preparation takes frames, so the tests step the world and then look at the result. Make
 * subscribes to both events and tallies them in the fixture, which shows how often each fired and
 * not just the final state.
 */
#include "platform/video/VideoPlayer.h"

#include "tests/platform/PlatformFixture.h"

namespace plat::test {
namespace {

class VideoPlayerTest : public PlatformFixture {
 protected:
  VideoPlayer* Make() {
    auto* p = eng::GameObject::Create("Video")->AddComponent<VideoPlayer>();
    p->prepareCompleted.Add([this](VideoPlayer&) { ++prepared; });
    p->errorReceived.Add([this](VideoPlayer&, const std::string& e) { errors.push_back(e); });
    return p;
  }
  int prepared = 0;
  std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, PreparesLocalFilesAndAddressesAndShowsAPosterFrame) {
  WriteFile(dataDir / "clip.mp4", "data");
  VideoPlayer* p = Make();
  p->SetUrl("file://" + (dataDir / "clip.mp4").string());
  p->Play();
  EXPECT_FALSE(p->isPrepared());
  ASSERT_TRUE(StepUntil([&] { return p->isPrepared(); }, 30));
  EXPECT_TRUE(p->isPlaying()) << "play waits for the preparation";
  EXPECT_EQ(prepared, 1);
  ASSERT_TRUE(p->texture());
  // Wider than one pixel, so a 1 x 1 placeholder would not pass.
  EXPECT_GT(p->texture()->width(), 1);
  p->SetUrl("https://cdn.example.com/v.mp4");
  p->Prepare();
  // StepUntil tests the condition before its first frame. If SetUrl left the player prepared, this
  // would pass at once and the count below would still be 1.
  ASSERT_TRUE(StepUntil([&] { return p->isPrepared(); }, 30));
  EXPECT_EQ(prepared, 2);
}

TEST_F(VideoPlayerTest, MissingFilesAndUnreachableAddressesNeverPrepare) {
  VideoPlayer* p = Make();
  struct Case { std::string url; bool offline; };
  // One case for each way to fail: a file that does not exist, a web address while offline, and an
  // unsupported scheme while online.
  for (const Case& c : {Case{"file://" + (dataDir / "absent.mp4").string(), false}, Case{"https://x/v.mp4", true},
                        Case{"ftp://x/v.mp4", false}}) {
    eng::Reachability::SetOverride(c.offline ? eng::NetworkReachability::NotReachable
                                             : eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    p->SetUrl(c.url);
    p->Prepare();
    Step(20);
    EXPECT_FALSE(p->isPrepared()) << c.url;
  }
  // One error for each address, not one for each frame.
  EXPECT_EQ(errors.size(), 3u);
  EXPECT_EQ(prepared, 0);
}

TEST_F(VideoPlayerTest, ANewAddressCancelsThePendingPreparation) {
  PlatformSettings::ApplyAssignment("video.prepareSeconds=0.2");
  VideoPlayer* p = Make();
  p->SetUrl("https://x/a.mp4");
  p->Prepare();
  // The new address is set without another Prepare. The first would have needed 0.2 s, or 12
  // frames, so 30 frames would reveal a preparation that was still running.
  p->SetUrl("https://x/b.mp4");
  Step(30);
  EXPECT_EQ(prepared, 0);
  EXPECT_FALSE(p->isPrepared());
}

}  // namespace
}  // namespace plat::test
