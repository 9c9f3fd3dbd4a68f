#pragma once
// Item icons photographed from the equipment models: each template is placed alone in front of
// an orthographic camera, drawn by the engine's renderer over black and over white, and the two
// frames give colour and transparency. Needs OpenGL (llvmpipe through EGL is enough).
#include <optional>
#include <string>

#include "tools/icongen/Canvas.h"

namespace icongen {

class ModelIcons {
 public:
  explicit ModelIcons(int size);
  // The icon of the template file at `path` (under content/), or nothing when it cannot be drawn.
  std::optional<Canvas> Shoot(const std::string& path);

 private:
  bool Frame(eng::Color background, std::vector<uint8_t>& rgba);
  int size_;
  int tall_ = 0;
};

}  // namespace icongen
