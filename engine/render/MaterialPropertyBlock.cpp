/*
 * Keeps shader values in three independent maps keyed by name, one each for floats, vectors and
 * textures, so one name can hold a value in more than one of them. The setters and Clear raise a
 * shared counter even when nothing really changes. A reader that compares the counter may
 * therefore redo work, but it does not miss a change made here.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Shader.h"

namespace eng {

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
  auto it = floats_.find(name);
  // Lookup works on the string_view itself, so a std::string key is built only when a name is
  // first set.
  if (it == floats_.end())
    floats_.emplace(std::string(name), value);
  else
    it->second = value;
  ++version_;
}

void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) {
  auto it = vectors_.find(name);
  if (it == vectors_.end())
    vectors_.emplace(std::string(name), value);
  else
    it->second = value;
  ++version_;
}

void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
  auto it = textures_.find(name);
  if (it == textures_.end())
    textures_.emplace(std::string(name), std::move(texture));
  else
    it->second = std::move(texture);
  ++version_;
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? Vector4::zero() : it->second;
}

std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

const std::string& MaterialPropertyBlock::Name(int id) { return Shader::IDToName(id); }

void MaterialPropertyBlock::Clear() {
  floats_.clear();
  vectors_.clear();
  textures_.clear();
  ++version_;
}

}  // namespace eng
