#pragma once
// The top bar: gold and keys, refreshed when the wallet changes.
#include "engine/ui/Text.h"
#include "game/core/data/TypeItem.h"
#include "game/ui/UICanvas.h"

class UiTop : public UICanvas {
  ENG_REFLECT(UiTop, UICanvas, FIELDS(txtGold, txtKey));

 public:
  void Start() override;
  void Refresh(TypeItem item);

 private:
  eng::Ref<eng::Text> txtGold;
  eng::Ref<eng::Text> txtKey;
};
