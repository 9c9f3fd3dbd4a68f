/*
 * Lets progression tests read and write a level record in a store of their own. SetUp opens the
 * store before it creates the data manager, and a test may then replace the stored text or call
 * Layout again before Fresh reads the record. The constraint is shared state: Layout rewrites it
 * together with the build list, and Fresh passes it on.
 */
#pragma once
// A store in a fresh folder, a build list of a given layout and a player data manager.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/runtime/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/progression/PegasusDataLevel.h"
#include "tests/support/EngineFixture.h"

namespace stretchy::test {

class ProgressionFixture : public eng::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dir = std::filesystem::temp_directory_path() /
          ("stretchy-progress-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    eng::PlayerPrefs::Open(dir / "prefs.sqlite");
    // A fixed seed makes the random replays the same on each run.
    eng::Random::InitState(7);
    Layout(7, 2);
    eng::GameObject::Create("Data")->AddComponent<PlayerDataManager>();
  }
  void TearDown() override {
    eng::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
    EngineFixture::TearDown();
  }
  // Start-up and main scenes, then `normals` normal levels and `bonuses` bonus levels.
  void Layout(int normals, int bonuses) {
    std::vector<std::string> list{"scenes/Start.json", "scenes/Main.json"};
    for (int i = 1; i <= normals; ++i) list.push_back("scenes/Level " + std::to_string(i) + ".json");
    for (int i = 1; i <= bonuses; ++i) list.push_back("scenes/Level Bonus " + std::to_string(i) + ".json");
    eng::SceneManager::SetBuildList(list);
    // The two leading scenes put normal levels at 2; with 7 of them, bonus levels start at 9.
    constraint.startIndexes = {2, 2 + normals};
    constraint.bonusStep = {5};
  }
  std::shared_ptr<PegasusDataLevel> Fresh() {
    return std::dynamic_pointer_cast<PegasusDataLevel>(PlayerDataManager::GetDataLevel(constraint));
  }

  std::filesystem::path dir;
  LevelConstraint constraint;
};

}  // namespace stretchy::test
