/*
 * Builds the step lists for the mixing half of a baking scene, from cracking the egg to emptying
 * the bowl. The functions return plain data: a Steps list, or a Pair naming the drop zone, the
 * item it accepts and the steps that follow the drop. Motions run on while the list continues, so
 * the wait after a motion is what holds back the next step. Scenes are chained through `then`,
 * which brings in the next ingredient once the last has left. Object and hand names are the shared
 * state, and they have to agree with the hint rules of the drag components.
 */
#include "games/sweets/menus_baking/triggers.hpp"

namespace sm::sweets {
namespace {

constexpr Ease bounce = Ease::easeInOutBounce;
constexpr Ease elastic = Ease::easeInElastic;
const auto takeItem = take<Drag_Game4>;

// The item turns over the bowl.
Steps tilt(const Pour& p) {
  // Turn and move start together and last one second, and nothing here waits for them. Callers
  // therefore wait 1.1 seconds before they start to pour.
  return {
      turn(p.item, {.z = p.tilt, .time = 1}),
      move(p.item, {.x = p.at.x, .y = p.at.y, .time = 1, .ease = bounce}),
  };
}

// The item tips over the bowl, pours out while `blend` plays, turns back and goes `away`.
Steps emptyOut(const Pour& p, const std::string& dust, const Steps& blend, Tween away) {
  // The pour lasts 0.2 + 5.2 seconds plus any waits inside `blend`. Both callers give `away` two
  // seconds but the last wait is 1.2, so what follows starts while the item still has 0.8 seconds
  // to travel.
  return {
      tilt(p),
      wait(1.1),
      burst(dust),
      sound("liquiddrop"),
      wait(0.2),
      blend,
      wait(5.2),
      calm(dust),
      silence("liquiddrop"),
      cue(),
      turn(p.item, {.z = 0, .time = 0.3f}),
      move(p.item, away),
      wait(1.2),
  };
}

}  // namespace

// Knife and packet slide in together for 1.5 seconds, and the hint comes 0.1 seconds after they
// stop. The knife goes first: cutPacket switches on the packet's collider once the corner is off.
Steps packetComes(const std::string& knife, const std::string& pack) {
  return {
      sound("run"),
      move(knife, {.x = -1.79f, .time = 1.5f, .ease = elastic}),
      move(pack, {.x = 2.95f, .time = 1.5f, .ease = elastic}),
      wait(1.6),
      hintFor("hand4", knife),
  };
}

Steps sugarPotComes() {
  return {
      sound("run"),
      move("sugar_pot", {.x = 2.9f, .time = 1.5f, .ease = elastic}),
      wait(1.7),
      hintFor("hand5", "sugar_pot_cap"),
  };
}

// The bowl waits for the mixer.
Steps mixerComes() {
  // Switching from collider1 to collider2 keeps the ingredient drops, which are all tied to
  // collider1, from firing during mixing. The grinderOff routine turns collider1 on again for the
  // jar.
  return {
      sound("run"),
      move("grinder", {.x = 3, .time = 1.5f, .ease = elastic}),
      wait(1.7),
      show("hand6"),
      colliderOff("collider1"),
      colliderOn("collider2"),
  };
}

Steps jarComes(const ToppingJar& j) {
  return {
      sound("run"),
      move(j.jar, {.x = j.comesTo, .time = 1.5f, .ease = elastic}),
      wait(1.7),
      hintFor(j.hand, j.button),
  };
}

// clang-format off
Steps jarOpens(const ToppingJar& j) {
  // The lid gets 1.5 seconds, then the spoon's animation another 1.5. The spoon's animator goes
  // off before its collider comes on, so the animation and the finger do not move it at once.
  return {
      hide(j.hand),
      burst(j.hit),
      buttonOff(j.button),
      animatorOn(j.button),
      wait(1.5),
      animatorOn(j.spoon),
      wait(1.5),
      animatorOff(j.spoon),
      show(j.spoonHand),
      colliderOn(j.spoon),
  };
}
// clang-format on

Pair jarSpoon(const ToppingJar& j) {
  // The moving layer is swapped for `layerShown` only after its one-second move, so the exchange
  // happens in place. The waits add up to 2.8 seconds before the mixer is called.
  return {"collider1",
          j.spoon,
          {
              takeItem(j.spoonHand),
              move(j.spoon, {.x = j.spoonAt.x, .y = j.spoonAt.y, .time = 0.3f, .ease = bounce}),
              wait(0.3),
              move(j.layer, {.x = j.layerTo.x, .y = j.layerTo.y, .time = 1, .ease = bounce}),
              wait(1),
              hide(j.layer),
              show(j.layerShown),
              wait(0.3),
              cue(),
              move(j.jar, {.y = 18, .time = 1, .ease = bounce}),
              wait(1.2),
              mixerComes(),
          }};
}

Pair crackEgg() {
  // The bowl of eggs has 0.5 + 1 seconds to leave, enough for its 1.1-second slide, before the
  // milk comes in. The hint then points at the cap, because the carton's collider is switched on
  // by the cap routine, not here.
  return {"collider1",
          "egg",
          {
              takeItem("hand1"),
              droppedAnimatorOn(),
              sound("eggcrack"),
              wait(1.5),
              animatorOn("crackegg1"),
              sound("eggdrop"),
              wait(2),
              cue(),
              move("egg_bowl", {.x = -8, .time = 1.1f, .ease = elastic}),
              wait(0.5),
              sound("run"),
              wait(1),
              move("milk_pack", {.x = 2.81f, .time = 1.5f, .ease = bounce}),
              wait(1.6),
              hintFor("hand2", "cap"),
          }};
}

Pair pourCarton(const Pour& c, const Act& fill, float tiltBack, const Steps& then) {
  // `fill` has to finish within the 5.2 seconds that follow it, since the carton then turns to
  // `tiltBack` and the stream is hidden. Turning back and leaving overlap, and `then` starts as
  // the one-second exit ends.
  return {"collider1",
          c.item,
          {
              takeItem("hand3"),
              tilt(c),
              wait(1.1),
              show("milk_anim"),
              sound("liquiddrop"),
              wait(0.2),
              fill,
              wait(5.2),
              turn(c.item, {.z = tiltBack, .time = 0.6f}),
              hide("milk_anim"),
              silence("liquiddrop"),
              cue(),
              move(c.item, {.x = 8, .time = 1, .ease = elastic}),
              wait(1),
              then,
          }};
}

Pair cutPacket(const std::string& piece, const std::string& knife, const std::string& pack) {
  // The corner of the packet is itself the drop zone, so its collider goes off first and the same
  // cut cannot be triggered again. The corner is hidden only after its two-second fall, and the
  // packet can be picked up from then on.
  return {piece,
          knife,
          {
              colliderOff(piece),
              takeItem("hand4"),
              animatorOn(knife),
              sound("cutting"),
              wait(2),
              animatorOff(knife),
              silence("cutting"),
              move(knife, {.x = 9, .time = 1.5f, .ease = elastic}),
              move(piece, {.x = -16, .y = -9, .time = 2, .ease = bounce}),
              wait(2.2),
              colliderOn(pack),
              hide(piece),
              show("hand3"),
          }};
}

Pair pourPacket(const Pour& p, const std::string& dust, const Act& heap, const Steps& then) {
  // The dust keeps falling for 0.2 + 5 seconds, and the heap has to grow in the last five of them.
  // A further 0.2 seconds passes before the packet turns upright.
  return {"collider1",
          p.item,
          {
              takeItem("hand3"),
              tilt(p),
              wait(1.1),
              burst(dust),
              sound("powdersound"),
              wait(0.2),
              heap,
              wait(5),
              cue(),
              calm(dust),
              silence("powdersound"),
              wait(0.2),
              turn(p.item, {.z = 0, .time = 0.6f}),
              move(p.item, {.x = 8, .time = 1, .ease = elastic}),
              wait(1.2),
              then,
          }};
}

Pair tipSpoon(glm::vec2 at, const Steps& then) {
  // Unlike the pours, the spoon tips around x rather than z. The pot leaves only after the sugar
  // has had its second to fall, and `then` waits 1.7 seconds for the 1.5-second exit.
  return {"collider1",
          "spoon",
          {
              takeItem("hand3"),
              turn("spoon", {.x = -41, .time = 1}),
              move("spoon", {.x = at.x, .y = at.y, .time = 1, .ease = bounce}),
              wait(1.1),
              animatorOn("spoon_sugarlayer"),
              sound("eggdrop"),
              wait(1),
              cue(),
              move("sugar_pot", {.x = 20, .time = 1.5f, .ease = elastic}),
              wait(1.7),
              then,
          }};
}

Pair emptyJar(glm::vec2 at, const Steps& blend, const Steps& then) {
  // hand1 served the egg earlier and is shown again by grinderOff, so it has to be put away here a
  // second time.
  return {"collider1",
          "grinder_machine",
          {
              takeItem("hand1"),
              emptyOut({"grinder_machine", 70, at}, "powder2", blend,
                       {.y = 8, .time = 2, .ease = bounce}),
              then,
          }};
}

Pair emptyBowl(const Steps& pourOut, const Steps& then) {
  // collider1 goes off before the bowl tips, so the zone takes no other drop during the long pour.
  // The tilt is -50, the opposite way to the jar's 70.
  return {"collider1",
          "bowl7",
          {
              takeItem("hand9"),
              colliderOff("collider1"),
              emptyOut({"bowl7", -50, {0.95f, 1.27f}}, "powder3", pourOut,
                       {.x = 10, .time = 2, .ease = bounce}),
              then,
          }};
}

}  // namespace sm::sweets
