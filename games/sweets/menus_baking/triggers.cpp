/*
 * Holds the recipes of the cake scene's drop zones and the mixing, oven and closing steps they
 * share. A zone fetches its table through a function here when something enters it, and a drop is
 * matched by zone and item name. Play moves on because one recipe brings in or switches on what a
 * later one needs, not because of table order. The tables are function-local statics, built at
 * first use, and stay alive while running coroutines read their steps by reference.
 */
#include "games/sweets/menus_baking/triggers.hpp"

namespace sm::sweets {
namespace {

constexpr Ease bounce = Ease::easeInOutBounce;
constexpr Ease elastic = Ease::easeInElastic;
constexpr Ease dropIn = Ease::easeInBounce;
const auto takeItem = take<Drag_Game4>;

}  // namespace

// Everything up to the wait happens in one frame, so the drag is gone before the grinder's tween
// can be pulled against. The grinder flies for 1.5 seconds but the wait is 1, so what follows
// starts half a second before it has left.
Steps mixerAway() {
  return {
      silence("grindersound"),
      silence("liquid"),
      calm("dd"),
      cue(),
      colliderOff("collider2"),
      colliderOff("tool2"),
      animatorOff("tool1"),
      colliderOff("grinder"),
      animatorOff("bowl7_mixlayer_aim1"),
      undrag<Drag1>("grinder"),
      move("grinder", {.x = 10, .time = 1.5f, .ease = elastic}),
      wait(1),
  };
}

// Each trigger-stay call with the tool inside adds 0.001 to the filling layer's alpha, so going
// from 0 to 1 takes about 1000 calls. The done steps then run once, the mixer's exit before the
// given recipe.
Mix handMixing(std::vector<std::string> layerAnimators, const Steps& then) {
  return {.zone = "collider2",
          .tool = "tool2",
          .filling = "bowl7_mixlayer_aim1",
          .fading = "bowl7_mixlayer_aim3",
          .shrinking = "baking_powder_layer",
          .hands = {"hand7", "hand6"},
          .sounds = {"grindersound", "liquid"},
          .particles = {"dd"},
          .layerAnimators = std::move(layerAnimators),
          .shrink = {.x = 0, .y = 0, .time = 5},
          .done = {mixerAway(), then}};
}

// The zone's collider goes off first so that the bowl is not taken twice. A wait inside `too`
// would hold back the bowl's slide. The slide takes 1 second and the door is swapped at 1.1, after
// it has ended; the oven's switch comes on at about 2.1.
Pair loadOven(const Steps& too) {
  return {"collider3",
          "bowl",
          {
              take<Drag_Game4>("hand11"),
              colliderOff("collider3"),
              too,
              scale("bowl", {.x = 0.3f, .y = 0.3f, .time = 1}),
              move("bowl", {.x = -1.89f, .y = -0.88f, .time = 1}),
              wait(1.1),
              show("oven_door"),
              hide("oven_door1"),
              wait(1),
              move("collider3", {.x = 2.49f, .time = 0.1f}),
              show("hand12"),
              buttonOn("oven_on"),
          }};
}

// The three closing moves start together after 4 seconds, and nextbutton lands last, 0.2 seconds
// after the others. No wait follows, so the recipe ends while they still move.
Steps finale() {
  return {
      show("bb"),
      sound("ff"),
      burst("taaray"),
      wait(4),
      move("more", {.x = -3.39f, .time = 0.8f, .ease = bounce}),
      move("rate", {.x = 2.25f, .time = 0.8f, .ease = bounce}),
      move("nextbutton", {.x = 4.12f, .time = 1, .ease = bounce}),
  };
}

// The cake's batter: egg, milk, two powders each cut open first, sugar, the blender's
// strawberries, then into the tin.
const Pairs& cakeBatter() {
  // The last recipe given to a pair brings in what a later pair takes: pourCarton ends with knife
  // and pack, which the next two pairs name. Adding or removing a pair means relinking this chain.
  static const Pairs table = {
      crackEgg(),
      pourCarton({"milk_pack", 91.43f, {1.54f, 1.18f}},
                 scale("bowl7_mixlayer_aim3", {.x = 1, .y = 1, .time = 5}), 0,
                 packetComes("knife", "pack")),
      cutPacket("packet_piece", "knife", "pack"),
      pourPacket({"pack", 71.6f, {2.82f, 0.93f}}, "powder",
                 scale("baking_powder_layer", {.y = 2, .time = 5}), packetComes("knife1", "pack1")),
      cutPacket("packet_piece1", "knife1", "pack1"),
      pourPacket({"pack1", 68.31f, {2.69f, 1.02f}}, "powderg",
                 scale("baking_powder_layer1", {.x = 2, .y = 2, .time = 5}), sugarPotComes()),
      tipSpoon({-1.83f, 2.73f}, mixerComes()),
      emptyJar({2.22f, 1.31f},
               {
                   scale("mix_layer_final", {.x = 0, .y = 0, .time = 5}),
                   scale("mix_layer_new", {.x = 1.27f, .y = 1, .time = 5}),
               },
               {
                   sound("run"),
                   destroyObject("crackegg1"),
                   hide("bowl7_mixlayer_aim1"),
                   move("bowl", {.x = 3.07f, .time = 2, .ease = bounce}),
                   scale("collider1", {.x = 0.3f, .y = 0.3f, .time = 0.1f}),
                   move("collider1", {.x = 3.4f, .y = -0.8f, .time = 0.1f}),
                   wait(2.2),
                   colliderOn("bowl7"),
                   show("hand9"),
               }),
      emptyBowl(
          {
              scale("mix_layer_new", {.x = 0, .y = 0, .time = 5}),
              move("mix_layer_new", {.x = 2.16f, .y = 1.15f, .time = 3}),
              scale("mix_layer_new2", {.x = 1.38f, .y = 1.16f, .time = 5}),
          },
          {
              sound("run"),
              move("oven", {.x = -1.9f, .time = 2, .ease = bounce}),
              wait(2.2),
              hintFor("hand10", "oven_door"),
          }),
  };
  return table;
}

const Mix& cakeMix() {
  // The lambda is called on the spot, so the mix can still be changed before it becomes the const
  // table.
  static const Mix table = [] {
    Mix m = handMixing({"bowl7_mixlayer_aim3", "bowl7_mixlayer_aim1", "baking_powder_layer1"},
                       {
                           animatorOn("grinder_machine"),
                           sound("flying"),
                           wait(3),
                           animatorOff("grinder_machine"),
                           silence("flying"),
                           hintFor("hand8", "grinder_machine_on"),
                       });
    // This layer takes its alpha from the fading layer instead of counting down its own.
    m.following = "baking_powder_layer1";
    return m;
  }();
  return table;
}

const Pairs& cakeOven() {
  static const Pairs table = {loadOven({move("cake_tough", {.y = -1.791f, .time = 0.11f})})};
  return table;
}

const Pairs& cakeDecoration() {
  // The cast holds only because collider4 itself performs this recipe; used from another zone's
  // table it would be undefined behaviour. It switches the zone's own object fields, not objects
  // found by name.
  static const Act unicornOnTop = [](Stage& s) {
    auto& zone = static_cast<collider4&>(s.self);
    zone.unicon2.setActive(false);
    zone.unicon1.setActive(true);
  };
  // All pairs share one zone, so the item's name alone picks the recipe. The bowl carries Drag2
  // and the later items Drag_Game4; take must name the right one, or the drag stays on. The purple
  // layers change over 5 seconds and the recipe goes on at 5.2, once they are done.
  static const Pairs table = {
      {"collider4",
       "bowl",
       {
           take<Drag2>("hand14"),
           scale("bowl", {.x = 0.5f, .y = 0.5f, .time = 1}),
           move("cake_tough", {.y = -1.07f, .time = 0.5f}),
           move("bowl", {.x = 1.93f, .y = -0.84f, .time = 1}),
           wait(1.1),
           cue(),
           move("oven", {.x = -10, .time = 1}),
           wait(1.1),
           move("collider4", {.x = 0.6f, .y = 0.5f, .time = 1}),
           move("bowl2", {.x = -2.37f, .time = 1, .ease = dropIn}),
           sound("run"),
           wait(1.2),
           hintFor("hand15", "bowl2"),
       }},
      {"collider4",
       "bowl2",
       {
           takeItem("hand15"),
           turn("bowl2", {.z = -28.02f, .time = 0.8f}),
           move("bowl2", {.x = -0.04f, .y = 1.67f, .time = 1}),
           wait(1.1),
           show("milk_anim2"),
           sound("liquiddrop"),
           scale("cake_layer_purple", {.x = 1.05f, .y = 1.05f, .time = 5}),
           scale("layer_purple", {.x = 0, .y = 0, .time = 4.9f}),
           wait(5.2),
           hide("milk_anim2"),
           silence("liquiddrop"),
           cue(),
           turn("bowl2", {.z = 0, .time = 0.8f}),
           move("bowl2", {.x = 14, .time = 1, .ease = bounce}),
           wait(1.2),
           move("bowl5", {.x = -2.47f, .time = 1, .ease = bounce}),
           wait(1.2),
           hintFor("hand16", "cupi2"),
       }},
      {"collider4",
       "cupi2",
       {
           takeItem("hand16"),
           hide("cupi2"),
           show("cupi"),
           animatorOn("cake"),
           sound("creamsound"),
           wait(10),
           silence("creamsound"),
           cue(),
           show("hand17"),
           colliderOn("cake_cone2"),
       }},
      {"collider4",
       "cake_cone2",
       {
           takeItem("hand17"),
           hide("cake_cone2"),
           hide("cake_star2"),
           show("cake_star"),
           show("cake_cone"),
           wait(1),
           cue(),
           show("hand17"),
           colliderOn("cake_unicon2"),
       }},
      {"collider4",
       "cake_unicon2",
       {
           takeItem("hand17"),
           unicornOnTop,
           wait(1),
           cue(),
           move("bowl5", {.x = -14, .time = 1, .ease = bounce}),
           finale(),
       }},
  };
  return table;
}

void registerTriggers(ScriptRegistry& registry) {
  registry.add<collider1, collider2, collider3, collider4>();
}

}  // namespace sm::sweets
