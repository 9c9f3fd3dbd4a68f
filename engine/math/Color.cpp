/*
 * Converts colours between float channels and two other notations, hex text and
 * hue/saturation/value. Hex text passes through whole bytes in both directions, so a colour
 * printed and parsed again keeps 8 bits per channel and loses HDR range. Bad hex input travels as
 * -1 from the digit reader up to an empty optional, while the hue conversions accept their floats
 * unchecked.
 */
#include "engine/math/Color.h"

#include <cstdio>

namespace eng {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamping before scaling holds the result in 0..255, so each channel prints as exactly two digits
// and the fixed buffers below suffice. 0.5 gives 127.5, which rounds to the even 128, "80".
int ToByte(float f) { return static_cast<int>(Mathf::Round(Mathf::Clamp01(f) * 255.0f)); }

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.size() < 2 || text[0] != '#') return std::nullopt;
  std::string_view digits = text.substr(1);
  size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  bool shortForm = n <= 4;
  size_t channels = shortForm ? n : n / 2;
  float out[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  for (size_t i = 0; i < channels; ++i) {
    // The short form reads the same digit twice: the 8 in "#F80" becomes 8 * 16 + 8 = 136. With
    // three channels out[3] keeps its preset 1, so the colour is opaque.
    int hi = HexDigit(digits[shortForm ? i : 2 * i]);
    int lo = HexDigit(digits[shortForm ? i : 2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out[i] = static_cast<float>(hi * 16 + lo) / 255.0f;  // "#F" reads as 0xFF
  }
  return Color(out[0], out[1], out[2], out[3]);
}

std::string Color::ToHexRGB() const {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b));
  return buf;
}

std::string Color::ToHexRGBA() const {
  char buf[10];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
  return buf;
}

namespace {

Color HueToRGB(float h, float s, float v) {
  if (s == 0.0f) return {v, v, v, 1.0f};
  if (v == 0.0f) return Color::black();
  // Repeat may return exactly 1 for a tiny negative hue, making the sector 6; the i % 6 below
  // folds that back to red. Hue 0.5 at full s and v gives sector 3, f = 0 and {p, q, v} = (0, 1,
  // 1), cyan.
  float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
  int i = Mathf::FloorToInt(sector);
  float f = sector - static_cast<float>(i);
  float p = v * (1.0f - s);
  float q = v * (1.0f - s * f);
  float t = v * (1.0f - s * (1.0f - f));
  Color c;
  switch (i % 6) {
    case 0: c = {v, t, p}; break;
    case 1: c = {q, v, p}; break;
    case 2: c = {p, v, t}; break;
    case 3: c = {p, q, v}; break;
    case 4: c = {t, p, v}; break;
    default: c = {v, p, q}; break;
  }
  return c;
}

}  // namespace

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color c = HueToRGB(h, s, v);
  if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1.0f};
  return c;
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  // The dominant channel fixes the hue sector (red 0, green 2, blue 4 in sixths).
  float offset, dominant, c1, c2;
  // Both tests are strict, so ties fall through: blue equal to red is handled as red, blue equal
  // to green as green.
  if (rgb.b > rgb.g && rgb.b > rgb.r) {
    offset = 4.0f, dominant = rgb.b, c1 = rgb.r, c2 = rgb.g;
  } else if (rgb.g > rgb.r) {
    offset = 2.0f, dominant = rgb.g, c1 = rgb.b, c2 = rgb.r;
  } else {
    offset = 0.0f, dominant = rgb.r, c1 = rgb.g, c2 = rgb.b;
  }
  v = dominant;
  // Black has no hue or saturation, and going on would divide by v.
  if (v == 0.0f) {
    h = s = 0.0f;
    return;
  }
  float diff = v - Mathf::Min(c1, c2);
  if (diff != 0.0f) {
    s = diff / v;
    h = offset + (c1 - c2) / diff;
  } else {
    s = 0.0f;
    // All three channels are equal here, so c1 - c2 is 0 and grey gets hue 0 from the red branch.
    h = offset + (c1 - c2);
  }
  h /= 6.0f;
  // Magenta (1, 0, 1) takes the red branch with (0 - 1) / 1 = -1, so h is -1/6 and wraps to 5/6.
  if (h < 0.0f) h += 1.0f;
}

}  // namespace eng
