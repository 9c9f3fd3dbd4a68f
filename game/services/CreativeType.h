#pragma once
#include "engine/serialize/Reflect.h"

// Kind of a cross-promotion creative; Gif creatives are not shown.
enum class CreativeType { Image = 0, Gif = 1, Video = 2 };
ENG_ENUM(CreativeType, Image, Gif, Video);

inline const char* CreativeTypeName(CreativeType t) {
  return t == CreativeType::Video ? "Video" : t == CreativeType::Gif ? "Gif" : "Image";
}
