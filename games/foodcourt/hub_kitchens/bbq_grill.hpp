#pragma once
#include <vector>

#include "games/foodcourt/hub_kitchens/grill.hpp"
#include "platform/scene/registry.hpp"

namespace sm::foodcourt {

// The barbecue's grill ("oven_collider") and plate ("plate"). The cooked piece is the roast, the
// turkey or the sausage of the order; once it is served the plate takes six bowls, the fries and
// a sauce.
class Collider_Bar_B_Q : public Grill {
 public:
  bool fill_decrease = false;

  const GrillPlan& plan() const override;

  static void describe(Describe<Collider_Bar_B_Q>& d) {
    d.field("fill_decrease", &Collider_Bar_B_Q::fill_decrease);
  }

 protected:
  bool& burnFlag() override { return fill_decrease; }
  void showCooking(Object meat, bool on) override;
  StepChain served() override;
  StepChain onPlate(Object other) override;

 private:
  StepChain bowlRow(Object piece, int row);
  StepChain fries(Object fries);
  StepChain sauce(Object bottle, int which);
  void prepareRow(int row);
  std::vector<Object> bottles() const;
};

}  // namespace sm::foodcourt
