/*
 * Runs the pose tool on a scene file from the command line, without a window. RunPoseCommand turns
 * the arguments into a PoseArgs, sets up the content folder and scene loader, and hands over to
 * Run. Run loads the scene, finds the object, and lets a SaveLoadPoseManager either record the
 * pose into an asset or apply one and write a new scene. Exit codes are 0 for success, 1 for a
 * failed run and 2 for bad arguments.
 */
#include "app/src/PoseCommand.h"

#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/src/DataFolders.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "engine/serialize/EnumInfo.h"
#include "engine/serialize/SceneFile.h"
#include "engine/serialize/SceneWriter.h"
#include "game/tools/SaveLoadPoseManager.h"

namespace app {
namespace {

namespace fs = std::filesystem;

int Fail(const std::string& message) {
  std::fprintf(stderr, "stretchy pose: %s\n", message.c_str());
  return 1;
}

// "Root" or "Root/Child/..." among the scene's roots.
eng::GameObject* FindObject(const eng::Scene& scene, const std::string& path) {
  // Without a slash, find gives npos and substr returns the whole path, so the equal sizes below
  // mean that the root itself is wanted.
  const std::string root = path.substr(0, path.find('/'));
  for (eng::Transform* t : scene.roots()) {
    if (!t || t->gameObject()->name() != root) continue;
    if (root.size() == path.size()) return t->gameObject();
    // For "Arm/Hand" the root is "Arm" with size 3, and substr(4) leaves "Hand". The first root
    // with a matching name decides; a later one of the same name is not tried.
    eng::Transform* found = t->Find(path.substr(root.size() + 1));
    return found ? found->gameObject() : nullptr;
  }
  return nullptr;
}

// outScene stays empty for save, which writes no scene.
struct PoseArgs {
  std::string verb, scene, object, poseFile, outScene;
  TransformType type = TransformType::WORLDSPACE;
};

// Returns "" on success, else the complaint to print. The --type pair may stand anywhere, because
// it is taken out before the remaining words are counted.
std::string ReadArgs(const std::vector<std::string>& args, PoseArgs& out) {
  std::vector<std::string> plain;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--type") {
      plain.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) return "--type needs a TransformType";
    // The null pointer is never a value here; its type alone selects the enum's table.
    const eng::EnumInfo& types = EngEnumInfo(static_cast<TransformType*>(nullptr));
    const eng::EnumInfo::Entry* t = types.FindName(args[++i]);
    if (!t) return "--type: '" + args[i] + "' is not one of " + types.NameList();
    out.type = static_cast<TransformType>(t->value);
  }
  if (plain.empty() || (plain[0] != "save" && plain[0] != "load")) return "say 'save' or 'load'";
  out.verb = plain[0];
  // The count includes the verb itself, so 4 is reported as "save takes 3 arguments".
  const size_t need = out.verb == "save" ? 4 : 5;
  if (plain.size() != need) return out.verb + " takes " + std::to_string(need - 1) + " arguments";
  out.scene = plain[1];
  out.object = plain[2];
  out.poseFile = fs::absolute(plain[3]).string();
  if (need == 5) out.outScene = fs::absolute(plain[4]).string();
  return "";
}

int Run(const PoseArgs& a) {
  std::string error;
  eng::Scene* scene = eng::SceneManager::CreateScene("pose");
  if (!eng::LoadSceneFile(*scene, fs::absolute(a.scene).string(), error)) return Fail(error);
  eng::GameObject* root = FindObject(*scene, a.object);
  if (!root) return Fail("no object '" + a.object + "' in " + a.scene);
  // The tool lives in a scene of its own, so it is never written out with the level.
  eng::Scene* toolScene = eng::SceneManager::CreateScene("pose tool");
  // Create is not told a scene, so the active one has to be switched before the tool object is
  // made.
  eng::SceneManager::SetActiveScene(toolScene);
  auto* tool = eng::GameObject::Create("SaveLoadPoseManager")->AddComponent<SaveLoadPoseManager>();
  tool->saveLoadRootObj = root;
  tool->transformType = a.type;
  if (a.verb == "save") {
    // Starts from an empty asset bound to the path, so an existing pose file is not read and its
    // old entries do not mix with the new ones.
    tool->poseData = eng::Asset<EditLevelPoseData>(a.poseFile, std::make_shared<EditLevelPoseData>());
    tool->SavePoseTab3();
    if (!eng::SaveAsset(tool->poseData, error)) return Fail(error);
    // Takes the longer of the two lists, so the count still holds when the chosen type fills only
    // one of them.
    std::printf("saved the pose of %zu objects under '%s' to %s\n",
                std::max(tool->poseData->position.size(), tool->poseData->rotation.size()), a.object.c_str(),
                a.poseFile.c_str());
    return 0;
  }
  // Both paths are resolved first, so "a/../level.json" or a symbolic link does not hide that they
  // are the same file. The weak form is used because the output need not exist yet.
  if (fs::weakly_canonical(a.outScene) == fs::weakly_canonical(fs::absolute(a.scene)))
    return Fail("the posed scene is written as a new file: name an OUT_SCENE other than " + a.scene);
  tool->poseData = eng::Asset<EditLevelPoseData>::Load(a.poseFile, error);
  if (!tool->poseData) return Fail(error);
  tool->LoadPoseTab3();
  if (!eng::SaveScene(*scene, a.outScene, error)) return Fail(error);
  std::printf("applied %s to '%s' and wrote %s\n", a.poseFile.c_str(), a.object.c_str(), a.outScene.c_str());
  return 0;
}

}  // namespace

std::string PoseUsageText() {
  return "usage: stretchy pose save SCENE OBJECT POSE_FILE [--type T]\n"
         "       stretchy pose load SCENE OBJECT POSE_FILE OUT_SCENE [--type T]\n"
         "  save  records the pose of OBJECT's descendants (depth first, OBJECT itself left out)\n"
         "        into the pose data asset POSE_FILE\n"
         "  load  applies POSE_FILE to OBJECT's descendants and writes the posed scene to OUT_SCENE\n"
         "  OBJECT is a root object's name or a path below one (\"Arm/Hand\"); T is WORLDSPACE (the\n"
         "  default), LOCALSPACE, POSITION, ROTATION, LOCAL_POSITION or LOCAL_ROTATION\n";
}

int RunPoseCommand(const std::vector<std::string>& args) {
  // Help wins wherever it stands, even beside arguments that would be refused.
  if (std::find(args.begin(), args.end(), "--help") != args.end()) {
    std::printf("%s", PoseUsageText().c_str());
    return 0;
  }
  PoseArgs a;
  if (std::string error = ReadArgs(args, a); !error.empty()) {
    std::fprintf(stderr, "stretchy pose: %s\n%s", error.c_str(), PoseUsageText().c_str());
    return 2;
  }
  eng::Application::SetContentPath(ResolveContentDir());
  eng::Application::SetHeadless(true);
  // The content path and the loader must be in place before Run, which loads a scene at once.
  eng::InstallSceneLoader();
  int code = Run(a);
  // Comes after Run has returned, since Run works with plain pointers to scenes and objects until
  // its end.
  eng::World::Reset();
  return code;
}

}  // namespace app
