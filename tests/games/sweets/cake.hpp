#pragma once
#include "games/sweets/menus_baking/kitchen.hpp"
#include "games/sweets/menus_baking/triggers.hpp"
#include "tests/games/sweets/fixture.hpp"

namespace sm::sweets::test {

// The cake kitchen as the scene starts: items with their drags, the four zones, the buttons.
struct CakeKitchen : Bakery {
  CakeKitchen();
};

}  // namespace sm::sweets::test
