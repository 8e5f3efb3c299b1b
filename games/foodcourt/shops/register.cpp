/*
 * Puts the script classes of three kitchens into the registry with a single call. Serving is not
 * in the list because it is abstract; subclasses such as character_fast_food are registered
 * instead.
 */
#include "games/foodcourt/shops/register.hpp"

#include "games/foodcourt/shops/fast_food.hpp"
#include "games/foodcourt/shops/ice_cream.hpp"
#include "games/foodcourt/shops/pizza.hpp"
#include "games/foodcourt/shops/serving.hpp"

namespace sm::foodcourt::shops {

void registerScripts(ScriptRegistry& r) {
  r.add<Fast_Food, Collider_Fast_Food, Al_Items_Collider, Basket_Collider_Fast_Food,
        character_fast_food, Pizza_Scene, Collider_Pizza, Pain_1, Trey_Collider,
        Pizza_Character_Collider, Scene_Ice_Cream, Cone_1_Collider, IceCream_Character_Collider>();
}

}  // namespace sm::foodcourt::shops
