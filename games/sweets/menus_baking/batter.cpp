#include "games/sweets/menus_baking/triggers.hpp"

namespace sm::sweets {
namespace {

constexpr Ease bounce = Ease::easeInOutBounce;
constexpr Ease elastic = Ease::easeInElastic;
const auto takeItem = take<Drag_Game4>;

Pair onBowl(std::string item, Steps head, Steps then) {
  head.insert(head.end(), then.begin(), then.end());
  return {"collider1", std::move(item), std::move(head)};
}

std::vector<Act> tipOver(const Pour& p, const std::string& hand) {
  return {takeItem(hand), turn(p.item, {.z = p.tilt, .time = 1}),
          move(p.item, {.x = p.at.x, .y = p.at.y, .time = 1, .ease = bounce})};
}

}  // namespace

Pair crackEgg() {
  return onBowl("egg",
                {{{takeItem("hand1"), droppedAnimatorOn(), sound("eggcrack")}, 1.5},
                 {{animatorOn("crackegg1"), sound("eggdrop")}, 2},
                 {{cue(), move("egg_bowl", {.x = -8, .time = 1.1f, .ease = elastic})}, 0.5}},
                {{{sound("run")}, 1},
                 {{move("milk_pack", {.x = 2.81f, .time = 1.5f, .ease = bounce})}, 1.6},
                 {{hintFor("hand2", "cap")}}});
}

Pair pourCarton(const Pour& c, Act fill, float tiltBack, Steps then) {
  return onBowl(
      c.item,
      {{tipOver(c, "hand3"), 1.1},
       {{show("milk_anim"), sound("liquiddrop")}, 0.2},
       {{std::move(fill)}, 5.2},
       {{turn(c.item, {.z = tiltBack, .time = 0.6f}), hide("milk_anim"), silence("liquiddrop"),
         cue(), move(c.item, {.x = 8, .time = 1, .ease = elastic})},
        1}},
      std::move(then));
}

Pair cutPacket(const std::string& piece, const std::string& knife, const std::string& pack) {
  return {piece,
          knife,
          {{{colliderOff(piece), takeItem("hand4"), animatorOn(knife), sound("cutting")}, 2},
           {{animatorOff(knife), silence("cutting"),
             move(knife, {.x = 9, .time = 1.5f, .ease = elastic}),
             move(piece, {.x = -16, .y = -9, .time = 2, .ease = bounce})},
            2.2},
           {{colliderOn(pack), hide(piece), show("hand3")}}}};
}

Pair pourPacket(const Pour& p, const std::string& dust, Act heap, Steps then) {
  return onBowl(
      p.item,
      {{tipOver(p, "hand3"), 1.1},
       {{burst(dust), sound("powdersound")}, 0.2},
       {{std::move(heap)}, 5},
       {{cue(), calm(dust), silence("powdersound")}, 0.2},
       {{turn(p.item, {.z = 0, .time = 0.6f}), move(p.item, {.x = 8, .time = 1, .ease = elastic})},
        1.2}},
      std::move(then));
}

Pair tipSpoon(glm::vec2 at, Steps then) {
  return onBowl("spoon",
                {{{takeItem("hand3"), turn("spoon", {.x = -41, .time = 1}),
                   move("spoon", {.x = at.x, .y = at.y, .time = 1, .ease = bounce})},
                  1.1},
                 {{animatorOn("spoon_sugarlayer"), sound("eggdrop")}, 1},
                 {{cue(), move("sugar_pot", {.x = 20, .time = 1.5f, .ease = elastic})}, 1.7}},
                std::move(then));
}

Pair emptyJar(glm::vec2 at, std::vector<Act> blend, Steps then) {
  return onBowl("grinder_machine",
                {{tipOver({"grinder_machine", 70, at}, "hand1"), 1.1},
                 {{burst("powder2"), sound("liquiddrop")}, 0.2},
                 {std::move(blend), 5.2},
                 {{calm("powder2"), silence("liquiddrop"), cue(),
                   turn("grinder_machine", {.z = 0, .time = 0.3f}),
                   move("grinder_machine", {.y = 8, .time = 2, .ease = bounce})},
                  1.2}},
                std::move(then));
}

Pair emptyBowl(std::vector<Act> pourOut, Steps then) {
  std::vector<Act> tip = tipOver({"bowl7", -50, {0.95f, 1.27f}}, "hand9");
  tip.insert(tip.begin() + 1, colliderOff("collider1"));
  return onBowl(
      "bowl7",
      {{std::move(tip), 1.1},
       {{burst("powder3"), sound("liquiddrop")}, 0.2},
       {std::move(pourOut), 5.2},
       {{calm("powder3"), silence("liquiddrop"), cue(), turn("bowl7", {.z = 0, .time = 0.3f}),
         move("bowl7", {.x = 10, .time = 2, .ease = bounce})},
        1.2}},
      std::move(then));
}

}  // namespace sm::sweets
