/*
 * Runs the cross-promotion panel against a local HTTP server and checks what ends up in the slots,
 * the preference store and the cache folder. SetUp registers routes that answer from fixture
 * fields, so a test sets the served list first, builds a panel with MakePanel and then steps
 * frames until list, slots and requests are done. The list in MoreGamePanel::data is static and
 * outlives a panel, so a test that plays a fresh run has to reset both the world and the panel
 * state. The hit counters tell whether something came from the network or from the cache.
 */
#include "game/services/MoreGamePanel.h"

#include <atomic>
#include <filesystem>

#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/services/PromotionCache.h"
#include "platform/system/InstalledPackages.h"
#include "platform/system/UrlOpener.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/game/services/ServicesFixture.h"

namespace services_test {
namespace {

namespace fs = std::filesystem;
using eng::PlayerPrefs;
using nlohmann::json;

// Encodes a 4 by 2 picture in one colour. The width lets a test recognise a downloaded texture,
// and the colour tells which address it came from.
std::string Png(eng::Color c) {
  eng::Texture2D t(4, 2);
  t.Fill(c);
  auto bytes = t.EncodeToPNG();
  return {bytes.begin(), bytes.end()};
}

// Builds one list entry in the server's JSON form. Type picks the creative: the tests serve
// pictures under 0 and a video under 2, use 1 for com.gif, and expect 7 to be refused as unknown.
json Game(const std::string& package, int id, int version, int type, const std::string& creative) {
  return {{"Version", version}, {"Id", id},       {"PackageName", package}, {"Name", "Game " + package},
          {"Description", "Fun"}, {"Icon", ""},   {"Bonus", ""},            {"Platform", 0},
          {"Url", "market://details?id=" + package}, {"Creative", creative}, {"Type", type}};
}

class MoreGamePanelTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // The list is static and survives from test to test, so it is cleared before the first panel
    // is built.
    MoreGamePanel::ResetState();
    // An empty list says that no game is installed, so nothing is filtered out until a test names
    // packages.
    plat::InstalledPackages::SetForTests(std::vector<std::string>{});
    plat::PlatformSettings::ApplyAssignment("video.prepareSeconds=0");
    auto& s = http.server();
    // The handler reads the fields when a request arrives, so a test can change body or status
    // while the server runs. The query is recorded as package and platform, for example
    // com.nimbusteam.stretchy|0.
    s.Get(MoreGamePanel::kServerPath, [this](const httplib::Request& req, httplib::Response& res) {
      ++listHits;
      query = req.get_param_value("PackageName") + "|" + req.get_param_value("Platform");
      res.status = listStatus;
      res.set_content(listBody, "application/json");
    });
    // Matches word characters followed by .png: red gives a red picture, every other matching name
    // a blue one. An address such as nothere.jpg matches no route, so it fails without raising
    // imageHits.
    s.Get(R"(/img/(\w+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
      ++imageHits;
      res.set_content(Png(req.matches[1] == "red" ? eng::Color::red() : eng::Color::blue()), "image/png");
    });
    // The body is 2048 filler bytes and no encoded video; the tests look at the address, the file
    // and the counter, not at decoded frames.
    s.Get("/vid.mp4", [this](const httplib::Request&, httplib::Response& res) {
      ++videoHits;
      res.set_content(std::string(2048, 'v'), "video/mp4");
    });
    ASSERT_TRUE(http.Start());
    // Built after Start because the address needs the port of the running server.
    ServiceSettings::Current().crossPromotionServer = "http://127.0.0.1:" + std::to_string(http.port());
  }
  void TearDown() override {
    // The server goes first: its handlers capture this fixture and write to its members.
    http.Stop();
    ServicesFixture::TearDown();
    plat::InstalledPackages::SetForTests(std::nullopt);
    MoreGamePanel::ResetState();
  }

  std::string Url(const std::string& path) { return http.Url(path); }
  // Wraps the games as the server would and keeps the exact text, which a test can compare with
  // the cached copy. It only affects requests made afterwards.
  void Serve(std::vector<json> games) {
    json answer = {{"PackageName", "com.nimbusteam.stretchy"}, {"Name", "Stretchy"}, {"App", games}};
    listBody = answer.dump();
  }

  // A panel with `slots` slots, each a frame (gAds), an icon, a name and a description.
  MoreGamePanel* MakePanel(int slots, float interval = 0.0f) {
    // The root stays inactive while slots and fields are filled in, so the panel cannot wake up
    // with an empty listGames or the wrong interval. Activating it at the end starts it fully
    // wired.
    auto* root = eng::GameObject::Create("MoreGamePanel", nullptr, std::make_unique<eng::RectTransform>());
    root->SetActive(false);
    auto* panel = root->AddComponent<MoreGamePanel>();
    panel->timeToLoadPromo = interval;
    for (int i = 0; i < slots; ++i) {
      auto* slot = eng::GameObject::Create("Slot" + std::to_string(i), root->transform(), std::make_unique<eng::RectTransform>());
      auto* frame = eng::GameObject::Create("Frame", slot->transform(), std::make_unique<eng::RectTransform>());
      auto* name = eng::GameObject::Create("Name", slot->transform(), std::make_unique<eng::RectTransform>());
      auto* des = eng::GameObject::Create("Des", slot->transform(), std::make_unique<eng::RectTransform>());
      slot->AddComponent<eng::RawImage>();
      auto* item = slot->AddComponent<AppInfoItem>();
      item->gAds = frame;
      item->Name = name->AddComponent<eng::Text>();
      item->Des = des->AddComponent<eng::Text>();
      panel->listGames.push_back(item);
    }
    root->SetActive(true);
    return panel;
  }
  AppInfoItem* Slot(MoreGamePanel* p, int i) { return p->listGames[static_cast<size_t>(i)].Get(); }
  // An active object alone is not enough, since a slot can be active while its creative is still
  // loading; state and frame must agree as well.
  bool Shown(AppInfoItem* item) {
    return item->gameObject()->activeSelf() && item->nowState == AppInfoItem::State::Playing && item->gAds->activeSelf();
  }
  // Hidden slots are skipped, so a slot that got no game cannot hold up Wait. With every slot
  // hidden this is true at once, which is why Wait also asks for the list and for an empty request
  // queue.
  bool Settled(MoreGamePanel* p) {
    for (auto& s : p->listGames)
      if (s->gameObject()->activeSelf() && s->nowState == AppInfoItem::State::Loading) return false;
    return true;
  }
  // Steps until the list is there, no visible slot is loading and no request is open. On a
  // time-out ASSERT_TRUE leaves only this helper, so the calling test goes on with its own checks.
  void Wait(MoreGamePanel* p) {
    Step(1);  // the panel starts in its first frame
    ASSERT_TRUE(Pump([&] { return MoreGamePanel::data && Settled(p) && eng::WebRequest::pendingCount() == 0; }))
        << log.Dump();
  }

  eng::test::LocalHttpServer http;
  std::string listBody = "{}";
  int listStatus = 200;
  // Atomic because the server counts on its own threads while the test reads.
  std::atomic<int> listHits{0}, imageHits{0}, videoHits{0};
  std::string query;
};

// Three games with one installed leave two for three slots. The names are gathered in a set, so
// the test does not depend on which game lands in which slot.
TEST_F(MoreGamePanelTest, ListIsFetchedCachedFilteredAndShown) {
  Serve({Game("com.a", 1, 1, 0, Url("/img/red.png")), Game("com.installed", 2, 1, 0, Url("/img/blue.png")),
         Game("com.b", 3, 1, 0, Url("/img/blue.png"))});
  plat::InstalledPackages::SetForTests(std::vector<std::string>{"com.installed"});
  MoreGamePanel* panel = MakePanel(3);
  Wait(panel);
  EXPECT_EQ(query, "com.nimbusteam.stretchy|0");
  EXPECT_EQ(PlayerPrefs::GetString("NimbusPromoJsonCache", ""), listBody);
  std::set<std::string> shown;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Shown(Slot(panel, i))) << "slot " << i;
    shown.insert(Slot(panel, i)->config->PackageName);
    EXPECT_EQ(Slot(panel, i)->Icon->texture()->width(), 4);
    EXPECT_EQ(Slot(panel, i)->Name->text(), "Game " + Slot(panel, i)->config->PackageName);
  }
  EXPECT_EQ(shown, (std::set<std::string>{"com.a", "com.b"})) << "the installed game is left out";
  EXPECT_FALSE(Slot(panel, 2)->gameObject()->activeSelf()) << "a slot without a game stays hidden";
  // The file name is package, underscore and id, so com.b with id 3 gives com.b_3. The version is
  // not part of it; it is kept in the store under the package name.
  EXPECT_TRUE(fs::is_regular_file(PromotionCache::ImageFolder() / "com.a_1"));
  EXPECT_TRUE(fs::is_regular_file(PromotionCache::ImageFolder() / "com.b_3"));
  EXPECT_EQ(PlayerPrefs::GetInt("NimbusPromoVersion_com.a", 0), 1);
}

TEST_F(MoreGamePanelTest, OfflineTheCacheIsUsedWithCachedCreatives) {
  Serve({Game("com.a", 1, 1, 0, Url("/img/red.png"))});
  Wait(MakePanel(1));
  // Taken once the first run has its picture, so an equal count later proves that the second run
  // read the file.
  int hits = imageHits;
  // A later run without a network.
  eng::World::Reset();
  // Without this the second panel would find the list still in memory and never reach the stored
  // copy.
  MoreGamePanel::ResetState();
  eng::Reachability::SetOverride(eng::NetworkReachability::NotReachable);
  http.Stop();
  MoreGamePanel* panel = MakePanel(1);
  Wait(panel);
  EXPECT_TRUE(Shown(Slot(panel, 0)));
  EXPECT_EQ(imageHits, hits);
  EXPECT_EQ(Slot(panel, 0)->Icon->texture()->GetPixel(0, 0), eng::Color::red());
}

// With no network and no stored answer, PromoteDefault is the last source. It holds the same JSON
// form as the server's answer and has to be set before the object becomes active; one frame is
// then enough to fill data. No slots are needed, since only the list is checked.
TEST_F(MoreGamePanelTest, OfflineWithoutCacheUsesTheDefault) {
  eng::Reachability::SetOverride(eng::NetworkReachability::NotReachable);
  auto* root = eng::GameObject::Create("P");
  root->SetActive(false);
  auto* panel = root->AddComponent<MoreGamePanel>();
  panel->PromoteDefault = json{{"App", {Game("com.default", 1, 1, 1, "")}}}.dump();
  root->SetActive(true);
  Step(1);
  ASSERT_TRUE(MoreGamePanel::data);
  EXPECT_EQ(MoreGamePanel::data->App[0].PackageName, "com.default");
  EXPECT_EQ(listHits, 0);
}

// Plays three runs that share store and cache folder. The first stores version 1, the second meets
// version 1 again and downloads no picture, the third meets version 2 under the same id, so the
// picture is fetched again and the blue one takes the place of the red.
TEST_F(MoreGamePanelTest, ChangedVersionIsDownloadedAgain) {
  Serve({Game("com.a", 1, 1, 0, Url("/img/red.png"))});
  Wait(MakePanel(1));
  EXPECT_EQ(imageHits, 1);
  eng::World::Reset();
  MoreGamePanel::ResetState();
  Wait(MakePanel(1));
  EXPECT_EQ(imageHits, 1) << "same version: the cached file serves";
  eng::World::Reset();
  MoreGamePanel::ResetState();
  Serve({Game("com.a", 1, 2, 0, Url("/img/blue.png"))});
  MoreGamePanel* panel = MakePanel(1);
  Wait(panel);
  EXPECT_EQ(imageHits, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("NimbusPromoVersion_com.a", 0), 2);
  EXPECT_EQ(Slot(panel, 0)->Icon->texture()->GetPixel(0, 0), eng::Color::blue());
}

TEST_F(MoreGamePanelTest, HostilePackageNamesAndIdsStayInsideTheCacheFolder) {
  PlayerPrefs::SetInt("keep", 1);
  std::string prefs = ReadFile(dataDir / "prefs.sqlite");
  std::vector<json> games;
  const std::vector<std::string> names = {"../../prefs.sqlite", "/etc/passwd", "..", "a/b", "a_b", "Image/../../x", "",
                                          std::string(300, 'z'), "com.ok\n", "\\..\\win"};
  // The ids run from 0 down to -9, so negative numbers reach the file names too.
  for (size_t i = 0; i < names.size(); ++i) games.push_back(Game(names[i], -static_cast<int>(i), 1, 0, Url("/img/red.png")));
  Serve(games);
  MoreGamePanel* panel = MakePanel(static_cast<int>(names.size()));
  Wait(panel);
  std::set<fs::path> files;
  // Searches the whole data folder rather than just the image folder, so a file that landed
  // elsewhere below AppPromotion is found and fails the parent check. The preference store lies
  // outside AppPromotion and is not counted.
  for (auto& entry : fs::recursive_directory_iterator(dataDir)) {
    if (!entry.is_regular_file()) continue;
    fs::path rel = fs::relative(entry.path(), dataDir);
    if (rel.begin()->string() == "AppPromotion") files.insert(entry.path());
  }
  EXPECT_EQ(files.size(), names.size()) << "one file per game: no two names share one";
  for (const fs::path& f : files) {
    EXPECT_EQ(f.parent_path(), PromotionCache::ImageFolder()) << f;
    // The name of 300 letters is there for this bound. The allowance of 40 covers what is added to
    // the name, such as the underscore and the id.
    EXPECT_LE(f.filename().string().size(), PromotionCache::kMaxNameLength + 40) << f;
  }
  EXPECT_FALSE(fs::exists(dataDir.parent_path() / "prefs.sqlite"));
  EXPECT_FALSE(fs::exists(dataDir / "x"));
  EXPECT_EQ(PlayerPrefs::GetInt("keep", 0), 1) << "the store is untouched";
  for (size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(Shown(Slot(panel, static_cast<int>(i)))) << i;
}

TEST_F(MoreGamePanelTest, SafeNamesKeepPlainNamesAndSeparateTheRest) {
  EXPECT_EQ(PromotionCache::SafeName("com.nimbus.game_2-x"), "com.nimbus.game_2-x");
  std::set<std::string> seen;
  // Replacing odd characters by an underscore would not do: a/b, a\b, a:b and "a b" would all
  // become a_b and meet the plain a_b. The set catches any two names with the same result.
  for (std::string n : {"a/b", "a_b", "a\\b", "a b", "..", ".", "", ".hidden", "a:b"}) {
    std::string safe = PromotionCache::SafeName(n);
    EXPECT_TRUE(seen.insert(safe).second) << n << " -> " << safe;
    EXPECT_EQ(safe.find('/'), std::string::npos);
    // Calling front needs at least one character, so the empty name must also give a non-empty
    // result.
    EXPECT_NE(safe.front(), '.');
    EXPECT_TRUE(PromotionCache::IsInside(PromotionCache::ImageFolder() / safe, PromotionCache::ImageFolder())) << n;
  }
  // This path begins with the image folder's own text, so a plain prefix comparison would accept
  // it; the .. has to be resolved first.
  EXPECT_FALSE(PromotionCache::IsInside(PromotionCache::ImageFolder() / ".." / "x", PromotionCache::ImageFolder()));
}

// The answers are cut-off JSON, an HTML page, an App that is no list, a good body under status
// 500, and valid JSON padded past 300000 characters. None may replace the stored list, and the
// stored list is not loaded in their place either: data stays empty.
TEST_F(MoreGamePanelTest, BadAnswersLeaveTheCacheAndTheSlotsAlone) {
  std::string good = json{{"App", {Game("com.a", 1, 1, 0, Url("/img/red.png"))}}}.dump();
  PlayerPrefs::SetString("NimbusPromoJsonCache", good);
  struct Case { std::string body; int status; };
  for (const Case& c : {Case{R"({"App": [{"Version": 1, )", 200}, Case{"<html>oops</html>", 200},
                        Case{R"({"App": {"not": "a list"}})", 200}, Case{good, 500},
                        Case{"{\"App\": [], \"pad\": \"" + std::string(300000, 'x') + "\"}", 200}}) {
    eng::World::Reset();
    MoreGamePanel::ResetState();
    listBody = c.body;
    listStatus = c.status;
    MoreGamePanel* panel = MakePanel(1);
    // The panel starts in its first frame, so this count is still the one from before its request.
    int before = listHits;
    // Wait is no use here, because it waits for data and these answers must not produce any.
    ASSERT_TRUE(Pump([&] { return listHits > before && eng::WebRequest::pendingCount() == 0; }));
    Step(2);
    EXPECT_FALSE(MoreGamePanel::data) << c.body.substr(0, 30);
    EXPECT_FALSE(Slot(panel, 0)->gameObject()->activeSelf()) << c.body.substr(0, 30);
    EXPECT_EQ(PlayerPrefs::GetString("NimbusPromoJsonCache", ""), good) << "the good cache stays";
  }
}

TEST_F(MoreGamePanelTest, MalformedEntriesAreLeftOutOthersShow) {
  json bad = Game("com.bad", 1, 1, 7, Url("/img/red.png"));  // unknown creative type
  json worse = Game("com.worse", 2, 1, 0, Url("/img/red.png"));
  // Text where a number belongs, while the other bad entry has correct types but an unknown Type.
  // Each is dropped by itself: three entries come in, one stays, and a single warning counts two.
  worse["Version"] = "one";
  Serve({bad, worse, Game("com.ok", 3, 1, 0, Url("/img/red.png"))});
  MoreGamePanel* panel = MakePanel(3);
  Wait(panel);
  ASSERT_EQ(MoreGamePanel::data->App.size(), 1u);
  EXPECT_TRUE(Shown(Slot(panel, 0)));
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "2 malformed games left out"));
}

// Three ways to show nothing: com.gif has a working address but a type that is not shown,
// com.nourl has no address and logs that, and com.missing asks for a path that no route serves.
TEST_F(MoreGamePanelTest, GifAllInstalledAndBrokenCreativesShowNothing) {
  Serve({Game("com.gif", 1, 1, 1, Url("/img/red.png")), Game("com.nourl", 2, 1, 0, ""),
         Game("com.missing", 3, 1, 0, Url("/img/nothere.jpg"))});
  MoreGamePanel* panel = MakePanel(3);
  // A slot without an address stays loading (hidden) for good.
  ASSERT_TRUE(Pump([&] { return log.Contains(eng::LogType::Error, "did not download") && eng::WebRequest::pendingCount() == 0; }));
  Step(2);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(Slot(panel, i))) << i;
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "URL is nothing."));
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "did not download"));

  eng::World::Reset();
  // The panel state is not reset, so the second panel still has the first list. Only the installed
  // packages change, which shows that they are checked when slots are filled and not just when the
  // list arrives.
  plat::InstalledPackages::SetForTests(std::vector<std::string>{"com.gif", "com.nourl", "com.missing"});
  panel = MakePanel(3);
  Step(2);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Slot(panel, i)->gameObject()->activeSelf()) << "every game installed";
}

// Both panels exist in the same run and share the static list; a request by the second would raise
// listHits to 2.
TEST_F(MoreGamePanelTest, SecondPanelShowsGamesWithoutANewRequest) {
  Serve({Game("com.a", 1, 1, 0, Url("/img/red.png"))});
  Wait(MakePanel(1));
  MoreGamePanel* second = MakePanel(1);
  Wait(second);
  EXPECT_EQ(listHits, 1);
  EXPECT_TRUE(Shown(Slot(second, 0)));
}

TEST_F(MoreGamePanelTest, VideoCreativeStreamsThenIsCached) {
  Serve({Game("com.v", 1, 1, 2, Url("/vid.mp4"))});
  MoreGamePanel* panel = MakePanel(1);
  Wait(panel);
  // The slot may play before the download is stored, so the file and later the version number are
  // awaited separately.
  ASSERT_TRUE(Pump([&] { return fs::exists(PromotionCache::VideoFolder() / "com.v.mp4"); }));
  AppInfoItem* slot = Slot(panel, 0);
  EXPECT_TRUE(Shown(slot));
  EXPECT_TRUE(slot->videoPlayer->isPlaying());
  EXPECT_EQ(slot->videoPlayer->url(), Url("/vid.mp4")) << "streamed while downloading";
  EXPECT_EQ(slot->Icon->texture(), slot->videoPlayer->texture());
  ASSERT_TRUE(Pump([] { return PlayerPrefs::GetInt("NimbusPromoVersion_com.v", 0) == 1; }));
  eng::World::Reset();
  MoreGamePanel::ResetState();
  panel = MakePanel(1);
  Wait(panel);
  // Wait passes over hidden slots, so it can return before the slot has appeared; up to 60 more
  // frames are allowed for that.
  ASSERT_TRUE(StepUntil([&] { return Shown(Slot(panel, 0)); }, 60));
  EXPECT_EQ(Slot(panel, 0)->videoPlayer->url().rfind("file://", 0), 0u) << "the cached file plays";
  EXPECT_EQ(videoHits, 1);
}

TEST_F(MoreGamePanelTest, UnwritableCacheIsLoggedAndTheOldFileStays) {
  Serve({Game("com.a", 1, 1, 0, Url("/img/red.png"))});
  // The cache writes to a .part file first. A folder of that name blocks the write even for a user
  // with full rights, which taking away write permission would not.
  fs::create_directories(PromotionCache::ImageFolder() / "com.a_1.part");  // the temporary file cannot be made
  MoreGamePanel* panel = MakePanel(1);
  Wait(panel);
  EXPECT_TRUE(Shown(Slot(panel, 0))) << "the downloaded picture still shows";
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "cannot write the creative"));
  // A version stored without its file would make a later run believe that the picture is up to
  // date.
  EXPECT_EQ(PlayerPrefs::GetInt("NimbusPromoVersion_com.a", 0), 0) << "no version for a file that is not there";
}

TEST_F(MoreGamePanelTest, TapOpensTheStoreLinkAndTheTimerReshuffles) {
  plat::UrlOpener::Install();
  plat::UrlOpener::ClearRequests();
  Serve({Game("com.a", 1, 1, 0, Url("/img/red.png"))});
  MoreGamePanel* panel = MakePanel(1, 1.0f);
  Wait(panel);
  Slot(panel, 0)->OnOpenButtonClick();
  ASSERT_EQ(plat::UrlOpener::requests().size(), 1u);
  // The game's Url already has a question mark, so the extra fields are joined with &. The c field
  // carries the same package name that the list request sends.
  EXPECT_EQ(plat::UrlOpener::requests()[0].url,
            "market://details?id=com.a&c=com.nimbusteam.stretchy&af_adset=EndGame_SceneLevel&af_ad=Image");
  EXPECT_TRUE(plat::UrlOpener::requests()[0].opened);
  // Each fill asks for the installed packages, so a rising count reveals a refill that the slots
  // cannot show: with a single game they look the same afterwards.
  int queries = plat::InstalledPackages::queryCount();
  // At 60 frames a second, 65 frames are just over the interval of 1 s. The 130 frames further
  // down cover two intervals, in which a hidden panel must not fill.
  Step(65);
  EXPECT_GT(plat::InstalledPackages::queryCount(), queries) << "filled again after the interval";
  panel->gameObject()->SetActive(false);
  queries = plat::InstalledPackages::queryCount();
  Step(130);
  EXPECT_EQ(plat::InstalledPackages::queryCount(), queries) << "not while the panel is hidden";
  // The opener is set application-wide and would otherwise stay in place for later tests.
  eng::Application::SetUrlOpener(nullptr);
}

}  // namespace
}  // namespace services_test
