/*
 * Holds the hint tables that SnapDrag looks up on press and release. The component type selects
 * the table, and the object's name selects the rules within it. The same object can thus use
 * different hints at different stages: "bowl" hides hand11 under Drag_Game4, hand14 under Drag2
 * and gifhand under Drag3.
 */
#include "games/sweets/menus_baking/drag.hpp"

namespace sm::sweets {

HintRule hintHand(std::vector<std::string> names, const std::string& hand) {
  return {std::move(names), {hide(hand)}, {show(hand)}};
}

namespace {

// While the hand mixer is held, its hint gives way to the one at the bowl, and it runs.
HintRule mixerHeld() {
  return {{"grinder"},
          {hide("hand6"), show("hand7"), animatorOn("tool1")},
          {show("hand6"), hide("hand7"), animatorOff("tool1")}};
}

}  // namespace

const std::vector<HintRule>& Drag_Game4::hints() {
  // SnapDrag applies every rule that matches, not just the first, so a name listed twice would run
  // both rules. The hand given here should be the one the matching drop takes, as with "egg" and
  // hand1 in crackEgg.
  static const std::vector<HintRule> rules = {
      hintHand({"egg"}, "hand1"),
      hintHand({"milk_pack"}, "hand3"),
      hintHand({"pack"}, "hand3"),
      hintHand({"knife"}, "hand4"),
      hintHand({"spoon"}, "hand3"),
      mixerHeld(),
      hintHand({"grinder_machine"}, "hand1"),
      hintHand({"bowl7"}, "hand9"),
      hintHand({"bowl"}, "hand11"),
      hintHand({"bowl2"}, "hand15"),
      hintHand({"cupi2"}, "hand16"),
      hintHand({"cake_unicon2"}, "hand17"),
      hintHand({"cake_cone2"}, "hand17"),
      hintHand({"stick11", "stick22", "toy22", "stick33"}, "stickhand"),
      hintHand({"gif"}, "gifhand"),
      hintHand({"choco22", "cream_cone"}, "hand3"),
      hintHand({"redd", "bluee", "pinkk", "spoon5"}, "khand"),
      hintHand({"mixer_bowl"}, "bhand"),
      hintHand({"mirror_bowl"}, "handd"),
      hintHand({"pack1"}, "hand3"),
      hintHand({"knife1"}, "hand4"),
      hintHand({"butterr"}, "butthand"),
      hintHand({"sp"}, "jarhand1"),
      hintHand({"sp10"}, "flyhand1"),
  };
  return rules;
}

const std::vector<HintRule>& Drag1::hints() {
  static const std::vector<HintRule> rules = {
      mixerHeld(),
  };
  return rules;
}

glm::vec3 Drag1::keepAbove(glm::vec3 p) {
  // A height of 0.5 passes unchanged, while 0.2 becomes 0.37 with z set to 0. Exactly 0.38 also
  // drops to 0.37, as the test is strict.
  return p.y > 0.38f ? p : glm::vec3(p.x, 0.37f, 0);
}

// The baked bowl's hint is the hand that points out of the oven.
const std::vector<HintRule>& Drag2::hints() {
  static const std::vector<HintRule> rules = {hintHand({"bowl"}, "hand14")};
  return rules;
}

const std::vector<HintRule>& Drag3::hints() {
  static const std::vector<HintRule> rules = {hintHand({"bowl"}, "gifhand")};
  return rules;
}

const std::vector<HintRule>& Drag4::hints() {
  // With no names the rule fits any object that carries this component.
  static const std::vector<HintRule> rules = {hintHand({}, "lasthand")};
  return rules;
}

const std::vector<HintRule>& Dragcone::hints() {
  static const std::vector<HintRule> rules = {hintHand({}, "conehand")};
  return rules;
}

void registerDrags(ScriptRegistry& registry) {
  registry.add<Drag_Game4, Drag1, Drag2, Drag3, Drag4, Dragcone>();
}

}  // namespace sm::sweets
