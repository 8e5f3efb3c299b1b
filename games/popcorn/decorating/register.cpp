#include "games/popcorn/decorating/register.hpp"

#include "games/popcorn/decorating/boxes.hpp"
#include "games/popcorn/decorating/callouts.hpp"
#include "games/popcorn/decorating/containers.hpp"
#include "games/popcorn/decorating/decoration.hpp"
#include "games/popcorn/making/register.hpp"

namespace sm::popcorn {

void registerScripts(ScriptRegistry& registry) {
  registerMakingScripts(registry);
  registry.add<Scene_Box>("Scene_Box");
  registry.add<Spoon_Collider>("Spoon_Collider");
  registry.add<Scene_Decoration>("Scene_Decoration");
  registry.add<Selection_Scene_7>("Selection_Scene_7");
  registry.add<Toping_Scene>("Toping_Scene");
  registry.add<Collider_Toping>("Collider_Toping");
  registry.add<CallOuts>("CallOuts");
  registry.add<Card_Collider>("Card_Collider");
}

}  // namespace sm::popcorn
