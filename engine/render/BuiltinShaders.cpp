// The built-in shaders' sources and property lists. GLSL 3.30 core.
// Lighting happens in world space (left-handed, as the game sees it); only u_ViewProj carries the
// flip to OpenGL's clip space.
#include <algorithm>
#include <cctype>

#include "engine/render/Shader.h"
#include "engine/runtime/Debug.h"

namespace eng {
namespace {

// ============================================================ shared GLSL

const char* kVertexHeader = R"(#version 330 core
in vec3 a_position;
in vec3 a_normal;
in vec2 a_uv;
in vec4 a_color;
in vec3 a_smooth;
in mat4 a_model;         // per instance (identity for streamed geometry)
in mat4 a_normalMatrix;  // inverse transpose of a_model
uniform mat4 u_ViewProj;
)";

// Shared by Lit and Liquid, so its outputs must match the inputs of both fragment sources by name
// and type. For v_height, an object at y 2 with its up axis scaled by 2 puts a vertex at world y 3
// at (3 - 2) / 2 = 0.5; the max keeps a zero-scaled axis from dividing by zero.
const char* kLitVertex = R"(
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out float v_height;
void main() {
  vec4 world = a_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = mat3(a_normalMatrix) * a_normal;
  v_uv = a_uv;
  v_color = a_color;
  // Height above the object's origin in its own units, measured straight up in the world.
  v_height = (world.y - a_model[3].y) / max(length(a_model[1].xyz), 1e-5);
  gl_Position = u_ViewProj * world;
}
)";

// Soft two-tone cartoon light with a rim and a small highlight.
const char* kToon = R"(
uniform vec4 u_CameraPos;
uniform vec4 u_LightDir;
uniform vec4 u_LightColor;
uniform vec4 u_Ambient;
vec3 Toon(vec3 albedo, vec3 n, vec3 world, float gloss, float rimStrength) {
  vec3 L = normalize(-u_LightDir.xyz);
  vec3 V = normalize(u_CameraPos.xyz - world);
  float ndl = dot(n, L);
  float band = smoothstep(-0.02, 0.22, ndl);
  vec3 light = mix(u_Ambient.rgb, u_LightColor.rgb, band) + 0.10 * clamp(ndl, 0.0, 1.0) * u_LightColor.rgb;
  vec3 col = albedo * light;
  float rim = pow(1.0 - clamp(dot(n, V), 0.0, 1.0), 3.0);
  col += rimStrength * rim * (0.35 + 0.65 * band) * mix(albedo, vec3(1.0), 0.6);
  vec3 H = normalize(L + V);
  col += gloss * 0.35 * smoothstep(0.955, 0.975, dot(n, H)) * band * u_LightColor.rgb;
  return col;
}
)";

// The two colour maps multiply, so a white one leaves the other unchanged. Each _ST vector scales
// the UV with xy and shifts it with zw. Back faces flip their normal so that both sides of a thin
// surface are lit. With u_Surface above 0.5, an alpha of 0.3 stays 0.3 where the surface faces the
// camera and rises to 0.8 at its silhouette; otherwise alpha is forced to 1.
const char* kLitFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in float v_height;
out vec4 o_color;
uniform vec4 u_BaseColor;
uniform sampler2D u_BaseMap;
uniform vec4 u_BaseMap_ST;
uniform sampler2D u_MainTex;
uniform vec4 u_MainTex_ST;
uniform vec4 u_EmissionColor;
uniform sampler2D u_EmissionMap;
uniform vec4 u_EmissionMap_ST;
uniform float u_Glossiness;
uniform float u_RimStrength;
uniform float u_Surface;
void main() {
  vec4 albedo = u_BaseColor * v_color * texture(u_BaseMap, v_uv * u_BaseMap_ST.xy + u_BaseMap_ST.zw)
              * texture(u_MainTex, v_uv * u_MainTex_ST.xy + u_MainTex_ST.zw);
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
  vec3 col = Toon(albedo.rgb, n, v_world, u_Glossiness, u_RimStrength);
  col += u_EmissionColor.rgb * texture(u_EmissionMap, v_uv * u_EmissionMap_ST.xy + u_EmissionMap_ST.zw).rgb;
  float alpha = albedo.a;
  if (u_Surface > 0.5) {
    // Glass-like: edges seen at a grazing angle are more opaque.
    vec3 V = normalize(u_CameraPos.xyz - v_world);
    alpha = clamp(alpha + 0.5 * pow(1.0 - abs(dot(n, V)), 2.0), 0.0, 1.0);
  } else {
    alpha = 1.0;
  }
  o_color = vec4(col, alpha);
}
)";

// The cut sits at minus u_FillAmount, so a larger value lowers the liquid: 0.5 discards everything
// higher than -0.5. With fill 0 and foam width 0.06, foam fades in between -0.08 and -0.06 and
// holds from there to the surface, covering 85% of the body colour. The flat top is painted on
// back faces, so it appears only if those are drawn. The light uniforms and Toon come from kToon,
// which has to precede this source.
const char* kLiquidFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in float v_height;
out vec4 o_color;
uniform float u_FillAmount;
uniform vec4 u_Tint;
uniform vec4 u_TopColor;
uniform float u_FoamWidth;
void main() {
  float surface = -u_FillAmount;
  if (v_height > surface) discard;
  vec3 n = normalize(v_normal);
  if (gl_FrontFacing) {
    vec3 col = Toon(u_Tint.rgb * v_color.rgb, n, v_world, 0.6, 0.6);
    float foam = smoothstep(surface - u_FoamWidth - 0.02, surface - u_FoamWidth, v_height);
    col = mix(col, u_TopColor.rgb, foam * 0.85);
    o_color = vec4(col, 1.0);
  } else {
    // The inside of the far wall, seen through the opening, reads as the flat liquid surface.
    o_color = vec4(u_TopColor.rgb * mix(u_Ambient.rgb, u_LightColor.rgb, 0.8), 1.0);
  }
}
)";

// Pushes each vertex outward on screen along its projected normal. Multiplying by clip.w cancels
// the later perspective divide, so the outline keeps its width at any distance. The normal is
// projected with w = 0 to leave out translation; one with no screen direction, pointing along the
// view, leaves the vertex where it is instead of normalizing a zero vector.
const char* kOutlineVertex = R"(
uniform vec4 u_PixelScale;
uniform float u_OutlineWidth;
void main() {
  vec4 world = a_model * vec4(a_position, 1.0);
  vec4 clip = u_ViewProj * world;
  vec3 n = normalize(mat3(a_normalMatrix) * a_smooth);
  vec2 dir = (u_ViewProj * vec4(n, 0.0)).xy;
  float len = length(dir);
  dir = len > 1e-6 ? dir / len : vec2(0.0);
  clip.xy += dir * u_OutlineWidth * u_PixelScale.z * u_PixelScale.xy * clip.w;
  gl_Position = clip;
}
)";

// The outline colour's alpha is a blend weight, not opacity: at 0 the outline is a darkened base
// colour, so white gives (0.32, 0.30, 0.38), and at 1 it is exactly u_OutlineColor.
const char* kOutlineFragment = R"(
out vec4 o_color;
uniform vec4 u_BaseColor;
uniform vec4 u_OutlineColor;
void main() {
  vec3 shade = u_BaseColor.rgb * vec3(0.32, 0.30, 0.38);
  o_color = vec4(mix(shade, u_OutlineColor.rgb, u_OutlineColor.a), 1.0);
}
)";

// Serves Unlit, Particle and UI; it passes on no normal or world position, because none of their
// fragment sources does lighting.
const char* kUnlitVertex = R"(
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_ViewProj * (a_model * vec4(a_position, 1.0));
}
)";

// Nearly invisible fragments are dropped so that they write neither colour nor depth.
const char* kUnlitFragment = R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
uniform vec4 u_BaseColor;
uniform sampler2D u_MainTex;
uniform vec4 u_MainTex_ST;
void main() {
  o_color = u_BaseColor * v_color * texture(u_MainTex, v_uv * u_MainTex_ST.xy + u_MainTex_ST.zw);
  if (o_color.a < 0.003) discard;
}
)";

// Tint comes from the vertex colours alone, so elements with different colours need no material
// change between them.
const char* kUIFragment = R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
uniform sampler2D u_MainTex;
void main() {
  o_color = v_color * texture(u_MainTex, v_uv);
}
)";

// ============================================================ property lists

ShaderProperty F(const char* name, float v) { return {name, ShaderPropertyType::Float, {v, 0, 0, 0}, ""}; }
ShaderProperty C(const char* name, Vector4 v) { return {name, ShaderPropertyType::Color, v, ""}; }
// A texture's default is a name rather than a value, so the vector stays zero.
ShaderProperty T(const char* name, const char* def = "white") {
  return {name, ShaderPropertyType::Texture, {}, def};
}

// Joins the parts in the order given, which matters: GLSL wants #version ahead of any other code,
// and functions declared before their use.
std::string Cat(std::initializer_list<const char*> parts) {
  std::string s;
  for (const char* p : parts) s += p;
  return s;
}

// One instance of every built-in shader, each made from its name, property defaults, vertex source
// and fragment source. A property such as _BaseColor has its GLSL counterpart in u_BaseColor, so
// renaming one side means renaming the other.
struct Builtins {
  Shader lit{"Stretchy/Lit",
             {C("_BaseColor", {1, 1, 1, 1}), T("_BaseMap"), T("_MainTex"), C("_EmissionColor", {0, 0, 0, 1}),
              T("_EmissionMap", "white"), F("_Surface", 0), F("_Cull", 2), F("_OutlineWidth", 3.0f),
              C("_OutlineColor", {0, 0, 0, 0}), F("_Glossiness", 0.6f), F("_RimStrength", 0.45f)},
             Cat({kVertexHeader, kLitVertex}),
             Cat({"#version 330 core\n", kToon, kLitFragment}),
             2000};
  // Reuses the lit vertex stage for v_height, which the liquid cut depends on.
  Shader liquid{"Stretchy/Liquid",
                {F("_FillAmount", 0), C("_Tint", {0.35f, 0.7f, 1, 1}), C("_TopColor", {1, 1, 1, 1}),
                 F("_FoamWidth", 0.06f)},
                Cat({kVertexHeader, kLitVertex}),
                Cat({"#version 330 core\n", kToon, kLiquidFragment}),
                2000};
  Shader unlit{"Stretchy/Unlit", {C("_BaseColor", {1, 1, 1, 1}), T("_MainTex")},
               Cat({kVertexHeader, kUnlitVertex}), Cat({"#version 330 core\n", kUnlitFragment}), 3000};
  // Runs the same GLSL as Unlit; the differences lie in the default texture and the extra
  // _Additive property.
  Shader particle{"Stretchy/Particle", {C("_BaseColor", {1, 1, 1, 1}), T("_MainTex", "dot"), F("_Additive", 0)},
                  Cat({kVertexHeader, kUnlitVertex}), Cat({"#version 330 core\n", kUnlitFragment}), 3000};
  Shader ui{"Stretchy/UI", {T("_MainTex")}, Cat({kVertexHeader, kUnlitVertex}),
            Cat({"#version 330 core\n", kUIFragment}), 4000};
  // The outline defaults here repeat those in Lit's list, so a change to one belongs in the other
  // as well.
  Shader outline{"Stretchy/Outline", {C("_BaseColor", {1, 1, 1, 1}), F("_OutlineWidth", 3.0f),
                                      C("_OutlineColor", {0, 0, 0, 0})},
                 Cat({kVertexHeader, kOutlineVertex}), Cat({"#version 330 core\n", kOutlineFragment}), 2000};
};

// Built on the first call, so code running during static initialization can ask for a shader
// without depending on the order of source files.
Builtins& All() {
  static Builtins b;
  return b;
}

// The unsigned char parameter matters: passing a negative char to tolower is undefined.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

// These accessors return pointers into the one shared instance. Callers must not delete them, and
// a change made through one is seen by everyone using that shader.
Shader* Shader::Lit() { return &All().lit; }
Shader* Shader::Liquid() { return &All().liquid; }
Shader* Shader::Unlit() { return &All().unlit; }
Shader* Shader::Particle() { return &All().particle; }
Shader* Shader::UI() { return &All().ui; }
Shader* Shader::Outline() { return &All().outline; }

// Matching ignores case and an optional "Stretchy/" prefix, whose 9 characters are cut off, so
// "Stretchy/Lit", "lit" and "Standard" all give Lit. Outline cannot be found by name and is
// reached through Outline(). Unknown names, the empty one included, log an error and return null,
// which the caller has to handle.
Shader* Shader::Find(std::string_view name) {
  std::string key = Lower(name);
  if (key.starts_with("stretchy/")) key = key.substr(9);
  if (key == "lit" || key == "standard" || key == "universal render pipeline/lit") return Lit();
  if (key == "liquid") return Liquid();
  if (key == "unlit" || key == "universal render pipeline/unlit") return Unlit();
  if (key == "particle" || key == "particles") return Particle();
  if (key == "ui") return UI();
  Debug::LogError("RENDER: no shader named '" + std::string(name) + "' (known: Stretchy/Lit, Stretchy/Liquid, "
                  "Stretchy/Unlit, Stretchy/Particle)");
  return nullptr;
}

}  // namespace eng
