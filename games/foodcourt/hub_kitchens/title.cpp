/*
 * Brings the title screen to life and leads on to the hub or the store pages. start() opens the
 * scene, hooks the card's drag events, then runs the entrance and the ping loop as separate
 * chains, so neither waits for the other.
 */
#include "games/foodcourt/hub_kitchens/title.hpp"

#include "games/foodcourt/hub_kitchens/court.hpp"
#include "platform/scene/world.hpp"
#include "shell/drag.hpp"

namespace sm::foodcourt {

void Main_3::start() {
  openCourtScene(*this);
  keepCardInSight();
  run(Start_Action());
  run(Sound());
}

void Main_3::keepCardInSight() {
  Object card = find("card");
  Object cook = find("Character");
  Object square = find("square");
  // Read before any drag, while the card still has its first parent; the release handler restores
  // this value after giving the card back to the cook.
  const glm::vec3 inHand = card.position();
  Drag& drag = card.script<Drag>();
  // Taken from the cook, the card lies where it is let go, even while he is still walking in.
  drag.ActionDownEvent = [card, square]() mutable { card.setParent(square); };
  drag.ActionUpEvent = [card, cook, inHand]() mutable {
    World& w = card.world();
    glm::vec2 lo, hi;
    w.colliderScreenBox(card, lo, hi);
    // The pick is made at the middle of the card's screen box. Nothing there, or the card itself,
    // leaves the card where it is; any other object sends it back.
    const auto hit = w.pick((lo + hi) / 2.0f);
    if (!hit || hit->object == card) return;
    card.setParent(cook, false);
    card.setPosition(inHand);
  };
}

StepChain Main_3::Start_Action() {
  co_await seconds(0.1);
  Object title = find("title-1");
  moveLocal(title, 1.45f, 1.67f, 0.7f, Ease::easeOutBounce);
  title.rotateTo({.z = -10, .time = 0.7f, .local = true});
  title.rotateTo({.z = 10, .time = 0.7f, .local = true, .loop = Loop::pingPong});
  moveLocal(find("Character"), -4.02f, -3.52f, 1.6f, Ease::easeOutBounce);
  moveLocal(find("Items"), 0, 0, 1.6f, Ease::easeOutBounce);
}

StepChain Main_3::Sound() {
  // The loop has no exit of its own and pings every 2.2 seconds, 0.1 before the sound and 2.1
  // after it.
  for (;;) {
    co_await seconds(0.1);
    stage::sound("pings");
    co_await seconds(2.1);
  }
}

void Main_3::next() {
  stage::sound("clicks");
  world().loadScene("SelectionScene");
}

void Main_3::rateUs() {
  openTitleRatePage(world());
}

void Main_3::moreGames() {
  openMoreGames(world());
}

}  // namespace sm::foodcourt
