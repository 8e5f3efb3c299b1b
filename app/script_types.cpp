#include "app/game.hpp"
#include "games/sweets/cookies_donut/register.hpp"
#include "games/sweets/menus_baking/register.hpp"
#include "shell/register.hpp"

namespace sm {

void registerScriptTypes(ScriptRegistry& registry) {
  shell::registerScripts(registry);
  sweets::registerScripts(registry);
  sweets::cookies_donut::registerScripts(registry);
}

}  // namespace sm
