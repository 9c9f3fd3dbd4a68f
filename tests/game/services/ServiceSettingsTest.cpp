#include "game/services/ServiceSettings.h"

#include "game/services/NimbusConfig.h"
#include "tests/game/services/ServicesFixture.h"

namespace services_test {
namespace {

using ServiceSettingsTest = ServicesFixture;

TEST_F(ServiceSettingsTest, BuildFileValuesOfTheRightFormAreTakenOthersRefusedByName) {
  WriteFile(dataDir / "services.json", R"json({
    "storePackage": "com.studio.other",
    "maxSdkKey": "short-secret-key",
    "interstitialAdUnitId": "ffffffffffffffff",
    "rewardedAdUnitId": "NOT-HEX-secret-12",
    "revenueServer": "https://collect.example.com:2688",
    "crossPromotionServer": "javascript:alert(1)",
    "appOpenAdUnitIds": ["ca-app-pub-1234567890123456/1234567890", "bad-secret", "ca-app-pub-1234567890123456/0000000002"]
  })json");
  ASSERT_TRUE(ServiceSettings::Load(dataDir / "services.json"));
  const ServiceSettings& s = ServiceSettings::Current();
  const ServiceSettings dev;
  EXPECT_EQ(s.storePackage, "com.studio.other");
  EXPECT_EQ(NimbusConfig::OPEN_LINK_RATE(), "market://details?id=com.studio.other");
  EXPECT_EQ(s.interstitialAdUnitId, "ffffffffffffffff");
  EXPECT_EQ(s.revenueServer, "https://collect.example.com:2688");
  EXPECT_EQ(s.maxSdkKey, dev.maxSdkKey) << "an SDK key must be 86 characters";
  EXPECT_EQ(s.rewardedAdUnitId, dev.rewardedAdUnitId);
  EXPECT_EQ(s.crossPromotionServer, dev.crossPromotionServer);
  EXPECT_EQ(s.appOpenAdUnitIds[0], "ca-app-pub-1234567890123456/1234567890");
  EXPECT_EQ(s.appOpenAdUnitIds[1], dev.appOpenAdUnitIds[1]);
  for (const char* name : {"'maxSdkKey'", "'rewardedAdUnitId'", "'crossPromotionServer'", "'unit'"})
    EXPECT_TRUE(log.Contains(eng::LogType::Error, name)) << name;
  EXPECT_EQ(log.Dump().find("secret"), std::string::npos) << "refused values are never logged:\n" << log.Dump();
}

TEST_F(ServiceSettingsTest, BrokenOrMissingFileKeepsTheDevelopmentValues) {
  WriteFile(dataDir / "services.json", R"({"storePackage": )");
  EXPECT_FALSE(ServiceSettings::Load(dataDir / "services.json"));
  EXPECT_FALSE(ServiceSettings::Load(dataDir / "absent.json"));
  EXPECT_EQ(ServiceSettings::Current().storePackage, ServiceSettings{}.storePackage);
  EXPECT_EQ(ServiceSettings{}.maxSdkKey.size(), 86u) << "the development key has the real form";
}

}  // namespace
}  // namespace services_test
