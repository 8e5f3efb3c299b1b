/*
 * Plays the cake recipe through simulated taps and drags and checks when each hint, item and
 * button becomes available. One test runs from the first hint to the food menu, two check which
 * drops count, and the mixer tests begin at the mixing step. World time runs on through a test, so
 * each wait starts where the last one ended and the statements cannot be reordered.
 */
#include "tests/games/sweets/cake.hpp"
#include "shell/loading_scene.hpp"

namespace sm::sweets::test {
namespace {

// Plays one hand-over: the hint appears exactly when the step is done, not a frame before.
void expectHandAfter(CakeKitchen& k, const std::string& hand, double seconds) {
  // The window is 0.1 s wide: for 4.4 it looks at 4.35 s and again at 4.45 s. The test goes on
  // 0.05 s past the nominal moment.
  k.wait(seconds - 0.05);
  EXPECT_FALSE(k.shown(hand)) << hand << " early";
  k.wait(0.1);
  EXPECT_TRUE(k.shown(hand)) << hand << " late";
}

void mixUntilDone(CakeKitchen& k) {
  // The two waits, 24.1 s together, must cover the mixing itself and the roughly 4 s between its
  // end and hand8.
  k.holdMixerIn();
  k.wait(21);
  k.release();
  k.wait(3.1);
}

TEST(Cake, PlaysFromTheEggBowlToTheFoodMenu) {
  CakeKitchen k;
  expectHandAfter(k, "hand1", 4.4);
  k.drop("egg", "collider1");
  // The 0.1 taken off after a drop is the time carryTo has already spent holding the item over the
  // zone.
  expectHandAfter(k, "hand2", 6.6 - 0.1);
  EXPECT_FALSE(k.takes("milk_pack"));
  k.tap("cap");
  EXPECT_FALSE(k.live("cap"));
  expectHandAfter(k, "hand3", 1);
  k.drop("milk_pack", "collider1");
  expectHandAfter(k, "hand4", 9.1 - 0.1);
  // Both rounds end in the same hint, so the early check also proves that hand3 went away in
  // between.
  for (const auto& [knife, piece, pack] : {std::tuple{"knife", "packet_piece", "pack"},
                                           std::tuple{"knife1", "packet_piece1", "pack1"}}) {
    k.drop(knife, piece);
    expectHandAfter(k, "hand3", 4.2 - 0.1);
    EXPECT_FALSE(k.shown(piece));
    k.drop(pack, "collider1");
    k.wait(9.5);
  }
  EXPECT_TRUE(k.shown("hand5"));
  k.tap("sugar_pot_cap");
  k.wait(3.2);
  k.drop("spoon", "collider1");
  expectHandAfter(k, "hand6", 5.5 - 0.1);
  EXPECT_FALSE(k.takes("collider1"));
  mixUntilDone(k);
  EXPECT_TRUE(k.shown("hand8"));
  k.tap("grinder_machine_on");
  k.wait(8.9);
  EXPECT_FALSE(k.live("grinder_machine_off"));
  k.wait(0.2);
  EXPECT_FALSE(k["stawbery_layer0"]);
  // A tap on a button that is not live does nothing, so the return of grinder_machine_on below
  // also proves that this one went live.
  k.tap("grinder_machine_off");
  k.wait(1.1);
  EXPECT_TRUE(k.shown("grinder_machine_on"));
  EXPECT_FALSE(k.live("grinder_machine_on"));
  k.drop("grinder_machine", "collider1");
  expectHandAfter(k, "hand9", 9.9 - 0.1);
  EXPECT_FALSE(k["crackegg1"]);
  EXPECT_EQ(k["collider1"].scale(), glm::vec3(0.3f, 0.3f, 1));
  k.drop("bowl7", "collider1");
  expectHandAfter(k, "hand10", 9.9 - 0.1);
  k.tap("oven_door");
  expectHandAfter(k, "hand11", 1.2);
  k.drop("bowl", "collider3");
  // With the 0.1 s spent in the drop, the oven button is checked about 2.0 s and 2.1 s after the
  // bowl arrives.
  k.wait(2.0 - 0.1);
  EXPECT_FALSE(k.live("oven_on"));
  k.wait(0.1);
  EXPECT_TRUE(k.live("oven_on"));
  EXPECT_TRUE(k.shown("oven_door"));
  k.tap("oven_on");
  expectHandAfter(k, "hand13", 7);
  k.tap("oven_off");
  expectHandAfter(k, "hand14", 1.1);
  // The bowl is dragged a second time, now by Drag2, which ties it to hand14 instead of hand11.
  EXPECT_TRUE(k["bowl"].findScript<Drag2>());
  k.drop("bowl", "collider4");
  expectHandAfter(k, "hand15", 3.4 - 0.1);
  k.drop("bowl2", "collider4");
  expectHandAfter(k, "hand16", 8.7 - 0.1);
  k.drop("cupi2", "collider4");
  k.wait(10);
  EXPECT_TRUE(k.takes("cake_cone2"));
  k.drop("cake_cone2", "collider4");
  k.wait(1);
  EXPECT_TRUE(k.shown("cake_star"));
  k.drop("cake_unicon2", "collider4");
  k.wait(5.9);
  EXPECT_TRUE(k["unicon1"].active());
  EXPECT_FALSE(k["unicon2"]);
  EXPECT_TRUE(k.shown("bb"));
  EXPECT_NEAR(k["nextbutton"].position().x, 4.12f, 1e-4);
  EXPECT_NEAR(k["more"].position().x, -3.39f, 1e-4);
  EXPECT_TRUE(k.world().faults().empty());
  k.tap("nextbutton");
  k.wait(0.35);
  EXPECT_EQ(k.world().sceneName(), "LoadingScene");
  EXPECT_EQ(LoadingScene::SceneNumber, 7);
}

TEST(Cake, ItemsTakenOnceStayWhereTheStepPutsThem) {
  CakeKitchen k;
  k.wait(4.5);
  // Press, carry and release are split here to look at the egg while the finger is still down: the
  // zone has already removed its drag, so letting go cannot snap it back.
  k.press("egg");
  k.carryTo("collider1");
  EXPECT_FALSE(k["egg"].findScript<Drag_Game4>());
  EXPECT_TRUE(k["egg"].animator().enabled);
  const glm::vec3 there = k["egg"].worldPosition();
  k.release();
  EXPECT_EQ(k["egg"].worldPosition(), there);
  EXPECT_FALSE(k.shown("hand1"));
  k.drop("egg", "collider1");
  k.wait(7);
  EXPECT_FALSE(k.takes("egg"));
}

TEST(Cake, NamesMatchExactly) {
  CakeKitchen k;
  k.wait(4.5);
  Object stranger = k.put("Egg");
  stranger.addScript<Drag_Game4>();
  // Three near misses: a name that differs only in case, and two real items over the wrong zone.
  // Each must keep its drag and start nothing.
  for (const auto& [item, zone] : {std::pair{"Egg", "collider1"}, std::pair{"knife", "collider1"},
                                   std::pair{"egg", "packet_piece"}}) {
    k.drop(item, zone);
  }
  k.wait(7);
  EXPECT_FALSE(k.shown("hand2"));
  EXPECT_TRUE(k["egg"].findScript<Drag_Game4>());
  EXPECT_TRUE(k["knife"].findScript<Drag_Game4>());
}

// Straight to the mixing: the batter zone has handed over to the mixer's bowl.
struct MixingKitchen : CakeKitchen {
  MixingKitchen() {
    // Waits past the opening, whose first hint comes at 4.4 s, before swapping the zones by hand.
    wait(4.5);
    (*this)["collider1"].collider().enabled = false;
    (*this)["collider2"].collider().enabled = true;
  }
  float mixed() { return (*this)["bowl7_mixlayer_aim1"].sprite().color.a; }
};

TEST(Mixer, GoesOnWhereItStoppedAndFinishesOnThe1001stStay) {
  MixingKitchen k;
  k.holdMixerIn();
  EXPECT_FALSE(k.shown("hand7"));
  EXPECT_TRUE(k["tool1"].animator().enabled);
  k.wait(5);
  // The whisk hangs 1.5 below the grinder, so at 6 above the bowl it is 4.5 above its centre,
  // which counts as outside. Progress must then stand still, not fall back.
  k.carryTo(k["collider2"].worldPosition() + glm::vec3(0, 6, 0));
  const float paused = k.mixed();
  const glm::vec3 powder = k["baking_powder_layer"].scale();
  EXPECT_GT(paused, 0.2f);
  EXPECT_FALSE(k["bowl7_mixlayer_aim3"].animator().enabled);
  k.wait(2);
  EXPECT_EQ(k.mixed(), paused);
  EXPECT_EQ(k["baking_powder_layer"].scale(), powder);
  k.release();
  EXPECT_TRUE(k.shown("hand6"));
  EXPECT_FALSE(k["tool1"].animator().enabled);

  k.holdMixerIn();
  k.wait(14);
  EXPECT_TRUE(k.takes("collider2"));
  k.wait(1.5);
  EXPECT_FALSE(k.takes("collider2"));
  float sum = 0;
  // Repeats the float additions one by one to get the same rounding. A thousand steps of 0.001f
  // stay just below 1, so one more stay is needed and the final alpha is slightly over 1.
  for (int i = 0; i < 1000; ++i) sum += 0.001f;
  EXPECT_LT(sum, 1);
  EXPECT_EQ(k.mixed(), sum + 0.001f);
  EXPECT_FALSE(k["grinder"].findScript<Drag1>());
  EXPECT_EQ(k["baking_powder_layer1"].sprite().color.a,
            k["bowl7_mixlayer_aim3"].sprite().color.a - 0.001f);
  k.release();
  k.wait(4);
  EXPECT_TRUE(k.shown("hand8"));
  EXPECT_NEAR(k["grinder"].position().x, 10, 1e-4);
}

TEST(Mixer, AFullBowlFinishesOnAnythingThatStaysInside) {
  MixingKitchen k;
  // With the alpha already at 1, the first stay ends the mixing, even when the object inside is a
  // spoon and not the mixer.
  k["bowl7_mixlayer_aim1"].sprite().color.a = 1;
  k.put("spoon5", k["collider2"].worldPosition()).addScript<Drag_Game4>();
  k.wait(0.1);
  EXPECT_FALSE(k.takes("collider2"));
  EXPECT_TRUE(k["dd"].particles().playing() == false);
  k.wait(3.8);
  EXPECT_FALSE(k.shown("hand8"));
  k.wait(0.2);
  EXPECT_TRUE(k.shown("hand8"));
  EXPECT_TRUE(k.world().faults().empty());
}

}  // namespace
}  // namespace sm::sweets::test
