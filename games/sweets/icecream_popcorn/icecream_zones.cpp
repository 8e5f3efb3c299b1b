#include "games/sweets/icecream_popcorn/icecream.hpp"

namespace sm::sweets {
namespace {

constexpr Ease bounce = Ease::easeInOutBounce;
constexpr Ease elastic = Ease::easeInElastic;
const auto takeItem = take<Drag_Game4>;

// Where the two batter zones differ: the topping jar, its spoon and its layer in the bowl.
struct Jar {
  const char *jar, *button, *hand, *spoon, *spoonHand;
  float comesTo;
  glm::vec2 spoonAt;
  const char *layer, *layerShown;
  glm::vec2 layerTo;
  float coneLeavesTo;
};

// `item` slides in, then the hint for `used` shows unless a quick hand has used it already.
Steps slideIn(const std::string& item, float x, double after, const std::string& hand,
              const std::string& used) {
  return {
      sound("run"),
      move(item, {.x = x, .time = 1.5f, .ease = elastic}),
      wait(after),
      hintFor(hand, used),
  };
}

Pairs batter(const Jar& j) {
  return {
      crackEgg(),
      pourCarton({"milk_pack", 44.4f, {1.8f, 1.38f}},
                 scale("bowl7_mixlayer_aim3", {.x = 1, .y = 1, .time = 5}), -44.4f,
                 {
                     sound("run"),
                     move("knife", {.x = -1.79f, .time = 1.5f, .ease = elastic}),
                     move("pack", {.x = 2.95f, .time = 1.5f, .ease = elastic}),
                     wait(1.6),
                     hintFor("hand4", "knife"),
                 }),
      cutPacket("packet_piece", "knife", "pack"),
      pourPacket({"pack", 64.85f, {2.69f, 1.02f}}, "powder",
                 scale("baking_powder_layer", {.y = 2, .time = 5}),
                 slideIn("sugar_pot", 2.9f, 1.7, "hand5", "sugar_pot_cap")),
      tipSpoon({-4.08f, 4.41f}, slideIn("grinder_machine", 3, 1.7, "hand3", "choco22")),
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
           sound("run"),
           move(j.jar, {.x = j.comesTo, .time = 1.5f, .ease = elastic}),
           wait(1.7),
           hintFor(j.hand, j.button),
       }},
      {"collider1",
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
           sound("run"),
           move("grinder", {.x = 3, .time = 1.5f, .ease = elastic}),
           wait(1.7),
           show("hand6"),
           colliderOff("collider1"),
           colliderOn("collider2"),
       }},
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
           move("cream_cone", {.x = j.coneLeavesTo, .time = 1, .ease = elastic}),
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
  static const Pairs table = batter({.jar = "pinkjar",
                                     .button = "capp",
                                     .hand = "jarhand",
                                     .spoon = "sp",
                                     .spoonHand = "jarhand1",
                                     .comesTo = 3.4f,
                                     .spoonAt = {-4.21f, 2.6f},
                                     .layer = "pink_layer2",
                                     .layerShown = "pink_layer3",
                                     .layerTo = {-0.97f, -1.92f},
                                     .coneLeavesTo = -18});
  return table;
}

const Pairs& kiwiBatter() {
  static const Pairs table = batter({.jar = "fly",
                                     .button = "tap",
                                     .hand = "flyhand",
                                     .spoon = "sp10",
                                     .spoonHand = "flyhand1",
                                     .comesTo = 3.1f,
                                     .spoonAt = {-3.86f, 3.08f},
                                     .layer = "mat1",
                                     .layerShown = "mat2",
                                     .layerTo = {-0.79f, -1.94f},
                                     .coneLeavesTo = 8});
  return table;
}

const Mix& starsMix() {
  static const Mix table = mixThen("pink_layer3");
  return table;
}

const Mix& kiwiMix() {
  static const Mix table = mixThen("mat2");
  return table;
}

const Pairs& creamPipe() {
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
