/*
 * Start clones the template once per name under the spawn parent, so the first name reads LV1 yet
 * carries level 2; with no template nothing is built.
 */
#include "game/ui/house/SelectLevel.h"

#include "engine/serialize/Instantiate.h"
#include "game/ui/house/LevelSelectView.h"

void SelectLevel::Start() {
  LevelSelectView* view = levelSelectView.Get();
  if (!view) return;
  for (size_t i = 0; i < levelNames.size(); ++i) {
    LevelSelectView* copy = eng::Instantiate(view, spawnParent.Get());
    if (!copy) continue;
    copy->level = static_cast<int>(i) + 2;
    if (eng::Text* t = copy->questName.Get()) t->SetText("LV" + std::to_string(i + 1) + ": " + levelNames[i]);
  }
}

ENG_REGISTER(SelectLevel);
