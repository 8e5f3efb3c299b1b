/*
 * Moves the call-out panel down and up again, and handles a dropped card. Card_Collider fixes the
 * card in place, then card_Move() waits out the 4.7 s glide of "card_1" before Next appears.
 */
#include "games/popcorn/decorating/callouts.hpp"

#include "shell/drag.hpp"
#include "shell/stage.hpp"

namespace sm::popcorn {

StepChain CallOuts::startaction() {
  co_await seconds(0.1);
  find("Callouts").moveTo({.y = 1, .time = 2.5f, .local = true});
  co_await seconds(2.5);
  find("Callouts").moveTo({.y = 4.5f, .time = 2.5f, .local = true});
}

void Card_Collider::onTriggerEnter(Object other) {
  if (other.name() != "card") return;
  // Without Drag and collider the card can't be picked up or dropped a second time.
  other.destroyScript<Drag>();
  stage::setCollider(other, false);
  other.sprite().order = -1;
  other.setParent(find("empty"));
  run(card_Move());
}

StepChain Card_Collider::card_Move() {
  co_await seconds(0.1);
  find("card_1").sprite().order = 19;
  move("card_1", 1.6f, -0.84f, 4.7f);
  co_await seconds(4.7);
  move("Next-Button", 0.54f, -2.1f, 2.7f, Ease::easeOutBounce);
}

}  // namespace sm::popcorn
