#pragma once
// Body and dead-body materials by skin (Skin's value names as keys). Authored for designers;
// the game itself dresses bodies through textures.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/serialize/Reflect.h"

namespace eng {
class Material;
}

class DataMaterial {
  ENG_REFLECT(DataMaterial, void, FIELDS(dictMaterialsBody, dictMaterialsDead));

 public:
  static constexpr const char* kPath = "data/DataMaterial.json";
  std::map<std::string, std::vector<std::shared_ptr<eng::Material>>> dictMaterialsBody, dictMaterialsDead;
};
