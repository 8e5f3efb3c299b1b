#include "app/game.hpp"
#include "games/foodcourt/hub_kitchens/register.hpp"
#include "games/foodcourt/shops/register.hpp"
#include "shell/register.hpp"

namespace sm {

void registerScriptTypes(ScriptRegistry& registry) {
  shell::registerScripts(registry);
  foodcourt::registerScripts(registry);
  foodcourt::shops::registerScripts(registry);
}

}  // namespace sm
