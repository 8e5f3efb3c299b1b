/*
 * Throws the burnt piece away: touching the bin starts a step chain that reads the grill's plan,
 * checks that this is the named piece and still carriable, lays it in the bin and slides the
 * replay button in. Burning is stopped through Grill::setBurning, which clears the flag on the
 * plate's copy as well as the grill's.
 */
#include "games/foodcourt/hub_kitchens/dustbin.hpp"

#include "games/foodcourt/hub_kitchens/court.hpp"
#include "games/foodcourt/hub_kitchens/grill.hpp"
#include "platform/scene/world.hpp"

namespace sm::foodcourt {

StepChain Dustbin::take(Object other) {
  co_await seconds(0.1);
  const GrillPlan& g = find("oven_collider").script<Grill>().plan();
  const DustbinPlan& p = g.bin;
  // A piece that was served meanwhile is no longer the player's to throw away.
  if (other.name() != g.piece || !carriable(other)) co_return;
  stage::burst("hit2");
  stage::sound("drags");
  stopCarry(other);
  other.collider().enabled = false;
  other.setParent(object());
  other.sprite().order = 15;
  find(g.burntLook).sprite().order = 15;
  moveLocal(other, -0.05f, 0.1f, 0.3f);
  stage::hide("hand_dustbin");
  co_await seconds(p.settle);

  for (const char* b : p.bursts) stage::burst(b);
  moveLocal(find(p.replay), p.x, p.y, p.time, p.ease);
  if (p.stopsBurning) find("oven_collider").script<Grill>().setBurning(false);
  if (!p.hideAgain) co_return;
  co_await seconds(0.1);
  // While burning runs, Grill::update can show this hand again on a later frame, so the first hide
  // may not last; this one comes after the stop and a short wait.
  stage::hide("hand_dustbin");
}

}  // namespace sm::foodcourt
