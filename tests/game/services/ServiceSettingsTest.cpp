/*
 * Checks which values from a JSON settings file replace the built-in development values. Load
 * judges each field by itself: a value of the right form is stored, while another leaves the old
 * value and logs an error with the key's name. Load still returns true then; it returns false for
 * a missing file or broken JSON. The loaded settings stay in Current until Reset, so cases that
 * run in a row must reset them.
 */
#include "game/services/ServiceSettings.h"

#include "game/services/NimbusConfig.h"
#include "tests/game/services/ServicesFixture.h"

namespace services_test {
namespace {

using ServiceSettingsTest = ServicesFixture;

TEST_F(ServiceSettingsTest, BuildFileValuesOfTheRightFormAreTakenOthersRefusedByName) {
  // Three of the refused values contain the word secret, so the single search at the end of the
  // test finds any of them that got into the log.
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
  // A newly made object holds the development values and serves as the reference for refused
  // fields.
  const ServiceSettings dev;
  EXPECT_EQ(s.storePackage, "com.studio.other");
  EXPECT_EQ(NimbusConfig::OPEN_LINK_RATE(), "market://details?id=com.studio.other");
  EXPECT_EQ(s.interstitialAdUnitId, "ffffffffffffffff");
  EXPECT_EQ(s.revenueServer, "https://collect.example.com:2688");
  EXPECT_EQ(s.maxSdkKey, dev.maxSdkKey) << "an SDK key must be 86 characters";
  EXPECT_EQ(s.rewardedAdUnitId, dev.rewardedAdUnitId);
  EXPECT_EQ(s.crossPromotionServer, dev.crossPromotionServer);
  EXPECT_EQ(s.appOpenAdUnitIds[0], "ca-app-pub-1234567890123456/1234567890");
  // List entries are judged one by one: the refused second entry keeps the development value at
  // its place although the first was taken. The log calls such an entry 'unit'.
  EXPECT_EQ(s.appOpenAdUnitIds[1], dev.appOpenAdUnitIds[1]);
  for (const char* name : {"'maxSdkKey'", "'rewardedAdUnitId'", "'crossPromotionServer'", "'unit'"})
    EXPECT_TRUE(log.Contains(eng::LogType::Error, name)) << name;
  EXPECT_EQ(log.Dump().find("secret"), std::string::npos) << "refused values are never logged:\n" << log.Dump();
}

TEST_F(ServiceSettingsTest, BrokenOrMissingFileKeepsTheDevelopmentValues) {
  // The text ends before the value, so this file exists but cannot be parsed; the second call has
  // no file at all.
  WriteFile(dataDir / "services.json", R"({"storePackage": )");
  EXPECT_FALSE(ServiceSettings::Load(dataDir / "services.json"));
  EXPECT_FALSE(ServiceSettings::Load(dataDir / "absent.json"));
  EXPECT_EQ(ServiceSettings::Current().storePackage, ServiceSettings{}.storePackage);
  EXPECT_EQ(ServiceSettings{}.maxSdkKey.size(), 86u) << "the development key has the real form";
}

// Each form at its edges: the value is taken whole or refused whole.
TEST_F(ServiceSettingsTest, EachFormTakesOnlyWholeValuesOfItsShape) {
  struct Case {
    const char* key;
    const char* value;
    bool taken;
  };
  // Many neighbours differ in one detail: ten digits pass and nine fail, an app id has ~ where an
  // ad unit id has /, port 65535 passes and 655350 is too long, and com.1studio fails because a
  // part starts with a digit.
  const Case cases[] = {
      {"storePackage", "a.b", true},
      {"storePackage", "com.studio", true},
      {"storePackage", "studio", false},
      {"storePackage", "com.", false},
      {"storePackage", "com.1studio", false},
      {"otherStoreAppId", "1234567890", true},
      {"otherStoreAppId", "123456789", false},
      {"mobileAdsAppId", "ca-app-pub-1234567890123456~1234567890", true},
      {"mobileAdsAppId", "ca-app-pub-1234567890123456/1234567890", false},
      {"bannerAdUnitId", "0123456789abcdef", true},
      {"bannerAdUnitId", "0123456789ABCDEF", false},
      {"mrecAdUnitId", "any text at all", true},
      {"mrecAdUnitId", "two\\nlines", false},
      {"adPlatform", "max", true},
      {"adPlatform", "Max", false},
      {"adPlatform", "", false},
      {"attributionDevKey", "abcdefghijABCDEFGHIJ01", true},
      {"attributionDevKey", "abcdefghijABCDEFGHIJ0-", false},
      {"revenueServer", "http://collect.example.com", true},
      {"revenueServer", "https://h:65535", true},
      {"revenueServer", "https://h:655350", false},
      {"revenueServer", "https://h:", false},
      {"revenueServer", "https://h/path", false},
      {"moreGamesUrl", "https://h/path?x=1", true},
      {"moreGamesUrl", "https://h", true},
      {"moreGamesUrl", "https://h/a b", false},
      {"moreGamesUrl", "ftp://h/a", false},
  };
  for (const Case& c : cases) {
    ServiceSettings::Reset();
    // The value goes between the quotes unescaped. The entry two\\nlines therefore reaches the
    // file as backslash and n, which JSON reads as a line break.
    WriteFile(dataDir / "services.json", std::string("{\"") + c.key + "\": \"" + c.value + "\"}");
    ASSERT_TRUE(ServiceSettings::Load(dataDir / "services.json"));
    // Load succeeds even when it refuses the field, so the quoted key in an error is the sign of
    // refusal. The log is cleared after each case, or one refusal would count against the next
    // case with the same key.
    const bool refused = log.Contains(eng::LogType::Error, std::string("'") + c.key + "'");
    EXPECT_EQ(!refused, c.taken) << c.key << " = " << c.value;
    log.Clear();
  }
}

}  // namespace
}  // namespace services_test
