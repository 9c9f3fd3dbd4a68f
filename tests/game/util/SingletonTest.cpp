/*
 * Checks how Singleton settles on one live instance per service type: in the creation hook, in
 * Instance()'s search of the loaded scenes, and through a template when the type names a resource
 * path. The services record their OnAwake calls in g_awakes, and the fixture swaps the scene
 * loader and the template factory for small ones that build objects in code. A destroyed object is
 * marked at once but removed at the end of the frame, so many tests look both before and after
 * Step(1).
 */
#include "game/util/Singleton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "game/util/FindObjectsOfType.h"
#include "game/util/SingletonTemplates.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::GameObject;
using eng::Object;
using eng::Ref;

// Every creation hook of every test service, in order.
struct AwakeRecord {
  // The name is kept as text, so the record stays readable after its object is gone.
  std::string object;
  // The flag as it stood inside OnAwake: true for a copy that found another live one.
  bool isDestroy;
};
// Shared by all tests in the file, which is why SetUp clears it.
std::vector<AwakeRecord> g_awakes;

// Each service passes its own type through to Singleton<T>, so each gets a separate instance. The
// `this->` is needed because the base depends on T.
template <typename T>
struct Recorded : Singleton<T> {
  void OnAwake() override { g_awakes.push_back({this->gameObject()->name(), this->isDestroy}); }
  bool duplicate() const { return this->isDestroy; }
};

// Has no attribute, so it can only be found in the scenes and never comes from a template.
struct PlainService : Recorded<PlainService> {};
// Has an attribute but an empty path, which must behave like having no template.
struct NamelessService : Recorded<NamelessService> {
  static SingletonAttribute Attribute() { return {""}; }
};
// The second value asks for the instance to be kept across scene changes.
struct PersistentService : Recorded<PersistentService> {
  static SingletonAttribute Attribute() { return {"", true}; }
};
struct WaitingOverlay : Recorded<WaitingOverlay> {
  static SingletonAttribute Attribute() { return {"UI/Waiting", true}; }
};
// Its template exists but lacks the component, so the lookup must fail even though the factory
// returns an object.
struct BrokenOverlay : Recorded<BrokenOverlay> {
  static SingletonAttribute Attribute() { return {"UI/Broken"}; }
};
// Skips the creation check, so several copies can be live when Instance() first looks.
struct UncheckedService : Recorded<UncheckedService> {
  void Awake() override {}
};

// The attribute is detected at compile time from the type itself, so a mistake here stops the
// build.
static_assert(!HasSingletonAttribute<PlainService>);
static_assert(HasSingletonAttribute<WaitingOverlay>);

// Supplies a two-scene build list, a scene loader that reads no files and a template factory that
// counts its calls. Load and Spawn are the two ways the tests bring services to life.
class SingletonTest : public eng::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_awakes.clear();
    factoryCalls = 0;
    eng::SceneManager::SetBuildList({"scenes/Main.json", "scenes/Level.json"});
    // Each scene gets one object named after the file, so "scenes/Level.json" gives "Level", and
    // each holds a PlainService. Loading both therefore creates a duplicate.
    eng::SceneManager::SetSceneLoader([](eng::Scene&, const std::string& path) {
      GameObject::Create(std::filesystem::path(path).stem().string())->AddComponent<PlainService>();
      return true;
    });
    SingletonTemplates::SetFactory([this](const std::string& path) -> GameObject* {
      ++factoryCalls;
      if (path == "UI/Waiting") {
        GameObject* copy = GameObject::Create("Waiting(Clone)");
        // The component sits on a child and not on the root, so the lookup has to search the whole
        // copy, and naming and keeping must act on the root.
        GameObject::Create("Panel", copy->transform())->AddComponent<WaitingOverlay>();
        return copy;
      }
      if (path == "UI/Broken") return GameObject::Create("Broken(Clone)");
      return nullptr;
    });
  }
  void TearDown() override {
    // The factory captures this fixture, so it must be removed before the fixture is destroyed.
    SingletonTemplates::SetFactory(nullptr);
    eng::SceneManager::SetSceneLoader(nullptr);
    EngineFixture::TearDown();
  }
  void Load(int buildIndex, eng::LoadSceneMode mode) {
    auto op = eng::SceneManager::LoadSceneAsync(buildIndex, mode);
    // One frame finishes the load and also removes the copies that marked themselves for
    // destruction during it.
    Step(1);
    ASSERT_TRUE(op->isDone() && !op->failed()) << "scene " << buildIndex << " loads";
  }
  template <typename T>
  static T* Spawn(const char* name) {
    // The creation hook runs inside AddComponent, so a caller can read the duplicate flag straight
    // away.
    return GameObject::Create(name)->AddComponent<T>();
  }

  int factoryCalls = 0;
};

TEST_F(SingletonTest, TwoScenesKeepTheFirstAndLateCopiesDestroyThemselves) {
  Load(0, eng::LoadSceneMode::Single);
  Load(1, eng::LoadSceneMode::Additive);
  ASSERT_EQ(g_awakes.size(), 2u);
  EXPECT_FALSE(g_awakes[0].isDestroy) << "the first scene's copy is the only one at its creation";
  EXPECT_EQ(g_awakes[1].object, "Level");
  EXPECT_TRUE(g_awakes[1].isDestroy) << "the second scene's copy sees the first and goes";
  EXPECT_EQ(FindObjectsOfType<PlainService>().size(), 1u) << "the late copy is gone after its frame";

  PlainService* first = PlainService::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "Main");
  EXPECT_TRUE(PlainService::Instantiated());

  PlainService* late = Spawn<PlainService>("Late");
  // Taken before the frame ends: `late` dangles after Step(1), while the Ref turns false and can
  // still be tested.
  Ref<GameObject> lateObject = late->gameObject();
  EXPECT_TRUE(late->duplicate()) << "a copy created later raises isDestroy in its creation hook";
  EXPECT_TRUE(lateObject->IsDestroying()) << "and destroys its object";
  EXPECT_EQ(g_awakes.back().object, "Late") << "OnAwake still runs for the late copy";
  EXPECT_EQ(PlainService::Instance(), first) << "the late copy is never handed out";
  Step(1);
  EXPECT_FALSE(lateObject) << "the late copy's object is removed at the end of the frame";
  EXPECT_TRUE(PlainService::Instantiated()) << "a duplicate going away leaves the instance settled";
  EXPECT_EQ(PlainService::Instance(), first);
}

TEST_F(SingletonTest, InstanceKeepsTheFirstFoundAndRemovesTheOthersAtOnce) {
  UncheckedService* a = Spawn<UncheckedService>("A");
  // Two kinds of extra copy are set up: this one shares the instance's object, B has its own. The
  // first must lose only its component, the second its whole object.
  UncheckedService* second = a->gameObject()->AddComponent<UncheckedService>();
  Ref<GameObject> b = Spawn<UncheckedService>("B")->gameObject();
  ASSERT_EQ(FindObjectsOfType<UncheckedService>().size(), 3u);

  EXPECT_EQ(UncheckedService::Instance(), a) << "the first found wins";
  EXPECT_TRUE(b->IsDestroying()) << "another object holding the service is destroyed";
  EXPECT_TRUE(second->IsDestroying()) << "an extra copy on the instance's own object goes alone";
  EXPECT_FALSE(a->gameObject()->IsDestroying()) << "never the instance's object with it";
  EXPECT_EQ(FindObjectsOfType<UncheckedService>(), std::vector<UncheckedService*>{a})
      << "no later search sees the removed copies, even within the frame";
  Step(1);
  EXPECT_FALSE(b);
  // GetComponents shows that the extra component is really removed once the frame has ended, not
  // just hidden from searches.
  EXPECT_EQ(a->gameObject()->GetComponents<UncheckedService>().size(), 1u);
  EXPECT_EQ(UncheckedService::Instance(), a);
}

TEST_F(SingletonTest, NothingToFindReturnsNullAndSearchesAgainNextCall) {
  EXPECT_EQ(PlainService::Instance(), nullptr) << "no object and no attribute";
  EXPECT_EQ(NamelessService::Instance(), nullptr) << "an attribute without a resource path";
  EXPECT_FALSE(PlainService::Instantiated()) << "nothing found leaves the lookup unsettled";
  EXPECT_FALSE(NamelessService::Instantiated());
  EXPECT_EQ(factoryCalls, 0) << "an empty resource path loads no template";

  // The failed lookups above must not be remembered, or these new copies would never be found.
  PlainService* made = Spawn<PlainService>("Made");
  NamelessService* nameless = Spawn<NamelessService>("Nameless");
  EXPECT_EQ(PlainService::Instance(), made) << "the next call searches the scenes again";
  EXPECT_EQ(NamelessService::Instance(), nameless);
}

TEST_F(SingletonTest, DestroyedInstanceIsSearchedAgain) {
  PlainService* first = Spawn<PlainService>("First");
  ASSERT_EQ(PlainService::Instance(), first);
  // Only marks the object; the checks before Step(1) cover the time in which it still exists but
  // must not be used.
  Object::Destroy(first->gameObject());
  EXPECT_FALSE(PlainService::Instantiated()) << "a dying instance is not handed out";
  EXPECT_EQ(PlainService::Instance(), nullptr) << "even before the end of its frame";

  PlainService* second = Spawn<PlainService>("Second");
  EXPECT_FALSE(second->duplicate()) << "the dying instance does not count as a live copy";
  EXPECT_EQ(PlainService::Instance(), second);
  // The old instance's destruction runs here, after the new one has settled, so it may clear the
  // stored instance only if that is still itself.
  Step(1);
  EXPECT_EQ(PlainService::Instance(), second) << "the old instance's destruction keeps the new one";

  // Destroys everything without waiting for the end of a frame, so `second` must not be used from
  // here on.
  eng::World::Reset();
  EXPECT_FALSE(PlainService::Instantiated()) << "a reset world leaves no instance behind";
  EXPECT_EQ(PlainService::Instance(), nullptr);
  PlainService* third = Spawn<PlainService>("Third");
  EXPECT_EQ(PlainService::Instance(), third);
}

TEST_F(SingletonTest, PersistentInstanceSurvivesSceneChanges) {
  Load(0, eng::LoadSceneMode::Single);
  PersistentService* service = Spawn<PersistentService>("Service");
  ASSERT_EQ(PersistentService::Instance(), service);
  EXPECT_EQ(service->gameObject()->scene(), eng::World::Get().dontDestroyScene())
      << "IsDontDestroy moves the instance's object out of the level";
  // A Single load drops the previous level along with its objects, so only the move out of the
  // level keeps the service alive.
  Load(1, eng::LoadSceneMode::Single);
  EXPECT_EQ(PersistentService::Instance(), service) << "the instance outlives the scene change";

  // The copy from "Main" went with its scene, so the search now finds the one that "Level"
  // brought.
  PlainService* plain = PlainService::Instance();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->gameObject()->scene()->name(), "Level") << "without the attribute it stays put";
}

TEST_F(SingletonTest, TemplateFallbackCreatesTheServiceOnce) {
  WaitingOverlay* overlay = WaitingOverlay::Instance();
  ASSERT_NE(overlay, nullptr) << "no copy in the scenes: the template provides one";
  // The component is on the child "Panel", so the test climbs to the root, which the factory had
  // named "Waiting(Clone)".
  GameObject* root = overlay->transform()->root()->gameObject();
  EXPECT_EQ(root->name(), "WaitingOverlay") << "the copy is named after the type";
  EXPECT_EQ(root->scene(), eng::World::Get().dontDestroyScene()) << "and kept across scenes";
  ASSERT_EQ(g_awakes.size(), 1u);
  EXPECT_FALSE(g_awakes[0].isDestroy);
  EXPECT_EQ(WaitingOverlay::Instance(), overlay);
  EXPECT_EQ(factoryCalls, 1) << "a settled instance loads nothing more";

  EXPECT_EQ(BrokenOverlay::Instance(), nullptr) << "a template without the component gives nothing";
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "has no BrokenOverlay component")) << log.Dump();
  Step(1);
  EXPECT_EQ(GameObject::Find("BrokenOverlay"), nullptr) << "the useless copy is removed";
  EXPECT_EQ(BrokenOverlay::Instance(), nullptr);
  // One call made the waiting overlay and two came from the failed lookups of BrokenOverlay: 1 + 2
  // = 3.
  EXPECT_EQ(factoryCalls, 3) << "each failed lookup tries again";
}

TEST_F(SingletonTest, MissingTemplateIsAWarningAndNothing) {
  // Takes away the factory that SetUp installed, so the path named by the attribute leads nowhere.
  SingletonTemplates::SetFactory(nullptr);
  EXPECT_EQ(WaitingOverlay::Instance(), nullptr);
  EXPECT_FALSE(WaitingOverlay::Instantiated());
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "no template at 'UI/Waiting' for WaitingOverlay"))
      << log.Dump();
  WaitingOverlay* placed = Spawn<WaitingOverlay>("Placed");
  EXPECT_EQ(WaitingOverlay::Instance(), placed) << "a copy placed later is found";
}

TEST_F(SingletonTest, FindObjectsOfTypeSearchesLiveObjectsInSceneOrder) {
  Load(0, eng::LoadSceneMode::Single);  // "Main" holds the first PlainService
  GameObject* kept = GameObject::Create("Kept");
  Object::DontDestroyOnLoad(kept);
  // Created before "Disabled" yet expected after it, because the kept scene is searched last
  // whatever the order of creation.
  auto* persistent = kept->AddComponent<UncheckedService>();
  auto* inactive = Spawn<UncheckedService>("Inactive");
  inactive->gameObject()->SetActive(false);
  GameObject* doomed = GameObject::Create("Doomed");
  // Only the parent is passed to Destroy, so this checks that a dying parent hides its children
  // from the search as well.
  GameObject::Create("Child", doomed->transform())->AddComponent<UncheckedService>();
  Object::Destroy(doomed);
  auto* disabled = Spawn<UncheckedService>("Disabled");
  disabled->SetEnabled(false);

  EXPECT_EQ(FindObjectsOfType<UncheckedService>(), (std::vector<UncheckedService*>{disabled, persistent}))
      << "active objects only, disabled scripts included, dying subtrees skipped, DontDestroyOnLoad last";
  EXPECT_EQ(FindObjectsOfType<UncheckedService>(true),
            (std::vector<UncheckedService*>{inactive, disabled, persistent}));
  // The three are the PlainService from "Main", `disabled` and `persistent`; the inactive and the
  // dying copy are left out.
  EXPECT_EQ(FindObjectsOfType<eng::MonoBehaviour>().size(), 3u) << "derived types match their base";
}

}  // namespace
