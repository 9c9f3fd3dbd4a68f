#pragma once
// Antialiasing as one full-screen pass (FXAA-style): where the brightness steps sharply, the
// pixel is blended along the edge. On the software rasteriser it costs a fraction of 4x
// multisampling, which multiplies the depth, colour and resolve work of every pixel.
#include <cstdint>

namespace eng {

class GLEdgeSmoothing {
 public:
  GLEdgeSmoothing();
  ~GLEdgeSmoothing();
  GLEdgeSmoothing(const GLEdgeSmoothing&) = delete;
  GLEdgeSmoothing& operator=(const GLEdgeSmoothing&) = delete;

  bool ok() const { return program_ != 0; }
  uint32_t program() const { return program_; }
  // Draws the smoothed colour texture into the bound framebuffer (width x height). Leaves the
  // program, vertex array and texture unit 0 changed: the caller owns restoring its state.
  void Run(uint32_t colorTexture, int width, int height);

 private:
  uint32_t program_ = 0;
  uint32_t vao_ = 0;
  int texelLoc_ = -1;
};

}  // namespace eng
