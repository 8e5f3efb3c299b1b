/*
 * Plays the popcorn recipe in a kitchen built from bare named objects instead of a loaded scene.
 * The fixture puts the objects in their starting state, adds the zone and the recipe script, and
 * steps the world once. The tests then tap, drop and wait, checking just before and just after a
 * step should end that the next item becomes usable on time. One test covers the three pours, one
 * the rest of the recipe up to the loading screen, and one what the drop zone refuses.
 */
#include "games/sweets/icecream_popcorn/popcorn.hpp"
#include "games/sweets/icecream_popcorn/register.hpp"
#include "shell/loading_scene.hpp"
#include "tests/games/sweets/fixture.hpp"

namespace sm::sweets::test {
namespace {

// The popcorn kitchen as its scene starts.
struct PopcornKitchen : Bakery {
  PopcornKitchen() {
    icecream_popcorn::registerScripts(registry());
    for (const char* n : {"plate",
                          "mixer_back",
                          "hit_sita",
                          "danay_p",
                          "drops",
                          "dmask1",
                          "dmask2",
                          "dmask3",
                          "danay_layer1",
                          "danay_layer2",
                          "danay_layer3",
                          "danay_layer4",
                          "red_f",
                          "blue_f",
                          "pink_f",
                          "milk_anim1",
                          "milk_anim2",
                          "milk_anim3",
                          "red_ff",
                          "blue_ff",
                          "pink_ff",
                          "ksound",
                          "stars",
                          "comp",
                          "mixsound",
                          "red_layer",
                          "blue_layer",
                          "pink_layer",
                          "powder",
                          "danay_layer11",
                          "danay_layer22",
                          "danay_layer33",
                          "danay_layer44",
                          "onhit",
                          "pan",
                          "dd1",
                          "hit_handle",
                          "powder2",
                          "pop_layer",
                          "popcorn_bowl",
                          "powder3",
                          "p_layer",
                          "bb",
                          "ff",
                          "taaray",
                          "run",
                          "hitnext",
                          "dragsound"})
      put(n).collider().enabled = false;
    // The hint hands start hidden, so a hand seen later in a test was shown by the recipe.
    for (const char* hand : {"hand1", "khand", "bhand", "onhand", "handlehand", "handd"}) {
      put(hand).sprite().enabled = false;
      (*this)[hand].collider().enabled = false;
    }
    (*this)["bb"].sprite().enabled = false;
    // The six items the zone accepts. Their colliders start off, and the recipe has to turn them
    // on in turn, which is what expectReady checks.
    for (const char* n : {"redd", "bluee", "pinkk", "spoon5", "mixer_bowl", "mirror_bowl"}) {
      put(n).addScript<Drag_Game4>();
      (*this)[n].collider().enabled = false;
    }
    // The flag matches the state the tests expect at the start: sita can be tapped from the
    // beginning, while on_btn, off_btn and handle have to be made live by the recipe.
    static const ButtonSpec buttons[] = {
        {"sita", "sita_fun", true},    {"on_btn", "on_fun", false},
        {"off_btn", "off_fun", false}, {"handle", "handle_fun", false},
        {"nextbutton", "next1", true}, {"rate", "rateus1", true},
        {"more", "moregames1", true}};
    putButtons(buttons);
    control<collider1_scene5>("collider1");
    putController();
    controller.addScript<popcorn_making>();
    // One step runs here so that a test's first wait counts from a world that is already going.
    world().step();
  }
  // The next item comes to the zone: its collider is on and the hint hand shows.
  void expectReady(const std::string& item, const std::string& hand) {
    EXPECT_TRUE(takes(item)) << item;
    EXPECT_TRUE(shown(hand)) << hand;
  }
};

TEST(Popcorn, ThreePoursEachFromItsOwnPlaceThenTheRedBottle) {
  PopcornKitchen k;
  k.wait(4.45);
  EXPECT_TRUE(k.shown("hand1"));
  EXPECT_EQ(k["mixer_back"].sprite().order, 10);
  // Where sita stands 1.05 s into a pour, and how long that pour lasts until the next move is
  // possible. Both arrays are indexed by the pour number.
  const float pourAt[] = {4.06f, 5.17f, 6.44f};
  const double takes[] = {5.5, 5.7, 10.1};
  for (int pour = 0; pour < 3; ++pour) {
    k.tap("sita");
    EXPECT_FALSE(k.live("sita"));
    // This tap lands while sita is not live. The position and timing checks below would fail if it
    // began another pour.
    k.tap("sita");
    k.wait(1.05);
    EXPECT_NEAR(k["sita"].position().x, pourAt[pour], 1e-4);
    // The third pour leads to the red bottle and not to another tap, so its end is checked after
    // the loop.
    if (pour == 2) break;
    // The end of the pour is bracketed by 0.05 s on both sides. For the first one, 5.5 - 1.05 -
    // 0.05 = 4.4 s of waiting reaches 5.45 s, where sita must still be dead; 0.1 s more reaches
    // 5.55 s, where it must be live.
    k.wait(takes[pour] - 1.05 - 0.05);
    EXPECT_FALSE(k.live("sita"));
    k.wait(0.1);
    EXPECT_TRUE(k.live("sita") && k.shown("hand1"));
  }
  k.wait(takes[2] - 1.05 - 0.05);
  EXPECT_FALSE(k.takes("redd"));
  k.wait(0.1);
  k.expectReady("redd", "khand");
  EXPECT_FALSE(k.live("sita"));
  EXPECT_NEAR(k["redd"].position().x, -1.49f, 1e-4);
  EXPECT_NEAR(k["danay_layer4"].position().x, 1.18f, 1e-4);
}

TEST(Popcorn, PlaysFromTheFlavoursToTheFoodMenu) {
  PopcornKitchen k;
  k.wait(4.5);
  for (int pour = 0; pour < 3; ++pour) {
    k.tap("sita");
    k.wait(6);
  }
  k.wait(6.5);
  // The blue bottle is tried before the red one. It must keep its drag script, because the loop
  // below still has to drop it in its proper turn.
  k.drop("bluee", "collider1");
  EXPECT_TRUE(k["bluee"].findScript<Drag_Game4>());
  for (const auto& [bottle, holder, next, takes] :
       {std::tuple{"redd", "red_ff", "bluee", 6.0}, std::tuple{"bluee", "blue_ff", "pinkk", 6.0},
        std::tuple{"pinkk", "pink_ff", "spoon5", 5.7}}) {
    k.drop(bottle, "collider1");
    EXPECT_FALSE(k.shown(bottle));
    // With 6.0 the next item must still be refused after 5.85 s of waiting and be ready after 5.95
    // s, so an early step fails as well as a late one.
    k.wait(takes - 0.15);
    EXPECT_FALSE(k.takes(next)) << next;
    k.wait(0.1);
    k.expectReady(next, "khand");
    EXPECT_NEAR(k[holder].position().x, 15, 1e-4);
  }
  // The zone itself moves between steps: here it has gone to where the spoon is used, and later
  // checks follow it to its next places.
  EXPECT_NEAR(k["collider1"].position().x, 3.66f, 1e-4);
  k.drop("spoon5", "collider1");
  k.wait(8.25);
  k.expectReady("mixer_bowl", "bhand");
  // An object that is gone tests false. The fixture put all three layers in, so this shows that
  // the recipe removed them.
  EXPECT_FALSE(k["red_layer"] || k["blue_layer"] || k["pink_layer"]);
  EXPECT_NEAR(k["collider1"].position().x, -3.32f, 1e-4);
  k.drop("mixer_bowl", "collider1");
  k.wait(4.15);
  EXPECT_NEAR(k["danay_layer33"].position().x, -2.6f, 1e-4);
  // The scale is given a wider margin than the position: 0.23 to 0.27 passes.
  EXPECT_NEAR(k["danay_layer33"].scale().x, 0.25f, 0.02f);
  k.wait(2.85);
  EXPECT_TRUE(k.live("on_btn") && k.shown("onhand"));
  EXPECT_NEAR(k["mixer_bowl"].angles().z, 45.6f, 1e-3);
  k.tap("on_btn");
  EXPECT_FALSE(k.shown("on_btn"));
  k.wait(7.25);
  EXPECT_TRUE(k.live("off_btn"));
  k.tap("off_btn");
  // The picture of the on button comes back but the button stays dead, so the machine can't be
  // started a second time.
  EXPECT_TRUE(k.shown("on_btn"));
  EXPECT_FALSE(k.live("on_btn"));
  k.wait(1.75);
  EXPECT_TRUE(k.live("handle") && k.shown("handlehand"));
  k.tap("handle");
  k.wait(9.15);
  EXPECT_FALSE(k.takes("mirror_bowl"));
  k.wait(0.1);
  k.expectReady("mirror_bowl", "handd");
  EXPECT_NEAR(k["collider1"].position().x, 1.03f, 1e-4);
  EXPECT_NEAR(k["handle"].angles().z, 0, 1e-3);
  k.drop("mirror_bowl", "collider1");
  k.wait(7.05);
  EXPECT_TRUE(k.shown("bb"));
  EXPECT_NEAR(k["p_layer"].scale().x, 1.25f, 1e-4);
  k.wait(5.05);
  EXPECT_NEAR(k["nextbutton"].position().x, 4.12f, 1e-4);
  EXPECT_TRUE(k.world().faults().empty());
  k.tap("nextbutton");
  k.wait(0.35);
  // The next button goes through the loading screen, so the kitchen to open is read from the
  // static SceneNumber and not from the scene name.
  EXPECT_EQ(k.world().sceneName(), "LoadingScene");
  EXPECT_EQ(LoadingScene::SceneNumber, 7);
}

// Refusal is tested from both sides: a wrongly named item on the right zone, then a right item on
// an object that has the zone's script but another name. "Redd" differs from "redd" by its capital
// alone.
TEST(Popcorn, TheZoneTakesOnlyItsSixItemsAndOnlyUnderItsName) {
  PopcornKitchen k;
  Object stranger = k.put("Redd");
  stranger.addScript<Drag_Game4>();
  // Turned on by hand, so that the collider's starting state can't be the reason why the drop on
  // "bowl" is refused.
  k["redd"].collider().enabled = true;
  k.put("bowl").addScript<collider1_scene5>();
  k.drop("Redd", "collider1");
  k.drop("redd", "bowl");
  k.wait(1);
  EXPECT_TRUE(k.shown("redd"));
  EXPECT_TRUE(k["redd"].findScript<Drag_Game4>());
  // An idle animator here shows that neither drop set the red step going.
  EXPECT_FALSE(k["red_f"].animator().enabled);
}

}  // namespace
}  // namespace sm::sweets::test
