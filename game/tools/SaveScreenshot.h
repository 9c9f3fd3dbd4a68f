#pragma once
// Development helper: each press of C counts up screenshotId. It captures nothing; real
// screenshots come from stretchy --screenshot or --level-shots.
#include <string>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class SaveScreenshot : public eng::MonoBehaviour {
 public:
  ENG_REFLECT(SaveScreenshot, eng::MonoBehaviour, FIELDS(screenFilePrefix, screenshotId));

  std::string screenFilePrefix = "screenshot_";
  int screenshotId = 0;

  void Update() override;
};
