// Scene files name meshes, materials and textures; the material library turns names into
// materials; bad material files load as a visible placeholder with an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/serialize/SceneFile.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

// Gives each test an empty content folder of its own on disk, so material names resolve to files
// the test has just written.
class RenderAssetsTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // Kept so that TearDown can put the process-wide content path back.
    saved = Application::contentPath();
    // CTest runs each case in its own process at the same time: one folder per process.
    dir = std::filesystem::temp_directory_path() / ("stretchy_render_assets-" + std::to_string(::getpid()));
    // Clears whatever an earlier process with the same id may have left behind, so a file that
    // should be missing really is.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "materials");
    Application::SetContentPath(dir);
  }
  void TearDown() override {
    Application::SetContentPath(saved);
    std::filesystem::remove_all(dir);
    RenderFixture::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next line loads it. Folders are not created here: only "materials" exists besides the root.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  std::filesystem::path saved, dir;
};

// Covers the value forms a material file may use: a hex string, an array and a plain number.
TEST_F(RenderAssetsTest, MaterialFilesSetTypedProperties) {
  Write("materials/milk.json", R"({ "shader": "Stretchy/Liquid",
    "properties": { "_Tint": "#FF8000", "_TopColor": [1, 1, 1], "_FillAmount": 0.5, "_Wobble": 2 } })");
  auto m = RenderAssets::LoadMaterial("milk");
  EXPECT_EQ(m->shader(), Shader::Liquid());
  EXPECT_EQ(m->name(), "milk");
  // Compared as bytes, since 0x80 is 128 / 255 and has no exact float. The hex string has no alpha
  // digits and comes out opaque.
  EXPECT_EQ(Color32(m->GetColor("_Tint")), Color32(255, 128, 0, 255));
  // Three numbers are enough for a colour; alpha becomes 1.
  EXPECT_EQ(m->GetColor("_TopColor"), Color::white());
  EXPECT_FLOAT_EQ(m->GetFloat("_FillAmount"), 0.5f);
  EXPECT_FLOAT_EQ(m->GetFloat("_Wobble"), 2.0f) << "an undeclared number is a float";
  EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
}

// Errors in the material file itself replace the whole material, while a texture that cannot be
// found replaces only that texture. The "missing" case has no file written for it.
TEST_F(RenderAssetsTest, BadMaterialFilesGiveAMagentaPlaceholder) {
  Write("materials/broken.json", "{ not json");
  Write("materials/badshader.json", R"({ "shader": "Fancy/Water" })");
  Write("materials/badvalue.json", R"({ "properties": { "_BaseColor": "red-ish" } })");
  Write("materials/badtexture.json", R"({ "properties": { "_BaseMap": "textures/nope.png" } })");
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {{"missing", "is missing"},
               {"broken", "is not a JSON object"},
               {"badshader", "unknown shader"},
               {"badvalue", "property '_BaseColor' wants"}};
  for (auto& c : cases) {
    // Without this, a message from an earlier case could satisfy the checks of the next one.
    log.Clear();
    auto m = RenderAssets::LoadMaterial(c.name);
    ASSERT_NE(m, nullptr) << c.name;
    EXPECT_EQ(m->GetColor("_BaseColor"), Color::magenta()) << c.name;
    EXPECT_TRUE(log.Contains(LogType::Error, std::string("RENDER: material '") + c.name)) << log.Dump();
    EXPECT_TRUE(log.Contains(LogType::Error, c.message)) << log.Dump();
  }
  // A missing texture keeps the material and shows magenta where the texture goes.
  auto m = RenderAssets::LoadMaterial("badtexture");
  EXPECT_TRUE(m->GetTexture("_BaseMap")->isPlaceholder());
  // The file sets no base colour, so white here shows that the material was not swapped for the
  // magenta one.
  EXPECT_EQ(m->GetColor("_BaseColor"), Color::white());
}

TEST_F(RenderAssetsTest, ScenesNameMeshesMaterialsAndCameraSettings) {
  Write("materials/glass.json", R"({ "properties": { "_BaseColor": [0.8, 0.9, 1, 0.25], "_Surface": 1 } })");
  std::string error;
  auto roots = LoadObjectsText(R"({ "objects": [
    { "name": "Main Camera", "tag": "MainCamera",
      "components": [ { "type": "Camera", "fieldOfView": 45, "clearFlags": "SolidColor",
                        "backgroundColor": [1, 0.5, 0, 1] } ] },
    { "name": "Glass",
      "components": [ { "type": "MeshRenderer", "mesh": "cylinder", "materials": ["glass", "glass"] } ] },
    { "name": "Ball",
      "components": [ { "type": "MeshFilter", "mesh": "sphere" },
                      { "type": "MeshRenderer", "materials": ["glass"], "castShadows": false } ] },
    { "name": "Stream",
      "components": [ { "type": "LineRenderer", "positions": [[0, 1, 0], [0, 0, 0]], "startWidth": 0.3 } ] }
  ] })", "scene", error);
  // Stops the test on a failed load, because the code below indexes roots in the order the scene
  // lists its objects.
  ASSERT_EQ(roots.size(), 4u) << error;
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_FLOAT_EQ(cam->fieldOfView(), 45.0f);
  EXPECT_EQ(cam->clearFlags(), CameraClearFlags::SolidColor);
  EXPECT_EQ(cam->backgroundColor(), Color(1, 0.5f, 0, 1));

  auto* glass = roots[1]->GetComponent<MeshRenderer>();
  // This object names its mesh on the renderer and has no MeshFilter entry, while the ball names
  // it on the filter; both ways must lead to the shared built-in mesh.
  EXPECT_EQ(glass->mesh(), Mesh::Builtin("cylinder"));
  ASSERT_EQ(glass->materialCount(), 2);
  EXPECT_EQ(glass->sharedMaterials()[0], glass->sharedMaterials()[1]) << "one name, one shared material";
  EXPECT_TRUE(glass->sharedMaterial()->isTransparent());
  auto* ball = roots[2]->GetComponent<MeshRenderer>();
  // Sharing by name also holds between objects, not just between the slots of one renderer.
  EXPECT_EQ(ball->sharedMaterial(), glass->sharedMaterial());
  EXPECT_FALSE(ball->castShadows());
  EXPECT_EQ(roots[2]->GetComponent<MeshFilter>()->sharedMesh(), Mesh::Builtin("sphere"));
  auto* line = roots[3]->GetComponent<LineRenderer>();
  EXPECT_EQ(line->GetPosition(0), Vector3(0, 1, 0));
  EXPECT_FLOAT_EQ(line->startWidth(), 0.3f);

  // An own copy of a scene-loaded slot leaves the other renderer's material alone.
  glass->material()->SetColor("_BaseColor", Color::red());
  // The ball still uses the shared material, so it would turn red if material() handed out the
  // shared one instead of a copy.
  EXPECT_NE(ball->sharedMaterial()->GetColor("_BaseColor"), Color::red());
}

// Unlike a bad material, an unknown mesh name has no placeholder: the whole load fails, returns no
// objects and explains itself through the error string.
TEST_F(RenderAssetsTest, AnUnknownMeshIsASceneError) {
  std::string error;
  auto roots = LoadObjectsText(R"({ "objects": [
    { "name": "Teapot", "components": [ { "type": "MeshFilter", "mesh": "teapot" } ] } ] })",
                               "scene", error);
  EXPECT_TRUE(roots.empty());
  EXPECT_NE(error.find("no mesh named 'teapot'"), std::string::npos) << error;
}

}  // namespace
}  // namespace eng::test
