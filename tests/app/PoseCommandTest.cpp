// stretchy pose save|load carry a hierarchy's pose from one scene file to a posed copy of another.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/app/RunStretchy.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Puts x in two places, the Arm's x and the Hand's y, so scenes made with different values differ
// at two depths of the hierarchy.
std::string Scene(float x) {
  return R"({"objects": [{"name": "Puppet", "children": [
    {"name": "Arm", "transform": {"position": [)" + std::to_string(x) + R"(, 1, 0], "rotation": [0, 30, 0]},
     "children": [{"name": "Hand", "transform": {"position": [0, )" + std::to_string(x) + R"(, 0]}}]}]}]})";
}

// The saved scene uses 2 and the target scene -3. After the load both places in out.json must read
// 2, which shows that the pose reached the child and the grandchild of Puppet.
TEST(PoseCommandTest, APoseSavedFromOneSceneIsAppliedToAPosedCopyOfAnother) {
  const fs::path dir = fs::temp_directory_path() / ("stretchy-pose-cli-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "posed.json") << Scene(2.0f);
  std::ofstream(dir / "plain.json") << Scene(-3.0f);
  const std::string pose = test::Quoted((dir / "pose.json").string());
  auto save = test::RunStretchy("pose save " + test::Quoted((dir / "posed.json").string()) + " Puppet " + pose +
                                " --type LOCALSPACE");
  ASSERT_EQ(save.code, 0) << save.output;
  // The count is one less than Puppet, Arm and Hand together.
  EXPECT_NE(save.output.find("the pose of 2 objects"), std::string::npos) << save.output;
  auto load = test::RunStretchy("pose load " + test::Quoted((dir / "plain.json").string()) + " Puppet " + pose + " " +
                                test::Quoted((dir / "out.json").string()) + " --type LOCALSPACE");
  ASSERT_EQ(load.code, 0) << load.output;

  std::ifstream in(dir / "out.json");
  // With exceptions turned off, malformed text gives a discarded value. The assertion has to come
  // before the indexing below, which needs a real document.
  auto out = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(out.is_discarded());
  const auto& arm = out["objects"][0]["children"][0];
  EXPECT_NEAR(arm["transform"]["position"][0].get<float>(), 2.0f, 1e-4) << arm.dump();
  EXPECT_NEAR(arm["children"][0]["transform"]["position"][1].get<float>(), 2.0f, 1e-4) << arm.dump();

  // Exit code 1 stands for a well-formed command that cannot be carried out, such as a load whose
  // output is its own input or an unknown object name. Exit code 2 stands for wrong usage: the
  // unknown type is reported even though there are no files a, b and c.
  struct Case {
    std::string args;
    int code;
    const char* message;
  } refusals[] = {
      {"pose load " + test::Quoted((dir / "plain.json").string()) + " Puppet " + pose + " " +
           test::Quoted((dir / "plain.json").string()), 1, "written as a new file"},
      {"pose save " + test::Quoted((dir / "plain.json").string()) + " Nobody " + pose, 1, "no object 'Nobody'"},
      {"pose save a b c --type SIDEWAYS", 2, "is not one of WORLDSPACE"},
      {"pose twist", 2, "say 'save' or 'load'"},
  };
  for (const Case& c : refusals) {
    auto r = test::RunStretchy(c.args);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace app
