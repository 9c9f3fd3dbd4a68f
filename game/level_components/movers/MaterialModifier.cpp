/*
 * Chooses a colour at Awake and writes it into the renderer's property block.
 */
#include "game/level_components/movers/MaterialModifier.h"

#include "engine/math/Random.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

void MaterialModifier::Awake() {
  auto* rend = GetComponent<eng::MeshRenderer>();
  if (!rend) return;
  eng::Color color = mainColor;
  if (isRandom) {
    color = eng::Color::HSVToRGB(eng::Random::value(), kSaturation, kValue);
    color.a = 1.0f;
  }
  eng::MaterialPropertyBlock block;
  // The current block is read first so that other properties already set on it survive the write.
  rend->GetPropertyBlock(block);
  block.SetColor(kMainColor, color);
  rend->SetPropertyBlock(block);
}

ENG_REGISTER(MaterialModifier);
