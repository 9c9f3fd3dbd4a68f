/*
 * Builds a shader's GPU program on demand and feeds it property values at draw time. Prepare
 * compiles the sources for the current device and stores uniform locations in declaration order;
 * Bind then walks the same property list, so the two must agree on indices and texture units.
 * Separately, a process-wide table turns property names into small integers and back.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/runtime/Debug.h"

namespace eng {

Shader::Shader(std::string name, std::vector<ShaderProperty> properties, std::string vertexSource,
               std::string fragmentSource, int renderQueue)
    : name_(std::move(name)),
      properties_(std::move(properties)),
      vertexSource_(std::move(vertexSource)),
      fragmentSource_(std::move(fragmentSource)),
      renderQueue_(renderQueue) {
  // Non-texture properties get an entry too, which keeps stNames_ on the same index as properties_
  // and spares Bind from building strings on each draw.
  for (auto& p : properties_) stNames_.push_back(p.name + "_ST");
}

namespace {
struct PropertyNames {
  std::vector<std::string> names;
  // The transparent comparator lets find take a string_view without first making a std::string.
  std::map<std::string, int, std::less<>> ids;
};
PropertyNames& Names() {
  static PropertyNames n;
  return n;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
  PropertyNames& n = Names();
  if (auto it = n.ids.find(name); it != n.ids.end()) return it->second;
  // The next id is the current count, so ids run 0, 1, 2 in order of first request and index names
  // directly.
  int id = static_cast<int>(n.names.size());
  n.names.emplace_back(name);
  n.ids.emplace(std::string(name), id);
  return id;
}

const std::string& Shader::IDToName(int id) {
  static const std::string none;
  PropertyNames& n = Names();
  return id >= 0 && id < static_cast<int>(n.names.size()) ? n.names[static_cast<size_t>(id)] : none;
}

const ShaderProperty* Shader::FindProperty(std::string_view name) const {
  for (auto& p : properties_)
    if (p.name == name) return &p;
  return nullptr;
}

namespace {

// A round dot with a soft edge: the default particle.
std::shared_ptr<Texture2D> SoftDot() {
  static std::shared_ptr<Texture2D> dot = [] {
    const int n = 64;
    auto t = std::make_shared<Texture2D>(n, n);
    t->SetName("soft dot");
    t->SetWrapMode(TextureWrapMode::Clamp);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float dx = (x + 0.5f) / n - 0.5f, dy = (y + 0.5f) / n - 0.5f;
        // d is 0 at the centre and 1 where the circle touches the texture's sides. Alpha stays 1
        // up to d = 0.75, then eases to 0: d = 0.875 gives a = 0.5 and an alpha of 0.25 * 2 = 0.5.
        float d = std::sqrt(dx * dx + dy * dy) * 2.0f;
        float a = std::clamp((1.0f - d) / 0.25f, 0.0f, 1.0f);
        t->SetPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
      }
    return t;
  }();
  return dot;
}

std::shared_ptr<Texture2D> DefaultTexture(const std::string& which) {
  if (which == "black") return Texture2D::blackTexture();
  if (which == "dot") return SoftDot();
  return Texture2D::whiteTexture();
}

}  // namespace

ShaderProgram* Shader::Prepare(RenderDevice& device) const {
  if (programSerial_ == device.serial()) return program_.id ? &program_ : nullptr;
  // Recorded before the build, so a failed program is not recompiled on each draw: the next call
  // with this device finds id 0 and returns null.
  programSerial_ = device.serial();
  program_ = ShaderProgram{};
  std::string error;
  uint32_t id = device.CreateProgram(vertexSource_, fragmentSource_, error);
  if (!id) {
    if (!failed_) Debug::LogError("RENDER: shader '" + name_ + "' failed to build: " + error);
    failed_ = true;
    return nullptr;
  }
  program_.id = id;
  auto loc = [&](const char* n) { return device.UniformLocation(id, n); };
  program_.viewProj = loc("u_ViewProj");
  program_.cameraPos = loc("u_CameraPos");
  program_.lightDir = loc("u_LightDir");
  program_.lightColor = loc("u_LightColor");
  program_.ambient = loc("u_Ambient");
  program_.pixelScale = loc("u_PixelScale");
  program_.time = loc("u_Time");
  device.UseProgram(id);
  int unit = 0;
  for (auto& p : properties_) {
    std::string u = "u" + p.name;
    program_.props.push_back(loc(u.c_str()));
    if (p.type == ShaderPropertyType::Texture) {
      program_.texST.push_back(loc((u + "_ST").c_str()));
      // Units are handed out to texture properties in declaration order, matching the counter in
      // Bind; changing one order without the other would make samplers read the wrong textures.
      device.SetUniform(program_.props.back(), unit++);
    } else {
      program_.texST.push_back(-1);
    }
  }
  return &program_;
}

void Shader::Bind(RenderDevice& device, const ShaderProgram& program, const MaterialPropertyBlock& material,
                  const MaterialPropertyBlock* slotBlock, const MaterialPropertyBlock* rendererBlock) const {
  auto pick = [&](auto has) -> const MaterialPropertyBlock* {
    if (slotBlock && has(*slotBlock)) return slotBlock;
    if (rendererBlock && has(*rendererBlock)) return rendererBlock;
    if (has(material)) return &material;
    return nullptr;
  };
  int unit = 0;
  for (size_t i = 0; i < properties_.size(); ++i) {
    const ShaderProperty& p = properties_[i];
    const std::string& n = p.name;
    if (p.type == ShaderPropertyType::Float) {
      auto* src = pick([&](const MaterialPropertyBlock& b) { return b.HasFloat(n); });
      device.SetUniform(program.props[i], src ? src->GetFloat(n) : p.defaultValue.x);
    } else if (p.type == ShaderPropertyType::Texture) {
      // A block that holds a null texture counts as not having one, so the search moves on to the
      // next source and finally to the default.
      auto* src = pick([&](const MaterialPropertyBlock& b) { return b.HasTexture(n) && b.GetTexture(n); });
      std::shared_ptr<Texture2D> tex = src ? src->GetTexture(n) : DefaultTexture(p.defaultTexture);
      device.BindTexture(unit++, tex->Prepare(device));
      const std::string& st = stNames_[i];
      // Looked up apart from the texture, so a renderer block can shift the tiling of a texture
      // that comes from the material. The fallback is scale 1, 1 and offset 0, 0.
      auto* stSrc = pick([&](const MaterialPropertyBlock& b) { return b.HasVector(st); });
      device.SetUniform(program.texST[i], stSrc ? stSrc->GetVector(st) : Vector4(1, 1, 0, 0));
    } else {
      auto* src = pick([&](const MaterialPropertyBlock& b) { return b.HasVector(n); });
      device.SetUniform(program.props[i], src ? src->GetVector(n) : p.defaultValue);
    }
  }
}

}  // namespace eng
