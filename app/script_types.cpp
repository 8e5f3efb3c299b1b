/*
 * Gathers the script types of the shell and of each game group into the one registry that Game
 * hands to its scene book and world.
 */
#include "app/game.hpp"
#include "games/foodcourt/hub_kitchens/register.hpp"
#include "games/foodcourt/shops/register.hpp"
#include "games/popcorn/decorating/register.hpp"
#include "games/sweets/cookies_donut/register.hpp"
#include "games/sweets/menus_baking/register.hpp"
#include "games/unicorn/register.hpp"
#include "shell/register.hpp"

namespace sm {

// An outer namespace's call stands beside that of its nested one, as with sweets and
// cookies_donut; a new group needs its own include and call.
void registerScriptTypes(ScriptRegistry& registry) {
  shell::registerScripts(registry);
  foodcourt::registerScripts(registry);
  foodcourt::shops::registerScripts(registry);
  popcorn::registerScripts(registry);
  sweets::registerScripts(registry);
  sweets::cookies_donut::registerScripts(registry);
  unicorn::registerScripts(registry);
}

}  // namespace sm
