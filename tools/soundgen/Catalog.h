#pragma once
// Every clip of the game's library: its file name (without ".wav") and how it is made. The
// names are the clip library's field names; list entries end in "_<index>".
#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

struct ClipRecipe {
  std::string name;
  std::function<Buffer(Rng&)> make;
};

const std::vector<ClipRecipe>& Catalog();

}  // namespace soundgen
