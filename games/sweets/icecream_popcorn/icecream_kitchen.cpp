#include "games/sweets/icecream_popcorn/icecream.hpp"

namespace sm::sweets {
namespace {

constexpr Ease bounce = Ease::easeInOutBounce;

// A handle is pulled: its scoop's cream grows out of the machine, then the scoop sits on the cone.
Steps pullHandle(const std::string& colour, const std::string& cream, const std::string& scoop,
                 const std::string& hand, std::vector<Act> first) {
  first.insert(first.end(),
               {hide(hand), buttonOff(colour + "handle1"), hide(colour + "handle1"),
                show(colour + "handle2"), scale(cream, {.x = 0.3f, .y = 0.3f, .time = 3})});
  return {{std::move(first), 3.2}, {{show(scoop), hide(cream), cue()}, 0.5}};
}

}  // namespace

ConeRoutines coneRoutines(const ConeTable& t) {
  Steps green = pullHandle("green", "whitee", "white_scoop", "handgreen", {animatorOff("conn")});
  green.push_back({{show("handpink"), buttonOn("pinkhandle1")}});

  Steps pink = pullHandle("pink", "pinkk", "pink_scoop", "handpink", {});
  pink.push_back(
      {{[](Stage& s) { s["null2"].sprite().order = 20; },
        move("conn", {.x = t.coneRests.x, .y = t.coneRests.y, .time = 2, .ease = bounce})},
       2.2});
  pink.push_back({{show("redhand"), buttonOn("redhandle1")}});

  Steps red = t.topping;
  red.front().acts.insert(red.front().acts.begin(), {hide("redhand"), buttonOff("redhandle1"),
                                                     hide("redhandle1"), show("redhandle2")});
  red.push_back({{scale("conn", {.x = 2, .y = 2, .time = 0.6f}),
                  move("conn", {.x = -0.23f, .y = -0.85f, .time = 0.6f, .ease = bounce})},
                 1});
  red.push_back({});
  red = withFinale(red);

  return {
      .jar = {{{hide(t.jarHand), burst(t.jarHit), buttonOff(t.jarButton), animatorOn(t.jarButton)},
               1.5},
              {{animatorOn(t.spoon)}, 1.5},
              {{animatorOff(t.spoon), show(t.spoonHand), colliderOn(t.spoon)}}},
      .green = green,
      .pink = pink,
      .red = red,
  };
}

const ConeRoutines& icecream_making::cone() {
  static const Act starsOut = [](Stage& s) {
    auto& kitchen = static_cast<icecream_making&>(s.self);
    kitchen.redd.setActive(true);
    kitchen.ss.setActive(true);
  };
  static const ConeRoutines stars = coneRoutines({
      .jarButton = "capp",
      .jarHand = "jarhand",
      .spoonHand = "jarhand1",
      .jarHit = "hitjar",
      .spoon = "sp",
      .coneRests = {2.166f, -0.25f},
      .topping = {{{burst("starz")}, 2}, {{starsOut}, 0.2}, {{calm("starz"), cue()}, 0.2}},
  });
  return stars;
}

const ConeRoutines& icecream_making2::cone() {
  static const ConeRoutines kiwi = coneRoutines({
      .jarButton = "tap",
      .jarHand = "flyhand",
      .spoonHand = "flyhand1",
      .jarHit = "hitfly",
      .spoon = "sp10",
      .coneRests = {2.15f, -0.2f},
      .topping = {{{animatorOn("kivi_anim")}, 1.5},
                  {{show("kivi")}, 0.2},
                  {{animatorOff("kivi_anim"), cue()}, 0.2}},
  });
  return kiwi;
}

}  // namespace sm::sweets
