/*
 * Drives the rating popup through its buttons and checks when it closes, when it clicks and when
 * the store's review flow runs. Choosing a star fills the pictures and swaps the skip button for
 * the confirm button; closing then happens at once or, with five stars, waits behind an overlay
 * until the review has ended. The popup hides itself when created and binds its stars in Start, so
 * the fixture shows it and steps one frame before a test may press anything. Platform settings
 * give the review its delays and failures, and ReviewRecord counts requests and launches.
 */
#include "game/services/PopupRateGame.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/WaitingCanvas.h"
#include "platform/review/ReviewManager.h"
#include "tests/game/services/ServicesFixture.h"

namespace services_test {
namespace {

using plat::PlatformSettings;
using plat::ReviewRecord;

class PopupRateGameTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    PlatformSettings::ApplyAssignment("review.requestSeconds=0.1");
    PlatformSettings::ApplyAssignment("review.launchSeconds=0.1");
    // This static hook captures the fixture, so TearDown has to clear it before the fixture is
    // gone.
    PopupRateGame::playButtonSound = [this] { ++clicks; };
    // Two sprites with equal content are enough, because FullStars compares pointers.
    empty = eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2));
    full = eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2));
    auto* w = eng::GameObject::Create("Waiting", nullptr, std::make_unique<eng::RectTransform>());
    waiting = w->AddComponent<WaitingCanvas>();
    popup = MakePopup();  // hidden at creation
    popup->Show();
    Step(1);  // its first frame shown: Start binds the stars
  }
  void TearDown() override {
    PopupRateGame::playButtonSound = nullptr;
    ServicesFixture::TearDown();
  }
  eng::Button* MakeButton(const std::string& name, eng::Transform* parent) {
    auto* go = eng::GameObject::Create(name, parent, std::make_unique<eng::RectTransform>());
    go->AddComponent<eng::Image>();
    return go->AddComponent<eng::Button>();
  }
  PopupRateGame* MakePopup() {
    auto* root = eng::GameObject::Create("PopupRateGame", nullptr, std::make_unique<eng::RectTransform>());
    // Inactive until buttons and lists are wired, so the popup does not wake up half built.
    root->SetActive(false);
    auto* p = root->AddComponent<PopupRateGame>();
    p->btnConfirm = MakeButton("Confirm", root->transform());
    p->btnSkip = MakeButton("Skip", root->transform());
    // Index 0 is the empty star and index 1 the full one.
    p->listSprStar = {empty, full};
    // Button and picture of a star are added together, so the same index in both lists means the
    // same star.
    for (int i = 0; i < 5; ++i) {
      eng::Button* b = MakeButton("Star" + std::to_string(i), root->transform());
      p->listBtnStar.push_back(b);
      p->listImgStar.push_back(b->gameObject()->GetComponent<eng::Image>());
    }
    root->SetActive(true);
    return p;
  }
  int FullStars() {
    int n = 0;
    for (auto& img : popup->listImgStar) n += img->sprite() == full;
    return n;
  }
  bool Open() { return popup->gameObject()->activeSelf(); }

  std::shared_ptr<eng::Sprite> empty, full;
  WaitingCanvas* waiting = nullptr;
  PopupRateGame* popup = nullptr;
  int clicks = 0;
};

TEST_F(PopupRateGameTest, StarsFillFromTheLeftAndSwapTheButtons) {
  EXPECT_TRUE(Open());
  EXPECT_FALSE(popup->btnConfirm->gameObject()->activeSelf());
  EXPECT_EQ(FullStars(), 0);
  // Index 2 is the third star, so star becomes 3 and the first three pictures fill. Pressing index
  // 0 afterwards must empty two of them again.
  popup->listBtnStar[2]->Press();
  EXPECT_EQ(popup->star, 3);
  EXPECT_EQ(FullStars(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(popup->listImgStar[static_cast<size_t>(i)]->sprite(), full);
  EXPECT_TRUE(popup->btnConfirm->gameObject()->activeSelf());
  EXPECT_FALSE(popup->btnSkip->gameObject()->activeSelf());
  EXPECT_EQ(clicks, 1);
  popup->listBtnStar[0]->Press();
  EXPECT_EQ(FullStars(), 1);
}

// The last choice counts: five stars are picked first, then three. The 60 frames are one second,
// ample for a review request to show up in the record.
TEST_F(PopupRateGameTest, FewerThanFiveStarsCloseWithoutTheStore) {
  popup->OnClickStar(5);
  popup->OnClickStar(3);
  popup->btnConfirm->Press();
  EXPECT_FALSE(Open());
  Step(60);
  EXPECT_EQ(ReviewRecord::Get().requests, 0);
  EXPECT_EQ(clicks, 3) << "two stars and the confirm";
}

TEST_F(PopupRateGameTest, SkipBeforeAnyStarClosesSilently) {
  popup->btnSkip->Press();
  EXPECT_FALSE(Open());
  EXPECT_EQ(PopupRateGame::Instance(), popup) << "the hidden popup is still found, so it can be shown again";
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ReviewRecord::Get().requests, 0);
}

// Request and launch take 0.1 s each, so the flow ends well within the 120 frames allowed here.
TEST_F(PopupRateGameTest, FiveStarsRunTheReviewFlowBehindTheWaitingOverlay) {
  popup->OnClickStar(5);
  popup->Hide();
  EXPECT_TRUE(Open()) << "open until the flow ends";
  EXPECT_TRUE(waiting->IsShow());
  ASSERT_TRUE(StepUntil([&] { return !Open(); }, 120));
  EXPECT_EQ(ReviewRecord::Get().requests, 1);
  EXPECT_EQ(ReviewRecord::Get().launches, 1);
  EXPECT_FALSE(waiting->IsShow());
}

TEST_F(PopupRateGameTest, FailedReviewStillClosesPopupAndOverlay) {
  for (const char* failure : {"review.requestFails=true", "review.launchFails=true"}) {
    PlatformSettings::ApplyAssignment(failure);
    popup->Show();
    popup->OnClickStar(5);
    popup->Hide();
    ASSERT_TRUE(StepUntil([&] { return !Open(); }, 120)) << failure;
    EXPECT_FALSE(waiting->IsShow()) << failure;
    // Lets the second pass get beyond the request, so that the launch can fail. The single launch
    // counted at the end comes from that pass.
    PlatformSettings::ApplyAssignment("review.requestFails=false");
  }
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "ErrorRequestingFlow"));
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "ErrorLaunchingFlow"));
  EXPECT_EQ(ReviewRecord::Get().launches, 1) << "a failed request launches nothing";
}

TEST_F(PopupRateGameTest, SilentStoreLeavesThePopupOpenAfterTheOverlayTimesOut) {
  PlatformSettings::ApplyAssignment("review.neverAnswers=true");
  popup->OnClickStar(5);
  popup->Hide();
  // At 60 frames a second this is 14 s, just short of the time-out of 15 s; two more seconds lead
  // past it. Only the overlay goes, since the popup waits for an answer from the review.
  Step(14 * 60);
  EXPECT_TRUE(waiting->IsShow());
  Step(2 * 60);
  EXPECT_FALSE(waiting->IsShow()) << "15 s time-out";
  EXPECT_TRUE(Open());
}

TEST_F(PopupRateGameTest, HiddenAtCreationWithoutAClick) {
  // Removes the fixture's popup and gives the removal a frame, so the new one is created without
  // it.
  eng::Object::Destroy(popup->gameObject());
  Step(1);
  auto* root = eng::GameObject::Create("Fresh");
  // The object is already active, so the popup wakes at once and has to hide itself without any
  // buttons or lists.
  root->AddComponent<PopupRateGame>();
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace services_test
