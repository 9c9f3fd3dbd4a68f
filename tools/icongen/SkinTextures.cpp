/*
 * Builds each body skin as a square tile and the round shop swatch cut from it. SkinTexture picks
 * a recipe by id: usually a grainy base from Solid, with bands, dots or stars painted over it, or
 * a pattern computed for each pixel. Variation comes from Grain, which depends only on coordinates
 * and a seed, so an id gives the same picture on every run. SkinIcon samples the finished tile, so
 * icon and skin stay in step.
 */
#include "tools/icongen/SkinTextures.h"

#include <cmath>

#include "tools/icongen/Palette.h"

namespace icongen {

namespace {

constexpr int N = kSkinSize;

Canvas Solid(uint32_t rgb, float grain, int seed) {
  Canvas c(N, N, Hex(rgb));
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      eng::Color p = c.At(x, y);
      // The factor stays within half of grain around 1: 0.04 gives 0.98 to 1.02. A bright channel
      // can pass 1 here and is clamped when the PNG is written.
      float g = 1.0f + (Grain(x, y, seed) - 0.5f) * grain;
      c.Set(x, y, {p.r * g, p.g * g, p.b * g, 1});
    }
  return c;
}

// Repeats a disc across the tile's edges so the pattern tiles.
void TiledDisc(Canvas& c, float x, float y, float r, eng::Color col) {
  // A disc at x = 62 with radius 5 is also drawn at x = -2, so the part cut off on the right
  // appears on the left.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) c.Disc(x + dx * N, y + dy * N, r, col);
}

// Colours the first width rows of each period: 16 and 7 give rows 0 to 6, then nine rows of base.
// Set replaces the pixel, so the alpha of col is not blended.
void Bands(Canvas& c, int period, int width, eng::Color col, bool diagonal) {
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x)
      if (((diagonal ? x + y : y) % period) < width) c.Set(x, y, col);
}

void Dots(Canvas& c, float r, eng::Color col, int seed, int count, bool jitter) {
  // The count is rounded down to a square grid, so 16 gives 4 by 4 with a step of 16 pixels. It
  // must be at least 1, since step divides by side.
  int side = static_cast<int>(std::sqrt(static_cast<float>(count)));
  float step = static_cast<float>(N) / side;
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) {
      // Jitter moves a dot by at most 0.3 of a step each way, and the radius below varies from 0.6
      // to 1.2 of r. Odd rows also shift by half a step, which staggers the grid.
      float ox = jitter ? (Grain(i, j, seed) - 0.5f) * step * 0.6f : 0, oy = jitter ? (Grain(j, i, seed) - 0.5f) * step * 0.6f : 0;
      float rr = jitter ? r * (0.6f + 0.6f * Grain(i, j, seed + 1)) : r;
      TiledDisc(c, (i + 0.5f) * step + ox + (j % 2) * step * 0.5f, (j + 0.5f) * step + oy, rr, col);
    }
}

// The second argument of Grain, 1, 2 or 3, gives each star separate values for x, y and radius.
Canvas Stars(Canvas c, int seed) {
  for (int i = 0; i < 22; ++i)
    TiledDisc(c, Grain(i, 1, seed) * N, Grain(i, 2, seed) * N, 0.6f + 1.2f * Grain(i, 3, seed), Hex(0xFFFFFF));
  TiledDisc(c, 20, 40, 5, Hex(0xB48CFF, 0.5f));
  return c;
}

Canvas Wave(uint32_t base, uint32_t stripe) {
  Canvas c(N, N, Hex(base));
  const float k = 2 * 3.14159265f / N;
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      // Four stripes run down the tile, each bent by up to 5 pixels twice across it. Both are
      // whole numbers of turns, so the stripes meet at the edges; other multipliers must stay
      // whole.
      float v = std::sin((y + 5 * std::sin(x * k * 2)) * k * 4);
      if (v > 0.35f) c.Set(x, y, Hex(stripe));
    }
  return c;
}

Canvas Gradient(uint32_t a, uint32_t b) {
  Canvas c(N, N);
  eng::Color ca = Hex(a), cb = Hex(b);
  // Row 0 has colour a, row 32 has colour b, and row 63 is almost back at a.
  for (int y = 0; y < N; ++y) {
    float t = 0.5f - 0.5f * std::cos(y * 2 * 3.14159265f / N);  // there and back: tiles along the arm
    eng::Color m{ca.r + (cb.r - ca.r) * t, ca.g + (cb.g - ca.g) * t, ca.b + (cb.b - ca.b) * t, 1};
    for (int x = 0; x < N; ++x) c.Set(x, y, m);
  }
  return c;
}

Canvas Robot() {
  Canvas c = Solid(0xB8C2CC, 0.08f, 13);
  for (int i = 0; i < N; ++i) {
    c.Set(i, 0, Hex(0x6B7682));
    c.Set(i, N / 2, Hex(0x6B7682));
    c.Set(0, i, Hex(0x6B7682));
    c.Set(N / 2, i, Hex(0x6B7682));
  }
  for (float p : {8.0f, 40.0f}) {
    TiledDisc(c, p, 8, 2, Hex(0x7E8994));
    TiledDisc(c, p + 16, 24, 2, Hex(0x7E8994));
  }
  return c;
}

}  // namespace

// Id 0 and unknown ids fall to the plain pink default, so a new skin needs a case here as well as
// a higher kSkinCount.
Canvas SkinTexture(int id) {
  switch (id) {
    case 1: { Canvas c = Solid(0xFF94A8, 0.04f, 1); Bands(c, 16, 7, Hex(0xFFFFFF), false); return c; }
    case 2: { Canvas c = Solid(0x3A3A4A, 0.12f, 2); Bands(c, 32, 3, Hex(0x4C4C60), true); return c; }
    case 3: { Canvas c = Solid(0x7CC6FE, 0.04f, 3); Dots(c, 4.5f, Hex(0xFFFFFF), 3, 16, false); return c; }
    case 4: {
      // Squares of 16 pixels make four across, an even number, so the colours still alternate
      // where two copies meet.
      Canvas c(N, N, Hex(0xFFD23F));
      for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
          if (((x / 16) + (y / 16)) % 2) c.Set(x, y, Hex(0xFF9F1C));
      return c;
    }
    case 5: return Solid(0x7FE0C0, 0.1f, 5);
    case 6: { Canvas c = Solid(0x8C1C13, 0.15f, 6); Dots(c, 6, Hex(0xFF7A1A), 6, 9, true); return c; }
    case 7: return Wave(0xF6F6F6, 0x202028);
    case 8: { Canvas c = Solid(0x5DA9E9, 0.05f, 8); Dots(c, 7, Hex(0xFFFFFF, 0.9f), 8, 4, true); return c; }
    case 9: return Gradient(0xFFD23F, 0xC98A0B);
    case 10: { Canvas c = Solid(0xFFFFFF, 0.02f, 10); Bands(c, 22, 10, Hex(0xFF5C8A), true); return c; }
    case 11: { Canvas c = Solid(0x6CC551, 0.1f, 11); Dots(c, 5, Hex(0x3E8E2F), 11, 9, true); return c; }
    case 12: return Stars(Solid(0x1B1D4D, 0.1f, 12), 12);
    case 13: return Robot();
    case 14: return Gradient(0xFF9A3C, 0x9B5DE5);
    default: return Solid(0xFF94A8, 0.0f, 0);
  }
}

Canvas SkinIcon(int id, int size) {
  Canvas tex = SkinTexture(id);
  Canvas c(size, size);
  const float r = size * 0.4f, mid = size / 2.0f;
  c.Disc(mid, mid + size * 0.03f, r + 3, Hex(0x000000, 0.25f));  // soft drop shadow
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The same half-pixel soft edge as Canvas::Disc, written out here because the colour changes
      // from pixel to pixel.
      float d = std::hypot(x + 0.5f - mid, y + 0.5f - mid) - r;
      if (d > 0.5f) continue;
      // Taking every second texel repeats the 64 pixel tile every 32 icon pixels, six times across
      // an icon of 192.
      eng::Color p = tex.At((x * 2) % N, (y * 2) % N);
      c.Blend(x, y, p, 0.5f - d);
    }
  // The rim is centred on the swatch's edge, so it must be drawn after the swatch to cover the
  // soft border.
  c.Ring(mid, mid, r, size * 0.04f, Hex(0x2B2440));
  c.Capsule(mid - r * 0.45f, mid - r * 0.55f, mid - r * 0.15f, mid - r * 0.7f, size * 0.03f, Hex(0xFFFFFF, 0.6f));
  return c;
}

}  // namespace icongen
