#pragma once
// The crowd levels' manager: the main camera stays where it is (only the level camera's colour
// is taken), and in story mode the level shows its own in-game UI.
#include <vector>

#include "game/core/levelplay/LevelManagerImp.h"

class LevelManagerMovePeople : public LevelManagerImp {
  ENG_REFLECT(LevelManagerMovePeople, LevelManagerImp, FIELDS(uiIngame));

 public:
  void StartLevel() override;
  void ShowUiIngame(bool isShow) override;
  void SetUpCamera() override;

  std::vector<eng::Ref<eng::GameObject>> uiIngame;
};
