#pragma once
// The one buffer every frame's streamed data goes into: instance matrices, lines, trails,
// particles, shadows and UI quads. It is a ring of three frame-sized segments; a frame appends
// into its own segment, so nothing is orphaned or reallocated per draw (on the software driver
// every glBufferData or glBufferSubData is a heap call). Where the driver can, the buffer stays
// mapped for its whole life and a write is a memcpy; elsewhere it is one glBufferSubData.
//
// A segment is reused two frames later, after a fence says the GPU has read it. The software
// rasteriser reads vertices while the draw call runs, so there it needs no fence.
#include <cstddef>
#include <cstdint>

namespace eng {

class GLStreamBuffer {
 public:
  GLStreamBuffer();
  ~GLStreamBuffer();
  GLStreamBuffer(const GLStreamBuffer&) = delete;
  GLStreamBuffer& operator=(const GLStreamBuffer&) = delete;

  uint32_t buffer() const { return buffer_; }
  bool persistent() const { return mapped_ != nullptr; }
  // Starts the next segment (waiting for the GPU to finish with it where that is needed).
  void BeginFrame();
  // Marks the end of the frame's writes.
  void EndFrame();
  // Copies bytes in at an offset that is a multiple of align; returns that offset. When the
  // segment is full the buffer grows (a new GL name: grew() tells the caller to point its
  // vertex arrays at it).
  size_t Write(const void* data, size_t bytes, size_t align);
  // True once after the buffer was replaced by a bigger one.
  bool TakeGrown();
  size_t segmentBytes() const { return segment_; }

 private:
  static constexpr int kSegments = 3;
  void Allocate(size_t segmentBytes);
  void Release();
  void WaitForSegment(int index);

  uint32_t buffer_ = 0;
  uint8_t* mapped_ = nullptr;
  size_t segment_ = 0;
  size_t head_ = 0, end_ = 0;
  int current_ = 0;
  bool fenced_ = true;
  bool grown_ = false;
  void* fences_[kSegments] = {};
};

}  // namespace eng
