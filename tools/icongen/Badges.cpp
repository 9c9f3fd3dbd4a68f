/*
 * Paints gold, keys, the video badge, shop sprites, faces and shirt numbers by stacking flat
 * shapes on a transparent Canvas. Later shapes cover earlier ones, so shadows and dark undersides
 * come first and highlights last. The functions share no state and each returns a new canvas.
 * Nearly all measures are fractions of the requested size, which keeps the proportions at other
 * sizes, and y grows downwards.
 */
#include "tools/icongen/Badges.h"

#include <cmath>

#include "tools/icongen/Palette.h"

namespace icongen {

Canvas GoldIcon(int s) {
  Canvas c(s, s);
  float m = s / 2.0f, r = s * 0.42f;
  // The dark disc sits 4% of the size lower than the bright one drawn over it, so only a crescent
  // shows as the coin's thickness: at s = 192, about 7.7 pixels.
  c.Disc(m, m + s * 0.04f, r, Hex(0xC98A0B));
  c.Disc(m, m, r, Hex(0xFFD23F));
  c.Ring(m, m, r * 0.72f, s * 0.05f, Hex(0xE8A317));
  c.Box(m - s * 0.05f, m - s * 0.2f, m + s * 0.05f, m + s * 0.2f, s * 0.04f, Hex(0xE8A317));
  c.Capsule(m - r * 0.5f, m - r * 0.55f, m - r * 0.2f, m - r * 0.75f, s * 0.04f, Hex(0xFFFFFF, 0.7f));
  return c;
}

Canvas KeyIcon(int s, bool filled) {
  Canvas c(s, s);
  // Full and empty keys differ only in these two colours, so their outlines match exactly when one
  // replaces the other.
  eng::Color body = filled ? Hex(0xFFC93C) : Hex(0xB9B4C7), dark = filled ? Hex(0xC98A0B) : Hex(0x8A849C);
  c.Ring(s * 0.33f, s * 0.38f, s * 0.16f, s * 0.1f, dark);
  c.Ring(s * 0.33f, s * 0.35f, s * 0.16f, s * 0.1f, body);
  c.Capsule(s * 0.45f, s * 0.47f, s * 0.8f, s * 0.8f, s * 0.06f, body);
  // Both teeth start on the shaft and run down and to the left, at right angles to it.
  c.Capsule(s * 0.66f, s * 0.66f, s * 0.58f, s * 0.74f, s * 0.05f, body);
  c.Capsule(s * 0.76f, s * 0.76f, s * 0.68f, s * 0.84f, s * 0.05f, body);
  return c;
}

Canvas VideoBadge(int s) {
  Canvas c(s, s);
  c.Box(s * 0.08f, s * 0.2f, s * 0.92f, s * 0.84f, s * 0.14f, Hex(0xB3123B));
  c.Box(s * 0.08f, s * 0.16f, s * 0.92f, s * 0.8f, s * 0.14f, Hex(0xFF3D68));
  c.Triangle(s * 0.4f, s * 0.3f, s * 0.4f, s * 0.66f, s * 0.7f, s * 0.48f, Hex(0xFFFFFF));
  return c;
}

Canvas ShopCell(int s, bool selected) {
  Canvas c(s, s);
  float e = s * 0.03f;
  // The shadow reaches 1.5 e below the cell. The face is then inset by 2 e from the border on all
  // four sides, which leaves an even rim.
  c.Box(e, e * 2, s - e, s - e * 0.5f, s * 0.12f, Hex(0x2B2440, 0.18f));
  c.Box(e, e, s - e, s - e * 2, s * 0.12f, selected ? Hex(0x5BD15B) : Hex(0xD9D3EE));
  c.Box(e * 3, e * 3, s - e * 3, s - e * 4, s * 0.1f, selected ? Hex(0xE9FFE0) : Hex(0xFFFFFF));
  return c;
}

Canvas ShopTabSprite(int w, int h, bool active) {
  Canvas c(w, h);
  // Margins here are pixels, not fractions. The shadow has the tab's own height, h - 7, moved down
  // by 4, so a 4 pixel strip shows below the tab.
  c.Box(2, 6, w - 2, h - 1, h * 0.3f, Hex(0x2B2440, 0.2f));
  c.Box(2, 2, w - 2, h - 5, h * 0.3f, active ? Hex(0x7B5CFF) : Hex(0xE6E1F5));
  return c;
}

Canvas PageDot(int s, bool current) {
  Canvas c(s, s);
  c.Disc(s / 2.0f, s / 2.0f, s * 0.4f, current ? Hex(0x7B5CFF) : Hex(0xD9D3EE));
  return c;
}

Canvas FaceTexture(Face face, int s) {
  Canvas c(s, s);
  const eng::Color ink = Hex(0x2B2440), cheek = Hex(0xFF7A9C, 0.5f);
  float ey = s * 0.42f, ex = s * 0.2f, m = s / 2.0f;
  switch (face) {
    case Face::Win:
      // sx mirrors one eye to the other side. The two strokes meet at the higher middle point,
      // which makes an upward arch.
      for (float sx : {-1.0f, 1.0f}) {
        c.Capsule(m + sx * ex - s * 0.08f, ey + s * 0.03f, m + sx * ex, ey - s * 0.04f, s * 0.03f, ink);
        c.Capsule(m + sx * ex, ey - s * 0.04f, m + sx * ex + s * 0.08f, ey + s * 0.03f, s * 0.03f, ink);
      }
      // An open laughing mouth: the lower half of a disc.
      for (float dx = -0.13f; dx <= 0.13f; dx += 0.01f)
        c.Capsule(m + dx * s, s * 0.6f, m + dx * s, s * (0.6f + std::sqrt(0.0169f - dx * dx)), s * 0.012f, ink);
      // The tongue must follow the ink strokes or they would hide it. Its lowest point, 0.68 +
      // 0.05 = 0.73, matches the bottom of the mouth's curve, 0.6 + 0.13.
      c.Disc(m, s * 0.68f, s * 0.05f, Hex(0xFF5C7A));
      break;
    case Face::Lose:
      for (float sx : {-1.0f, 1.0f}) {
        c.Capsule(m + sx * ex - s * 0.06f, ey - s * 0.06f, m + sx * ex + s * 0.06f, ey + s * 0.06f, s * 0.03f, ink);
        c.Capsule(m + sx * ex - s * 0.06f, ey + s * 0.06f, m + sx * ex + s * 0.06f, ey - s * 0.06f, s * 0.03f, ink);
      }
      c.Capsule(m - s * 0.1f, s * 0.72f, m + s * 0.1f, s * 0.7f, s * 0.03f, ink);
      break;
    // Smile, Grin and Calm share this drawing: Calm has smaller eyes and Grin a wider mouth.
    default: {
      float er = face == Face::Calm ? s * 0.04f : s * 0.06f;
      c.Disc(m - ex, ey, er, ink);
      c.Disc(m + ex, ey, er, ink);
      c.Disc(m - ex + er * 0.4f, ey - er * 0.4f, er * 0.35f, Hex(0xFFFFFF));
      c.Disc(m + ex + er * 0.4f, ey - er * 0.4f, er * 0.35f, Hex(0xFFFFFF));
      float w = face == Face::Grin ? s * 0.16f : s * 0.1f;
      for (int i = 0; i < 12; ++i) {
        // Twelve short strokes follow a parabola as t goes from -1 to 1. The ends lie at 0.62 s
        // and the middle, t = 0, at 0.68 s, which is lower on the canvas and so a smile.
        float t0 = -1 + i / 6.0f, t1 = -1 + (i + 1) / 6.0f;
        c.Capsule(m + t0 * w, s * 0.62f + (1 - t0 * t0) * s * 0.06f, m + t1 * w, s * 0.62f + (1 - t1 * t1) * s * 0.06f,
                  s * 0.025f, ink);
      }
    }
  }
  c.Disc(m - s * 0.3f, s * 0.58f, s * 0.07f, cheek);
  c.Disc(m + s * 0.3f, s * 0.58f, s * 0.07f, cheek);
  return c;
}

// Seven segments: a b c d e f g, top first, clockwise, then the middle.
Canvas NumberTexture(int digit, int s) {
  // Each string lists the lit segments of its digit; their order has no effect because all share
  // one opaque ink. The remainder below wraps 12 to 2, but digit must not be negative.
  static const char* kSegs[10] = {"abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg"};
  Canvas c(s, s);
  c.Disc(s / 2.0f, s / 2.0f, s * 0.45f, Hex(0xFFFFFF));
  const eng::Color ink = Hex(0x2B2440);
  float l = s * 0.36f, r = s * 0.64f, t = s * 0.24f, mid = s * 0.5f, b = s * 0.76f, w = s * 0.05f;
  for (const char* p = kSegs[digit % 10]; *p; ++p) {
    switch (*p) {
      case 'a': c.Capsule(l, t, r, t, w, ink); break;
      case 'b': c.Capsule(r, t, r, mid, w, ink); break;
      case 'c': c.Capsule(r, mid, r, b, w, ink); break;
      case 'd': c.Capsule(l, b, r, b, w, ink); break;
      case 'e': c.Capsule(l, mid, l, b, w, ink); break;
      case 'f': c.Capsule(l, t, l, mid, w, ink); break;
      case 'g': c.Capsule(l, mid, r, mid, w, ink); break;
    }
  }
  return c;
}

}  // namespace icongen
