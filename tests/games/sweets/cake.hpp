#pragma once
#include "games/sweets/menus_baking/kitchen.hpp"
#include "games/sweets/menus_baking/triggers.hpp"
#include "tests/games/sweets/fixture.hpp"

namespace sm::sweets::test {

// The cake kitchen as the scene starts: items with their drags, the four zones, the buttons.
struct CakeKitchen : Kitchen {
  CakeKitchen();
  Object controller;
  void tap(const std::string& button) { Kitchen::tap(button, controller); }
  // Holds the mixer so that its whisk stays in the bowl.
  void holdMixerIn() {
    press("grinder");
    carryTo((*this)["collider2"].worldPosition() + glm::vec3(0, 1.5f, 0));
  }
};

}  // namespace sm::sweets::test
