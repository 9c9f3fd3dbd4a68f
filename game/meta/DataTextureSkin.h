#pragma once
// What puts equipment on models: skin textures and icons, the objects shown with a skin, faces
// and numbers of characters, and the mask, hat and pet models by id.
#include <memory>
#include <string>
#include <vector>

#include "engine/serialize/Reflect.h"
#include "engine/serialize/Template.h"
#include "game/meta/TypeEquipment.h"

namespace eng {
class Sprite;
class Texture2D;
}  // namespace eng

class DataTextureSkin {
  ENG_REFLECT(DataTextureSkin, void,
              FIELDS(skinIcons, skinTextures, skinObjectName, levelBonusIcon, levelBonusIndex, numberTextures,
                     faceTextures, winTexture, loseTexture, faceRenderer, maskIcons, masks, hatIcons, Hats, petIcons,
                     pets));

 public:
  using SpriteRef = std::shared_ptr<eng::Sprite>;
  using TextureRef = std::shared_ptr<eng::Texture2D>;
  static constexpr const char* kPath = "data/DataTextureSkin.json";
  static DataTextureSkin* Get();

  // The shop icon of an item; no picture for an id outside its list. A kind outside the enum is
  // a caller's mistake: logged, no picture.
  SpriteRef GetIcon(TypeEquipment type, int id) const;
  // The model of a hat, mask or pet id; an empty template outside the list.
  eng::Template GetModel(TypeEquipment type, int id) const;

  std::vector<SpriteRef> skinIcons;
  std::vector<TextureRef> skinTextures;
  std::vector<std::string> skinObjectName;
  std::vector<SpriteRef> levelBonusIcon;
  std::vector<int> levelBonusIndex;
  std::vector<TextureRef> numberTextures;
  std::vector<TextureRef> faceTextures;
  TextureRef winTexture, loseTexture;
  eng::Template faceRenderer;
  std::vector<SpriteRef> maskIcons;
  std::vector<eng::Template> masks;
  std::vector<SpriteRef> hatIcons;
  std::vector<eng::Template> Hats;
  std::vector<SpriteRef> petIcons;
  std::vector<eng::Template> pets;
};
