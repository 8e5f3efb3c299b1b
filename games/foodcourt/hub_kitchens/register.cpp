/*
 * Adds the title, hub and kitchen scripts to the registry in a single call. The dustbin goes in
 * through its empty subclass Basket_Collider; a further script needs its header above and its type
 * in the list.
 */
#include "games/foodcourt/hub_kitchens/register.hpp"

#include "games/foodcourt/hub_kitchens/bar_bq.hpp"
#include "games/foodcourt/hub_kitchens/bbq_grill.hpp"
#include "games/foodcourt/hub_kitchens/dustbin.hpp"
#include "games/foodcourt/hub_kitchens/hub.hpp"
#include "games/foodcourt/hub_kitchens/title.hpp"
#include "games/foodcourt/hub_kitchens/traditional.hpp"

namespace sm::foodcourt {

void registerScripts(ScriptRegistry& r) {
  r.add<Main_3, SelectionSceneGame3, Bar_B_Q, Collider_Bar_B_Q, Basket_Collider, Traditional,
        HandiTraditional_Collider, Ingredients_Collider, Trey_Items>();
}

}  // namespace sm::foodcourt
