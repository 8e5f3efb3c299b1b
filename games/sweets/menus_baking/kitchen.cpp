/*
 * Supplies the button routines of a baking scene, which run between the drops. BakingKitchen plays
 * `start` by itself and the others when a button message arrives. A routine ends by making the
 * next action possible, by switching on a collider or button and showing its hint, and the drop
 * steps lead on to the next button. Recipes share this sequence and change it only through a
 * KitchenTable, whose empty step lists add nothing.
 */
#include "games/sweets/menus_baking/kitchen.hpp"

namespace sm::sweets {
namespace {

Act giveBakedBowlItsDrag() {
  // A drop zone destroys the drag component it takes, so the bowl needs a new one to leave the
  // oven. Drag2 also ties it to hand14, and it is added before the bowl's collider comes on.
  return [](Stage& s) { s["bowl"].addScript<Drag2>(); };
}

}  // namespace

KitchenRoutines bakingRoutines(const KitchenTable& t) {
  // Apart from `next`, the button routines switch their own button off early, so a second tap
  // cannot start them again. In grinderOn the three waits of 3 seconds match the 9-second rise of
  // the default mask, so a recipe with a slower `maskRise` would offer the off switch too soon.
  // That routine also destroys stawbery_layer0 and is good for one run, and grinderOff shows the
  // on switch again but leaves its button off.
  return {
      .start =
          {
              wideCamera(),
              wait(2),
              move("egg_bowl", {.x = -2.62f, .time = 1.5f, .ease = Ease::easeInElastic}),
              wait(0.9),
              sound("run"),
              wait(1.5),
              hintFor("hand1", "egg"),
          },
      .cap =
          {
              burst("hitmilk"),
              hide("hand2"),
              buttonOff("cap"),
              animatorOn("cap"),
              wait(1),
              show("hand3"),
              colliderOn("milk_pack"),
          },
      .sugarCap =
          {
              burst("hitsugar"),
              hide("hand5"),
              buttonOff("sugar_pot_cap"),
              animatorOn("sugar_pot_cap"),
              wait(1.8),
              animatorOn("spoon"),
              wait(1.3),
              animatorOff("spoon"),
              show("hand3"),
              colliderOn("spoon"),
          },
      .grinderOn =
          {
              sound("grindersound"),
              burst("hitgrinder"),
              hide("hand8"),
              buttonOff("grinder_machine_on"),
              hide("grinder_machine_on"),
              animatorOn("stawbery_layer0"),
              t.maskRise,
              wait(3),
              show("stawbery_layer2"),
              wait(3),
              show("mix_layer_final"),
              wait(3),
              buttonOn("grinder_machine_off"),
              hide("stawbery_layer2"),
              destroyObject("stawbery_layer0"),
              hintMovesOn("hand8", "grinder_machine_on", "grinder_machine_off"),
          },
      .grinderOff =
          {
              silence("grindersound"),
              burst("hitgrinder"),
              hide("hand8"),
              buttonOff("grinder_machine_off"),
              show("grinder_machine_on"),
              animatorOff("mix_layer_final"),
              wait(1),
              show("hand1"),
              colliderOn("grinder_machine"),
              colliderOn("collider1"),
          },
      .ovenDoor =
          {
              burst("hitoven1"),
              hide("hand10"),
              buttonOff("oven_door"),
              hide("oven_door"),
              show("oven_door1"),
              wait(1.2),
              colliderOn("collider3"),
              colliderOn("bowl"),
              show("hand11"),
          },
      .ovenOn =
          {
              sound("ovensound"),
              burst("hitoven2"),
              hide("hand12"),
              buttonOff("oven_on"),
              animatorOn("cake_tough"),
              t.ovenOnToo,
              wait(7),
              show("hand13"),
              buttonOn("oven_off"),
          },
      .ovenOff =
          {
              t.ovenOffFirst,
              silence("ovensound"),
              burst("hitoven3"),
              hide("hand13"),
              buttonOff("oven_off"),
              animatorOff("cake_tough"),
              hide("oven_door"),
              show("oven_door1"),
              wait(1.1),
              giveBakedBowlItsDrag(),
              colliderOn("bowl"),
              colliderOn("collider4"),
              show("hand14"),
          },
      .next =
          {
              burst("hitnext"),
              t.nextToo,
              wait(t.nextWait),
              leaveFor(7),
          },
  };
}

const KitchenRoutines& cake_making::routines() {
  // Built on first use from the default table and kept for the life of the program, so the
  // reference stays valid while a routine is waiting between steps.
  static const KitchenRoutines cake = bakingRoutines({});
  return cake;
}

void registerKitchens(ScriptRegistry& registry) {
  registry.add<cake_making>();
}

}  // namespace sm::sweets
