/*
 * Builds the drop tables and mixers of the two ice creams, from the egg to the bowl poured into
 * the machine. Both share batter() and mixThen() and differ in the topping jar and in the side on
 * which the cream cone leaves. Control passes between the zones by switching colliders: the end of
 * the mixing opens collider1 for the cream cone, whose drop closes it and opens the pipe, and the
 * pipe's drop switches on the green handle.
 */
#include "games/sweets/icecream_popcorn/icecream.hpp"

namespace sm::sweets {
namespace {

constexpr Ease bounce = Ease::easeInOutBounce;
constexpr Ease elastic = Ease::easeInElastic;
const auto takeItem = take<Drag_Game4>;

// The batter of an ice cream: `jar` brings its topping, and the cream cone leaves to x
// `coneLeavesTo` once it has filled.
Pairs batter(const ToppingJar& jar, float coneLeavesTo) {
  // The jar is passed to both jarComes and jarSpoon, so the spoon that is dropped belongs to the
  // jar that came. The cone's drop ends by turning collider1 off and the pipe on, which leaves the
  // pipe as the place for bowl7.
  return {
      crackEgg(),
      pourCarton({"milk_pack", 44.4f, {1.8f, 1.38f}},
                 scale("bowl7_mixlayer_aim3", {.x = 1, .y = 1, .time = 5}), -44.4f,
                 packetComes("knife", "pack")),
      cutPacket("packet_piece", "knife", "pack"),
      pourPacket({"pack", 64.85f, {2.69f, 1.02f}}, "powder",
                 scale("baking_powder_layer", {.y = 2, .time = 5}), sugarPotComes()),
      tipSpoon({-4.08f, 4.41f},
               {
                   sound("run"),
                   move("grinder_machine", {.x = 3, .time = 1.5f, .ease = elastic}),
                   wait(1.7),
                   hintFor("hand3", "choco22"),
               }),
      {"collider1",
       "choco22",
       {
           takeItem("hand3"),
           hide("choco22"),
           show("choco1"),
           wait(0.3),
           cue(),
           move("grinder_machine", {.y = 8, .time = 1, .ease = bounce}),
           wait(1.2),
           jarComes(jar),
       }},
      jarSpoon(jar),
      {"collider1",
       "cream_cone",
       {
           takeItem("hand3"),
           turn("cream_cone", {.z = 63.41f, .time = 0.5f, .ease = bounce}),
           move("cream_cone", {.x = -0.796f, .y = 1.56f, .time = 0.5f, .ease = bounce}),
           wait(1.1),
           burst("cone_m"),
           sound("liquiddrop"),
           wait(0.2),
           scale("cream", {.x = 1, .y = 1, .time = 5}),
           wait(5),
           cue(),
           calm("cone_m"),
           silence("liquiddrop"),
           wait(0.2),
           hide("choco1"),
           destroyObject("crackegg1"),
           move("cream_cone", {.x = coneLeavesTo, .time = 1, .ease = elastic}),
           wait(1.2),
           sound("run"),
           show("handpipe"),
           colliderOn("pipe"),
           colliderOn("bowl7"),
           colliderOff("collider1"),
       }},
  };
}

// When the batter is smooth the cream cone comes, and the jar's swirl melts into it.
Mix mixThen(const std::string& layer) {
  // Hides the jar's layer and enables collider1 only after 1.4 s, when the cone's 1.2 s entry is
  // over.
  return handMixing({"bowl7_mixlayer_aim3", "bowl7_mixlayer_aim1"},
                    {
                        move("cream_cone", {.x = 3.08f, .time = 1.2f, .ease = elastic}),
                        wait(1.4),
                        hide(layer),
                        show("hand3"),
                        colliderOn("collider1"),
                    });
}

}  // namespace

const Pairs& starsBatter() {
  // The cone pours at x -0.796 and then leaves to the left.
  static const Pairs table = batter(pinkJar, -18);
  return table;
}

const Pairs& kiwiBatter() {
  // Here the cone leaves to the right instead, to x 8.
  static const Pairs table = batter(sprinkleJar, 8);
  return table;
}

const Mix& starsMix() {
  static const Mix table = mixThen(pinkJar.layerShown);
  return table;
}

const Mix& kiwiMix() {
  static const Mix table = mixThen(sprinkleJar.layerShown);
  return table;
}

const Pairs& creamPipe() {
  // The wait of 5.2 s covers the longest tween of the pour, the 5 s shrinking of
  // bowl7_mixlayer_aim1. The cone's animator starts here and runs until the green handle's routine
  // stops it; that handle works only after 4.2 s of turning.
  static const Pairs table = {
      {"pipe",
       "bowl7",
       {
           takeItem("handpipe"),
           colliderOff("collider1"),
           turn("bowl7", {.z = 50, .time = 1}),
           scale("bowl7", {.x = 0.3f, .y = 0.3f, .time = 1}),
           move("bowl7", {.x = -0.63f, .y = 2.49f, .time = 1}),
           wait(1.1),
           burst("powder2"),
           sound("liquiddrop"),
           wait(0.2),
           scale("cream", {.x = 0, .y = 0, .time = 4}),
           scale("bowl7_mixlayer_aim1", {.x = 0, .y = 0, .time = 5}),
           move("bowl7_mixlayer_aim1", {.x = -2.48f, .y = 1.027f, .time = 3}),
           move("cream", {.x = -2.47f, .y = 1.06f, .time = 3}),
           wait(5.2),
           calm("powder2"),
           silence("liquiddrop"),
           cue(),
           turn("bowl7", {.z = 0, .time = 0.3f}),
           move("bowl7", {.x = -18, .time = 2, .ease = bounce}),
           wait(1.2),
           animatorOn("conn"),
           wait(4.2),
           show("handgreen"),
           buttonOn("greenhandle1"),
           colliderOff("pipe"),
       }},
  };
  return table;
}

}  // namespace sm::sweets
