/*
 * Loads the bonus level data from its asset path and gives icons by index, null for an index
 * outside the list.
 */
#include "game/meta/story/DataBonusLevel.h"

#include "engine/serialize/Asset.h"

const DataBonusLevel* DataBonusLevel::Get() { return eng::Asset<DataBonusLevel>::Load(kPath).get(); }

std::shared_ptr<eng::Sprite> DataBonusLevel::Icon(int index) const {
  if (index < 0 || index >= static_cast<int>(levelIcons.size())) return nullptr;
  return levelIcons[static_cast<size_t>(index)];
}

ENG_REGISTER(DataBonusLevel);
