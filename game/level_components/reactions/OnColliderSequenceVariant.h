#pragma once
// The plain sequence: waits one frame and ends.
#include "game/level_components/reactions/OnColliderSequence.h"

class OnColliderSequenceVariant : public OnColliderSequence {
 public:
  eng::Routine SequenceCoroutine(eng::MonoBehaviour& runner) override;
};
