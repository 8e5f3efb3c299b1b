#pragma once
#include "games/foodcourt/hub_kitchens/court.hpp"
#include "platform/scene/registry.hpp"

namespace sm::foodcourt {

// The barbecue kitchen: the customer orders roast, turkey or sausage, walks in and shows the
// order; the grill, plate and dustbin do the cooking.
class Bar_B_Q : public HintedKitchen {
 public:
  int ran = 0;

  void start() override;
  StepChain Start_Action();
  StepChain Next_Btn();
  StepChain Replay();
  // Dresses the meat and the bubble for order 1 to 4.
  void dress(int order);

  static void describe(Describe<Bar_B_Q>& d) {
    d.message("Next_Btn", &Bar_B_Q::Next_Btn).message("Replay", &Bar_B_Q::Replay);
  }

 protected:
  bool firstMoveMade() const override;
};

}  // namespace sm::foodcourt
