#pragma once
#include <vector>

#include "platform/scene/registry.hpp"

namespace sm::foodcourt {

// A kitchen's dustbin ("collider_basket"): it takes the burnt piece by name and slides the
// replay button in. Each kitchen gives its own names and values.
struct DustbinPlan {
  const char* piece;
  const char* burntLayer;
  float settle;                     // wait after the piece is taken
  bool hideAgain;                   // the hand once more, after the grill has stopped showing it
  std::vector<const char*> bursts;  // with the slide-in
  const char* replay;
  float x, y, time;
  Ease ease;
};

class Dustbin : public Script {
 public:
  void onTriggerEnter(Object other) override { run(take(other)); }

 protected:
  virtual const DustbinPlan& plan() const = 0;
  // What the kitchen does once the replay button is on its way.
  virtual void afterSlide() {}

 private:
  StepChain take(Object other);
};

class Basket_Collider : public Dustbin {
 protected:
  const DustbinPlan& plan() const override;
};

}  // namespace sm::foodcourt
