#pragma once
// The picture the renderer is judged by: a small pouring level as the player sees it. Milk pours
// from a carton into a glass (two liquid levels: milk low, juice high), a stretchy pink arm
// reaches in from the side, toys lie on the grass, a coin leaves a trail, and the UI shows a top
// bar with text, a progress bar, a radial timer and a big button.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "tests/engine/render/TestText.h"

namespace eng::test {

class ReferenceScene {
 public:
  // Builds the scene in the current world and adds its UI overlay; StepFrames animates the trail.
  void Build();
  int overlayId() const { return overlay_; }

 private:
  void BuildWorld();
  void BuildUI();
  std::shared_ptr<Sprite> rounded_;
  std::shared_ptr<Sprite> circle_;
  std::shared_ptr<TestText> text_;
  int overlay_ = 0;
};

}  // namespace eng::test
