#pragma once
// Layer names and which layer pairs collide, from content/data/physics.json:
//   { "layers": { "0": "Default", "8": "Hand" }, "ignore": [["Hand", "Ground"], [8, 9]] }
// Every pair collides unless listed. A bad file is reported and the defaults are kept.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class CollisionMatrix {
 public:
  static constexpr int kLayers = 32;

  CollisionMatrix();
  // The matrix loaded once from the content folder (what a new physics world starts with).
  static const CollisionMatrix& Project();
  // Reads a file; on any error logs it and returns the defaults.
  // Takes a std::filesystem::path as well; the header stays free of <filesystem>.
  static CollisionMatrix Load(const std::string& path);
  static CollisionMatrix Parse(std::string_view json, std::string_view source);

  bool Collides(int a, int b) const {
    return a >= 0 && a < kLayers && b >= 0 && b < kLayers && ((masks_[a] >> b) & 1u) != 0;
  }
  void SetCollides(int a, int b, bool collide);
  uint32_t MaskOf(int layer) const { return layer >= 0 && layer < kLayers ? masks_[layer] : 0u; }

  const std::string& LayerName(int layer) const;
  // -1 when no layer has that name.
  int LayerIndex(std::string_view name) const;

 private:
  std::array<uint32_t, kLayers> masks_;
  std::array<std::string, kLayers> names_;
};

}  // namespace eng
