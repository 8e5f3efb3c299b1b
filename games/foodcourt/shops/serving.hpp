#pragma once
#include "platform/scene/registry.hpp"

namespace sm::foodcourt {

// A customer's drop zone: it takes the finished dish and slides the kitchen's Next button in.
// Each kitchen says which dish it takes and how the customer takes it.
struct ServingPlan {
  const char* zone;
  float x, y, time;  // where "Next_Btn" slides to
  Ease ease;
};

class Serving : public Script {
 public:
  void onTriggerEnter(Object other) override { run(serve(other)); }

 protected:
  virtual const ServingPlan& plan() const = 0;
  // What plays for anything that reaches the zone.
  virtual void cue() {}
  virtual bool takes(Object dish) const = 0;
  virtual StepChain take(Object dish) = 0;

 private:
  StepChain serve(Object dish);
};

class character_fast_food : public Serving {
 protected:
  const ServingPlan& plan() const override;
  bool takes(Object dish) const override;
  StepChain take(Object dish) override;
};

}  // namespace sm::foodcourt
