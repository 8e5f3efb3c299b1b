#pragma once
#include "games/sweets/menus_baking/drag.hpp"
#include "shell/links.hpp"

namespace sm::sweets {

// The button routines of a baking scene, between the drops.
struct KitchenRoutines {
  Steps start, cap, sugarCap, grinderOn, grinderOff, ovenDoor, ovenOn, ovenOff, next;
};

// Where one recipe's kitchen differs from the cake's.
struct KitchenTable {
  Steps maskRise = {move("dmask", {.y = 2.5f, .time = 9})};  // the grinder's fruit level
  Steps ovenOnToo, ovenOffFirst;
  Steps nextToo;          // besides the sparkle on the next button
  double nextWait = 0.3;  // before the kitchen is left
};
KitchenRoutines bakingRoutines(const KitchenTable& table);

// The controller of a baking scene: it brings the egg bowl in, then answers the buttons.
template <class Recipe>
class BakingKitchen : public Script {
 public:
  static void describe(Describe<Recipe>& d) {
    d.message("cap_fun", as(&BakingKitchen::cap_fun))
        .message("sugarcap_fun", as(&BakingKitchen::sugarcap_fun))
        .message("grinder_machine_on_fun", as(&BakingKitchen::grinder_machine_on_fun))
        .message("grinder_machine_off_fun", as(&BakingKitchen::grinder_machine_off_fun))
        .message("oven_door_fun", as(&BakingKitchen::oven_door_fun))
        .message("oven_on_fun", as(&BakingKitchen::oven_on_fun))
        .message("oven_off_fun", as(&BakingKitchen::oven_off_fun))
        .message("next1", as(&BakingKitchen::next1))
        .message("rateus1", as(&BakingKitchen::rateus1))
        .message("moregames1", as(&BakingKitchen::moregames1));
  }
  void start() override { run(play(&KitchenRoutines::start)); }
  StepChain cap_fun() { return play(&KitchenRoutines::cap); }
  StepChain sugarcap_fun() { return play(&KitchenRoutines::sugarCap); }
  StepChain grinder_machine_on_fun() { return play(&KitchenRoutines::grinderOn); }
  StepChain grinder_machine_off_fun() { return play(&KitchenRoutines::grinderOff); }
  StepChain oven_door_fun() { return play(&KitchenRoutines::ovenDoor); }
  StepChain oven_on_fun() { return play(&KitchenRoutines::ovenOn); }
  StepChain oven_off_fun() { return play(&KitchenRoutines::ovenOff); }
  StepChain next1() { return play(&KitchenRoutines::next); }
  void rateus1() {
    find("hit3").particles().play();
    world().system().openLink(links(world()).rate);
  }
  void moregames1() {
    find("hit2").particles().play();
    world().system().openLink(links(world()).more);
  }

 private:
  template <class R, class... A>
  static auto as(R (BakingKitchen::*f)(A...)) {
    return static_cast<R (Recipe::*)(A...)>(f);
  }
  StepChain play(Steps KitchenRoutines::*routine) {
    return perform(*this, Recipe::routines().*routine);
  }
};

struct cake_making : BakingKitchen<cake_making> {
  static const KitchenRoutines& routines();
};

void registerKitchens(ScriptRegistry& registry);

}  // namespace sm::sweets
