/*
 * Adds the game's four script classes to the registry in one call, so a new script class must be
 * listed here.
 */
#include "games/unicorn/register.hpp"

#include "games/unicorn/celebration_scene.hpp"
#include "games/unicorn/dressup_scene.hpp"
#include "games/unicorn/same_sprite.hpp"
#include "games/unicorn/selection_scene.hpp"

namespace sm::unicorn {

void registerScripts(ScriptRegistry& registry) {
  registry.add<selection_scene, dressup_scene, celebration_scene, same_sprite>();
}

}  // namespace sm::unicorn
