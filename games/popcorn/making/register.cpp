#include "games/popcorn/making/register.hpp"

#include "games/popcorn/making/corn_packs.hpp"
#include "games/popcorn/making/machine.hpp"
#include "games/popcorn/making/making_scene.hpp"
#include "games/popcorn/making/menus.hpp"

namespace sm::popcorn {

void registerMakingScripts(ScriptRegistry& registry) {
  registry.add<Main>("Main");
  registry.add<Selection_Scene>("Selection_Scene");
  registry.add<Making_Scene_Simple>("Making_Scene_Simple");
  registry.add<Making_Scene_Color>("Making_Scene_Color");
  registry.add<Corn_1_Collider>("Corn_1_Collider");
  registry.add<Corn_2_Collider>("Corn_2_Collider");
  registry.add<Corn_3_Collider>("Corn_3_Collider");
  registry.add<Corn_1_Collider_Color>("Corn_1_Collider_Color");
  registry.add<Corn_2_Collider_Color>("Corn_2_Collider_Color");
  registry.add<Corn_3_Collider_Color>("Corn_3_Collider_Color");
  registry.add<BowlCollider_for_Machine>("BowlCollider_for_Machine");
  registry.add<BowlCollider_for_Machine_Color>("BowlCollider_for_Machine_Color");
  registry.add<Machine_PopCornParticle>("Machine_PopCornParticle");
}

}  // namespace sm::popcorn
