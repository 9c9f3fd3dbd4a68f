/*
 * Shows one quest in the list and passes it on to UiRoom when viewed. Init keeps its own copy of
 * the quest, so a later press does not depend on the caller's object, and viewing it clears the
 * badge that ShowNotify turned on.
 */
#include "game/ui/house/UIQuestPreview.h"

#include "game/ui/UiWire.h"
#include "game/ui/house/UiRoom.h"

void UIQuestPreview::Awake() { UiWire::OnClick(this, btnView, &UIQuestPreview::OnClickView); }

void UIQuestPreview::Init(const HSQuest& hsQuest, int questType) {
  currHsquest = hsQuest;
  currQuestType = questType;
  if (eng::Text* t = txtQuestName.Get()) t->SetText(hsQuest.questName);
  if (eng::Image* a = avatar.Get(); a && hsQuest.avatar) a->SetSprite(hsQuest.avatar);
}

void UIQuestPreview::ShowNotify() {
  if (eng::GameObject* n = imgNews.Get()) n->SetActive(true);
}

void UIQuestPreview::OnClickView() {
  if (UiRoom* room = UiRoom::Instance()) room->ShowQuestDescription(currQuestType, currHsquest);
  if (eng::GameObject* n = imgNews.Get()) n->SetActive(false);
}

ENG_REGISTER(UIQuestPreview);
