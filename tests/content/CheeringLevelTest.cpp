// The high-five level's kid reacts to the result: a cheer on a win that settles back into its
// waiting pose, a sad slump on a loss that stays.
#include <set>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/runtime/GameObject.h"
#include "tests/content/ContentFixture.h"

namespace stretchy::test {
namespace {

class CheeringLevelTest : public ContentFixture {
 protected:
  std::string KidState() const {
    eng::GameObject* kid = eng::GameObject::Find("Kid");
    eng::Animator* animator = kid ? kid->GetComponent<eng::Animator>() : nullptr;
    return animator ? std::string(animator->GetCurrentAnimatorStateInfo(0).name) : "no animator";
  }
};

TEST_F(CheeringLevelTest, TheKidCheersOnAWinAndGoesBackToWaiting) {
  double at = 0.0;
  ASSERT_EQ(PlayScriptAlone("Level 41", ContentDir() / "autoplay" / "Level 41.json", 2.0, at), LevelResult::Win);
  Step(2);
  EXPECT_TRUE((std::set<std::string>{"Cheer", "CheerFist"}).count(KidState())) << KidState();
  Step(120);
  EXPECT_EQ(KidState(), "HighFiveWait") << "a cheer plays once, then the idle pose comes back";
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

TEST_F(CheeringLevelTest, TheKidLooksSadOnALossAndStaysSad) {
  double at = 0.0;
  ASSERT_EQ(PlayScriptAlone("Level 41", ContentDir() / "autoplay" / "Level 41 lose.json", 8.0, at), LevelResult::Lose);
  Step(2);
  EXPECT_EQ(KidState(), "Sad");
  Step(180);
  EXPECT_EQ(KidState(), "Sad") << "the sad state loops";
}

}  // namespace
}  // namespace stretchy::test
