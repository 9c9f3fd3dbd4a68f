#pragma once
#include "engine/runtime/Component.h"

namespace eng {

// A component that can be switched on and off; OnEnable/OnDisable follow the switch.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool IsEnabledSelf() const override { return enabled_; }

 private:
  bool enabled_ = true;
};

}  // namespace eng
