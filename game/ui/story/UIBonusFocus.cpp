/*
 * Finds the parent's image on enabling, then checks it on each update and switches its own object
 * off once that image is hidden.
 */
#include "game/ui/story/UIBonusFocus.h"

#include "engine/runtime/Transform.h"

void UIBonusFocus::OnEnable() {
  eng::Transform* parent = transform()->parent();
  parentImage = parent ? parent->gameObject()->GetComponent<eng::Image>() : nullptr;
}

void UIBonusFocus::Update() {
  eng::Image* image = parentImage.Get();
  if (image && !(image->gameObject()->activeInHierarchy() && image->enabled())) gameObject()->SetActive(false);
}

ENG_REGISTER(UIBonusFocus);
