#pragma once
#include <vector>

#include "platform/scene/registry.hpp"

namespace sm::foodcourt {

// How a kitchen's dustbin takes the burnt piece and brings in the replay button.
struct DustbinPlan {
  float settle;                     // wait after the piece is taken
  bool stopsBurning;                // the grill's burning stops with the slide-in
  bool hideAgain;                   // the hand once more, after the grill has stopped showing it
  std::vector<const char*> bursts;  // with the slide-in
  const char* replay;
  float x, y, time;
  Ease ease;
};

// A kitchen's dustbin ("collider_basket"): it takes the grill's burnt piece by name and slides the
// replay button in, as the grill's plan says.
class Dustbin : public Script {
 public:
  void onTriggerEnter(Object other) override { run(take(other)); }

 private:
  StepChain take(Object other);
};

class Basket_Collider : public Dustbin {};

}  // namespace sm::foodcourt
