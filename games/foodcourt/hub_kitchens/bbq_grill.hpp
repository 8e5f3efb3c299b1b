#pragma once
#include <vector>

#include "platform/scene/registry.hpp"

namespace sm::foodcourt {

// The barbecue's grill ("oven_collider") and plate ("plate"): one trigger on both. The raw meat
// cooks on the grill; the cooked piece slowly burns until the plate takes it, and the plate
// then takes six bowls, the fries and a sauce.
class Collider_Bar_B_Q : public Script {
 public:
  bool fill_decrease = false;

  void update() override;
  void onTriggerEnter(Object other) override { run(entered(other)); }
  // The grill has taken the meat, though it may not have settled there yet.
  bool meatTaken() const { return cooking; }

  static void describe(Describe<Collider_Bar_B_Q>& d) {
    d.field("fill_decrease", &Collider_Bar_B_Q::fill_decrease);
  }

 private:
  StepChain entered(Object other);
  StepChain cook(Object meat);
  StepChain serve(Object piece);
  StepChain bowlRow(Object piece, int row);
  StepChain fries(Object fries);
  StepChain sauce(Object bottle, int which);
  void burnFade();
  void setBurning(bool on);
  void prepareRow(int row);
  std::vector<Object> bottles() const;

  bool cooking = false;
};

}  // namespace sm::foodcourt
