/*
 * Gathers the game's scripts under one call: registerMakingScripts() adds those of the making
 * stage, then the eight decorating and call-out scripts are added here directly.
 */
#include "games/popcorn/decorating/register.hpp"

#include "games/popcorn/decorating/boxes.hpp"
#include "games/popcorn/decorating/callouts.hpp"
#include "games/popcorn/decorating/containers.hpp"
#include "games/popcorn/decorating/decoration.hpp"
#include "games/popcorn/making/register.hpp"

namespace sm::popcorn {

void registerScripts(ScriptRegistry& registry) {
  registerMakingScripts(registry);
  registry.add<Scene_Box, Spoon_Collider, Scene_Decoration, Selection_Scene_7, Toping_Scene,
               Collider_Toping, CallOuts, Card_Collider>();
}

}  // namespace sm::popcorn
