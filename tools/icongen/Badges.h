#pragma once
// Pictures drawn by code: gold, keys, the video badge, shop cells, character faces and numbers.
#include "tools/icongen/Canvas.h"

namespace icongen {

Canvas GoldIcon(int size);
Canvas KeyIcon(int size, bool filled);
Canvas VideoBadge(int size);
Canvas ShopCell(int size, bool selected);
// The shop's top tab (chosen or not) and a page dot (current or not).
Canvas ShopTabSprite(int width, int height, bool active);
Canvas PageDot(int size, bool current);
// Faces on transparent ground: 0..2 everyday, then the winning and the losing face.
enum class Face { Smile, Grin, Calm, Win, Lose };
Canvas FaceTexture(Face face, int size);
// A number 0..9 on a round white patch, for characters' shirts.
Canvas NumberTexture(int digit, int size);

}  // namespace icongen
