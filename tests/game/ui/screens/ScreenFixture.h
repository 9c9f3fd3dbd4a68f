/*
 * Builds part of a JSON scene for a test and gives it control over time. LoadScreen finds the
 * named subtrees, gathers their ids, strips the links that lead outside and passes the rest to the
 * engine's loader; Child then reaches into the result. StepSeconds and Advance both move `now`,
 * which Helper reads as its clock between SetUp and TearDown.
 */
#pragma once
// Loads one screen exactly as the main scene authors it (its subtree of content/scenes/Main.json,
// without the calls it makes to objects outside it) next to the code-built game loop, with a
// clock the test moves.
#include <fstream>
#include <set>
#include <vector>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/runtime/Application.h"
#include "engine/serialize/SceneFile.h"
#include "game/util/Helper.h"
#include "tests/game/core/game/GameLoopFixture.h"

namespace stretchy::test {

class ScreenFixture : public GameLoopFixture {
 protected:
  void SetUp() override {
    GameLoopFixture::SetUp();
    now = *Helper::ParseDateTime("2026-12-20 10:00:00");
    // The lambda reads `now` at each call, so changing the field is enough to move the clock.
    Helper::SetClockForTests([this] { return now; });
  }
  void TearDown() override {
    // The installed clock holds a pointer to this fixture, so it has to go before the fixture
    // does.
    Helper::SetClockForTests({});
    GameLoopFixture::TearDown();
  }

  // The screen `name`, with `alongside` loaded next to it when it points into them.
  template <typename T>
  T* LoadScreen(const std::string& name, const std::vector<std::string>& alongside = {}) {
    std::ifstream in(eng::Application::contentPath() / "scenes/Main.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    nlohmann::json roots = nlohmann::json::array();
    std::set<int> ids;
    std::vector<std::string> names{name};
    names.insert(names.end(), alongside.begin(), alongside.end());
    for (const std::string& n : names) {
      nlohmann::json* found = Find(scene["objects"], n);
      EXPECT_NE(found, nullptr) << n << " is in the main scene";
      if (!found) return nullptr;
      roots.push_back(*found);
      Ids(*found, ids);
    }
    // Runs after the ids of all named subtrees are gathered, so links between the screen and its
    // companions survive.
    DropOutsideCalls(roots, ids);
    std::string error;
    auto made = eng::LoadObjectsText(nlohmann::json{{"objects", roots}}.dump(), name, error);
    EXPECT_TRUE(error.empty()) << error;
    if (made.empty()) return nullptr;
    // `name` is first in the list, so made[0] is the screen itself. It is switched on in case the
    // scene authors it inactive.
    made[0]->SetActive(true);
    return made[0]->GetComponent<T>();
  }
 public:
  static eng::GameObject* Child(eng::Component* c, const std::string& path) {
    eng::Transform* t = c->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }

 protected:
  // Rounds to whole frames at 60 a second: 0.3 gives 18 frames. The clock moves before each frame,
  // so the frame sees the new time.
  void StepSeconds(float s) {
    int frames = static_cast<int>(s * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
      now += std::chrono::microseconds(16667);
      Step(1);
    }
  }
  void Advance(int seconds) { now += std::chrono::seconds(seconds); }
  // Quits and starts on the same data folder: only the store survives.
  void Restart() {
    // Cleared first, because the reset destroys the object it points to.
    gm = nullptr;
    eng::World::Reset();
    eng::PlayerPrefs::Close();
    eng::PlayerPrefs::Open(dir / "prefs.sqlite");
  }

  Helper::TimePoint now;

 private:
  // Searches depth first and returns the first match, so of two objects with one name the earlier
  // wins. The pointer leads into the given JSON.
  static nlohmann::json* Find(nlohmann::json& list, const std::string& name) {
    for (auto& o : list) {
      if (o.value("name", "") == name) return &o;
      if (o.contains("children"))
        if (auto* f = Find(o["children"], name)) return f;
    }
    return nullptr;
  }
  static void Ids(const nlohmann::json& o, std::set<int>& ids) {
    if (o.contains("id")) ids.insert(o["id"].get<int>());
    if (o.contains("children"))
      for (const auto& c : o["children"]) Ids(c, ids);
  }
  // Removes two kinds of outward link: array entries with a "method" and a "target" id, and keys
  // whose value is a "ref" to an id that was not loaded. Everything else is searched further down.
  static void DropOutsideCalls(nlohmann::json& j, const std::set<int>& ids) {
    if (j.is_array()) {
      for (auto it = j.begin(); it != j.end();) {
        if (it->is_object() && it->contains("method") && it->contains("target") && (*it)["target"].is_number() &&
            !ids.count((*it)["target"].get<int>()))
          it = j.erase(it);
        else
          DropOutsideCalls(*it++, ids);
      }
    } else if (j.is_object()) {
      // Keys are collected first and erased after the loop, since erasing while iterating would
      // invalidate the iterator.
      std::vector<std::string> outside;
      for (auto& [k, v] : j.items()) {
        if (v.is_object() && v.contains("ref") && v["ref"].is_number() && !ids.count(v["ref"].get<int>()))
          outside.push_back(k);
        else
          DropOutsideCalls(v, ids);
      }
      for (const auto& k : outside) j.erase(k);
    }
  }
};

}  // namespace stretchy::test
