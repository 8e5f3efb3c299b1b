#include "app/game.hpp"
#include "games/popcorn/decorating/register.hpp"
#include "shell/register.hpp"

namespace sm {

void registerScriptTypes(ScriptRegistry& registry) {
  shell::registerScripts(registry);
  popcorn::registerScripts(registry);
}

}  // namespace sm
