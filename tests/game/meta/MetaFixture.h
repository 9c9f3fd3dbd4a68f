#pragma once
// A store in a fresh folder, a player data manager and a clock the test moves.
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/math/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/Profile.h"
#include "game/util/Helper.h"
#include "tests/support/EngineFixture.h"

namespace stretchy::test {

class MetaFixture : public eng::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dir = std::filesystem::temp_directory_path() /
          ("stretchy-meta-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    eng::PlayerPrefs::Open(dir / "prefs.sqlite");
    eng::Random::InitState(11);
    eng::GameObject::Create("Data")->AddComponent<PlayerDataManager>();
    now = *Helper::ParseDateTime("2026-12-20 10:00:00");
    Helper::SetClockForTests([this] { return now; });
  }
  void TearDown() override {
    Helper::SetClockForTests({});
    eng::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
    EngineFixture::TearDown();
  }
  void Advance(int seconds) { now += std::chrono::seconds(seconds); }
  // Quits and starts again on the same data folder: nothing survives but the store.
  void Restart() {
    eng::PlayerPrefs::Close();
    eng::World::Reset();
    eng::PlayerPrefs::Open(dir / "prefs.sqlite");
    eng::GameObject::Create("Data")->AddComponent<PlayerDataManager>();
  }

  std::filesystem::path dir;
  Helper::TimePoint now;
  Profile profile;
};

}  // namespace stretchy::test
