#include "games/sweets/icecream_popcorn/register.hpp"

#include "games/sweets/icecream_popcorn/icecream.hpp"
#include "games/sweets/icecream_popcorn/popcorn.hpp"

namespace sm::sweets::icecream_popcorn {

void registerScripts(ScriptRegistry& registry) {
  registry.add<icecream_selection>("icecream_selection");
  registry.add<icecream_making>("icecream_making");
  registry.add<icecream_making2>("icecream_making2");
  registry.add<collider1_ice>("collider1_ice");
  registry.add<collider1_ice1>("collider1_ice1");
  registry.add<collider2_ice>("collider2_ice");
  registry.add<collider2_ice1>("collider2_ice1");
  registry.add<colliderpipe>("colliderpipe");
  registry.add<collider3_ice>("collider3_ice");
  registry.add<collider4_ice>("collider4_ice");
  registry.add<popcorn_making>("popcorn_making");
  registry.add<collider1_scene5>("collider1_scene5");
}

}  // namespace sm::sweets::icecream_popcorn
