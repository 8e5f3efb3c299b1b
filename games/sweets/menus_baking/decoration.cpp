/*
 * Builds the decorating drops, which share collider4 as their zone, and the slides that bring in
 * the cones and the tray. A dropped item is hidden and an object already standing on the sweet is
 * shown instead. Each drop then runs `then`, which can call coneComes, trayComes or itemReady for
 * the next decoration.
 */
#include "games/sweets/menus_baking/triggers.hpp"

namespace sm::sweets {

Pair pipeCone(const Cone& c, const Steps& then) {
  // `c.wait` has to cover the whole piping animation, because the sound stops and `then` begins as
  // soon as it is over.
  return {"collider4",
          c.cone,
          {
              take<Dragcone>("conehand"),
              hide(c.cone),
              show(c.piping),
              animatorOn(c.animator),
              sound("cs"),
              wait(c.wait),
              silence("cs"),
              cue(),
              then,
          }};
}

Steps coneComes(const std::string& cone) {
  return {
      move(cone, {.x = -2.33f, .time = 1, .ease = Ease::easeInBounce}),
      sound("run"),
      wait(1.2),
      hintFor("conehand", cone),
  };
}

Steps trayComes(const Steps& first) {
  return {
      first,
      move("bowl5", {.x = -2.15f, .time = 1, .ease = Ease::easeInBounce}),
      wait(1.2),
      hintFor("stickhand", "stick11"),
  };
}

Pair placeOnSweet(const std::string& item, const std::string& placed, const Steps& then) {
  return {"collider4",
          item,
          {
              take<Drag_Game4>("stickhand"),
              hide(item),
              show(placed),
              wait(1),
              then,
          }};
}

Steps itemReady(const std::string& item) {
  return {
      cue(),
      show("stickhand"),
      colliderOn(item),
  };
}

}  // namespace sm::sweets
