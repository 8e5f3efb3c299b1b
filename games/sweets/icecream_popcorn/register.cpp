/*
 * Hands the popcorn kitchen's controller and drop-zone trigger to the caller's registry together
 * with the ice-cream scripts, in one call that keeps no state here.
 */
#include "games/sweets/icecream_popcorn/register.hpp"

#include "games/sweets/icecream_popcorn/icecream.hpp"
#include "games/sweets/icecream_popcorn/popcorn.hpp"

namespace sm::sweets::icecream_popcorn {

void registerScripts(ScriptRegistry& registry) {
  registry.add<icecream_selection, icecream_making, icecream_making2, collider1_ice, collider1_ice1,
               collider2_ice, collider2_ice1, colliderpipe, collider3_ice, collider4_ice,
               popcorn_making, collider1_scene5>();
}

}  // namespace sm::sweets::icecream_popcorn
