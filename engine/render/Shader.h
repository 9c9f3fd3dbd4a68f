#pragma once
// A GPU program and the properties it declares (name, type, default). The built-in shaders:
//   "Stretchy/Lit"      cartoon lighting: soft two-tone light, rim light, a small highlight and
//                       an ink outline. _BaseColor, _BaseMap, _MainTex, _EmissionColor,
//                       _EmissionMap, _Surface (1 = transparent), _Cull (0 off, 1 front, 2 back),
//                       _OutlineWidth (reference-screen pixels, 0 = none), _OutlineColor (alpha 0 =
//                       a darker shade of the base colour), _Glossiness, _RimStrength.
//   "Stretchy/Liquid"   liquid in a container: the surface sits at object height -_FillAmount
//                       (in the object's own units, kept level when the container tilts), so
//                       the liquid drops as _FillAmount grows; _Tint colours the liquid,
//                       _TopColor its surface and foam line.
//   "Stretchy/Unlit"    flat colour: _BaseColor x _MainTex x vertex colour (lines, trails).
//   "Stretchy/Particle" camera-facing particles: _BaseColor x _MainTex (a soft dot by default)
//                       x vertex colour; _Additive 1 adds light instead of blending.
//   "Stretchy/UI"       2D batches (internal).
// Short names ("Lit", "Liquid", ...) find the same shaders.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderDevice.h"

namespace eng {

enum class ShaderPropertyType { Float, Color, Vector, Texture };

struct ShaderProperty {
  std::string name;
  ShaderPropertyType type = ShaderPropertyType::Float;
  Vector4 defaultValue;          // x for floats
  std::string defaultTexture;    // "white", "black" or "dot" for texture slots
};

// Uniform locations of one linked program.
struct ShaderProgram {
  uint32_t id = 0;
  int viewProj = -1, cameraPos = -1, lightDir = -1, lightColor = -1;
  int ambient = -1, pixelScale = -1, time = -1;
  std::vector<int> props;    // one per declared property
  std::vector<int> texST;    // "<name>_ST" for texture properties, else -1
  uint32_t frameStamp = 0;   // last frame whose camera values were set on it
};

class Shader {
 public:
  Shader(std::string name, std::vector<ShaderProperty> properties, std::string vertexSource,
         std::string fragmentSource, int renderQueue);

  // Null (and an error) for an unknown name.
  static Shader* Find(std::string_view name);
  // A number for a property name, the same for the whole run, so code can look names up once;
  // materials and property blocks take it wherever they take a name.
  static int PropertyToID(std::string_view name);
  static const std::string& IDToName(int id);
  static Shader* Lit();
  static Shader* Liquid();
  static Shader* Unlit();
  static Shader* Particle();
  static Shader* UI();
  static Shader* Outline();

  const std::string& name() const { return name_; }
  const std::vector<ShaderProperty>& properties() const { return properties_; }
  const ShaderProperty* FindProperty(std::string_view name) const;
  bool HasProperty(std::string_view name) const { return FindProperty(name) != nullptr; }
  int renderQueue() const { return renderQueue_; }

  // Compiles on first use per device; null when the program failed (logged once).
  ShaderProgram* Prepare(RenderDevice& device) const;
  // Uploads every declared property: the slot block's value, else the renderer block's, else the
  // material's, else the default.
  void Bind(RenderDevice& device, const ShaderProgram& program, const MaterialPropertyBlock& material,
            const MaterialPropertyBlock* slotBlock, const MaterialPropertyBlock* rendererBlock) const;

 private:
  std::string name_;
  std::vector<ShaderProperty> properties_;
  std::vector<std::string> stNames_;  // "<name>_ST" per property
  std::string vertexSource_;
  std::string fragmentSource_;
  int renderQueue_;
  mutable ShaderProgram program_;
  mutable uint64_t programSerial_ = 0;
  mutable bool failed_ = false;
};

}  // namespace eng
