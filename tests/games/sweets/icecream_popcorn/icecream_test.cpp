/*
 * Plays both ice-cream recipes through one shared script, with a Recipe supplying the names,
 * places and times that differ. IceKitchen builds the scene for a given controller, batter zone
 * and mixer zone; playToTheFinale then walks through the steps, each of which makes the next one
 * possible. The other tests cover wrong drops, repeated taps, a finale without its objects, and
 * the chooser that opens the two kitchens. LoadingScene::SceneNumber is shared by all tests, so
 * those that check it set it first.
 */
#include "games/sweets/icecream_popcorn/icecream.hpp"
#include "games/sweets/icecream_popcorn/register.hpp"
#include "shell/loading_scene.hpp"
#include "tests/games/sweets/fixture.hpp"

namespace sm::sweets::test {
namespace {

// What tells the two ice creams apart in play.
struct Recipe {
  // Object names: the jar with its button and hint, the spoon with its hint, and two layers, of
  // which layerShown starts hidden and shows from the spoon's drop until the mixing is over.
  const char *jar, *jarButton, *jarHand, *spoon, *spoonHand, *layer, *layerShown;
  // The x where the empty cream cone ends up and the x where the filled cone comes to rest.
  float coneLeavesTo, coneRestsX;
  double toppingTakes;  // from the last handle to the shine
};
// The two recipes send the empty cone off to opposite sides, -18 here and 8 for the other.
const Recipe kStars{"pinkjar",     "capp",        "jarhand", "sp",   "jarhand1",
                    "pink_layer2", "pink_layer3", -18,       2.166f, 3.4};
const Recipe kKiwi{"fly", "tap", "flyhand", "sp10", "flyhand1", "mat1", "mat2", 8, 2.15f, 2.9};

// An ice-cream kitchen as its scene starts.
template <class Controller, class Batter, class Mixer>
struct IceKitchen : Bakery {
  explicit IceKitchen(const Recipe& r) {
    // Must come before the first addScript of this family, as the base kitchen registers only the
    // other families' scripts.
    icecream_popcorn::registerScripts(registry());
    // The last three names come from the recipe, so each kitchen gets its own jar and layers
    // beside the common scenery.
    for (const char* n : {"baking_powder_layer",
                          "bb",
                          "bowl7_mixlayer_aim1",
                          "bowl7_mixlayer_aim3",
                          "choco1",
                          "comp",
                          "cone_m",
                          "conn",
                          "crackegg1",
                          "cream",
                          "cutting",
                          "dd",
                          "dragsound",
                          "egg_bowl",
                          "eggcrack",
                          "eggdrop",
                          "ff",
                          "grinder_machine",
                          "grindersound",
                          "hitjar",
                          "hitfly",
                          "hitmilk",
                          "hitnext",
                          "hitsugar",
                          "kivi",
                          "kivi_anim",
                          "liquid",
                          "liquiddrop",
                          "milk_anim",
                          "null2",
                          "pink_scoop",
                          "pinkk",
                          "powder",
                          "powder2",
                          "powdersound",
                          "run",
                          "spoon_sugarlayer",
                          "stars",
                          "starz",
                          "sugar_pot",
                          "taaray",
                          "tool1",
                          "white_scoop",
                          "whitee",
                          "greenhandle2",
                          "pinkhandle2",
                          "redhandle2",
                          "starry",
                          "sprinkles",
                          r.jar,
                          r.layer,
                          r.layerShown})
      put(n).collider().enabled = false;
    // put finds or makes the hint; with its sprite off, its later appearance can be timed.
    for (const char* hand :
         {"hand1", "hand2", "hand3", "hand4", "hand5", "hand6", "hand7", "hand9", "handpipe",
          "handgreen", "handpink", "redhand", r.jarHand, r.spoonHand}) {
      put(hand).sprite().enabled = false;
      (*this)[hand].collider().enabled = false;
    }
    for (const char* hidden : {"bb", "milk_anim", "choco1", "white_scoop", "pink_scoop", "kivi",
                               "greenhandle2", "pinkhandle2", "redhandle2", r.layerShown})
      (*this)[hidden].sprite().enabled = false;
    (*this)["bowl7_mixlayer_aim1"].sprite().color.a = 0;
    // These items are put one by one and not through putItems, so their colliders start on; the
    // loop below switches off the five that must wait.
    for (const char* n : {"egg", "milk_pack", "knife", "pack", "spoon", "choco22", "cream_cone",
                          "bowl7", r.spoon}) {
      put(n).addScript<Drag_Game4>();
    }
    for (const char* off : {"milk_pack", "pack", "spoon", "bowl7", r.spoon})
      (*this)[off].collider().enabled = false;
    putMixer();
    // The jar button sends the message named by the controller type, so that one table serves both
    // recipes. The three handles start off and go live one after another in play.
    const ButtonSpec buttons[] = {{"cap", "cap_fun", true},
                                  {"sugar_pot_cap", "sugarcap_fun", true},
                                  {r.jarButton, Controller::jarMessage, true},
                                  {"greenhandle1", "green_fun", false},
                                  {"pinkhandle1", "pink_fun", false},
                                  {"redhandle1", "red_fun", false},
                                  {"nextbutton", "next1", true},
                                  {"rate", "rateus1", true},
                                  {"more", "moregames1", true}};
    putButtons(buttons);
    // The same batter script sits on the bowl and on the packet to be cut, and it tells the right
    // items for each apart.
    control<Batter>("collider1");
    control<Batter>("packet_piece");
    control<Mixer>("collider2");
    control<colliderpipe>("pipe");
    // The mixing bowl and the pipe take nothing until the play reaches them.
    for (const char* off : {"collider2", "pipe"}) (*this)[off].collider().enabled = false;
    putController();
    // The controller script comes last, when every object named above exists, and the step then
    // runs its first frame.
    controller.addScript<Controller>();
    world().step();
  }
};

using StarsKitchen = IceKitchen<icecream_making, collider1_ice, collider2_ice>;
using KiwiKitchen = IceKitchen<icecream_making2, collider1_ice1, collider2_ice1>;

template <class K>
void expectHandAfter(K& k, const std::string& hand, double seconds) {
  // The name need not be a hint: the finale uses this for bb as well. For 4.4 it looks at 4.35 s
  // and 4.45 s.
  k.wait(seconds - 0.05);
  EXPECT_FALSE(k.shown(hand)) << hand << " early";
  k.wait(0.1);
  EXPECT_TRUE(k.shown(hand)) << hand << " late";
}

template <class K>
void playToTheFinale(K& k, const Recipe& r) {
  // Waits after a drop are 0.1 shorter than the step itself, because carryTo has already spent
  // that time over the zone.
  expectHandAfter(k, "hand1", 4.4);
  k.drop("egg", "collider1");
  expectHandAfter(k, "hand2", 6.6 - 0.1);
  k.tap("cap");
  expectHandAfter(k, "hand3", 1);
  k.drop("milk_pack", "collider1");
  expectHandAfter(k, "hand4", 9.1 - 0.1);
  EXPECT_NEAR(k["milk_pack"].angles().z, -44.4f, 1e-3);
  k.drop("knife", "packet_piece");
  expectHandAfter(k, "hand3", 4.2 - 0.1);
  k.drop("pack", "collider1");
  expectHandAfter(k, "hand5", 9.4 - 0.1);
  EXPECT_NEAR(k["pack"].angles().z, 0, 1e-3);
  k.tap("sugar_pot_cap");
  k.wait(3.2);
  k.drop("spoon", "collider1");
  k.wait(5.6);
  EXPECT_NEAR(k["spoon"].angles().x, -41, 1e-3);
  EXPECT_NEAR(k["grinder_machine"].position().x, 3, 1e-4);
  k.drop("choco22", "collider1");
  expectHandAfter(k, r.jarHand, 3.2 - 0.1);
  EXPECT_TRUE(k.shown("choco1"));
  k.tap(r.jarButton);
  // The spoon becomes available about 3 s after the tap: still off just after 2.95 s, on 0.1 s
  // later.
  k.wait(2.95);
  EXPECT_FALSE(k.takes(r.spoon));
  k.wait(0.1);
  EXPECT_TRUE(k.takes(r.spoon) && k.shown(r.spoonHand));
  k.drop(r.spoon, "collider1");
  expectHandAfter(k, "hand6", 4.5 - 0.1);
  EXPECT_TRUE(k.shown(r.layerShown));
  EXPECT_FALSE(k.takes("collider1"));

  // Held in for 20.1 s on top of the 0.1 s of the carry, long enough to finish the mixing. The
  // recipe's layer still shows at that point and is gone only when the cone is offered.
  k.press("grinder");
  k.carryTo(k["collider2"].worldPosition() + glm::vec3(0, 1.5f, 0));
  k.wait(20.1);
  EXPECT_TRUE(k.shown(r.layerShown));
  k.release();
  // Looks at 2.15 s and 2.35 s after the release. The bowl zone must come back on between the two,
  // together with the hint, to take the cone.
  k.wait(2.4 - 0.25);
  EXPECT_FALSE(k.takes("collider1"));
  k.wait(0.2);
  EXPECT_TRUE(k.takes("collider1") && k.shown("hand3"));
  EXPECT_FALSE(k.shown(r.layerShown));
  EXPECT_NEAR(k["cream_cone"].position().x, 3.08f, 1e-4);

  k.drop("cream_cone", "collider1");
  expectHandAfter(k, "handpipe", 7.7 - 0.1);
  EXPECT_FALSE(k["crackegg1"]);
  EXPECT_NEAR(k["cream_cone"].position().x, r.coneLeavesTo, 1e-4);
  EXPECT_NEAR(k["cream_cone"].angles().z, 63.41f, 1e-3);
  EXPECT_FALSE(k.takes("collider1"));

  k.drop("bowl7", "pipe");
  // The extra 0.02 s goes just past the moment when the cone starts to move; the next wait takes
  // it off again.
  k.wait(7.7 - 0.1 + 0.02);
  EXPECT_TRUE(k["conn"].animator().enabled);
  expectHandAfter(k, "handgreen", 4.2 - 0.02);
  EXPECT_FALSE(k.takes("pipe"));
  EXPECT_TRUE(k.live("greenhandle1"));
  // Tapping a handle stops the cone at once. Each handle goes live only in its turn, so an early
  // tap would be ignored and the next hint would stay away.
  k.tap("greenhandle1");
  EXPECT_FALSE(k["conn"].animator().enabled);
  expectHandAfter(k, "handpink", 3.7 - 0.02);
  EXPECT_TRUE(k.shown("white_scoop") && !k.shown("whitee"));
  k.tap("pinkhandle1");
  expectHandAfter(k, "redhand", 5.9 - 0.02);
  // The resting place differs between the recipes only slightly, 2.166 against 2.15, which the
  // narrow tolerance still tells apart.
  EXPECT_NEAR(k["conn"].position().x, r.coneRestsX, 1e-4);
  EXPECT_EQ(k["null2"].sprite().order, 20);
  k.tap("redhandle1");
  // The time is the recipe's own: 3.4 s with the stars, 2.9 s with the kiwi.
  expectHandAfter(k, "bb", r.toppingTakes - 0.02);
  k.wait(4 + 1);
  EXPECT_NEAR(k["conn"].scale().x, 2, 1e-4);
  EXPECT_NEAR(k["nextbutton"].position().x, 4.12f, 1e-4);
  EXPECT_NEAR(k["rate"].position().x, 2.25f, 1e-4);
  EXPECT_TRUE(k.world().faults().empty());
}

template <class K>
void leaveForTheFoodMenu(K& k) {
  // Starts from a value other than the expected 7, so the check proves that the button's routine
  // wrote it and that it is not left over from another test.
  LoadingScene::SceneNumber = 22;
  k.tap("nextbutton");
  k.wait(0.35);
  EXPECT_EQ(k.world().sceneName(), "LoadingScene");
  EXPECT_EQ(LoadingScene::SceneNumber, 7);
}

TEST(IceCream, StarsPlaysFromTheEggBowlToTheFoodMenu) {
  StarsKitchen k(kStars);
  auto& kitchen = k.controller.script<icecream_making>();
  // These two objects belong to the stars recipe alone, so the shared constructor does not set
  // them. They start inactive, and the finale must turn them on.
  kitchen.redd = k["starry"];
  kitchen.ss = k["sprinkles"];
  kitchen.redd.setActive(false);
  kitchen.ss.setActive(false);
  playToTheFinale(k, kStars);
  EXPECT_TRUE(kitchen.redd.active() && kitchen.ss.active());
  leaveForTheFoodMenu(k);
}

TEST(IceCream, KiwiPlaysFromTheEggBowlToTheFoodMenu) {
  KiwiKitchen k(kKiwi);
  playToTheFinale(k, kKiwi);
  EXPECT_TRUE(k.shown("kivi"));
  EXPECT_FALSE(k["kivi_anim"].animator().enabled);
  leaveForTheFoodMenu(k);
}

TEST(IceCream, StarsWithoutTheirObjectsStopBeforeTheShine) {
  StarsKitchen k(kStars);
  // Switches the last handle on by hand to skip the earlier steps. With redd and ss not set, the
  // routine raises a fault and bb stays hidden, although 8 s is well past the usual 3.4 s.
  k["redhandle1"].script<GlintButton>().setEnabled(true);
  k.tap("redhandle1");
  k.wait(8);
  EXPECT_FALSE(k.shown("bb"));
  EXPECT_FALSE(k.world().faults().empty());
}

TEST(IceCream, ZonesTakeOnlyTheirOwnItems) {
  StarsKitchen k(kStars);
  k.wait(4.5);
  for (const char* n : {"grinder_machine", "bowl7", "knife"})
    k[n].collider().enabled = true, k[n].addScript<Drag_Game4>();
  // Each item is dropped on a zone that does not take it. The colliders were switched on above, so
  // a refusal comes from the zone's own check and not from an item that could not be picked up.
  for (const auto& [item, zone] :
       {std::pair{"egg", "packet_piece"}, std::pair{"knife", "collider1"},
        std::pair{"grinder_machine", "collider1"}, std::pair{"bowl7", "collider1"}}) {
    k.drop(item, zone);
  }
  // An accepted egg would bring up hand2 about 6.6 s after its drop, so 7 s is enough to notice
  // one taken by mistake.
  k.wait(7);
  EXPECT_FALSE(k.shown("hand2"));
  EXPECT_TRUE(k.takes("packet_piece"));
  for (const char* n : {"egg", "knife", "grinder_machine", "bowl7"})
    EXPECT_TRUE(k[n].findScript<Drag_Game4>()) << n;
  EXPECT_TRUE(k.world().faults().empty());
}

TEST(IceCream, ARoutinePressedEarlyStillRunsOnce) {
  KiwiKitchen k(kKiwi);
  // Both taps come before the opening hint at 4.4 s. The second reaches the controller only if the
  // button is still live after the first.
  k.tap("cap");
  k.tap("cap");
  k.wait(1.05);
  EXPECT_TRUE(k.takes("milk_pack") && k.shown("hand3"));
  EXPECT_FALSE(k.live("cap"));
}

// The chooser opens each making scene by name and leaves the scene number alone.
TEST(IceCreamChooser, EachChoiceOpensItsKitchen) {
  for (const auto& [choice, scene] :
       {std::pair{"tap11", "icecream_making"}, std::pair{"tap22", "icecream_making2"}}) {
    // Each choice gets a new kitchen, because the choice before it has already left its scene.
    Kitchen k;
    icecream_popcorn::registerScripts(k.registry());
    for (const char* n : {"hit11", "hit22"}) k.put(n);
    k.control<icecream_selection>("chooser");
    // 22 is a marker that must survive: unlike the next button, the chooser goes straight to the
    // scene, without the loading scene or its number.
    LoadingScene::SceneNumber = 22;
    k["chooser"].send(choice);
    k.wait(0.35);
    EXPECT_EQ(k.world().sceneName(), scene);
    EXPECT_EQ(LoadingScene::SceneNumber, 22);
  }
}

}  // namespace
}  // namespace sm::sweets::test
