#pragma once
// A headless world with the shipped content, a fresh player-data store and the log captured.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/meta/DataTextureSkin.h"
#include "tests/support/EngineFixture.h"

namespace meta_test {

class MetaContentFixture : public eng::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dir = std::filesystem::temp_directory_path() /
          ("stretchy-meta-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    eng::ClearContentCaches();
    eng::PlayerPrefs::Open(dir / "prefs.sqlite");
  }
  void TearDown() override {
    eng::World::Reset();
    eng::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
    EngineFixture::TearDown();
  }
  static eng::GameObject* Place(const std::string& templatePath) {
    return eng::Instantiate(eng::LoadTemplate(templatePath));
  }
  // The texture a renderer's slot draws with: its own block's, else the material's.
  static std::shared_ptr<eng::Texture2D> BaseMap(eng::Renderer* r, int slot = 0) {
    eng::MaterialPropertyBlock block;
    r->GetPropertyBlock(block, slot);
    return block.GetTexture("_BaseMap");
  }
  static DataTextureSkin& Data() { return *DataTextureSkin::Get(); }

  std::filesystem::path dir;
};

}  // namespace meta_test
