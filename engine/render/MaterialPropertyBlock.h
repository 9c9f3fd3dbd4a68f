#pragma once
// Named shader values: floats, colours or vectors (one four-float store, as shaders see them) and
// textures. A texture's offset and scale live in the vector "<name>_ST" (scale xy, offset zw).
// A Material keeps its values in one of these; a renderer can hold one more per material slot
// that overrides the material's values for that renderer only (the material stays shared).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

namespace eng {

class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVector4()); }
  void SetVector(std::string_view name, Vector4 value);
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);

  // Missing values read as 0, clear black, zero and null.
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  Color GetColor(std::string_view name) const { return Color::FromVector4(GetVector(name)); }
  Vector4 GetVector(std::string_view name) const;
  std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;

  bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
  bool HasVector(std::string_view name) const { return vectors_.find(name) != vectors_.end(); }
  bool HasColor(std::string_view name) const { return HasVector(name); }
  bool HasTexture(std::string_view name) const { return textures_.find(name) != textures_.end(); }
  bool HasProperty(std::string_view name) const { return HasFloat(name) || HasVector(name) || HasTexture(name); }

  // The same by property id (Shader::PropertyToID).
  void SetFloat(int id, float value) { SetFloat(Name(id), value); }
  void SetColor(int id, Color value) { SetColor(Name(id), value); }
  void SetVector(int id, Vector4 value) { SetVector(Name(id), value); }
  void SetTexture(int id, std::shared_ptr<Texture2D> texture) { SetTexture(Name(id), std::move(texture)); }
  float GetFloat(int id) const { return GetFloat(Name(id)); }
  Color GetColor(int id) const { return GetColor(Name(id)); }
  std::shared_ptr<Texture2D> GetTexture(int id) const { return GetTexture(Name(id)); }

  bool isEmpty() const { return floats_.empty() && vectors_.empty() && textures_.empty(); }
  void Clear();
  // Change counter: the renderer compares it to know when cached state is stale.
  uint32_t version() const { return version_; }

  template <typename Fn> void ForEachFloat(Fn&& fn) const { for (auto& [k, v] : floats_) fn(k, v); }
  template <typename Fn> void ForEachVector(Fn&& fn) const { for (auto& [k, v] : vectors_) fn(k, v); }
  template <typename Fn> void ForEachTexture(Fn&& fn) const { for (auto& [k, v] : textures_) fn(k, v); }

 private:
  static const std::string& Name(int id);
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
  uint32_t version_ = 0;
};

}  // namespace eng
