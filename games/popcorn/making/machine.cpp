/*
 * Plays what happens when the bowl or the oil jug reaches the popcorn machine. entry() sends the
 * bowl to pourBowl(), which each machine script defines, and the jug to the shared pourOil(). Both
 * versions of pourBowl() use tipBowl() and sendBowlAway() around hiding their own corn pieces. The
 * order is held by colliders and buttons: the jug's collider is enabled after the last bowl, and
 * "m_btn" only after the oil.
 */
#include "games/popcorn/making/machine.hpp"

#include "games/popcorn/making/making_scene.hpp"
#include "shell/stage.hpp"

namespace sm::popcorn {

StepChain MachineBowlTrigger::entry(Object other) {
  co_await seconds(0.1);
  if (object().name() == "machine_collider" && other.name() == "Bowls") co_await pourBowl(other);
  if (other.name() == "oil-jug") co_await pourOil(other);
}

// Starts the "corn_s" sound and the "bowl_popcorn" burst and leaves both running. sendBowlAway()
// calms the burst, but each pourBowl() has to silence the sound itself.
StepChain MachineBowlTrigger::tipBowl(Object bowl, const char* plate) const {
  stage::sound("corn_s");
  stage::setCollider(bowl, false);
  stage::hide("hand_m");
  co_await seconds(0.1);
  move("Character", -2.22f, -0.84f, 1.1f);
  move("oil-jug", -2.27f, -0.59f, 1.1f);
  move(plate, 10, -0.45f, 1.1f);
  stage::zoom("Back_Ground", 6.57f, -0.85f, 1.24f, 1.1f);
  bowl.moveTo({.x = -4.33f, .y = 1.44f, .time = 1.1f, .local = true});
  bowl.rotateTo({.z = 52.44f, .time = 1.1f, .local = true});
  bowl.scaleTo({.x = 0.5f, .y = 0.5f, .time = 0.1f, .local = true});
  co_await seconds(1.1);
  stage::burst("bowl_popcorn");
}

StepChain MachineBowlTrigger::sendBowlAway() const {
  stage::calm("bowl_popcorn");
  co_await seconds(0.7);
  turn("Bowls", 0, 1.1f, true);
  co_await seconds(1.1);
  // The chain ends as this slide begins, so both callers add their own 1.1 s wait for the bowl to
  // leave.
  move("Bowls", 12.52f, 1.52f, 1.1f);
}

StepChain MachineBowlTrigger::pourOil(Object jug) {
  // Switched off first, so the jug's own movement over the machine doesn't start a second pour.
  stage::setCollider(jug, false);
  stage::hide("hand_j");
  stage::zoom("Back_Ground", 6.57f, -0.85f, 1.24f, 1.1f);
  move("oil-jug", -4.23f, 0.66f, 1.1f);
  turn("oil-jug", 45, 1.1f, true);
  co_await seconds(1.1);
  stage::sound("drops");
  stage::show("oil_dropinjug");
  co_await seconds(0.1);
  stage::show("oil_drop1");
  co_await seconds(0.05);
  stage::show("oil_drop2");
  co_await seconds(0.05);
  stage::setAnimator("Oilsrops", true);
  co_await seconds(2.7);
  stage::silence("drops");
  stage::setAnimator("Oilsrops", false);
  stage::hide("oil_drop1");
  stage::hide("oil_drop2");
  co_await seconds(0.3);
  turn("oil-jug", 0, 1.1f, true);
  co_await seconds(1.1);
  move("oil-jug", 14.21f, 1.41f, 1.1f);
  co_await seconds(1.1);
  stage::show("hand_m2");
  co_await seconds(0.3);
  // Comes last, so the machine can't be started until the oil is in and the jug has left.
  stage::setButton("m_btn", true);
}

void BowlCollider_for_Machine::awake() {
  groups_ = findCornGroups(*this);
}

StepChain BowlCollider_for_Machine::pourBowl(Object bowl) {
  co_await tipBowl(bowl, "plate_corn");
  for (const std::string& tag : cornTags()) {
    // Hides one piece per short wait, so the bowl empties gradually. The lookup by at() needs an
    // entry in groups_ for each tag that cornTags() gives.
    for (Object piece : groups_.at(tag)) {
      stage::hide(piece);
      co_await seconds(0.001);
    }
  }
  co_await seconds(0.1);
  stage::silence("corn_s");
  co_await sendBowlAway();
  stage::zoom("Back_Ground", 4.64f, -0.85f, 1, 1.1f);
  co_await seconds(1.1);
  stage::show("hand_j");
  stage::setCollider("oil-jug", true);
}

// Where the bowl stands, so that it can come back there for the next colour.
void BowlCollider_for_Machine_Color::awake() {
  Object bowl = find("Bowls");
  bowlHome_ = bowl.position();
  bowlSize_ = bowl.scale();
}

StepChain BowlCollider_for_Machine_Color::pourBowl(Object bowl) {
  // Counts the bowls poured. Bowls 1 and 2 each lead into another colour round, Bowl_1 giving way
  // to Bowl_2 and then Bowl_2 to Bowl_3; the third frees the oil jug instead.
  ++count;
  co_await tipBowl(bowl, "Plate");
  clr = findAllTag("clr");
  co_await seconds(0.1);
  for (Object piece : clr) {
    stage::hide(piece);
    co_await seconds(0.01);
  }
  co_await sendBowlAway();
  co_await seconds(1.1);
  if (count == 1) co_await nextColourRound(Bowl_1, Bowl_2);
  if (count == 2) co_await nextColourRound(Bowl_2, Bowl_3);
  if (count == 3) {
    stage::show("hand_j");
    stage::setCollider("oil-jug", true);
    stage::silence("corn_s");
  }
}

// Back to the resting view, with the bottles for the next colour and the bowl, refilled, in its
// place.
StepChain BowlCollider_for_Machine_Color::nextColourRound(Object done, Object next) {
  done.setActive(false);
  next.setActive(true);
  co_await seconds(0.1);
  stage::zoom("Back_Ground", 1.1461f, 0.072488f, 0.7471619f, 0.7f);
  co_await seconds(1.1);
  move("Color_Grid", -1.5f, 0, 0.7f);
  for (int n = 1; n <= 7; ++n) {
    const std::string bottle = "Bottle_" + std::to_string(n);
    if (find(bottle).animator().enabled) stage::setButton(bottle, true);  // a colour not chosen yet
  }
  stage::silence("corn_s");
  Object bowl = find("Bowls");
  bowl.moveTo({.x = bowlHome_.x, .y = bowlHome_.y, .time = 0.7f, .local = true});
  // tipBowl() shrank the bowl to 0.5, so its size has to be restored as well as its place;
  // sendBowlAway() has already turned it upright.
  bowl.scaleTo({.x = bowlSize_.x, .y = bowlSize_.y, .time = 0.7f, .local = true});
}

// Shows the pictures 0.6 s apart in list order, so five of them take about three seconds.
StepChain Machine_PopCornParticle::fill() {
  co_await seconds(0.1);
  for (Object picture : popCorn) {
    stage::show(picture);
    co_await seconds(0.6);
  }
}

}  // namespace sm::popcorn
