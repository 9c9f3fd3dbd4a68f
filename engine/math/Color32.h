/*
 * Packs a colour into four bytes and converts it to and from the float form. Narrowing to bytes
 * must be written out because that constructor is explicit, while widening happens implicitly
 * wherever a float colour is expected.
 */
#pragma once
// 8-bit-per-channel colour (textures, vertex colours, hex strings). == is exact.
#include <cstdint>

#include "engine/math/Color.h"

namespace eng {

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(uint8_t inR, uint8_t inG, uint8_t inB, uint8_t inA = 255) : r(inR), g(inG), b(inB), a(inA) {}
  // Channels clamped to 0..1 and rounded to the nearest byte.
  explicit Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
  // 255 maps to exactly 1, and converting the result back gives the same byte.
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  constexpr operator Color() const { return ToColor(); }

  static constexpr Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
    return {Mix(x.r, y.r, t), Mix(x.g, y.g, t), Mix(x.b, y.b, t), Mix(x.a, y.a, t)};
  }
  static constexpr Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

 private:
  static uint8_t ToByte(float f) { return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(f) * 255.0f)); }
  // q - p is computed as int, so it can go negative when fading down. The clamp keeps an unclamped
  // t from pushing the value outside the byte range before the cast. The cast truncates, unlike
  // ToByte: halfway from 0 to 255 is 127, not 128.
  static constexpr uint8_t Mix(uint8_t p, uint8_t q, float t) {
    return static_cast<uint8_t>(Mathf::Clamp(p + (q - p) * t, 0.0f, 255.0f));
  }
};

constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

}  // namespace eng
