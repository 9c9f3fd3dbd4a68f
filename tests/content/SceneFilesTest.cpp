// The shipped content as a level designer leaves it: the build list's blocks agree with the main
// scene, every scene loads cleanly, every level can be decided, has a script that wins it and
// sounds when things hit in it.
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <nlohmann/json.hpp>

#include "engine/input/InputScript.h"
#include "engine/runtime/Scene.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/control/body/IKManager.h"
#include "game/level_components/crowd/EnableRagdoll.h"
#include "game/core/levelplay/CountDownToWin.h"
#include "game/core/levelplay/CountdownGameResult.h"
#include "game/core/levelplay/WinConditionObject.h"
#include "game/core/levelplay/WinScaleCondition.h"
#include "game/core/levelplay/PrefabStorage.h"
#include "game/audio/AudioGameLink.h"
#include "game/audio/SoundManager.h"
#include "game/level_components/throwing/FlyToTargetWhenHit.h"
#include "game/level_components/events/CollisionAllEvent.h"
#include "game/level_components/events/CollisionEventMethod.h"
#include "game/level_components/events/DestructibleTriggerObject.h"
#include "game/level_components/events/OnTriggerImageFillByForce.h"
#include "game/level_components/minigames/BombController.h"
#include "game/level_components/minigames/TennisBallBounce.h"
#include "game/level_components/minigames/WhackAMole.h"
#include "game/level_components/movers/VacuumOnTrigger.h"
#include "game/level_components/reactions/ScaleObjectOnTrigger.h"
#include "game/util/FindObjectsOfType.h"
#include "tests/content/ContentFixture.h"
#include "game/ui/UiController.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/levelplay/CameraController.h"

namespace stretchy::test {
namespace {

using nlohmann::json;

class SceneFilesTest : public ContentFixture {
 protected:
  static std::string SceneName(int buildIndex) {
    return std::filesystem::path(eng::SceneManager::GetScenePathByBuildIndex(buildIndex)).stem().string();
  }
  // Event-list calls in the scene file that count a success or win outright.
  static int OutcomeCalls(int buildIndex) {
    std::ifstream in(ContentDir() / eng::SceneManager::GetScenePathByBuildIndex(buildIndex));
    int n = 0;
    std::function<void(const json&)> walk = [&](const json& j) {
      if (j.is_object()) {
        const std::string method = j.value("method", "");
        n += method == "IncGameWinCondition" || method == "WinInstant" || method == "IncreaseWinCondition";
        for (const auto& [key, value] : j.items()) walk(value);
      } else if (j.is_array()) {
        for (const auto& value : j) walk(value);
      }
    };
    walk(json::parse(in));
    return n;
  }
  // The main scene's LevelConstraint as written in the file.
  static json MainConstraint() {
    std::ifstream in(ContentDir() / "scenes/Main.json");
    json main = json::parse(in);
    for (auto& obj : main["objects"])
      for (auto& c : obj.value("components", json::array()))
        if (c.value("type", "") == "GameManager") return c.at("levelConstraint");
    return json();
  }
  template <typename T> static int CountAll() { return static_cast<int>(FindObjectsOfType<T>(true).size()); }
  // Components of the loaded scenes that play a collision sound when something hits.
  static int CollisionSoundComponents() {
    int n = 0;
    for (auto* c : FindObjectsOfType<CollisionAllEvent>(true)) n += c->soundName != IngameCollisionSound::None;
    for (auto* c : FindObjectsOfType<CollisionEventMethod>(true))
      n += c->isPlaySound && c->soundName != IngameCollisionSound::None;
    for (auto* c : FindObjectsOfType<ScaleObjectOnTrigger>(true)) n += c->soundName != IngameCollisionSound::None;
    for (auto* c : FindObjectsOfType<DestructibleTriggerObject>(true))
      n += c->destructionSound != IngameCollisionSound::None;
    n += CountAll<VacuumOnTrigger>();  // hums while it sucks
    n += CountAll<IKManager>();  // a body part arriving at its mark sounds
    for (auto* c : FindObjectsOfType<EnableRagdoll>(true)) n += c->Armed();  // a hit character cries out
    return n;
  }
};

TEST_F(SceneFilesTest, TheBuildListRunsStartMainNormalThenBonusAsTheMainSceneSays) {
  const int count = eng::SceneManager::sceneCountInBuildSettings();
  json constraint = MainConstraint();
  ASSERT_TRUE(constraint.is_object()) << "Main.json has a GameManager with a levelConstraint";
  std::vector<int> starts = constraint.at("startIndexes").get<std::vector<int>>();
  std::vector<int> steps = constraint.at("bonusStep").get<std::vector<int>>();
  ASSERT_EQ(starts.size(), 2u) << "one start index per level type (Normal, Bonus)";
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(SceneName(0), "Start");
  EXPECT_EQ(SceneName(1), "Main");
  EXPECT_EQ(starts[0], 2) << "normal levels follow the main scene";
  const int normals = starts[1] - starts[0], bonuses = count - starts[1];
  EXPECT_GE(normals, 5);
  EXPECT_GE(bonuses, 1);
  // With no more normal levels than the step, the level after the last one is drawn at random
  // and the first bonus level would come only by chance.
  EXPECT_GT(normals, steps[0]) << "a bonus level after every " << steps[0] << "th normal win needs more normal levels";
  for (int i = 2; i < count; ++i) {
    const std::string name = SceneName(i);
    SCOPED_TRACE(name);
    EXPECT_EQ(LevelConstraint::IsBonusLevel(name), i >= starts[1]);
    EXPECT_EQ(LevelConstraint::IsNormalLevel(name), i < starts[1]);
    auto script = eng::InputScript::Load(ContentDir() / "autoplay" / (name + ".json"));
    ASSERT_TRUE(script.has_value()) << "every level has an autoplay script";
    EXPECT_FALSE(script->events().empty());
  }
}

TEST_F(SceneFilesTest, EverySceneLoadsCleanlyAndEveryLevelHasAWayToBeDecided) {
  const int count = eng::SceneManager::sceneCountInBuildSettings();
  for (int i = 0; i < count; ++i) {
    const std::string name = SceneName(i);
    SCOPED_TRACE(name);
    log.Clear();
    auto op = eng::SceneManager::LoadSceneAsync(i);
    Step(2);
    ASSERT_TRUE(op->isDone() && !op->failed()) << log.Dump();
    EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
    EXPECT_EQ(log.Count(eng::LogType::Warning), 0) << log.Dump();
    if (i < 2) continue;
    LevelManager* lm = LevelManager::Instance();
    ASSERT_NE(lm, nullptr);
    EXPECT_EQ(lm->gameObject()->scene()->buildIndex(), i);
    EXPECT_FALSE(lm->GetCurrentLevelDescription().empty());
    EXPECT_GE(lm->WinCondition(), 1);
    const int outcomes = CountAll<WinConditionObject>() + CountAll<WinScaleCondition>() + CountAll<CountDownToWin>() +
                         CountAll<CountdownGameResult>() + CountAll<OnTriggerImageFillByForce>() +
                         CountAll<WhackAMole>() + CountAll<BombController>() + CountAll<TennisBallBounce>() +
                         CountAll<VacuumOnTrigger>() + CountAll<ScaleObjectOnTrigger>() +
                         CountAll<FlyToTargetWhenHit>() +
                         CountAll<IKManager>() + OutcomeCalls(i);
    EXPECT_GT(outcomes, 0) << "some outcome component or event-list call can count a success";
    EXPECT_GT(CollisionSoundComponents(), 0) << "something in the level sounds when it is hit";
  }
}

// Played by the autoplay player through the main scene, every level is heard: some collision
// channel starts while the game state accepts collision sounds. (Channels already busy when
// play starts, such as the last win jingle, do not count.)
TEST_F(SceneFilesTest, EveryLevelMakesCollisionSoundsWhileItsScriptPlaysIt) {
  const int levels = eng::SceneManager::sceneCountInBuildSettings() - 2;
  std::map<std::string, int> heard;
  // Bonus levels come round more than once: play on until every level has been reported.
  BootWithAutoPlayer(0);
  std::set<std::string> reported;
  std::string lastLine;
  player->report = [&](const std::string& line) {  // "level 3 Level 3: Win"
    lastLine = line;
    const size_t from = line.find(' ', line.find(' ') + 1) + 1;
    reported.insert(line.substr(from, line.rfind(':') - from));
  };
  bool was[3] = {true, true, true};
  ASSERT_TRUE(StepUntil([&] {
    SoundManager* sm = SoundManager::Instance();
    GameManager* gm = Game();
    LevelManager* lm = gm ? gm->GetLevelManager() : nullptr;
    if (sm && lm) {
      const bool live = sm->isPlayCollisionSound && AudioGameLink::IsInGame();
      eng::AudioSource* channels[3] = {sm->FxSound(), sm->FxContinuousCollide(), sm->FxLoopSound()};
      const std::string name = lm->gameObject()->scene()->name();
      heard.try_emplace(name, 0);
      for (int k = 0; k < 3; ++k) {
        const bool now = channels[k] && channels[k]->isPlaying();
        if (live && now && !was[k]) ++heard[name];
        was[k] = now;
      }
    }
    return static_cast<int>(reported.size()) >= levels;
  }, 60 * 30 * levels)) << reported.size() << " levels reported, the last " << lastLine;  // half a minute a level bounds a stall
  EXPECT_EQ(static_cast<int>(heard.size()), levels);
  for (const auto& [name, sounds] : heard) EXPECT_GT(sounds, 0) << name << " played without a collision sound";
}

// Level designers name the contact components in files; each must be registered by the game
// library itself, not only where some code happens to include its header.
TEST_F(SceneFilesTest, EveryContactEventComponentCanBeNamedInALevelFile) {
  for (const char* name :
       {"CollisionEventMethod", "OnCollisionEvent", "OnCollisionEventPerTime", "OnCollisionEventCheckTime",
        "OnCollisionEventCheckTargetPosition", "ExitCollisionEvent", "StayCollisionEvent", "OnTriggerEvent",
        "OnTriggerDelayEvent", "OnTriggerEventIntime", "MatchesBoxCollisionEvent", "NailCollisionEvent",
        "DestructionOnCollision", "DestructibleTriggerObject", "CollisionAllEvent"}) {
    const eng::TypeInfo* type = eng::TypeRegistry::Find(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_TRUE(type->create) << name << " can be placed";
  }
}

TEST_F(SceneFilesTest, TheMainSceneWiresEveryScreenTheLoopNeeds) {
  eng::SceneManager::LoadSceneAsync(1);
  ASSERT_TRUE(StepUntil([&] { return Game() && Game()->GetLevelManager(); }, 10));
  GameManager* gm = Game();
  ASSERT_NE(gm->MainCamera(), nullptr);
  EXPECT_NE(gm->MainCamera()->GetCamera(), nullptr);
  EXPECT_EQ(gm->MainCamera()->gameObject()->tag(), "MainCamera");
  EXPECT_EQ(gm->GetPlayerDataManager(), PlayerDataManager::Instance());
  EXPECT_NE(gm->GetVibrationManager(), nullptr);
  UiController* ui = gm->GetUiController();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->UiMainLobby && ui->UiWin && ui->UiLose && ui->UiTop && ui->Loading && ui->_UILevelDescription &&
              ui->_UIInGameBtn && ui->TutHand);
  EXPECT_TRUE(ui->UiMainLobby->IsShow()) << "the first level registered into the lobby";
  EXPECT_FALSE(ui->Loading->activeSelf()) << "and the loading overlay went away";
  ASSERT_NE(PrefabStorage::Instance(), nullptr);
  ASSERT_TRUE(PrefabStorage::Instance()->fxWinPrefab);
  EXPECT_FALSE(PrefabStorage::Instance()->fxWinPrefab->activeSelf()) << "the win effect waits for a win";
  EXPECT_NE(SoundManager::Instance(), nullptr) << "the sound manager template was placed";
  auto* hand = ui->TutHand->GetComponent<eng::Image>();
  ASSERT_NE(hand, nullptr);
  EXPECT_FALSE(hand->raycastTarget()) << "the tutorial hand must not swallow the press it points at";
}

TEST_F(SceneFilesTest, StartUpFillsItsBarThenHandsOverToTheMainScene) {
  eng::SceneManager::LoadSceneAsync(0);
  Step(2);
  auto fills = FindObjectsOfType<eng::Image>();
  eng::Image* bar = nullptr;
  for (auto* img : fills)
    if (img->type() == eng::Image::Type::Filled) bar = img;
  ASSERT_NE(bar, nullptr);
  float early = bar->fillAmount();
  Step(12);
  EXPECT_GT(bar->fillAmount(), early);
  EXPECT_LT(bar->fillAmount(), 1.0f);
  ASSERT_TRUE(StepUntil([&] { return eng::SceneManager::GetSceneByBuildIndex(1) != nullptr; }, 400));
  EXPECT_EQ(eng::SceneManager::GetSceneByBuildIndex(0), nullptr) << "a single-mode load replaced the start-up scene";
  EXPECT_NE(Game(), nullptr);
}

}  // namespace
}  // namespace stretchy::test
