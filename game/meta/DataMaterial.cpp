/*
 * Registers the DataMaterial type with the engine; no logic lives here.
 */
#include "game/meta/DataMaterial.h"

#include "engine/render/Material.h"

ENG_REGISTER(DataMaterial);
