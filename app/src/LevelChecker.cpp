/*
 * Judges a level by reading its JSON twice over: first as raw data, then through the real scene
 * loader. Check walks the objects, their components and the templates they place, and the Walk
 * functions gather what they meet into one shared Scan. Only when that walk is complete are
 * references, level manager, winning route and autoplay script judged from the sets. The loader
 * runs last, and only if nothing was found before it. The constructor reads the lists of winning
 * names that Check compares with.
 */
#include "app/src/LevelChecker.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/input/InputScript.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/SceneManager.h"
#include "engine/serialize/SceneFile.h"
#include "engine/serialize/TypeInfo.h"
#include "engine/serialize/TypeRegistry.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that cannot be opened and one that does not parse both come back as a discarded value, so
// callers need a single is_discarded test and no exception handling.
json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return json(json::value_t::discarded);
  // The false turns parse exceptions off, giving a discarded value instead; the true lets files
  // carry comments.
  return json::parse(in, nullptr, false, true);
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// What one walk over a scene file (and the templates it places) gathers.
struct Scan {
  std::vector<std::string> problems;
  // Filled from the level's own objects only. Ids inside templates are left out, so a level
  // reference cannot be satisfied by one.
  std::set<long long> ids;
  std::vector<std::pair<long long, std::string>> references;  // id, where
  std::set<std::string> types;                                // every component type, templates included
  std::set<std::string> methods;                              // every event-list operation
  // Shared by the whole walk, so a template placed many times is read once.
  std::set<std::string> templatesSeen;
};

// Declared early because the walk is mutually recursive: objects lead to templates and children,
// and both lead back to object lists.
void WalkObjects(const json& objects, const std::string& where, bool inScene, Scan& scan);

// Object references ({"ref": id}) and event-list targets anywhere inside a component.
void WalkValue(const json& v, const std::string& where, bool inScene, Scan& scan) {
  if (v.is_object()) {
    // Any string under "method", at whatever depth, counts as an operation, in templates as well
    // as in the level: a template can supply the winning call.
    if (auto m = v.find("method"); m != v.end() && m->is_string()) scan.methods.insert(m->get<std::string>());
    // References inside templates are not collected, since they would be compared with the level's
    // ids. For {"target": 12, "method": "Open"} in the level, 12 is noted as a reference and
    // "Open" as a method; in a template only "Open" is.
    if (inScene) {
      for (const char* key : {"ref", "target"})
        if (auto r = v.find(key); r != v.end() && r->is_number_integer()) scan.references.push_back({r->get<long long>(), where});
    }
    // Members whose key starts with an underscore are passed over with everything below them, so a
    // reference written there is not checked.
    for (const auto& [key, child] : v.items())
      if (key.empty() || key[0] != '_') WalkValue(child, where, inScene, scan);
  } else if (v.is_array()) {
    for (const json& child : v) WalkValue(child, where, inScene, scan);
  }
}

void WalkTemplate(const std::string& path, const std::string& where, Scan& scan) {
  // The path goes in before the file is read, which ends the recursion when templates place each
  // other in a circle. It also means a missing template is reported once, for the first object
  // that places it.
  if (!scan.templatesSeen.insert(path).second) return;
  const fs::path file = eng::Application::contentPath() / path;
  json t = ReadJson(file);
  if (t.is_discarded()) {
    scan.problems.push_back(where + ": template '" + path + "' is missing or not JSON");
    return;
  }
  // A template file is either a list under "objects" or one bare object, which is wrapped in an
  // array so that both take the same path.
  if (t.contains("objects")) WalkObjects(t["objects"], "template " + path, false, scan);
  else WalkObjects(json::array({t}), "template " + path, false, scan);
}

void WalkComponent(const json& c, const std::string& where, bool inScene, Scan& scan) {
  auto type = c.find("type");
  if (type == c.end() || !type->is_string()) return;  // the loader names the shape error
  const std::string name = type->get<std::string>();
  const eng::TypeInfo* info = eng::TypeRegistry::Find(name);
  // An unknown type is reported but the walk goes on, so its references and methods are still
  // gathered.
  if (!info || !info->isComponent) scan.problems.push_back(where + ": unknown component '" + name + "'");
  scan.types.insert(name);
  WalkValue(c, where + " " + name, inScene, scan);
}

void WalkObject(const json& o, const std::string& parent, bool inScene, Scan& scan) {
  if (!o.is_object()) return;
  // The name path grows with the depth: a root Arm with a child Hand gives "/Arm/Hand" in a level,
  // and "template <path>/Arm/Hand" in a template. An object without a name shows as "?".
  const std::string where = parent + "/" + o.value("name", std::string("?"));
  if (auto id = o.find("id"); id != o.end() && id->is_number_integer() && inScene) scan.ids.insert(id->get<long long>());
  if (auto t = o.find("template"); t != o.end() && t->is_string()) WalkTemplate(t->get<std::string>(), where, scan);
  // Overrides are walked like components; an entry without a string "type" is dropped by
  // WalkComponent.
  for (const char* list : {"components", "overrides"})
    if (auto cs = o.find(list); cs != o.end() && cs->is_array())
      for (const json& c : *cs) WalkComponent(c, where, inScene, scan);
  if (auto ch = o.find("children"); ch != o.end()) WalkObjects(*ch, where, inScene, scan);
}

void WalkObjects(const json& objects, const std::string& where, bool inScene, Scan& scan) {
  if (!objects.is_array()) return;
  for (const json& o : objects) WalkObject(o, where, inScene, scan);
}

// Goes by the registry's inheritance, so a manager derived from LevelManager is accepted without
// being listed here. A type that is not registered is simply not a manager.
bool IsLevelManager(const std::string& type) {
  const eng::TypeInfo* base = eng::TypeRegistry::Find("LevelManager");
  const eng::TypeInfo* info = eng::TypeRegistry::Find(type);
  return base && info && base->IsBaseOf(*info);
}

}  // namespace

// A missing or malformed config does not stop construction. The message is kept, and Check reports
// it for each level it can parse.
LevelChecker::LevelChecker() {
  const fs::path file = eng::Application::contentPath() / "data" / "level-check.json";
  json j = ReadJson(file);
  auto list = [&](const char* key, std::vector<std::string>& out) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_array()) {
      configError_ = file.string() + ": needs a list '" + key + "'";
      return;
    }
    for (const json& s : j[key])
      if (s.is_string()) out.push_back(s.get<std::string>());
  };
  list("winningComponents", winningComponents_);
  list("winningMethods", winningMethods_);
}

// "content/scenes/Level 1.json" gives "content/autoplay/Level 1.json", while "tmp/a.json" gives
// "tmp/a.autoplay.json". Only the immediate parent folder's name is looked at.
fs::path LevelChecker::AutoplayScriptFor(const fs::path& level) {
  const fs::path dir = level.parent_path();
  if (dir.filename() == "scenes") return dir.parent_path() / "autoplay" / (level.stem().string() + ".json");
  return dir / (level.stem().string() + ".autoplay.json");
}

std::vector<std::string> LevelChecker::Check(const fs::path& level) const {
  const std::string name = level.string();
  json j = ReadJson(level);
  if (j.is_discarded()) return {name + ": missing or not JSON"};
  Scan scan;
  if (!configError_.empty()) scan.problems.push_back(configError_);
  WalkObjects(j.value("objects", json::array()), "", true, scan);
  // This has to wait for the full walk, because a reference may point at an object that stands
  // later in the file.
  for (const auto& [id, where] : scan.references)
    if (!scan.ids.count(id)) scan.problems.push_back(where + ": reference to object id " + std::to_string(id) + ", which the level does not have");
  const bool managed = std::any_of(scan.types.begin(), scan.types.end(), IsLevelManager);
  if (!managed) scan.problems.push_back("no level manager (LevelManagerImp): the level can never end");
  const bool wins = std::any_of(scan.types.begin(), scan.types.end(), [&](const std::string& t) { return Contains(winningComponents_, t); }) ||
                    std::any_of(scan.methods.begin(), scan.methods.end(), [&](const std::string& m) { return Contains(winningMethods_, m); });
  // Left unsaid when there is no manager, as the line above already reports that the level cannot
  // end.
  if (managed && !wins)
    scan.problems.push_back("no winning component is wired (none of content/data/level-check.json's winningComponents, no event list calling a winning operation): the level can never be won");
  const fs::path script = AutoplayScriptFor(level);
  std::string scriptError;
  if (!fs::exists(script)) scan.problems.push_back("no autoplay script (" + script.string() + ")");
  else if (!eng::InputScript::Load(script.string())) scan.problems.push_back("the autoplay script " + script.string() + " does not load");
  if (scan.problems.empty()) {  // the loader's own verdict, for whatever the walk does not know
    std::string error;
    eng::Scene* scene = eng::SceneManager::CreateScene("level-check " + level.stem().string());
    for (std::string& p : scan.problems) p = name + ": " + p;
    // The loader's messages name the file themselves.
    if (!eng::LoadSceneFile(*scene, fs::absolute(level).string(), error)) scan.problems.push_back(error);
    return scan.problems;
  }
  for (std::string& p : scan.problems) p = name + ": " + p;
  return scan.problems;
}

}  // namespace app
