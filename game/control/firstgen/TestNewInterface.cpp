#include "game/control/firstgen/TestNewInterface.h"

// A runner that is null or not a Behaviour fails the cast and is left alone.
void TestNewInterface::TouchAction(eng::Component* runner, eng::Collision&) {
  if (auto* behaviour = dynamic_cast<eng::Behaviour*>(runner)) behaviour->SetEnabled(false);
}

ENG_REGISTER(TestNewInterface);
