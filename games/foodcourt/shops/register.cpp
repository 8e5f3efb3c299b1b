#include "games/foodcourt/shops/register.hpp"

#include "games/foodcourt/shops/fast_food.hpp"
#include "games/foodcourt/shops/ice_cream.hpp"
#include "games/foodcourt/shops/pizza.hpp"
#include "games/foodcourt/shops/serving.hpp"

namespace sm::foodcourt::shops {

void registerScripts(ScriptRegistry& r) {
  r.add<Fast_Food>("Fast_Food");
  r.add<Collider_Fast_Food>("Collider_Fast_Food");
  r.add<Al_Items_Collider>("Al_Items_Collider");
  r.add<Basket_Collider_Fast_Food>("Basket_Collider_Fast_Food");
  r.add<character_fast_food>("character_fast_food");
  r.add<Pizza_Scene>("Pizza_Scene");
  r.add<Collider_Pizza>("Collider_Pizza");
  r.add<Pain_1>("Pain_1");
  r.add<Trey_Collider>("Trey_Collider");
  r.add<Pizza_Character_Collider>("Pizza_Character_Collider");
  r.add<Scene_Ice_Cream>("Scene_Ice_Cream");
  r.add<Cone_1_Collider>("Cone_1_Collider");
  r.add<IceCream_Character_Collider>("IceCream_Character_Collider");
}

}  // namespace sm::foodcourt::shops
