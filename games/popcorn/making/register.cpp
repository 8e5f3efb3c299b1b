/*
 * Adds the popcorn menus, making scenes, corn colliders and machine triggers to the script
 * registry in one call. A new script class must join this list before the registry can know it.
 */
#include "games/popcorn/making/register.hpp"

#include "games/popcorn/making/corn_packs.hpp"
#include "games/popcorn/making/machine.hpp"
#include "games/popcorn/making/making_scene.hpp"
#include "games/popcorn/making/menus.hpp"

namespace sm::popcorn {

void registerMakingScripts(ScriptRegistry& registry) {
  registry.add<Main, Selection_Scene, Making_Scene_Simple, Making_Scene_Color, Corn_1_Collider,
               Corn_2_Collider, Corn_3_Collider, Corn_1_Collider_Color, Corn_2_Collider_Color,
               Corn_3_Collider_Color, BowlCollider_for_Machine, BowlCollider_for_Machine_Color,
               Machine_PopCornParticle>();
}

}  // namespace sm::popcorn
