#include "game/meta/MetaGamePorts.h"

#include "game/core/game/GameManager.h"
#include "game/core/game/GamePorts.h"
#include "game/ui/UiController.h"
#include "game/ui/shop/UIGetFreeSkin.h"

namespace {

UIGetFreeSkin* FreeSkin() {
  GameManager* gm = GameManager::Instance();
  UiController* ui = gm ? gm->GetUiController() : nullptr;
  return ui ? dynamic_cast<UIGetFreeSkin*>(ui->_UIGetFreeSkin.Get()) : nullptr;
}

class MetaPort : public IGameMetaPort {
 public:
  void TryNewSkin(LevelManager& level) override {
    if (UIGetFreeSkin* offer = FreeSkin()) offer->TryNewSkin(&level);
  }
  bool IsTryNewSkin() override {
    UIGetFreeSkin* offer = FreeSkin();
    return offer && offer->IsTryNewSkin();
  }
  void OpenFreeSkinOffer() override {
    if (UIGetFreeSkin* offer = FreeSkin()) offer->Show(true, false);
  }
};

MetaPort g_meta;

}  // namespace

void MetaGamePorts::Install() { GamePorts::SetMeta(&g_meta); }
void MetaGamePorts::Remove() { GamePorts::SetMeta(nullptr); }
