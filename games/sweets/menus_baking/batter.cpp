#include "games/sweets/menus_baking/triggers.hpp"

namespace sm::sweets {
namespace {

constexpr Ease bounce = Ease::easeInOutBounce;
constexpr Ease elastic = Ease::easeInElastic;
const auto takeItem = take<Drag_Game4>;

// The item turns over the bowl.
Steps tilt(const Pour& p) {
  return {
      turn(p.item, {.z = p.tilt, .time = 1}),
      move(p.item, {.x = p.at.x, .y = p.at.y, .time = 1, .ease = bounce}),
  };
}

}  // namespace

Pair crackEgg() {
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
  return {"collider1",
          "grinder_machine",
          {
              takeItem("hand1"),
              tilt({"grinder_machine", 70, at}),
              wait(1.1),
              burst("powder2"),
              sound("liquiddrop"),
              wait(0.2),
              blend,
              wait(5.2),
              calm("powder2"),
              silence("liquiddrop"),
              cue(),
              turn("grinder_machine", {.z = 0, .time = 0.3f}),
              move("grinder_machine", {.y = 8, .time = 2, .ease = bounce}),
              wait(1.2),
              then,
          }};
}

Pair emptyBowl(const Steps& pourOut, const Steps& then) {
  return {"collider1",
          "bowl7",
          {
              takeItem("hand9"),
              colliderOff("collider1"),
              tilt({"bowl7", -50, {0.95f, 1.27f}}),
              wait(1.1),
              burst("powder3"),
              sound("liquiddrop"),
              wait(0.2),
              pourOut,
              wait(5.2),
              calm("powder3"),
              silence("liquiddrop"),
              cue(),
              turn("bowl7", {.z = 0, .time = 0.3f}),
              move("bowl7", {.x = 10, .time = 2, .ease = bounce}),
              wait(1.2),
              then,
          }};
}

}  // namespace sm::sweets
