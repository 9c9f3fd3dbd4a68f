#pragma once
// Keeps the distance between the two anchors within [minDistance, maxDistance] with a spring
// (newtons per metre) and damper; outside that band the spring pulls or pushes along the line
// between them. Rotation is free. Very stiff values are softened to what the step can carry.
#include "engine/physics/Joint.h"

namespace eng {

class SpringJoint : public Joint {
  ENG_REFLECT(SpringJoint, eng::Joint, FIELDS(spring_, damper_, minDistance_, maxDistance_, tolerance_));

 public:
  float spring() const { return spring_; }
  void SetSpring(float spring);
  float damper() const { return damper_; }
  void SetDamper(float damper);
  float minDistance() const { return minDistance_; }
  void SetMinDistance(float distance);
  float maxDistance() const { return maxDistance_; }
  void SetMaxDistance(float distance);
  float tolerance() const { return tolerance_; }
  void SetTolerance(float tolerance);

 protected:
  void Configure(btGeneric6DofSpring2Constraint& c) override;
  void BeforeStep(float dt) override;
  void CheckFields() override;

 private:
  bool CheckValue(float value, const char* field) const;
  float spring_ = 10.0f;
  float damper_ = 0.2f;
  float minDistance_ = 0.0f;
  float maxDistance_ = 0.0f;
  float tolerance_ = 0.025f;
};

}  // namespace eng
