#include "app/game.hpp"
#include "shell/register.hpp"

namespace sm {

void registerScriptTypes(ScriptRegistry& registry) {
  shell::registerScripts(registry);
}

}  // namespace sm
