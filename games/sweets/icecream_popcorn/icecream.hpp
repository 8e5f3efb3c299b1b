#pragma once
#include "games/sweets/menus_baking/kitchen.hpp"
#include "games/sweets/menus_baking/menus.hpp"
#include "games/sweets/menus_baking/triggers.hpp"

namespace sm::sweets {

// Two ice creams to choose between: the starry one and the kiwi one.
struct icecream_selection : Chooser<icecream_selection> {
  static constexpr const char* scenes[2] = {"icecream_making", "icecream_making2"};
};

// The stars' jar of pink topping.
inline const ToppingJar pinkJar{.jar = "pinkjar",
                                .button = "capp",
                                .hand = "jarhand",
                                .hit = "hitjar",
                                .spoon = "sp",
                                .spoonHand = "jarhand1",
                                .comesTo = 3.4f,
                                .spoonAt = {-4.21f, 2.6f},
                                .layer = "pink_layer2",
                                .layerShown = "pink_layer3",
                                .layerTo = {-0.97f, -1.92f}};

// After the cream: the topping jar's spoon, then three handles that fill the cone.
struct ConeRoutines {
  Steps jar, green, pink, red;
};

// Where the two ice creams differ.
struct ConeTable {
  const ToppingJar& jar;
  glm::vec2 coneRests;
  Steps topping;  // after the last handle is pulled
};
ConeRoutines coneRoutines(const ConeTable& table);

// An ice-cream kitchen: the baking kitchen's buttons, the topping jar and the three handles.
template <class Recipe>
class IceCreamKitchen : public BakingKitchen<Recipe> {
 public:
  static void describe(Describe<Recipe>& d) {
    BakingKitchen<Recipe>::describe(d);
    d.message(Recipe::jarMessage, as(&IceCreamKitchen::jar))
        .message("green_fun", as(&IceCreamKitchen::green_fun))
        .message("pink_fun", as(&IceCreamKitchen::pink_fun))
        .message("red_fun", as(&IceCreamKitchen::red_fun));
  }
  StepChain jar() { return play(&ConeRoutines::jar); }
  StepChain green_fun() { return play(&ConeRoutines::green); }
  StepChain pink_fun() { return play(&ConeRoutines::pink); }
  StepChain red_fun() { return play(&ConeRoutines::red); }
  static const KitchenRoutines& routines() { return cake_making::routines(); }

 private:
  static auto as(StepChain (IceCreamKitchen::*f)()) {
    return static_cast<StepChain (Recipe::*)()>(f);
  }
  StepChain play(Steps ConeRoutines::*routine) { return perform(*this, Recipe::cone().*routine); }
};

// The ice cream topped with stars; the scene names the two things the stars bring out.
struct icecream_making : IceCreamKitchen<icecream_making> {
  static constexpr const char* jarMessage = "capp1";
  static void describe(Describe<icecream_making>& d) {
    IceCreamKitchen::describe(d);
    d.field("redd", &icecream_making::redd).field("ss", &icecream_making::ss);
  }
  static const ConeRoutines& cone();
  Object redd, ss;
};

// The ice cream topped with kiwi.
struct icecream_making2 : IceCreamKitchen<icecream_making2> {
  static constexpr const char* jarMessage = "tap1";
  static const ConeRoutines& cone();
};

// The batter zones: egg, milk, the packet, sugar, chocolate, the jar's spoon, then the cream.
const Pairs& starsBatter();
const Pairs& kiwiBatter();
struct collider1_ice : PairTrigger<starsBatter> {};
struct collider1_ice1 : PairTrigger<kiwiBatter> {};

// The hand mixer; when the batter is smooth the cream cone comes.
const Mix& starsMix();
const Mix& kiwiMix();
struct collider2_ice : MixerTrigger<starsMix> {};
struct collider2_ice1 : MixerTrigger<kiwiMix> {};

// The machine's pipe: the bowl pours in and the cone starts turning.
const Pairs& creamPipe();
struct colliderpipe : PairTrigger<creamPipe> {};

// The oven and the decorations, for a kitchen that offers its oven door.
struct collider3_ice : PairTrigger<cakeOven> {};
struct collider4_ice : collider4 {
  static void describe(Describe<collider4_ice>& d) {
    d.field("unicon1", static_cast<Object collider4_ice::*>(&collider4::unicon1))
        .field("unicon2", static_cast<Object collider4_ice::*>(&collider4::unicon2));
  }
};

}  // namespace sm::sweets
