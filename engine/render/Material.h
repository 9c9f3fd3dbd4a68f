#pragma once
// A shader with named values. Materials are shared assets (std::shared_ptr): every renderer that
// uses one changes with it. MeshRenderer::material() hands out a renderer's own copy; a
// MaterialPropertyBlock changes one renderer without any copy.
//
// HasProperty is true for what the shader declares and for anything set on this material.
// Reading a property that is neither set nor declared gives 0 / clear / null.
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace eng {

class Material {
 public:
  // A null shader becomes the lit shader.
  explicit Material(Shader* shader = nullptr, std::string_view name = "Material");
  Material(const Material& other) = default;
  Material& operator=(const Material&) = delete;

  // Shared helper: a new material on the named shader (lit, with an error, when unknown).
  static std::shared_ptr<Material> Create(std::string_view shaderName, std::string_view name = "Material");

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  Shader* shader() const { return shader_; }
  void SetShader(Shader* shader);
  // Opaque 2000, transparent 3000 (set by _Surface), or what was set.
  int renderQueue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  bool isTransparent() const { return renderQueue() >= 2500; }

  // ---- named values ----
  void SetFloat(std::string_view name, float value) { values_.SetFloat(name, value); }
  void SetInt(std::string_view name, int value) { values_.SetInt(name, value); }
  void SetColor(std::string_view name, Color value) { values_.SetColor(name, value); }
  void SetVector(std::string_view name, Vector4 value) { values_.SetVector(name, value); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    values_.SetTexture(name, std::move(texture));
  }
  void SetTextureOffset(std::string_view name, Vector2 offset);
  void SetTextureScale(std::string_view name, Vector2 scale);

  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  Color GetColor(std::string_view name) const;
  Vector4 GetVector(std::string_view name) const;
  std::shared_ptr<Texture2D> GetTexture(std::string_view name) const { return values_.GetTexture(name); }
  Vector2 GetTextureOffset(std::string_view name) const;
  Vector2 GetTextureScale(std::string_view name) const;
  bool HasProperty(std::string_view name) const;

  // The same by property id (Shader::PropertyToID).
  void SetFloat(int id, float value) { SetFloat(Shader::IDToName(id), value); }
  void SetColor(int id, Color value) { SetColor(Shader::IDToName(id), value); }
  void SetTexture(int id, std::shared_ptr<Texture2D> t) { SetTexture(Shader::IDToName(id), std::move(t)); }
  float GetFloat(int id) const { return GetFloat(Shader::IDToName(id)); }
  Color GetColor(int id) const { return GetColor(Shader::IDToName(id)); }
  std::shared_ptr<Texture2D> GetTexture(int id) const { return GetTexture(Shader::IDToName(id)); }
  bool HasProperty(int id) const { return HasProperty(Shader::IDToName(id)); }

  // The main colour and texture ("_BaseColor", "_BaseMap").
  Color color() const { return GetColor("_BaseColor"); }
  void SetColor(Color c) { SetColor("_BaseColor", c); }
  std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_BaseMap"); }
  void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_BaseMap", std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_BaseMap"); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_BaseMap", offset); }

  // Shader keywords ("_EMISSION", ...) are remembered for code that checks them; the built-in
  // shaders always apply every property, so they change nothing in the picture.
  void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
  void DisableKeyword(std::string_view keyword) {
    if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
  }
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

  void CopyPropertiesFromMaterial(const Material& other) { values_ = other.values_; }
  const MaterialPropertyBlock& values() const { return values_; }

 private:
  Vector4 TextureST(std::string_view name) const;

  std::string name_;
  Shader* shader_;
  MaterialPropertyBlock values_;
  std::set<std::string, std::less<>> keywords_;
  int renderQueue_ = -1;
};

}  // namespace eng
