#include "engine/render/RenderSettings.h"

namespace eng {

RenderSettings::State RenderSettings::s_{};

void RenderSettings::Reset() { s_ = State{}; }

}  // namespace eng
