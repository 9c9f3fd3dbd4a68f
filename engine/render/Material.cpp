/*
 * Resolves float and vector values in steps: what was set on the material wins, then the shader's
 * declared default of a matching type, then zero. Texture offset and scale share one vector in the
 * same store. A null shader is replaced by the lit one both at construction and in SetShader, so
 * lookups use shader_ unchecked.
 */
#include "engine/render/Material.h"

namespace eng {

Material::Material(Shader* shader, std::string_view name) : name_(name), shader_(shader ? shader : Shader::Lit()) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string_view name) {
  return std::make_shared<Material>(Shader::Find(shaderName), name);
}

void Material::SetShader(Shader* shader) { shader_ = shader ? shader : Shader::Lit(); }

// An explicit queue wins, and setting a negative one hands the choice back; a _Surface of 1 then
// gives 3000, which isTransparent counts as transparent.
int Material::renderQueue() const {
  if (renderQueue_ >= 0) return renderQueue_;
  if (GetFloat("_Surface") > 0.5f) return 3000;
  return shader_->renderQueue();
}

float Material::GetFloat(std::string_view name) const {
  if (values_.HasFloat(name)) return values_.GetFloat(name);
  const ShaderProperty* p = shader_->FindProperty(name);
  // A declared property of another type reads as 0, not as a converted value.
  return p && p->type == ShaderPropertyType::Float ? p->defaultValue.x : 0.0f;
}

Vector4 Material::GetVector(std::string_view name) const {
  if (values_.HasVector(name)) return values_.GetVector(name);
  const ShaderProperty* p = shader_->FindProperty(name);
  return p && (p->type == ShaderPropertyType::Color || p->type == ShaderPropertyType::Vector) ? p->defaultValue
                                                                                              : Vector4::zero();
}

Color Material::GetColor(std::string_view name) const { return Color::FromVector4(GetVector(name)); }

bool Material::HasProperty(std::string_view name) const {
  return shader_->HasProperty(name) || values_.HasProperty(name);
}

// ---- texture offset and scale, kept as "<name>_ST" = (scale.x, scale.y, offset.x, offset.y) ----

Vector4 Material::TextureST(std::string_view name) const {
  std::string key = std::string(name) + "_ST";
  // The fallback is scale 1 and offset 0; a shader default for the _ST name is not consulted.
  return values_.HasVector(key) ? values_.GetVector(key) : Vector4(1, 1, 0, 0);
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  Vector4 st = TextureST(name);
  // Writes the scale back unchanged: (2, 2, 0, 0) with offset (0.5, 0) becomes (2, 2, 0.5, 0).
  values_.SetVector(std::string(name) + "_ST", {st.x, st.y, offset.x, offset.y});
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  Vector4 st = TextureST(name);
  values_.SetVector(std::string(name) + "_ST", {scale.x, scale.y, st.z, st.w});
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  Vector4 st = TextureST(name);
  return {st.z, st.w};
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  Vector4 st = TextureST(name);
  return {st.x, st.y};
}

}  // namespace eng
