// The level table of docs/LEVELS.md against the levels themselves: it lists the build list's
// levels in play order, every component it names for a level's mechanic or control is really in
// that level (and switched on), and a level it calls not losable has no way to lose.
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <nlohmann/json.hpp>

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Scene.h"
#include "engine/serialize/TypeRegistry.h"
#include "game/core/levelplay/CountdownGameResult.h"
#include "stretchy/BuildInfo.h"
#include "tests/content/ContentFixture.h"

namespace stretchy::test {
namespace {

struct TableRow {
  std::string level;
  std::vector<std::string> components;  // named in the mechanic and control columns
  bool losable = false;
  int line = 0;
};

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  std::getline(in, cell, '|');  // before the first bar
  while (std::getline(in, cell, '|')) {
    const size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
    cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
  }
  if (!cells.empty() && cells.back().empty()) cells.pop_back();
  return cells;
}

std::vector<std::string> BacktickedNames(const std::string& text) {
  static const std::regex name("`(\\w+)`");
  std::vector<std::string> names;
  for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it) names.push_back((*it)[1]);
  return names;
}

// The rows of the table under "## The levels in play order".
std::vector<TableRow> ReadTable(const std::filesystem::path& doc) {
  std::ifstream in(doc);
  std::vector<TableRow> rows;
  std::string line;
  bool inSection = false;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## The levels in play order";
    if (!inSection || line.rfind("| ", 0) != 0) continue;
    const auto cells = Cells(line);
    if (cells.size() != 6 || cells[0] == "#" || cells[0].rfind("---", 0) == 0) continue;
    rows.push_back({cells[1], BacktickedNames(cells[2] + " " + cells[3]), cells[5] == "yes", n});
  }
  return rows;
}

// Registered type names of the components of a loaded scene; behaviours only when switched on.
std::set<std::string> ComponentsIn(const eng::Scene& scene) {
  std::set<std::string> names;
  scene.ForEachObject([&](eng::GameObject* go) {
    for (const auto& c : go->components()) {
      auto* behaviour = dynamic_cast<eng::Behaviour*>(c.get());
      if (behaviour && !behaviour->enabled()) continue;
      if (const eng::TypeInfo* info = eng::TypeRegistry::FindFor(*c)) names.insert(info->name);
    }
  });
  return names;
}

// Event-list operations the level file calls anywhere.
std::set<std::string> MethodsCalled(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::set<std::string> methods;
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
    if (j.is_object() && j.contains("method") && j["method"].is_string()) methods.insert(j["method"]);
    if (j.is_structured())
      for (const auto& v : j) walk(v);
  };
  walk(nlohmann::json::parse(in));
  return methods;
}

// A way to lose the level, by component or event-list call, or "" if there is none.
std::string WayToLose(const std::set<std::string>& components, const std::set<std::string>& methods,
                      const eng::Scene& scene) {
  for (const char* type : {"LoseConditionObject", "FlyWhenHitLose", "BombController", "TennisBallBounce",
                           "SpawnObjectController", "ReloadProjectileTrigger"})
    if (components.count(type)) return type;
  for (const char* method : {"LoseGame", "DelayLoseGame", "GameLose"})
    if (methods.count(method)) return method;
  std::string countdown;
  scene.ForEachObject([&](eng::GameObject* go) {
    for (auto* c : go->GetComponents<CountdownGameResult>())
      if (c->isLose && c->enabled()) countdown = "CountdownGameResult that loses";
  });
  return countdown;
}

class LevelTableTest : public ContentFixture {};

TEST_F(LevelTableTest, TheTableFollowsTheBuildListAndItsComponentsAreInEachLevel) {
  const auto rows = ReadTable(std::filesystem::path(STRETCHY_SOURCE_DIR) / "docs/LEVELS.md");
  const int scenes = eng::SceneManager::sceneCountInBuildSettings();
  ASSERT_EQ(static_cast<int>(rows.size()), scenes - 2) << "one row per level of the build list";
  for (int index = 2; index < scenes; ++index) {
    const TableRow& row = rows[static_cast<size_t>(index - 2)];
    const std::string path = eng::SceneManager::GetScenePathByBuildIndex(index);
    const std::string scene = std::filesystem::path(path).stem().string();
    SCOPED_TRACE("docs/LEVELS.md:" + std::to_string(row.line) + " " + row.level);
    ASSERT_EQ(row.level, scene) << "row " << index - 1 << " names the level at build index " << index;
    EXPECT_FALSE(row.components.empty()) << "the row names the components of its mechanic";
    eng::SceneManager::LoadScene(index);
    Step(1);
    const eng::Scene* loaded = eng::SceneManager::GetSceneByBuildIndex(index);
    ASSERT_NE(loaded, nullptr);
    const auto present = ComponentsIn(*loaded);
    for (const std::string& name : row.components) {
      EXPECT_NE(eng::TypeRegistry::Find(name), nullptr) << name << " is not a registered component";
      EXPECT_TRUE(present.count(name)) << name << " is not (switched on) in " << scene;
    }
    const std::string lose = WayToLose(present, MethodsCalled(ContentDir() / path), *loaded);
    if (!row.losable) {
      EXPECT_EQ(lose, "") << scene << " is marked not losable";
    }
  }
}

}  // namespace
}  // namespace stretchy::test
