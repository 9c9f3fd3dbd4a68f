/*
 * Loads the icon table from kPath and registers its type.
 */
#include "game/meta/DataTexture.h"

#include "engine/render/Sprite.h"
#include "engine/serialize/Asset.h"

DataTexture* DataTexture::Get() { return eng::Asset<DataTexture>::Load(kPath).get(); }

ENG_REGISTER(DataTexture);
