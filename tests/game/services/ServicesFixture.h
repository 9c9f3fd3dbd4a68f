#pragma once
// The platform fixture plus the game's service state of a fresh run, and helpers that start
// the services as the start-up scene does.
#include <memory>
#include <nlohmann/json.hpp>

#include "game/core/data/PlayerDataManager.h"
#include "game/core/game/GameManager.h"
#include "game/core/progression/PegasusDataLevel.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/GameService.h"
#include "game/services/NimbusRemoteConfig.h"
#include "game/services/ServiceSettings.h"
#include "game/util/Helper.h"
#include "platform/analytics/AnalyticsService.h"
#include "tests/platform/PlatformFixture.h"

namespace services_test {

class ServicesFixture : public plat::test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    ResetRun();
  }
  void TearDown() override {
    PlatformFixture::TearDown();
    ResetRun();
    Helper::SetClockForTests({});
  }
  static void ResetRun() {
    NimbusRemoteConfig::ResetState();
    AnalyticsRevenueAds::ResetState();
    Analytics::ResetState();
    ServiceSettings::Reset();
    PlayerDataManager::SetDataLevel(nullptr);
  }

  // A game controller that has loaded the progression record, without its level loading.
  GameManager* AddGameManager() {
    auto* gm = eng::GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->SetEnabled(false);
    return gm;
  }
  // A GameService in the scene; with `record`, the game controller with its record is there too.
  GameService* AddGameService(bool record = true) {
    if (record) AddGameManager();
    auto* go = eng::GameObject::Create("GameService");
    return go->AddComponent<GameService>();
  }
  // Starts the services and waits until analytics and remote configuration are initialised.
  GameService* StartServices() {
    GameService* s = AddGameService();
    EXPECT_TRUE(Pump([&] { return s->ServicesInitialized && NimbusRemoteConfig::InitSuccess; }))
        << "services did not come up:\n" << log.Dump();
    return s;
  }
  plat::AnalyticsService& analytics() { return plat::AnalyticsService::Get(); }
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& e : analytics().Events()) names.push_back(e["name"].get<std::string>());
    return names;
  }
};

}  // namespace services_test
