#include "games/unicorn/register.hpp"

#include "games/unicorn/celebration_scene.hpp"
#include "games/unicorn/dressup_scene.hpp"
#include "games/unicorn/same_sprite.hpp"
#include "games/unicorn/selection_scene.hpp"

namespace sm::unicorn {

void registerScripts(ScriptRegistry& registry) {
  registry.add<selection_scene>("selection_scene");
  registry.add<dressup_scene>("dressup_scene");
  registry.add<celebration_scene>("celebration_scene");
  registry.add<same_sprite>("same_sprite");
}

}  // namespace sm::unicorn
