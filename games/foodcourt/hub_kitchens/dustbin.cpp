#include "games/foodcourt/hub_kitchens/dustbin.hpp"

#include "games/foodcourt/hub_kitchens/court.hpp"
#include "platform/scene/world.hpp"

namespace sm::foodcourt {

StepChain Dustbin::take(Object other) {
  co_await seconds(0.1);
  const DustbinPlan& p = plan();
  // A piece that was served meanwhile is no longer the player's to throw away.
  if (other.name() != p.piece || !carriable(other)) co_return;
  stage::burst("hit2");
  stage::sound("drags");
  stopCarry(other);
  other.collider().enabled = false;
  other.setParent(object());
  other.sprite().order = 15;
  find(p.burntLayer).sprite().order = 15;
  moveLocal(other, -0.05f, 0.1f, 0.3f);
  stage::hide("hand_dustbin");
  co_await seconds(p.settle);

  for (const char* b : p.bursts) stage::burst(b);
  moveLocal(find(p.replay), p.x, p.y, p.time, p.ease);
  afterSlide();
  if (!p.hideAgain) co_return;
  co_await seconds(0.1);
  stage::hide("hand_dustbin");
}

const DustbinPlan& Basket_Collider::plan() const {
  static const DustbinPlan barbecue{.piece = "roast_ready",
                                    .burntLayer = "roast_burn",
                                    .settle = 0.3f,
                                    .hideAgain = false,
                                    .bursts = {"hit", "hit1", "hit2"},
                                    .replay = "replay_btn",
                                    .x = 2.24f,
                                    .y = -0.73f,
                                    .time = 1.5f,
                                    .ease = Ease::easeInOutBounce};
  return barbecue;
}

}  // namespace sm::foodcourt
