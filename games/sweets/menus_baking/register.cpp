/*
 * Hands the one registry to the drags, kitchens, triggers and menus in turn, so that each group
 * adds its own scripts.
 */
#include "games/sweets/menus_baking/register.hpp"

#include "games/sweets/menus_baking/kitchen.hpp"
#include "games/sweets/menus_baking/menus.hpp"
#include "games/sweets/menus_baking/triggers.hpp"

namespace sm::sweets {

void registerScripts(ScriptRegistry& registry) {
  registerDrags(registry);
  registerKitchens(registry);
  registerTriggers(registry);
  registerMenus(registry);
}

}  // namespace sm::sweets
