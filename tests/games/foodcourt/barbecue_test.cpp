/*
 * Plays the barbecue kitchen on a test stage, from the customer's arrival to the next or replay
 * button. `Barbecue` builds the objects by name, sets their first states and attaches the scripts.
 * The tests then drop pieces, let time pass and read back sprites, parents, colliders and saved
 * values. Most go through `cook` first, which ends with the cooked piece ready to carry, and
 * branch from there into serving or burning. Waits add up within a test, so changing one moves the
 * checks after it.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "games/foodcourt/hub_kitchens/bar_bq.hpp"
#include "games/foodcourt/hub_kitchens/bbq_grill.hpp"
#include "games/foodcourt/hub_kitchens/dustbin.hpp"
#include "shell/game_manager.hpp"
#include "shell/loading_scene.hpp"
#include "stage.hpp"

namespace sm::foodcourt {
namespace {

// Where the item hand's bob ends on its path.
constexpr glm::vec2 kItemHandEnd{3.78f, 0.9f};

// The barbecue kitchen as its scene sets it up: the raw meat on the counter, the grill open,
// everything else waiting.
struct Barbecue {
  Stage s;
  Barbecue() {
    s.add({"Arabian_Ch",
           "text_1",
           "text_2",
           "text_3",
           "raw-beef2",
           "raw-beef2 (1)",
           "raw-beef2 (2)",
           "roast_ready",
           "roast_burn",
           "turkey_ready",
           "turkey_burn",
           "soasage_ready",
           "soasage_burn",
           "hand_beef_1",
           "hand_beef_2",
           "hand_beef_3",
           "hand_dustbin",
           "oven_collider",
           "plate",
           "collider_basket",
           "replay_btn",
           "Next_Btn",
           "fries_closed_door",
           "Mus_d",
           "G_d",
           "M_d",
           "T_d",
           "mastard",
           "garlic",
           "mayo",
           "tomato_k",
           "v_b",
           "c_b",
           "o_b",
           "l_b",
           "t_b",
           "ca_b",
           "Veggi_Bowl",
           "Cocumber_Bowl (1)",
           "Onion_Bowl (2)",
           "Lemon_Bowl (3)",
           "Tomato_Bowl (4)",
           "Capsicum_Bowl (5)"});
    s.add("raw_meat", "beef");
    s.add("fries", "fries");
    for (auto [piece, tag] : kPieces) s.add(piece, tag);
    for (auto [bottle, tag] : kBottles) s.add(bottle, tag);
    // With the hands off at the start, a later check that one shows proves that the kitchen turned
    // it on.
    for (const char* hand : {"hand_beef_1", "hand_beef_2", "hand_beef_3", "hand_dustbin"})
      s[hand].sprite().enabled = false;
    for (const char* item : {"roast_ready", "roast_burn", "mastard", "garlic", "mayo", "tomato_k",
                             "Mus_d", "G_d", "M_d", "T_d"})
      s[item].sprite().enabled = false;
    // Starts fully transparent; the tests read the rise of this alpha as the progress of the
    // burning.
    s["roast_burn"].sprite().color.a = 0;
    s["roast_ready"].animator().enabled = false;
    s["raw_meat"].animator().enabled = false;
    for (const char* bottle : {"bottle_m", "bottle_g", "bottle_y", "bottle_t"})
      s[bottle].collider().enabled = true;
    s["fries"].collider().enabled = true;
    for (auto [piece, tag] : kPieces) s[piece].collider().enabled = true;
    s["roast_ready"].collider().enabled = true;
    s["oven_collider"].collider().enabled = true;
    s["plate"].collider().enabled = true;
    // The item hand on its path in the room, as the scene hangs it.
    Object path = s.add("hand_beef_3_path");
    // The hand hangs under the path and the path under the background, so the hand's place in the
    // world depends on both. That is why `itemHandWay` goes through the path's matrix.
    path.setParent(s["Back_Ground"]);
    s["hand_beef_3"].setParent(path, false);
    // The same start point is written out in `itemHandWay`; the two have to change together.
    s["hand_beef_3"].setPosition({-0.72f, 0.05f, 0});
    // Only the raw meat is made carriable here. The kitchen has to release the other items itself,
    // which the tests check through `carries`.
    s.carriable("raw_meat");
    s.attach<Collider_Bar_B_Q>("oven_collider");
    s.attach<Collider_Bar_B_Q>("plate");
    s.attach<Basket_Collider>("collider_basket");
    kitchen = &s.attach<Bar_B_Q>("Arabian_Ch");
    s.frames(1);
  }

  static constexpr std::pair<const char*, const char*> kPieces[] = {
      {"vegi_1", "vegi"},   {"cocumber_1", "cocumber"}, {"onion_1", "onion"},
      {"lemon_1", "lemon"}, {"tomato_1", "tomato"},     {"capsicum_1", "capsicum"}};
  static constexpr std::pair<const char*, const char*> kBottles[] = {{"bottle_m", "mustard_souce"},
                                                                     {"bottle_g", "chilli_garlic"},
                                                                     {"bottle_y", "mayonees"},
                                                                     {"bottle_t", "tomato_souce"}};

  // Asks both colliders, as either script can have its flag up; the answer is false only when both
  // are down.
  bool burning() const {
    return s["plate"].script<Collider_Bar_B_Q>().fill_decrease ||
           s["oven_collider"].script<Collider_Bar_B_Q>().fill_decrease;
  }
  // Where the item hand's bob starts and ends, in the world.
  std::pair<glm::vec3, glm::vec3> itemHandWay() const {
    // The 1 in the last component makes the matrix apply its translation too, so both results are
    // points in the world. They are worked out afresh on each call and so follow the path when it
    // moves.
    const glm::mat4 path = s["hand_beef_3_path"].worldMatrix();
    return {glm::vec3(path * glm::vec4(-0.72f, 0.05f, 0, 1)),
            glm::vec3(path * glm::vec4(kItemHandEnd, 0, 1))};
  }
  // From the scene start to the cooked piece ready to be carried.
  void cook(bool slip = false) {
    // Gets past the customer's order: the first hand is still off at 10.3 s and on by 10.5 s.
    s.run(10.5);
    if (slip)
      s.dropTwice("raw_meat", "oven_collider");
    else
      s.drop("raw_meat", "oven_collider");
    // Just enough for cooking: the piece is not yet carriable 9.6 s after the drop, but it is at
    // 9.7 s. A slip gets the same wait, so it must not delay the cooking.
    s.run(9.7);
  }

  Bar_B_Q* kitchen = nullptr;
};

TEST(Barbecue, EachOrderDressesMeatAndBubble) {
  Barbecue b;
  Stage& s = b.s;
  SpriteInfo roast{}, turkey{}, sausage{};
  // Four orders share three meats: 2 and 4 both ask for turkey.
  const std::pair<int, SpriteInfo*> orders[] = {
      {1, &roast}, {2, &turkey}, {3, &sausage}, {4, &turkey}};
  for (auto [order, want] : orders) {
    // The sprites are set back in each round because `dress` overwrites this first group. After
    // order 3, `raw-beef2` would otherwise still hold the sausage when order 4 begins.
    for (const char* target : {"raw-beef2", "roast_ready", "roast_burn", "text_1"})
      s[target].sprite().sprite = &roast;
    for (const char* holder : {"raw-beef2 (1)", "turkey_ready", "turkey_burn", "text_2"})
      s[holder].sprite().sprite = &turkey;
    for (const char* holder : {"raw-beef2 (2)", "soasage_ready", "soasage_burn", "text_3"})
      s[holder].sprite().sprite = &sausage;
    b.kitchen->dress(order);
    // Compares addresses, which is what tells the three meats apart, as their contents are the
    // same empty values.
    for (const char* target : {"raw-beef2", "roast_ready", "roast_burn", "text_1"})
      EXPECT_EQ(s[target].sprite().sprite, want) << "order " << order << ", " << target;
  }
}

TEST(Barbecue, CustomerWalksInThenFirstHandShows) {
  Barbecue b;
  Stage& s = b.s;
  s.run(4.9);
  EXPECT_NEAR(at(s["Arabian_Ch"]).x, 4.8f, 1e-3);
  EXPECT_NEAR(s["Arabian_Ch"].scale().x, 0.2f, 1e-3);
  EXPECT_FALSE(s["Arabian_Ch"].animator().enabled);
  // Now at 4.9 + 5.4 = 10.3 s: the order bubble has its full size and the hand is still off. By
  // 10.5 s the hand shows and the bubble is gone.
  s.run(5.4);
  EXPECT_FALSE(s["hand_beef_1"].sprite().enabled);
  EXPECT_NEAR(s["text_1"].scale().x, 2, 1e-3);
  s.run(0.2);
  EXPECT_TRUE(s["hand_beef_1"].sprite().enabled);
  EXPECT_FALSE(s["text_1"].sprite().enabled);
  EXPECT_TRUE(s.world().tweening(s["hand_dustbin"], World::TweenKind::move));
  EXPECT_TRUE(s.world().tweening(s["fries"], World::TweenKind::scale));
}

// A child who puts the meat on the grill before the order is shown gets no hint for it after,
// also when the order closes while the grill is still taking the meat.
TEST(Barbecue, MeatGrilledEarlyCallsForNoHint) {
  // One drop is well before the order; the others go in steps of 0.05 s through the moments just
  // before the hand would show. Each time gets a fresh kitchen.
  for (double dropAt : {3.0, 10.2, 10.25, 10.3, 10.35, 10.4}) {
    Barbecue b;
    Stage& s = b.s;
    s.run(dropAt);
    s.drop("raw_meat", "oven_collider");
    s.run(8);
    EXPECT_FALSE(s["hand_beef_1"].sprite().enabled) << "meat on the grill at " << dropAt << " s";
  }
}

TEST(Barbecue, OnlyBeefCooksAndOnlyOnTheGrill) {
  Barbecue b;
  Stage& s = b.s;
  s.run(10.5);
  // Made carriable by the test, so that the grill has to refuse the fries for what they are and
  // not because they were locked.
  s.carriable("fries");
  s.drop("fries", "oven_collider");
  s.drop("raw_meat", "plate");
  s.run(1);
  // Still being carriable shows that neither the grill took the fries nor the plate the raw meat.
  EXPECT_TRUE(b.s.carries("fries"));
  EXPECT_TRUE(b.s.carries("raw_meat"));
  s.drop("raw_meat", "oven_collider");
  // These 9.6 s count from the accepted drop; the last 0.1 s below brings the cooked piece, and
  // its burning starts along with it.
  s.run(9.6);
  EXPECT_FALSE(b.s.carries("raw_meat"));
  EXPECT_FALSE(b.s.carries("roast_ready"));
  s.run(0.1);
  EXPECT_TRUE(b.s.carries("roast_ready"));
  EXPECT_TRUE(b.burning());
  EXPECT_TRUE(s["hand_beef_2"].sprite().enabled);
  EXPECT_EQ(s["raw_meat"].parent(), s["oven_collider"]);
  EXPECT_NEAR(at(s["Back_Ground"]).x, 0, 1e-3);
}

// A piece taken out of its bowl and left on the counter: the hint follows it there.
TEST(Barbecue, ItemHintFollowsAPieceLeftElsewhere) {
  Barbecue b;
  Stage& s = b.s;
  b.cook();
  s.drop("roast_ready", "plate");
  s.run(2.9);
  ASSERT_TRUE(s["hand_beef_3"].sprite().enabled);
  // Moves the piece without a drop, so the path can only get there by following it, and it has one
  // frame to do so.
  s["vegi_1"].setWorldPosition({-4, 6, 0});
  s.frames(1);
  const auto [from, to] = b.itemHandWay();
  EXPECT_NEAR(glm::distance(from, s["vegi_1"].worldPosition()), 0, 1e-3);
  EXPECT_NEAR(glm::distance(to, s["plate"].worldPosition()), 0, 1e-3);
}

TEST(Barbecue, WholeDishToTheNextButton) {
  Barbecue b;
  Stage& s = b.s;
  b.cook();
  s.drop("roast_ready", "plate");
  s.run(0.1);
  EXPECT_FALSE(b.burning());
  // Remembered once the burning has stopped and compared exactly 2.8 s later: a served piece must
  // not darken any further.
  const float alpha = s["roast_burn"].sprite().color.a;
  s.run(2.8);
  EXPECT_EQ(s["roast_ready"].parent(), s["plate"]);
  EXPECT_EQ(s["roast_burn"].sprite().color.a, alpha);
  // The pieces come in the order of `kPieces`: each is released in its turn, with the hand's path
  // running from it to the plate.
  for (auto [piece, tag] : Barbecue::kPieces) {
    ASSERT_TRUE(b.s.carries(piece)) << piece;
    // Compares pointers, which works because `piece` is copied from the same table. The first five
    // rounds check that `capsicum_1` is still locked; the sixth, where it is the piece itself,
    // checks the fries instead.
    EXPECT_FALSE(b.s.carries(piece == Barbecue::kPieces[5].first ? "fries" : "capsicum_1"));
    EXPECT_TRUE(s["hand_beef_3"].sprite().enabled);
    const auto [from, to] = b.itemHandWay();
    EXPECT_NEAR(glm::distance(from, s[piece].worldPosition()), 0, 1e-3) << piece;
    EXPECT_NEAR(glm::distance(to, s["plate"].worldPosition()), 0, 1e-3) << piece;
    // The hand has to stay upright in the world, whichever way its path is turned.
    EXPECT_NEAR(s["hand_beef_3"].worldAngles().z, 0, 1e-2);
    s.drop(piece, "plate");
    s.run(3.3);
    EXPECT_EQ(s[piece].parent(), s["plate"]) << piece;
  }
  EXPECT_FALSE(b.s.carries("fries"));
  // The fries are still locked 3.3 s after the last piece was dropped and free at 4.4 s.
  s.run(1.1);
  EXPECT_TRUE(b.s.carries("fries"));
  EXPECT_NEAR(glm::distance(b.itemHandWay().first, s["fries"].worldPosition()), 0, 1e-3);
  EXPECT_NEAR(s["fries_closed_door"].angles().x, -57, 0.5);
  s.drop("fries", "plate");
  s.run(4.5);
  // All four bottles are free at once, unlike the pieces, so the sauce is a free choice. The
  // checks below want the garlic sprites to show and the mustard to stay off.
  for (auto [bottle, tag] : Barbecue::kBottles) EXPECT_TRUE(b.s.carries(bottle)) << bottle;
  s.drop("bottle_g", "plate");
  s.run(3);
  EXPECT_TRUE(s["G_d"].sprite().enabled);
  s.run(2.7);
  EXPECT_TRUE(s["garlic"].sprite().enabled);
  EXPECT_FALSE(s["mastard"].sprite().enabled);
  EXPECT_NEAR(at(s["bottle_g"]).x, -0.73f, 1e-3);
  // The next button is in place 3 + 2.7 + 1.5 = 7.2 s after the bottle was dropped.
  s.run(1.5);
  EXPECT_NEAR(at(s["Next_Btn"]).x, 2.52f, 1e-3);
  EXPECT_NEAR(at(s["Next_Btn"]).y, -0.3f, 1e-3);
  EXPECT_TRUE(s.world().faults().empty());
}

TEST(Barbecue, BurntPieceGoesToTheDustbinAndReplayComes) {
  Barbecue b;
  Stage& s = b.s;
  b.cook();
  // Pins the burn between 195 and 205 frames after `cook`: by the end of that span the plate has
  // closed and the bin has opened.
  s.frames(195);
  EXPECT_TRUE(s["plate"].collider().enabled);
  s.frames(10);
  EXPECT_FALSE(s["plate"].collider().enabled);
  EXPECT_TRUE(s["collider_basket"].collider().enabled);
  EXPECT_TRUE(s["hand_dustbin"].sprite().enabled);
  EXPECT_FALSE(s["hand_beef_2"].sprite().enabled);
  s.drop("roast_ready", "collider_basket");
  s.run(1.9);
  EXPECT_EQ(s["roast_ready"].parent(), s["collider_basket"]);
  EXPECT_NEAR(at(s["replay_btn"]).x, 2.24f, 1e-3);
  EXPECT_NEAR(at(s["replay_btn"]).y, -0.73f, 1e-3);
  // The piece chars on in the bin, but the hand that called for the bin stays off.
  const float burnt = s["roast_burn"].sprite().color.a;
  s.frames(30);
  EXPECT_GT(s["roast_burn"].sprite().color.a, burnt);
  EXPECT_FALSE(s["hand_dustbin"].sprite().enabled);
  b.kitchen->object().send("Replay");
  s.run(0.2);
  EXPECT_EQ(LoadingScene::SceneNumber, 14);
  EXPECT_EQ(s.world().sceneName(), "LoadingScene");
  // A replay leaves the saved value at 0, where the next button would store 2.
  EXPECT_EQ(s.world().prefs().getInt("barbq_p"), 0);
}

// Left lying on the closed dustbin, the piece is not thrown away by itself when it burns: it
// rises clear of the bin, and goes in when the child puts it there.
TEST(Barbecue, APieceLeftOnTheDustbinRisesClearOfItWhenItBurns) {
  Barbecue b;
  Stage& s = b.s;
  b.cook();
  // Put there directly instead of being dropped, so the piece already lies on the bin when its
  // collider comes on.
  s["roast_ready"].setWorldPosition(s["collider_basket"].worldPosition());
  const std::size_t unheld = s.world().unheldEnters();
  s.run(4);
  EXPECT_TRUE(s["collider_basket"].collider().enabled);
  EXPECT_TRUE(s["hand_dustbin"].sprite().enabled);
  EXPECT_NE(s["roast_ready"].parent(), s["collider_basket"]);
  // Compared with the count from before the burn, so only enters added since then would fail the
  // test.
  EXPECT_EQ(s.world().unheldEnters(), unheld);
  s.drop("roast_ready", "collider_basket");
  s.run(1.9);
  EXPECT_EQ(s["roast_ready"].parent(), s["collider_basket"]);
}

// The piece laid on the plate in each frame around the burn.
TEST(Barbecue, DropAroundTheBurnIsServedOrRefusedWhole) {
  std::vector<int> frames;
  // Both ends are included, which makes 21 frames: the ten before the 195 to 205 span in which the
  // plate closes, and that span itself.
  for (int frame = 185; frame <= 205; ++frame) frames.push_back(frame);
  dropAroundTheBurn<Barbecue>("roast_ready", frames);
}

TEST(Barbecue, MeatThatSlipsOnTheGrillCooksOnce) {
  cookedOnceAfterASlip<Barbecue>("roast_ready");
}

TEST(Barbecue, NextMarksTheKitchenDone) {
  for (bool othersDone : {false, true}) {
    Barbecue b;
    Stage& s = b.s;
    // The value 2 is what this kitchen stores for itself when done. With 2 in the other four the
    // log must show `moxel`, and with 1 it must show `intersitial`.
    for (const char* key : {"tra_p", "fast_p", "pizza_p", "ice_p"})
      s.world().prefs().setInt(key, othersDone ? 2 : 1);
    b.kitchen->object().send("Next_Btn");
    // The save does not come at once: the value is still 0 after three frames and 2 after another
    // 0.1 s.
    s.frames(3);
    EXPECT_EQ(s.world().prefs().getInt("barbq_p"), 0);
    s.run(0.1);
    EXPECT_EQ(s.world().prefs().getInt("barbq_p"), 2);
    EXPECT_EQ(LoadingScene::SceneNumber, 6);
    EXPECT_EQ(s.world().sceneName(), "LoadingScene");
    EXPECT_EQ(GameManager::Instance().Home_1, 1);
    EXPECT_TRUE(s.logged("Next"));
    EXPECT_TRUE(s.logged(othersDone ? "moxel" : "intersitial"));
  }
}

}  // namespace
}  // namespace sm::foodcourt
