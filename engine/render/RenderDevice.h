#pragma once
// The graphics back end behind one small interface, so scene walking, batching and UI drawing run
// the same with or without a GPU. GLRenderDevice draws through OpenGL 3.3 core; NullRenderDevice
// only counts (headless runs, tests of draw-call batching).
//
// Resources are plain ids owned by the device. Engine assets (Mesh, Texture2D, Shader) keep a
// GpuSlot: the id plus the serial of the device that made it, so a slot made by a device that is
// gone (World::Reset, a new window) reads as stale and is made again on the next draw.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace eng {

// The one vertex layout of every draw: meshes, lines, trails, particles and UI quads.
struct RenderVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  Color color = Color::white();
  // The normals of every vertex at this position averaged: outlines push along it so hard
  // edges (a cube's corners) do not split open.
  Vector3 smoothNormal;
};

enum class TextureFormat { RGBA32, Alpha8 };
enum class BlendMode { Opaque, Alpha, Additive, Premultiplied };
enum class CullMode { Off, Back, Front };

// Per-object values of an instanced mesh draw: the model matrix and its normal matrix
// (inverse transpose, upper 3x3 used).
struct InstanceData {
  Matrix4x4 model;
  Matrix4x4 normal;
};

struct PipelineState {
  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
  bool depthTest = true;
  bool depthWrite = true;
  bool operator==(const PipelineState&) const = default;
};

struct RenderStats {
  int drawCalls = 0;
  int programSwitches = 0;
  int textureBinds = 0;
  int materialBinds = 0;  // counted by the renderer: material values uploaded
  int instances = 0;      // objects drawn by mesh draws
  int culled = 0;         // renderers outside a camera's view, skipped
  int vertices = 0;
};

// A device resource as an asset remembers it.
struct GpuSlot {
  uint64_t deviceSerial = 0;
  uint32_t id = 0;
  uint32_t version = 0;  // asset version uploaded
};

class RenderDevice {
 public:
  RenderDevice();
  virtual ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  // The device drawing now, or null. Assets release their slots through it.
  static RenderDevice* Current();
  uint64_t serial() const { return serial_; }
  bool Owns(const GpuSlot& slot) const { return slot.id != 0 && slot.deviceSerial == serial_; }
  virtual bool isNull() const = 0;
  virtual std::string description() const = 0;

  // ---- resources ----
  virtual uint32_t CreateMesh() = 0;
  virtual void UpdateMesh(uint32_t mesh, std::span<const RenderVertex> vertices,
                          std::span<const uint32_t> indices) = 0;
  virtual void DestroyMesh(uint32_t mesh) = 0;
  virtual uint32_t CreateTexture(int width, int height, TextureFormat format, const uint8_t* pixels,
                                 bool linearFilter, bool repeat, bool mipmaps) = 0;
  virtual void DestroyTexture(uint32_t texture) = 0;
  // Null id and a message in error when the sources do not compile or link.
  virtual uint32_t CreateProgram(const std::string& vertexSource, const std::string& fragmentSource,
                                 std::string& error) = 0;
  virtual void DestroyProgram(uint32_t program) = 0;
  // -1 when the program has no such uniform.
  virtual int UniformLocation(uint32_t program, const char* name) = 0;

  // ---- a frame ----
  // Makes the frame's target (width x height pixels) current.
  virtual void BeginFrame(int width, int height) = 0;
  virtual void SetViewport(int x, int y, int width, int height) = 0;
  // Scissor in target pixels, origin bottom-left; width < 0 switches it off.
  virtual void SetScissor(int x, int y, int width, int height) = 0;
  virtual void Clear(bool color, Color clearColor, bool depth) = 0;
  virtual void SetPipeline(const PipelineState& state) = 0;
  virtual void UseProgram(uint32_t program) = 0;
  virtual void SetUniform(int location, float value) = 0;
  virtual void SetUniform(int location, int value) = 0;
  virtual void SetUniform(int location, const Vector4& value) = 0;
  virtual void SetUniform(int location, const Matrix4x4& value) = 0;
  virtual void BindTexture(int unit, uint32_t texture) = 0;
  // One draw of the index range for every instance (objects sharing mesh and material).
  virtual void DrawMesh(uint32_t mesh, uint32_t firstIndex, uint32_t indexCount,
                        std::span<const InstanceData> instances) = 0;
  // Geometry made this frame (lines, trails, particles, UI), in world or screen space (identity
  // model): streamed, drawn at once.
  virtual void DrawDynamic(std::span<const RenderVertex> vertices, std::span<const uint32_t> indices) = 0;
  // RGBA rows of the frame target, top row first. False when there is nothing to read.
  virtual bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba) = 0;
  // Shows the frame target (blit to the window); the caller swaps.
  virtual void EndFrame() = 0;
  // Waits until the GPU has finished every command (benchmarks).
  virtual void Finish() {}

  RenderStats& stats() { return stats_; }

 private:
  uint64_t serial_;
  RenderStats stats_;
};

}  // namespace eng
