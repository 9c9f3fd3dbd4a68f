/*
 * Checks how opened links, installed packages and network reachability follow from settings and
 * test overrides. A test changes a setting or calls a setter, then asks the engine or platform
 * class what it now reports; the reachability setting is followed by PlatformSetup::Apply before
 * the engine is asked. The opener, its request list and the package override are static, so
 * TearDown resets them for the next test.
 */
#include "engine/runtime/Application.h"

#include <nlohmann/json.hpp>

#include "platform/system/InstalledPackages.h"
#include "platform/system/PlatformSetup.h"
#include "platform/system/UrlOpener.h"
#include "tests/platform/PlatformFixture.h"

namespace plat::test {
namespace {

class SystemStandInsTest : public PlatformFixture {
 protected:
  void TearDown() override {
    eng::Application::SetUrlOpener(nullptr);
    UrlOpener::ClearRequests();
    InstalledPackages::SetForTests(std::nullopt);
    PlatformFixture::TearDown();
  }
};

TEST_F(SystemStandInsTest, UrlOpenerOpensOnlyWebAndStoreLinks) {
  PlatformSetup::Apply();
  // Emptied after Apply so that entry i of the list belongs to case i.
  UrlOpener::ClearRequests();
  struct Case { std::string url; bool opened; };
  // The upper-case HTTP shows that the scheme is compared without regard to case. The last link
  // has an accepted scheme but contains a line break, and that alone must get it refused.
  for (const Case& c : {Case{"https://example.com/a", true}, Case{"HTTP://example.com", true},
                        Case{"market://details?id=com.x", true}, Case{"file:///etc/passwd", false},
                        Case{"javascript:alert(1)", false}, Case{"intent://x", false}, Case{"no-scheme", false},
                        Case{"https://x.com/\nrm -rf", false}})
    eng::Application::OpenURL(c.url);
  const auto& r = UrlOpener::requests();
  // Refused links are recorded as well, with opened set to false, so eight calls leave eight
  // entries.
  ASSERT_EQ(r.size(), 8u);
  EXPECT_TRUE(r[0].opened && r[1].opened && r[2].opened);
  for (size_t i = 3; i < r.size(); ++i) EXPECT_FALSE(r[i].opened) << r[i].url;
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "refused to open a link with the scheme 'file'"));
}

TEST_F(SystemStandInsTest, InstalledPackagesFromTheSettingOrTheTest) {
  PlatformSettings::Set("device.installedPackages", nlohmann::json::array({"com.a", "com.b"}));
  EXPECT_TRUE(InstalledPackages::IsInstalled("com.a"));
  EXPECT_FALSE(InstalledPackages::IsInstalled("com.c"));
  EXPECT_FALSE(InstalledPackages::IsInstalled(""));
  // The list from the test replaces the setting instead of adding to it: com.a is no longer
  // reported.
  InstalledPackages::SetForTests(std::vector<std::string>{"com.c"});
  EXPECT_TRUE(InstalledPackages::IsInstalled("com.c"));
  EXPECT_FALSE(InstalledPackages::IsInstalled("com.a"));
}

TEST_F(SystemStandInsTest, ReachabilitySetting) {
  struct Case { const char* mode; std::optional<eng::NetworkReachability> expected; };
  // The inner quotes belong to the value, which is written as a JSON string. The auto case comes
  // last, so it must also remove the carrier override left by the case before it.
  for (const Case& c : {Case{"\"none\"", eng::NetworkReachability::NotReachable},
                        Case{"\"lan\"", eng::NetworkReachability::ReachableViaLocalAreaNetwork},
                        Case{"\"carrier\"", eng::NetworkReachability::ReachableViaCarrierDataNetwork},
                        Case{"\"auto\"", std::nullopt}}) {
    PlatformSettings::ApplyAssignment(std::string("network.reachability=") + c.mode);
    PlatformSetup::Apply();
    EXPECT_EQ(eng::Reachability::override(), c.expected) << c.mode;
  }
  // An unknown word is reported as an error that lists the accepted values.
  PlatformSettings::ApplyAssignment("network.reachability=\"sometimes\"");
  PlatformSetup::Apply();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "network.reachability is one of"));
}

}  // namespace
}  // namespace plat::test
