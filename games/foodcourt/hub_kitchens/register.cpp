#include "games/foodcourt/hub_kitchens/register.hpp"

#include "games/foodcourt/hub_kitchens/bar_bq.hpp"
#include "games/foodcourt/hub_kitchens/bbq_grill.hpp"
#include "games/foodcourt/hub_kitchens/dustbin.hpp"
#include "games/foodcourt/hub_kitchens/hub.hpp"
#include "games/foodcourt/hub_kitchens/title.hpp"
#include "games/foodcourt/hub_kitchens/traditional.hpp"

namespace sm::foodcourt {

void registerScripts(ScriptRegistry& r) {
  r.add<Main_3>("Main_3");
  r.add<SelectionSceneGame3>("SelectionSceneGame3");
  r.add<Bar_B_Q>("Bar_B_Q");
  r.add<Collider_Bar_B_Q>("Collider_Bar_B_Q");
  r.add<Basket_Collider>("Basket_Collider");
  r.add<Traditional>("Traditional");
  r.add<HandiTraditional_Collider>("HandiTraditional_Collider");
  r.add<Ingredients_Collider>("Ingredients_Collider");
  r.add<Trey_Items>("Trey_Items");
}

}  // namespace sm::foodcourt
