/*
 * Draws meshes and streamed geometry through OpenGL into an off-screen target, then copies the
 * picture to the window. Meshes own their vertex and index buffers, while instance matrices and
 * dynamic geometry pass through one shared stream buffer. A frame is BeginFrame, then state and
 * draw calls, then EndFrame; ReadPixels and EndFrame share a single resolve. Pipeline state,
 * program and texture bindings are mirrored in fields to skip repeated changes, so code here that
 * calls OpenGL directly must keep those fields true. Everything, the destructor included, needs
 * the context current.
 */
#include "engine/render/GLRenderDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "engine/runtime/Debug.h"

namespace eng {

// ============================================================ set-up

GLRenderDevice::GLRenderDevice(int msaaSamples, bool edgeSmoothing) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // A request for 8 samples where the driver offers 4 gives 4; a negative one gives 0.
  samples_ = std::clamp(msaaSamples, 0, static_cast<int>(maxSamples));
  // The pass samples a plain single-sample texture, so it is used only when multisampling is off.
  // EnsureTarget relies on this when it gives the depth buffer the same sample count as the
  // colour.
  if (edgeSmoothing && samples_ == 0) {
    smoothing_ = std::make_unique<GLEdgeSmoothing>();
    // Dropping a failed pass lets the other methods test the pointer alone.
    if (!smoothing_->ok()) smoothing_.reset();
  }
  baseInstance_ = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_base_instance");
  glGenVertexArrays(1, &streamVao_);
  PointArraysAtStream();
  // Left-handed meshes keep their clockwise front faces through the view's z flip.
  glFrontFace(GL_CW);
  // Rows are tightly packed. With OpenGL's default alignment of 4, a one-byte texture 5 pixels
  // wide would be read as 8 bytes a row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Forced, because the mirrored fields say nothing yet about the context's real state.
  ApplyPipeline(pipeline_, true);
}

// Textures and programs handed out are not deleted here; they are released through DestroyTexture
// and DestroyProgram.
GLRenderDevice::~GLRenderDevice() {
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  glDeleteVertexArrays(1, &streamVao_);
  DeleteTarget();
}

std::string GLRenderDevice::description() const {
  auto text = [](GLenum e) {
    const GLubyte* s = glGetString(e);
    // glGetString returns null on an error, and a std::string must not be built from null.
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return "OpenGL " + text(GL_VERSION) + " on " + text(GL_RENDERER) + ", " + std::to_string(samples_) + "x MSAA" +
         (smoothing_ ? ", edge smoothing" : "");
}

// Writes into the bound vertex array, so the caller binds that first. The attribute numbers must
// match the locations CreateProgram binds by name.
void GLRenderDevice::SetUpVertexLayout(uint32_t vertexBuffer, bool instanced) {
  const GLsizei stride = sizeof(RenderVertex);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, color)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(RenderVertex, smoothNormal)));
  if (!instanced) return;
  for (int i = 0; i < 8; ++i) {
    glEnableVertexAttribArray(5 + i);
    // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
    glVertexAttribDivisor(5 + i, 1);
  }
  PointInstancesAt(0);
}

// Two matrices per instance, a column per attribute (5..8 model, 9..12 normal matrix), read from
// the stream; the bound vertex array's.
void GLRenderDevice::PointInstancesAt(size_t offset) {
  // glVertexAttribPointer records the buffer bound at the time of the call, so the stream is bound
  // first. A column is 16 bytes: attribute 5 reads at offset and attribute 9, where the normal
  // matrix starts, at offset + 64.
  glBindBuffer(GL_ARRAY_BUFFER, stream_.buffer());
  for (int i = 0; i < 8; ++i)
    glVertexAttribPointer(5 + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<void*>(offset + static_cast<uintptr_t>(i) * 16));
}

// Every vertex array reads the stream; a grown stream is a new buffer, so they are pointed again.
void GLRenderDevice::PointArraysAtStream() {
  glBindVertexArray(streamVao_);
  // The index buffer binding belongs to the vertex array, so it has to follow the bind above.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream_.buffer());
  SetUpVertexLayout(stream_.buffer(), false);
  for (auto& [id, m] : meshes_) {
    glBindVertexArray(m.vao);
    PointInstancesAt(0);
  }
  // Leaves no array bound, so a later index buffer bind cannot change the last mesh. Callers must
  // therefore bind their array after this has run.
  glBindVertexArray(0);
}

// Streamed geometry has no instance arrays: it reads the current attribute values, set to
// identity matrices before every streamed draw.
void GLRenderDevice::SetIdentityInstance() {
  for (int i = 0; i < 8; ++i) {
    float col[4] = {0, 0, 0, 0};
    // Puts the 1 on the diagonal of both matrices: i = 5 gives attribute 10, the normal matrix's
    // second column, as (0, 1, 0, 0).
    col[i % 4] = 1.0f;
    glVertexAttrib4fv(5 + i, col);
  }
}

// ============================================================ meshes

uint32_t GLRenderDevice::CreateMesh() {
  GLMesh m;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ibo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  // Needed once per mesh: the pointers refer to the buffer by id, so Upload can replace its
  // storage without setting them again.
  SetUpVertexLayout(m.vbo, true);
  glBindVertexArray(0);
  // Ids count upwards and are not handed out again after DestroyMesh, so an old id finds nothing
  // instead of another mesh.
  uint32_t id = nextMesh_++;
  meshes_[id] = m;
  return id;
}

void GLRenderDevice::Upload(GLMesh& m, std::span<const RenderVertex> vertices, std::span<const uint32_t> indices) {
  // The index uploads below go to the index buffer of whichever vertex array is bound, so the
  // mesh's own must be bound first.
  glBindVertexArray(m.vao);
  size_t vb = vertices.size_bytes(), ib = indices.size_bytes();
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  // Storage grows but does not shrink: uploads of 1000, 400 and 900 bytes allocate only for the
  // first. Bytes past a smaller upload keep old data, so draws must stay within the new index
  // count.
  if (vb > m.vboBytes) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vb), vertices.data(), GL_DYNAMIC_DRAW);
    m.vboBytes = vb;
  } else if (vb > 0) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vb), vertices.data());
  }
  if (ib > m.iboBytes) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ib), indices.data(), GL_DYNAMIC_DRAW);
    m.iboBytes = ib;
  } else if (ib > 0) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ib), indices.data());
  }
}

void GLRenderDevice::UpdateMesh(uint32_t mesh, std::span<const RenderVertex> vertices,
                                std::span<const uint32_t> indices) {
  auto it = meshes_.find(mesh);
  if (it == meshes_.end()) return;
  Upload(it->second, vertices, indices);
  glBindVertexArray(0);
}

void GLRenderDevice::DestroyMesh(uint32_t mesh) {
  auto it = meshes_.find(mesh);
  if (it == meshes_.end()) return;
  glDeleteVertexArrays(1, &it->second.vao);
  glDeleteBuffers(1, &it->second.vbo);
  glDeleteBuffers(1, &it->second.ibo);
  meshes_.erase(it);
}

// ============================================================ textures and programs

uint32_t GLRenderDevice::CreateTexture(int width, int height, TextureFormat format, const uint8_t* pixels,
                                       bool linearFilter, bool repeat, bool mipmaps) {
  GLuint tex = 0;
  glGenTextures(1, &tex);
  // A scratch unit, so textures already bound for the draw being set up stay bound.
  glActiveTexture(GL_TEXTURE0 + kScratchUnit);
  glBindTexture(GL_TEXTURE_2D, tex);
  if (format == TextureFormat::Alpha8) {
    // Coverage-only textures (glyphs, masks) read as white with the coverage in alpha.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }
  GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  GLint mag = linearFilter ? GL_LINEAR : GL_NEAREST;
  // Mipmaps count only with linear filtering. A mipmap filter on a texture without its levels
  // would make it incomplete, so the filter and the glGenerateMipmap call below follow the same
  // condition.
  GLint min = linearFilter ? (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR) : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  if (mipmaps && linearFilter) glGenerateMipmap(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, 0);
  boundTextures_[kScratchUnit] = 0;
  return tex;
}

void GLRenderDevice::DestroyTexture(uint32_t texture) {
  GLuint t = texture;
  glDeleteTextures(1, &t);
  // Deleting a texture unbinds it, and OpenGL may give its id to a new one. A stale entry would
  // make BindTexture skip binding that new texture.
  for (auto& b : boundTextures_)
    if (b == texture) b = 0;
}

namespace {
// Returns 0 on failure, with the stage and the driver's log in error; on success error is left as
// it was.
GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
  GLuint s = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof(log) - 1, nullptr, log);
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

uint32_t GLRenderDevice::CreateProgram(const std::string& vertexSource, const std::string& fragmentSource,
                                       std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return 0;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  // Locations take effect only at link time, so they are set before it. A matrix fills four in a
  // row, which puts a_model at 5..8 and a_normalMatrix at 9..12, as SetUpVertexLayout expects.
  glBindAttribLocation(p, 0, "a_position");
  glBindAttribLocation(p, 1, "a_normal");
  glBindAttribLocation(p, 2, "a_uv");
  glBindAttribLocation(p, 3, "a_color");
  glBindAttribLocation(p, 4, "a_smooth");
  glBindAttribLocation(p, 5, "a_model");
  glBindAttribLocation(p, 9, "a_normalMatrix");
  glLinkProgram(p);
  // The linked program keeps what it needs, so the shaders can go whether or not the link
  // succeeded.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof(log) - 1, nullptr, log);
    error = std::string("link: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

void GLRenderDevice::DestroyProgram(uint32_t program) {
  // OpenGL keeps a deleted program alive while it is in use. Letting go of it first frees it at
  // once, and clearing the field stops UseProgram from skipping a new program with the same id.
  if (program_ == program) {
    glUseProgram(0);
    program_ = 0;
  }
  glDeleteProgram(program);
}

int GLRenderDevice::UniformLocation(uint32_t program, const char* name) {
  // Gives -1 for a name the program does not use, which the SetUniform overloads ignore.
  return glGetUniformLocation(program, name);
}

// ============================================================ frame target

void GLRenderDevice::DeleteTarget() {
  if (drawFbo_) glDeleteFramebuffers(1, &drawFbo_);
  if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
  GLuint rbs[3] = {colorRb_, depthRb_, resolveRb_};
  // OpenGL ignores ids of 0 here, so renderbuffers that were not made need no test.
  glDeleteRenderbuffers(3, rbs);
  if (colorTex_) glDeleteTextures(1, &colorTex_);
  for (auto& b : boundTextures_)
    if (b == colorTex_) b = 0;
  // Zeroed ids make a second call harmless and tell EnsureTarget and ReadPixels that there is no
  // target.
  drawFbo_ = resolveFbo_ = colorRb_ = depthRb_ = resolveRb_ = colorTex_ = 0;
}

void GLRenderDevice::EnsureTarget(int width, int height) {
  if (drawFbo_ && width == width_ && height == height_) return;
  DeleteTarget();
  width_ = width;
  height_ = height;
  // The smoothing pass has to sample the colour, which a renderbuffer does not allow, so it gets a
  // texture. Linear filtering serves its two taps between pixels, and clamping keeps them from
  // wrapping at the border.
  if (smoothing_) {
    glGenTextures(1, &colorTex_);
    glActiveTexture(GL_TEXTURE0 + kScratchUnit);
    glBindTexture(GL_TEXTURE_2D, colorTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    boundTextures_[kScratchUnit] = 0;
  } else {
    glGenRenderbuffers(1, &colorRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorRb_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
  }
  glGenRenderbuffers(1, &depthRb_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
  // A framebuffer is complete only if its attachments have equal sample counts, so depth uses the
  // same samples_ as colour.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &drawFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  if (colorTex_)
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTex_, 0);
  else
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Debug::LogError("RENDER: the frame target is incomplete; pictures will be blank");
  glGenRenderbuffers(1, &resolveRb_);
  glBindRenderbuffer(GL_RENDERBUFFER, resolveRb_);
  // Single-sampled, since glReadPixels cannot read a multisampled framebuffer.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenFramebuffers(1, &resolveFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveRb_);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

void GLRenderDevice::BeginFrame(int width, int height) {
  // Sizes below 1 are raised to 1, because an attachment of zero size leaves the framebuffer
  // incomplete.
  EnsureTarget(std::max(1, width), std::max(1, height));
  stream_.BeginFrame();
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  // The resolve buffer still holds the previous picture, so the next Resolve has to do its work.
  resolved_ = false;
  SetScissor(0, 0, -1, -1);
  SetViewport(0, 0, width_, height_);
}

// The edge smoothing pass, drawn over the whole target; the device's cached state is put back.
void GLRenderDevice::SmoothInto(uint32_t targetFbo) {
  // The viewport is not mirrored in a field, so it is read back here to be restored at the end.
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  glBindFramebuffer(GL_FRAMEBUFFER, targetFbo);
  glViewport(0, 0, width_, height_);
  // Blending would mix the result with old contents. Culling has to be off because the triangle
  // runs counter-clockwise, which counts as a back face under the GL_CW set in the constructor.
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  smoothing_->Run(colorTex_, width_, height_);
  // Run changed the program and unit 0 behind the mirror, so both fields are brought in line, and
  // the pipeline is forced because the glDisable calls bypassed it too.
  program_ = smoothing_->program();
  boundTextures_[0] = colorTex_;
  ApplyPipeline(pipeline_, true);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void GLRenderDevice::Resolve() {
  // The first request in a frame makes the copy and later ones reuse it, so ReadPixels belongs
  // after the frame's last draw.
  if (resolved_) return;
  if (smoothing_) {
    // A scissor left by a camera would cut the picture to its rectangle. It stays off afterwards,
    // so draws that need one must set it again.
    glDisable(GL_SCISSOR_TEST);
    SmoothInto(resolveFbo_);
    // Later draws of this frame must not sample the target they draw into.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    boundTextures_[0] = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    resolved_ = true;
    return;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
  glDisable(GL_SCISSOR_TEST);
  // With multisampling this blit merges each pixel's samples into one colour, which requires
  // source and destination of equal size.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  resolved_ = true;
}

bool GLRenderDevice::ReadPixels(int width, int height, std::vector<uint8_t>& rgba) {
  // The size must match the target exactly; before the first BeginFrame there is no target and the
  // answer is false.
  if (!drawFbo_ || width != width_ || height != height_) return false;
  Resolve();
  std::vector<uint8_t> raw(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  // OpenGL's rows start at the bottom; images start at the top.
  rgba.resize(raw.size());
  const size_t row = static_cast<size_t>(width) * 4;
  // With height 3, image row 0 comes from raw row 2 and row 2 from raw row 0.
  for (int y = 0; y < height; ++y)
    std::memcpy(&rgba[static_cast<size_t>(y) * row], &raw[static_cast<size_t>(height - 1 - y) * row], row);
  return true;
}

void GLRenderDevice::EndFrame() {
  // One report per kind of error, so a broken state shows in the log without flooding it.
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    // insert reports true only for a code not seen before on this device, so a repeated error is
    // logged once, not once a frame.
    if (reportedErrors_.insert(e).second)
      Debug::LogError("RENDER: OpenGL error 0x" + [e] {
        char buf[16];
        std::snprintf(buf, sizeof(buf), "%04X", static_cast<unsigned>(e));
        return std::string(buf);
      }() + " during a frame");
  }
  stream_.EndFrame();
  Resolve();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Leaves the draw target bound again. The resolve copy stays valid until the next BeginFrame, so
  // ReadPixels also works after this.
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
}

void GLRenderDevice::Finish() { glFinish(); }

// ============================================================ state

void GLRenderDevice::SetViewport(int x, int y, int width, int height) { glViewport(x, y, width, height); }

void GLRenderDevice::SetScissor(int x, int y, int width, int height) {
  // A negative width means no scissor, which is how BeginFrame turns it off; a width of 0 is a
  // real, empty rectangle.
  if (width < 0) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, width, std::max(0, height));
}

void GLRenderDevice::Clear(bool color, Color clearColor, bool depth) {
  GLbitfield bits = 0;
  if (color) {
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (depth) {
    // glClear obeys the depth mask, so after a draw without depth writes it would leave depth
    // untouched. The field is updated too, so the next SetPipeline sees the real state.
    glDepthMask(GL_TRUE);
    pipeline_.depthWrite = true;
    bits |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  }
  if (bits) glClear(bits);
}

void GLRenderDevice::ApplyPipeline(const PipelineState& s, bool force) {
  // Only what differs from the mirrored state is sent, unless force is set because that state
  // cannot be relied on.
  if (force || s.blend != pipeline_.blend) {
    switch (s.blend) {
      case BlendMode::Opaque: glDisable(GL_BLEND); break;
      case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
        // 0.75, where the colour's factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case BlendMode::Additive:
        glEnable(GL_BLEND);
        // Adds light to the colour and keeps the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
      case BlendMode::Premultiplied:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
  }
  if (force || s.cull != pipeline_.cull) {
    if (s.cull == CullMode::Off) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(s.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
  }
  if (force || s.depthTest != pipeline_.depthTest) {
    if (s.depthTest) {
      glEnable(GL_DEPTH_TEST);
      // Less-or-equal lets a second draw of the same surface pass at equal depth.
      glDepthFunc(GL_LEQUAL);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
  }
  // With the depth test disabled OpenGL writes no depth, whatever this mask says.
  if (force || s.depthWrite != pipeline_.depthWrite) glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
  pipeline_ = s;
}

void GLRenderDevice::SetPipeline(const PipelineState& state) { ApplyPipeline(state, false); }

void GLRenderDevice::UseProgram(uint32_t program) {
  if (program == program_) return;
  glUseProgram(program);
  program_ = program;
  ++stats().programSwitches;
}

// The SetUniform overloads write to the program in use, so UseProgram must come first. A negative
// location is skipped.
void GLRenderDevice::SetUniform(int location, float value) {
  if (location >= 0) glUniform1f(location, value);
}
void GLRenderDevice::SetUniform(int location, int value) {
  if (location >= 0) glUniform1i(location, value);
}
void GLRenderDevice::SetUniform(int location, const Vector4& v) {
  if (location >= 0) glUniform4f(location, v.x, v.y, v.z, v.w);
}
void GLRenderDevice::SetUniform(int location, const Matrix4x4& m) {
  // No transpose: the matrix's array is handed over as column after column.
  if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, m.m);
}

void GLRenderDevice::BindTexture(int unit, uint32_t texture) {
  // The scratch unit and those above it are refused, because creating textures and the target
  // overwrites that binding.
  if (unit < 0 || unit >= kScratchUnit || boundTextures_[unit] == texture) return;
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  boundTextures_[unit] = texture;
  ++stats().textureBinds;
}

// ============================================================ draws

size_t GLRenderDevice::Stream(const void* data, size_t bytes, size_t align) {
  size_t at = stream_.Write(data, bytes, align);
  // A grown stream means new pointers for every vertex array, which ends with none bound. DrawMesh
  // and DrawDynamic therefore stream first and bind their array afterwards.
  if (stream_.TakeGrown()) PointArraysAtStream();
  return at;
}

void GLRenderDevice::DrawMesh(uint32_t mesh, uint32_t firstIndex, uint32_t indexCount,
                              std::span<const InstanceData> instances) {
  auto it = meshes_.find(mesh);
  if (it == meshes_.end() || indexCount == 0 || instances.empty()) return;
  // Aligned to a whole InstanceData, so the byte offset divides evenly into an instance number for
  // the base-instance draw.
  const size_t at = Stream(instances.data(), instances.size_bytes(), sizeof(InstanceData));
  glBindVertexArray(it->second.vao);
  const auto count = static_cast<GLsizei>(indexCount);
  // With an index buffer bound this is a byte offset, not an address: index 6 becomes 24.
  auto* first = reinterpret_cast<void*>(static_cast<uintptr_t>(firstIndex) * sizeof(uint32_t));
  const auto n = static_cast<GLsizei>(instances.size());
  // A base instance shifts where the matrices are read while the array's pointers stay at offset
  // 0. Without that feature the pointers are moved to this draw's data on each call.
  if (baseInstance_) {
    glDrawElementsInstancedBaseInstance(GL_TRIANGLES, count, GL_UNSIGNED_INT, first, n,
                                        static_cast<GLuint>(at / sizeof(InstanceData)));
  } else {
    PointInstancesAt(at);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, first, n);
  }
  ++stats().drawCalls;
  stats().instances += static_cast<int>(instances.size());
  // Counts indices times instances, so a vertex shared by several triangles counts once per use.
  stats().vertices += static_cast<int>(indexCount * instances.size());
}

void GLRenderDevice::DrawDynamic(std::span<const RenderVertex> vertices, std::span<const uint32_t> indices) {
  if (vertices.empty() || indices.empty()) return;
  SetIdentityInstance();
  // Vertices land on a whole vertex so the draw can name its first one.
  const size_t v = Stream(vertices.data(), vertices.size_bytes(), sizeof(RenderVertex));
  const size_t i = Stream(indices.data(), indices.size_bytes(), sizeof(uint32_t));
  glBindVertexArray(streamVao_);
  // The base vertex is added to each index, so indices counted from 0 reach this draw's vertices
  // wherever they landed in the stream.
  glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(i), static_cast<GLint>(v / sizeof(RenderVertex)));
  ++stats().drawCalls;
  stats().vertices += static_cast<int>(indices.size());
}

}  // namespace eng
