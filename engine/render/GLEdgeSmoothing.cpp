/*
 * Compiles a small shader pair once, then runs it as a single full-screen draw that softens sharp
 * brightness steps in a colour texture. A failed compile or link is logged and leaves the program
 * at 0, so Run is meant only for an object whose ok() is true. Building, running and destroying it
 * all need the OpenGL context current.
 */
#include "engine/render/GLEdgeSmoothing.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/runtime/Debug.h"

namespace eng {
namespace {

// A triangle that covers the screen, from the vertex number alone.
const char* kVertex = R"(#version 330 core
out vec2 v_uv;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  v_uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Between luma 0.2 and 0.8 the step of 0.6 exceeds the threshold of 0.1 (0.8 * 0.125), so the
// pixel is blended; 0.75 beside 0.8 is left alone. The reduce term keeps the division away from
// zero when the corners are equal. Each tap lies a sixth of the stretched direction away, at most
// 0.67 pixels on each axis.
const char* kFragment = R"(#version 330 core
uniform sampler2D u_Frame;
uniform vec2 u_Texel;
in vec2 v_uv;
out vec4 o_color;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  // The pixel and its corners read unfiltered (cheaper than filtered reads on a software
  // rasteriser); only the two taps along the edge are filtered.
  ivec2 at = ivec2(gl_FragCoord.xy);
  ivec2 hi = textureSize(u_Frame, 0) - 1;
  vec4 m = texelFetch(u_Frame, at, 0);
  float lNW = Luma(texelFetch(u_Frame, clamp(at + ivec2(-1, -1), ivec2(0), hi), 0).rgb);
  float lNE = Luma(texelFetch(u_Frame, clamp(at + ivec2(1, -1), ivec2(0), hi), 0).rgb);
  float lSW = Luma(texelFetch(u_Frame, clamp(at + ivec2(-1, 1), ivec2(0), hi), 0).rgb);
  float lSE = Luma(texelFetch(u_Frame, clamp(at + ivec2(1, 1), ivec2(0), hi), 0).rgb);
  float lM = Luma(m.rgb);
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  // The edge's direction from the corners' brightness, stretched up to 4 pixels along it.
  vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
  float reduce = max((lNW + lNE + lSW + lSE) * (0.25 / 8.0), 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-4.0), vec2(4.0)) * u_Texel;
  vec3 smoothed = 0.5 * (texture(u_Frame, v_uv - dir * (1.0 / 6.0)).rgb + texture(u_Frame, v_uv + dir * (1.0 / 6.0)).rgb);
  // Flat areas keep their pixel untouched.
  bool edge = lMax - lMin >= max(0.0312, lMax * 0.125);
  o_color = vec4(edge ? smoothed : m.rgb, m.a);
}
)";

GLuint Compile(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok) return s;
  char log[1024] = {};
  glGetShaderInfoLog(s, sizeof(log) - 1, nullptr, log);
  Debug::LogError(std::string("RENDER: the edge smoothing pass did not compile: ") + log);
  glDeleteShader(s);
  return 0;
}

}  // namespace

GLEdgeSmoothing::GLEdgeSmoothing() {
  // Both are compiled before either is tested, so errors in both shaders reach the log.
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertex), fs = Compile(GL_FRAGMENT_SHADER, kFragment);
  if (vs && fs) {
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (ok) {
      program_ = p;
    } else {
      Debug::LogError("RENDER: the edge smoothing pass did not link; frames are drawn without it");
      glDeleteProgram(p);
    }
  }
  // A shader attached to a live program is only marked for deletion and goes with the program, so
  // this holds for both link outcomes.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  if (!program_) return;
  // Uniform calls write to the program in use. The sampler's unit is stored in the program, so
  // setting it once is enough.
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "u_Frame"), 0);
  texelLoc_ = glGetUniformLocation(program_, "u_Texel");
  // The core profile refuses to draw without a vertex array bound, even though this one has no
  // attributes.
  glGenVertexArrays(1, &vao_);
}

GLEdgeSmoothing::~GLEdgeSmoothing() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

void GLEdgeSmoothing::Run(uint32_t colorTexture, int width, int height) {
  glUseProgram(program_);
  glUniform2f(texelLoc_, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colorTexture);
  glBindVertexArray(vao_);
  // Vertex numbers 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), which covers the whole clip
  // square.
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace eng
