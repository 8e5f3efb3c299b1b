/*
 * Runs the hand-over of a finished dish: serve() checks the zone, plays the cue, asks takes(),
 * waits for take() and only then slides "Next_Btn" in. The character_fast_food overrides supply
 * the zone, the dish and the glide.
 */
#include "games/foodcourt/shops/serving.hpp"

#include "games/foodcourt/hub_kitchens/court.hpp"
#include "platform/scene/world.hpp"

namespace sm::foodcourt {

StepChain Serving::serve(Object dish) {
  co_await seconds(0.1);
  const ServingPlan& p = plan();
  if (object().name() != p.zone) co_return;
  // The cue comes before takes(), so a dish that is then refused has already set it off.
  cue();
  if (!takes(dish)) co_return;
  co_await take(dish);
  moveLocal(find("Next_Btn"), p.x, p.y, p.time, p.ease);
}

const ServingPlan& character_fast_food::plan() const {
  static const ServingPlan fastFood{"collider_ch", 2.7f, -0.25f, 0.3f, Ease::easeOutBounce};
  return fastFood;
}

bool character_fast_food::takes(Object dish) const {
  return dish.name() == "plate";
}

StepChain character_fast_food::take(Object plate) {
  stopCarry(plate);
  plate.collider().enabled = false;
  moveLocal(plate, -3.12f, 0.06f, 0.3f);
  stage::hide("hand_4");
  // This outlasts the 0.3 s glide and holds back the Next button, since serve() waits for this
  // chain.
  co_await seconds(1.1);
}

}  // namespace sm::foodcourt
