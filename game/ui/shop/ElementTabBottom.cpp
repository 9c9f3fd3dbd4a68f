/*
 * Swaps a page dot's sprite, keeping the old one when the list is too short.
 */
#include "game/ui/shop/ElementTabBottom.h"

#include "engine/render/Sprite.h"

void ElementTabBottom::Setup(bool isActiveTab) {
  current_ = isActiveTab;
  const size_t i = isActiveTab ? 0 : 1;
  if (eng::Image* img = imgIcon.Get(); img && i < listSprTab.size()) img->SetSprite(listSprTab[i]);
}

ENG_REGISTER(ElementTabBottom);
