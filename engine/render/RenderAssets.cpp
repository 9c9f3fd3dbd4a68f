/*
 * Turns asset names from scenes and data into meshes, materials, textures and sprites, and hands
 * these loaders to AssetLoaders. A material goes from name to path, to parsed JSON, to a shader,
 * and then through ReadProperty one value at a time. A failure on that way ends in Placeholder, so
 * the caller gets a complete material or a logged magenta one, not a half-read one. LoadMesh
 * instead reports a bad name through its error string.
 */
#include "engine/render/RenderAssets.h"

#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/serialize/AssetLoaders.h"
#include "engine/serialize/JsonParse.h"

namespace eng {
namespace {

std::filesystem::path MaterialPath(const std::string& name) {
  // "glass" becomes materials/glass.json, while a name with a folder or a .json ending, such as
  // "props/cup.json", is taken from the content root as written.
  std::filesystem::path p(name);
  if (p.has_parent_path() || p.extension() == ".json") return Application::contentPath() / p;
  return Application::contentPath() / "materials" / (name + ".json");
}

std::shared_ptr<Material> Placeholder(const std::string& name, const std::string& why) {
  Debug::LogError("RENDER: material '" + name + "': " + why + "; using a magenta placeholder");
  auto m = std::make_shared<Material>(Shader::Lit(), name);
  m->SetColor("_BaseColor", Color::magenta());
  return m;
}

// A colour or vector: "#RRGGBB[AA]" or [r, g, b] / [r, g, b, a] / [x, y, z, w].
bool ReadVector(const nlohmann::json& j, Vector4& out, bool colour) {
  if (j.is_string()) {
    const std::string& text = j.get_ref<const std::string&>();
    // "@name": a colour of the shared palette (content/data/look.json).
    auto c = text.starts_with("@") ? RenderSettings::PaletteColor(std::string_view(text).substr(1))
                                   : Color::FromHex(text);
    if (!c) return false;
    out = c->ToVector4();
    return true;
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
  for (auto& v : j)
    if (!v.is_number()) return false;
  // A missing fourth number means opaque for a colour and 0 for a plain vector: [1, 0, 0] reads as
  // (1, 0, 0, 1) or (1, 0, 0, 0).
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : (colour ? 1.0f : 0.0f)};
  return true;
}

// One property; false with a reason when the value does not fit.
bool ReadProperty(Material& m, const std::string& key, const nlohmann::json& v, std::string& why) {
  auto fail = [&](std::string reason) {
    why = std::move(reason);
    return false;
  };
  const ShaderProperty* p = m.shader()->FindProperty(key);
  // The shader's declaration decides first. Without one, 0.5 is a float, [1, 0, 0] and "@toy_red"
  // are colours, and "a.png" is a texture. Anything else, such as true or null, also lands on
  // texture and is refused there for not being a string.
  auto type = p ? p->type
                : v.is_number() ? ShaderPropertyType::Float
                : (v.is_array() || (v.is_string() && (v.get<std::string>().starts_with("#") ||
                                                                      v.get<std::string>().starts_with("@")))) ? ShaderPropertyType::Color
                : ShaderPropertyType::Texture;
  if (type == ShaderPropertyType::Float) {
    if (!v.is_number()) return fail("property '" + key + "' wants a number");
    m.SetFloat(key, v.get<float>());
  } else if (type == ShaderPropertyType::Texture) {
    if (!v.is_string()) return fail("property '" + key + "' wants a texture path");
    m.SetTexture(key, RenderAssets::LoadTexture(v.get<std::string>()));
  } else {
    Vector4 vec;
    // Colours and plain vectors share this branch and are stored the same way; the flag only
    // settles a missing fourth number.
    if (!ReadVector(v, vec, type == ShaderPropertyType::Color))
      return fail("property '" + key + "' wants \"#RRGGBB\" or [r, g, b(, a)]");
    m.SetVector(key, vec);
  }
  return true;
}

}  // namespace

std::shared_ptr<Texture2D> RenderAssets::LoadTexture(const std::string& name) {
  return Texture2D::LoadFromFile(Application::contentPath() / name);
}

std::shared_ptr<Mesh> RenderAssets::LoadMesh(const std::string& name, std::string& error) {
  auto mesh = Mesh::Builtin(name);
  if (!mesh) error = "no mesh named '" + name + "' (built-in: cube, sphere, capsule, cylinder, plane, quad)";
  return mesh;
}

std::shared_ptr<Material> RenderAssets::LoadMaterial(const std::string& name) {
  auto path = MaterialPath(name);
  std::ifstream in(path);
  if (!in) return Placeholder(name, "file '" + path.string() + "' is missing");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json j;
  std::string error;
  if (!ParseJson(text.str(), "", j, error))
    return Placeholder(name, "'" + path.string() + "' is not a JSON object (" + error + ")");
  if (!j.is_object()) return Placeholder(name, "'" + path.string() + "' is not a JSON object");
  Shader* shader = Shader::Lit();
  if (j.contains("shader")) {
    // The assignment inside the test leaves shader null when the name is unknown, but the function
    // then returns before using it.
    if (!j["shader"].is_string() || !(shader = Shader::Find(j["shader"].get<std::string>())))
      return Placeholder(name, "unknown shader in '" + path.string() + "'");
  }
  // Made with its final shader before the properties are read, since ReadProperty asks that shader
  // for the declared types.
  auto m = std::make_shared<Material>(shader, name);
  if (j.contains("properties")) {
    if (!j["properties"].is_object()) return Placeholder(name, "\"properties\" must be an object");
    for (auto& [key, v] : j["properties"].items()) {
      std::string why;
      // The first bad property drops the material built so far, along with the values already set.
      if (!ReadProperty(*m, key, v, why)) return Placeholder(name, why);
    }
  }
  if (j.contains("renderQueue")) {
    if (!j["renderQueue"].is_number_integer()) return Placeholder(name, "\"renderQueue\" must be an integer");
    m->SetRenderQueue(j["renderQueue"].get<int>());
  }
  return m;
}

void RenderAssets::Register() {
  AssetLoaders::Register<Mesh>("mesh", &RenderAssets::LoadMesh);
  // The error string stays unused here: LoadMaterial logs its own failures and still returns a
  // material.
  AssetLoaders::Register<Material>("material", [](const std::string& name, std::string&) { return LoadMaterial(name); });
  AssetLoaders::Register<Texture2D>("texture", [](const std::string& name, std::string&) { return LoadTexture(name); });
  AssetLoaders::Register<Sprite>("sprite", [](const std::string& name, std::string&) {
    auto s = Sprite::Create(LoadTexture(name));
    s->SetName(name);
    return s;
  });
}

}  // namespace eng
