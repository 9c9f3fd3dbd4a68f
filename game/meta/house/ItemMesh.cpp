/*
 * Shows the model whose index equals the level and hides the others; a level outside the list is
 * logged and changes nothing.
 */
#include "game/meta/house/ItemMesh.h"

#include "engine/runtime/Debug.h"

void ItemMesh::SetLevel(int newLevel) {
  if (newLevel < 0 || newLevel >= static_cast<int>(meshesList.size())) {
    eng::Debug::Log("Upgrade level invalid");
    return;
  }
  level = newLevel;
  for (size_t i = 0; i < meshesList.size(); ++i)
    if (eng::GameObject* mesh = meshesList[i].Get()) mesh->SetActive(static_cast<int>(i) == level);
}

ENG_REGISTER(ItemMesh);
