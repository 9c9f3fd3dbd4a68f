/*
 * Mirrors the player's gold and keys in labels and images. Start draws both without animation and
 * hooks actionUITop, whose calls land in Refresh: a coin change runs a tween towards the stored
 * gold, any other item redraws the keys and slides their panel. tmpCoin is the amount on display,
 * written by each tween step and read as the start of the next count.
 */
#include "game/ui/screens/UiTop.h"

#include "engine/tween/DOVirtual.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/ui/screens/UISetting.h"
#include "game/ui/screens/UiMainLobby.h"

void UiTop::Start() {
  if (PlayerDataManager* pdm = PlayerDataManager::Instance())
    pdm->actionUITop = [self = eng::Ref<UiTop>(this)](TypeItem item) {
      if (self) self->Refresh(item);
    };
  if (eng::Button* b = btnSetting.Get())
    b->onClick.AddListener([self = eng::Ref<UiTop>(this)] {
      if (auto* s = self ? dynamic_cast<UISetting*>(self->uiSetting.Get()) : nullptr) s->Open();
    });
  tmpCoin = PlayerDataManager::GetGold();
  SetGoldText(tmpCoin);
  DrawKeys(false);
}

void UiTop::OnDestroy() {
  PlayerDataManager* pdm = PlayerDataManager::Instance();
  // The data manager can outlive this bar, so its callback is cleared here.
  if (pdm && pdm->actionUITop) pdm->actionUITop = nullptr;
  tweenCoin.Kill();
}

void UiTop::Refresh(TypeItem item) {
  if (item == TypeItem::Coin)
    CountGold();
  else
    DrawKeys(true);
}

void UiTop::SetGoldText(int gold) {
  if (eng::Text* t = txtGold.Get()) t->SetText(std::to_string(gold));
}

void UiTop::CountGold() {
  int gold = PlayerDataManager::GetGold();
  // Re-aimed from the value shown, so a second change mid-count never jumps back.
  tweenCoin.Kill();
  eng::Ref<UiTop> self(this);
  // With 120 on display and 200 stored, the label runs from 120 to 200 in 0.3 seconds.
  tweenCoin = eng::DOVirtual::Int(tmpCoin, gold, kCountSeconds, [self](int v) {
                if (!self) return;
                self->tmpCoin = v;
                self->SetGoldText(v);
              })
                  .SetTarget(this)
                  .OnComplete([self] {
                    if (!self) return;
                    // Read again at the end, so the label finishes on the stored gold rather than
                    // on the captured target.
                    self->tmpCoin = PlayerDataManager::GetGold();
                    self->SetGoldText(self->tmpCoin);
                  });
  if (eng::Transform* coin = transCoin.Get()) {
    eng::DOScale(coin, 1.4f, 0.1f).OnComplete([c = eng::Ref<eng::Transform>(coin)] {
      if (c) eng::DOScale(c.Get(), 1.0f, 0.05f);
    });
  }
}

void UiTop::DrawKeys(bool slide) {
  int keys = PlayerDataManager::GetKey();
  UiMainLobby::DrawKeys(listImgKeys, keys);
  if (eng::Text* t = txtKey.Get()) t->SetText(std::to_string(keys));
  eng::RectTransform* panel = objKey.Get();
  if (!slide || !panel) return;
  eng::Ref<eng::RectTransform> p(panel);
  // One second down, one second of waiting, then one second back up; the panel reference is
  // checked again in between.
  eng::DOAnchorPosY(panel, kKeyShownY, 1.0f).OnComplete([p] {
    if (p) eng::DOAnchorPosY(p.Get(), kKeyHiddenY, 1.0f).SetDelay(1.0f);
  });
}

ENG_REGISTER(UiTop);
