#pragma once
#include "games/sweets/menus_baking/kitchen.hpp"
#include "games/sweets/menus_baking/triggers.hpp"

namespace sm::sweets {

// The popcorn kitchen: three pours of kernels, then the pan, its switches and the handle.
class popcorn_making : public BakingKitchen<popcorn_making> {
 public:
  static void describe(Describe<popcorn_making>& d);
  static const KitchenRoutines& routines();
  StepChain sita_fun();
  StepChain on_fun();
  StepChain off_fun();
  StepChain handle_fun();

 private:
  int count = 0;
};

// The popcorn zone: three flavours, the spoon, the kernels poured out, the popped corn served.
const Pairs& popcornBowl();
struct collider1_scene5 : PairTrigger<popcornBowl> {};

}  // namespace sm::sweets
