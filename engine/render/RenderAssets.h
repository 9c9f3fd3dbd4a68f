#pragma once
// How scenes, templates and data assets name the renderer's assets:
//   "mesh": "cylinder"                      a built-in mesh (cube, sphere, capsule, cylinder, plane,
//                                           quad); any other name is a scene error
//   "materials": ["glass", "milk"]          content/materials/<name>.json (see below)
//   "texture": "textures/wood.png"          a PNG under content/
//   "sprite": "ui/coin.png"                 the whole texture as a sprite
// A material or texture file that is missing or broken logs a "RENDER: ..." error and loads as a
// magenta placeholder, so a bad asset shows on screen and the level still loads.
//
// A material file:
//   { "shader": "Stretchy/Lit",
//     "properties": { "_BaseColor": "#FF8844", "_Glossiness": 0.2, "_BaseMap": "textures/wood.png",
//                     "_BaseMap_ST": [2, 2, 0, 0], "_Surface": 1 },
//     "renderQueue": 3000 }                 (optional)
// A property the shader declares takes the declared type; others are read by their look: a
// number is a float, "#hex" or an array of 3 or 4 numbers a colour or vector, any other string a
// texture path.
#include <memory>
#include <string>

namespace eng {

class Material;
class Mesh;
class Texture2D;
class Sprite;

class RenderAssets {
 public:
  // Registers the loaders with the serializer (done at start-up; again after a reset).
  static void Register();
  // Never null: the placeholder (and a logged error) when the file cannot be used.
  static std::shared_ptr<Material> LoadMaterial(const std::string& name);
  static std::shared_ptr<Texture2D> LoadTexture(const std::string& name);
  // Null (error set) for a name that is not a built-in mesh.
  static std::shared_ptr<Mesh> LoadMesh(const std::string& name, std::string& error);
};

}  // namespace eng
