/*
 * Builds the routines that follow the cream for both ice creams: the jar opening and the three
 * handle pulls. coneRoutines() holds the common course, and each cone() supplies its jar, the
 * cone's resting place and its topping, kept in a static after the first call. The handles unlock
 * one another: green switches on pink, and pink switches on red, which ends in the finale.
 */
#include "games/sweets/icecream_popcorn/icecream.hpp"

namespace sm::sweets {
namespace {

constexpr Ease bounce = Ease::easeInOutBounce;

// A handle is pulled: its scoop's cream grows out of the machine, then the scoop sits on the cone.
Steps pullHandle(const std::string& colour, const std::string& cream, const std::string& scoop,
                 const std::string& hand) {
  // The button goes off first, so a second pull cannot start while the cream grows. After 3.2 s,
  // just past the 3 s growth, the scoop replaces the cream.
  return {
      hide(hand),
      buttonOff(colour + "handle1"),
      hide(colour + "handle1"),
      show(colour + "handle2"),
      scale(cream, {.x = 0.3f, .y = 0.3f, .time = 3}),
      wait(3.2),
      show(scoop),
      hide(cream),
      cue(),
      wait(0.5),
  };
}

}  // namespace

ConeRoutines coneRoutines(const ConeTable& t) {
  // Raises null2's sprite order before the cone moves to its resting place.
  static const Act coneInFront = [](Stage& s) { s["null2"].sprite().order = 20; };
  return {
      .jar = jarOpens(t.jar),
      .green =
          {
              animatorOff("conn"),
              pullHandle("green", "whitee", "white_scoop", "handgreen"),
              show("handpink"),
              buttonOn("pinkhandle1"),
          },
      .pink =
          {
              pullHandle("pink", "pinkk", "pink_scoop", "handpink"),
              coneInFront,
              move("conn", {.x = t.coneRests.x, .y = t.coneRests.y, .time = 2, .ease = bounce}),
              wait(2.2),
              show("redhand"),
              buttonOn("redhandle1"),
          },
      .red =
          {
              hide("redhand"),
              buttonOff("redhandle1"),
              hide("redhandle1"),
              show("redhandle2"),
              t.topping,
              scale("conn", {.x = 2, .y = 2, .time = 0.6f}),
              move("conn", {.x = -0.23f, .y = -0.85f, .time = 0.6f, .ease = bounce}),
              wait(1),
              finale(),
          },
  };
}

const ConeRoutines& icecream_making::cone() {
  static const Act starsOut = [](Stage& s) {
    // The cast holds because these steps are reached only through icecream_making::cone(), which
    // the kitchen performs on itself.
    auto& kitchen = static_cast<icecream_making&>(s.self);
    kitchen.redd.setActive(true);
    kitchen.ss.setActive(true);
  };
  static const ConeRoutines stars = coneRoutines({
      .jar = pinkJar,
      .coneRests = {2.166f, -0.25f},
      .topping =
          {
              burst("starz"),
              wait(2),
              starsOut,
              wait(0.2),
              calm("starz"),
              cue(),
              wait(0.2),
          },
  });
  return stars;
}

const ConeRoutines& icecream_making2::cone() {
  // The kiwi appears 1.5 s into its animation, which stops 0.2 s later.
  static const ConeRoutines kiwi = coneRoutines({
      .jar = sprinkleJar,
      .coneRests = {2.15f, -0.2f},
      .topping =
          {
              animatorOn("kivi_anim"),
              wait(1.5),
              show("kivi"),
              wait(0.2),
              animatorOff("kivi_anim"),
              cue(),
              wait(0.2),
          },
  });
  return kiwi;
}

}  // namespace sm::sweets
