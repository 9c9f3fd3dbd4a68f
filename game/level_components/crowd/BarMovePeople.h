#pragma once
// The crowd levels' progress bar: it only holds its image for the level's wiring.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {
class Image;
}

class BarMovePeople : public eng::MonoBehaviour {
  ENG_REFLECT(BarMovePeople, eng::MonoBehaviour, FIELDS(image));

 public:
  eng::Ref<eng::Image> image;
};
