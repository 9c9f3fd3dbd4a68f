#pragma once
// The shipped game booted to the first level's lobby, with the house and story screens at hand
// and a way to play a level's autoplay script through the real input path.
#include <string>

#include "engine/input/InputScript.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/game/GamePorts.h"
#include "game/meta/MetaGamePorts.h"
#include "game/meta/house/HouseSystem.h"
#include "game/meta/house/HouseSystemData.h"
#include "game/ui/house/UiRoom.h"
#include "tests/game/ui/MainSceneFixture.h"

namespace house_test {

class HouseFixture : public ui_test::MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    MetaGamePorts::Install();  // as the app does at start-up
  }
  void TearDown() override {
    MetaGamePorts::Remove();
    MainSceneFixture::TearDown();
  }
  UiRoom* Room() const { return Ui() ? dynamic_cast<UiRoom*>(Ui()->UiRoom.Get()) : nullptr; }
  HouseSystem* House() const { return HouseSystem::Instance(); }
  // Opens the house from the lobby and waits for the room scene.
  UiRoom* OpenRoom(bool quests) {
    GamePorts::meta().OpenHouse(quests);
    Step(2);
    return Room();
  }
  // Plays the level's autoplay script from now until the level is decided; its result.
  LevelResult PlayScript(const std::string& scene, double extra = 8.0) {
    auto script = eng::InputScript::Load(std::filesystem::path(STRETCHY_CONTENT_DIR) / "autoplay" / (scene + ".json"));
    EXPECT_TRUE(script.has_value()) << scene;
    LevelManager* lm = Game()->GetLevelManager();
    if (!script || !lm) return LevelResult::NotDecided;
    double at = 0.0;
    StepUntil([&] {
      at += kFrame;
      script->Feed(at);
      return lm->Result() != LevelResult::NotDecided;
    }, static_cast<int>((script->duration() + extra) * 60));
    return lm->Result();
  }
  bool LevelLoaded(const std::string& scene) const {
    LevelManager* lm = Game()->GetLevelManager();
    return lm && !Game()->IsLevelLoading() && lm->gameObject()->scene()->name() == scene;
  }
  // A progression record that starts the game on this display level of a level type.
  static void StartOn(int display, int type = 0) {
    const std::string n = std::to_string(display), t = std::to_string(type);
    eng::PlayerPrefs::SetString("DataLevel", "{\"DisplayLevel\":" + n + ",\"LevelType\":" + t + ",\"displayLevel\":" + n +
        ",\"isKeyCollected\":false,\"levelType\":" + t + ",\"levelTypesIndex\":{\"Normal\":{\"currentLevel\":" + n +
        ",\"levelType\":0,\"maxLevel\":" + n + "},\"Bonus\":{\"currentLevel\":1,\"levelType\":1,\"maxLevel\":1}}}");
  }
};

}  // namespace house_test
