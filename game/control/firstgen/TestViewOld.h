#pragma once
// TestView as older levels name it.
#include "game/control/firstgen/TestView.h"

class TestViewOld : public TestView {
  ENG_REFLECT(TestViewOld, TestView);
};
