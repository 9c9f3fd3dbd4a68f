/*
 * Accepts the calls of a render device, drops the data and keeps only the statistics. Meshes,
 * textures and programs take their ids from one counter, so an id is not repeated across the three
 * kinds until the counter wraps. It starts at 1, which keeps 0 out of the first ids. Destroying
 * something does not return its id for reuse.
 */
#pragma once
// A device that draws nothing: it hands out ids and counts draw calls, so everything but the
// pictures runs without a display.
#include "engine/render/RenderDevice.h"

namespace eng {

class NullRenderDevice final : public RenderDevice {
 public:
  bool isNull() const override { return true; }
  std::string description() const override { return "null"; }

  uint32_t CreateMesh() override { return nextId_++; }
  void UpdateMesh(uint32_t, std::span<const RenderVertex>, std::span<const uint32_t>) override {}
  void DestroyMesh(uint32_t) override {}
  uint32_t CreateTexture(int, int, TextureFormat, const uint8_t*, bool, bool, bool) override { return nextId_++; }
  void DestroyTexture(uint32_t) override {}
  // Nothing is compiled and the output string is left as it was, so even a broken shader gets an
  // id here.
  uint32_t CreateProgram(const std::string&, const std::string&, std::string&) override { return nextId_++; }
  void DestroyProgram(uint32_t) override {}
  // One location for every name is enough, since the SetUniform overloads ignore it.
  int UniformLocation(uint32_t, const char*) override { return 0; }

  void BeginFrame(int, int) override {}
  void SetViewport(int, int, int, int) override {}
  void SetScissor(int, int, int, int) override {}
  void Clear(bool, Color, bool) override {}
  void SetPipeline(const PipelineState&) override {}
  void UseProgram(uint32_t) override { ++stats().programSwitches; }
  void SetUniform(int, float) override {}
  void SetUniform(int, int) override {}
  void SetUniform(int, const Vector4&) override {}
  void SetUniform(int, const Matrix4x4&) override {}
  void BindTexture(int, uint32_t) override { ++stats().textureBinds; }
  void DrawMesh(uint32_t, uint32_t, uint32_t indexCount, std::span<const InstanceData> instances) override {
    ++stats().drawCalls;
    stats().instances += static_cast<int>(instances.size());
    // Counts indices per instance, not distinct vertices: 36 indices with 10 instances add 360.
    stats().vertices += static_cast<int>(indexCount * instances.size());
  }
  void DrawDynamic(std::span<const RenderVertex>, std::span<const uint32_t> indices) override {
    ++stats().drawCalls;
    stats().vertices += static_cast<int>(indices.size());
  }
  // False reports that no pixels were read; the vector is left untouched.
  bool ReadPixels(int, int, std::vector<uint8_t>&) override { return false; }
  void EndFrame() override {}

 private:
  uint32_t nextId_ = 1;
};

}  // namespace eng
