#pragma once
// OpenGL 3.3 core back end (through libepoxy). Needs a current context when it is made and for
// its whole life. Every frame is drawn into an off-screen target (multisampled when asked), which
// makes read-back well defined for hidden and off-screen windows alike; EndFrame blits it to the
// window.
#include <memory>
#include <set>
#include <unordered_map>

#include "engine/render/GLEdgeSmoothing.h"
#include "engine/render/GLStreamBuffer.h"
#include "engine/render/RenderDevice.h"

namespace eng {

class GLRenderDevice final : public RenderDevice {
 public:
  // With edgeSmoothing and no multisampling, frames are antialiased by one full-screen pass.
  explicit GLRenderDevice(int msaaSamples, bool edgeSmoothing = false);
  ~GLRenderDevice() override;

  bool isNull() const override { return false; }
  std::string description() const override;

  uint32_t CreateMesh() override;
  void UpdateMesh(uint32_t mesh, std::span<const RenderVertex> vertices,
                  std::span<const uint32_t> indices) override;
  void DestroyMesh(uint32_t mesh) override;
  uint32_t CreateTexture(int width, int height, TextureFormat format, const uint8_t* pixels, bool linearFilter,
                         bool repeat, bool mipmaps) override;
  void DestroyTexture(uint32_t texture) override;
  uint32_t CreateProgram(const std::string& vertexSource, const std::string& fragmentSource,
                         std::string& error) override;
  void DestroyProgram(uint32_t program) override;
  int UniformLocation(uint32_t program, const char* name) override;

  void BeginFrame(int width, int height) override;
  void SetViewport(int x, int y, int width, int height) override;
  void SetScissor(int x, int y, int width, int height) override;
  void Clear(bool color, Color clearColor, bool depth) override;
  void SetPipeline(const PipelineState& state) override;
  void UseProgram(uint32_t program) override;
  void SetUniform(int location, float value) override;
  void SetUniform(int location, int value) override;
  void SetUniform(int location, const Vector4& value) override;
  void SetUniform(int location, const Matrix4x4& value) override;
  void BindTexture(int unit, uint32_t texture) override;
  void DrawMesh(uint32_t mesh, uint32_t firstIndex, uint32_t indexCount,
                std::span<const InstanceData> instances) override;
  void DrawDynamic(std::span<const RenderVertex> vertices, std::span<const uint32_t> indices) override;
  bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba) override;
  void EndFrame() override;
  void Finish() override;

 private:
  struct GLMesh {
    uint32_t vao = 0, vbo = 0, ibo = 0;
    size_t vboBytes = 0, iboBytes = 0;
  };
  void ApplyPipeline(const PipelineState& state, bool force);
  void EnsureTarget(int width, int height);
  void DeleteTarget();
  void Resolve();
  void SmoothInto(uint32_t targetFbo);
  void SetUpVertexLayout(uint32_t vertexBuffer, bool instanced);
  void PointInstancesAt(size_t offset);
  void PointArraysAtStream();
  static void SetIdentityInstance();
  // Appends to this frame's stream; the offset written at.
  size_t Stream(const void* data, size_t bytes, size_t align);
  static void Upload(GLMesh& m, std::span<const RenderVertex> vertices, std::span<const uint32_t> indices);

  int samples_;
  int width_ = 0, height_ = 0;
  uint32_t drawFbo_ = 0, colorRb_ = 0, depthRb_ = 0;
  uint32_t colorTex_ = 0;  // the colour target when edge smoothing reads it back
  std::unique_ptr<GLEdgeSmoothing> smoothing_;
  uint32_t resolveFbo_ = 0, resolveRb_ = 0;
  bool resolved_ = false;
  std::unordered_map<uint32_t, GLMesh> meshes_;
  uint32_t nextMesh_ = 1;
  uint32_t streamVao_ = 0;
  GLStreamBuffer stream_;
  bool baseInstance_ = false;  // instanced draws start at an offset into the stream
  PipelineState pipeline_;
  uint32_t program_ = 0;
  std::set<uint32_t> reportedErrors_;
  static constexpr int kScratchUnit = 7;  // texture uploads; draws use units 0..6
  uint32_t boundTextures_[8] = {};
};

}  // namespace eng
