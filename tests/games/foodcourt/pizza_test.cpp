/*
 * Plays the pizza kitchen from the tap on the sign to the served order. Sauce and sixteen pieces
 * go on the dough, the finished pizza goes into the pan and onto the tray, and the tray goes to
 * the customer. Each target has its own collider script, and each step opens the next, so drops
 * and run times have to keep this order. Separate tests cover how an order changes the sprites and
 * what a second tap on the sign does.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/foodcourt/shops/pizza.hpp"
#include "shell/game_manager.hpp"
#include "shell/glint_button.hpp"
#include "shell/loading_scene.hpp"
#include "stage.hpp"

namespace sm::foodcourt {
namespace {

// The full-order test drops the pieces in this sequence, with the cheddar thirteenth and the three
// change pieces last.
constexpr const char* kPieces[] = {"salaami_1",       "salaami_2",  "salaami_3",  "tomato_1",
                                   "tomato_2",        "tomato_3",   "mushroom_1", "mushroom_2",
                                   "mushroom_3",      "capsicum_1", "capsicum_2", "capsicum_3",
                                   "cheddar_chees_B", "change_1",   "change_2",   "change_3"};

// The pizza kitchen as its scene sets it up: the start sign waiting, everything else off.
struct Kitchen {
  Stage s;
  // Set by the constructor to the script on "Character", which lives in s.
  Pizza_Scene* kitchen = nullptr;
  Kitchen() {
    s.add({"Margherita_Pizza",
           "T_d",
           "hand_1",
           "hand_2",
           "hand_3",
           "hand_4",
           "hand_t",
           "hand_ch",
           "alpha",
           "Character",
           "Margretta-Pizza-Please!!!",
           "All_Mar",
           "ready_marghritto",
           "basil_leaff",
           "single-pepproni",
           "single-mushroom",
           "pepperoni-pizza",
           "Mushroom-pizza",
           "Pepperonni-Pizza-Please!!!",
           "Mushroom-Pizza-Please!!!",
           "pizza-dough",
           "Souce_layer",
           "Cheeze_layer",
           "cheez_p",
           "salaami_bowl_back",
           "tomato_bowl_back",
           "mushroom_bowl_back",
           "capsicum_bowl_back",
           "cheddar_bowl_back",
           "Change_Bowl_Back",
           "pain",
           "dhakkan_1",
           "pizza-tray",
           "Bowls",
           "collider_ch",
           "dhakkans",
           "steam_p",
           "happy_lip",
           "sad_lip",
           "ok",
           "cross",
           "Next_Btn",
           "demo"});
    s.add("tomato-sauce", "tomato_souce");
    for (const char* p : kPieces) s.add(p);
    // These seven are added but not made carriable; dress() changes their sprites along with those
    // of the first three.
    for (int n = 4; n <= 10; ++n) s.add("change_" + std::to_string(n));
    for (const char* p : kPieces) s.carriable(p);
    for (const char* p : kPieces) s[p].collider().enabled = false;
    s.carriable("tomato-sauce");
    s.carriable("ready_marghritto");
    // Sauce and finished pizza can be carried in principle but stay closed until the kitchen
    // reaches their step.
    s["tomato-sauce"].collider().enabled = false;
    s["ready_marghritto"].collider().enabled = false;
    for (const char* on : {"pizza-dough", "pain"}) s[on].collider().enabled = true;
    for (const char* hidden : {"hand_1", "hand_2", "hand_t", "hand_ch", "ok", "cross"})
      s[hidden].sprite().enabled = false;
    s.attach<Collider_Pizza>("pizza-dough");
    // The pan gets its demo object directly and switches it off during baking.
    s.attach<Pain_1>("pain").Pizza_Demo = s["demo"];
    s.attach<Trey_Collider>("pizza-tray");
    s.attach<Pizza_Character_Collider>("collider_ch");
    s.button("Margherita_Pizza");
    kitchen = &s.attach<Pizza_Scene>("Character");
    s.frames(1);
  }
  void walkIn() {
    // 14.6 s cover the customer's arrival up to the moment the sauce bottle opens.
    kitchen->object().send("Marghetto_Pizza");
    s.run(14.6);
  }
};

TEST(Pizza, EachOrderDressesItsPiecesPizzaAndBubble) {
  Kitchen k;
  Stage& s = k.s;
  // Empty sprites told apart by address alone; own marks a sprite that the order must leave in
  // place.
  SpriteInfo basil{}, pepperoni{}, mushroom{}, pizzaP{}, pizzaM{}, bubbleP{}, bubbleM{}, own{};
  s["basil_leaff"].sprite().sprite = &basil;
  s["single-pepproni"].sprite().sprite = &pepperoni;
  s["single-mushroom"].sprite().sprite = &mushroom;
  s["pepperoni-pizza"].sprite().sprite = &pizzaP;
  s["Mushroom-pizza"].sprite().sprite = &pizzaM;
  s["Pepperonni-Pizza-Please!!!"].sprite().sprite = &bubbleP;
  s["Mushroom-Pizza-Please!!!"].sprite().sprite = &bubbleM;
  const struct {
    int order;
    // Order 1 changes only the pieces: pizza and bubble keep their own look. Orders 2 and 3
    // replace all three.
    SpriteInfo *piece, *pizza, *bubble;
  } cases[] = {{1, &basil, &own, &own},
               {2, &pepperoni, &pizzaP, &bubbleP},
               {3, &mushroom, &pizzaM, &bubbleM}};
  for (auto c : cases) {
    // The same kitchen serves all orders, so these two are put back each time; otherwise the look
    // of the previous order would remain.
    s["ready_marghritto"].sprite().sprite = &own;
    s["Margretta-Pizza-Please!!!"].sprite().sprite = &own;
    k.kitchen->dress(c.order);
    // The first and the last of the ten change pieces stand for the whole row.
    EXPECT_EQ(s["change_1"].sprite().sprite, c.piece) << c.order;
    EXPECT_EQ(s["change_10"].sprite().sprite, c.piece) << c.order;
    EXPECT_EQ(s["ready_marghritto"].sprite().sprite, c.pizza) << c.order;
    EXPECT_EQ(s["Margretta-Pizza-Please!!!"].sprite().sprite, c.bubble) << c.order;
  }
}

// A second tap on the sign brings no second customer, and the bottle, once on the dough, is not
// set wobbling again. The sign that left is no button any more.
TEST(Pizza, OneWalkInAndATakenBottleStaysStill) {
  Kitchen k;
  Stage& s = k.s;
  k.kitchen->object().send("Marghetto_Pizza");
  // Checked without running a frame: the sign has to be disabled within the message itself.
  EXPECT_FALSE(s["Margherita_Pizza"].script<GlintButton>().enabled());
  s.run(5);
  k.kitchen->object().send("Marghetto_Pizza");
  // 5 + 9.6 s equals the 14.6 s of walkIn, so the bottle must open on time although the sign was
  // tapped again halfway.
  s.run(9.6);
  ASSERT_TRUE(s["tomato-sauce"].collider().enabled);
  s.drop("tomato-sauce", "pizza-dough");
  s.run(6);
  EXPECT_FALSE(s["tomato-sauce"].collider().enabled);
  // Neither a turn nor a shake may be running, and the angle of 0 below shows that the bottle was
  // not stopped in mid-swing.
  EXPECT_FALSE(s.world().tweening(s["tomato-sauce"], World::TweenKind::rotate));
  EXPECT_FALSE(s.world().tweening(s["tomato-sauce"], World::TweenKind::shake));
  EXPECT_NEAR(s["tomato-sauce"].angles().z, 0, 1e-3);
}

TEST(Pizza, DoughPanTrayAndCustomer) {
  Kitchen k;
  Stage& s = k.s;
  // Kept as a handle while the object is active, since it is switched off later and a lookup by
  // name might then miss it.
  Object demo = s["demo"];
  k.walkIn();
  s.drop("tomato-sauce", "pizza-dough");
  s.run(5.6);
  EXPECT_TRUE(s["Souce_layer"].sprite().enabled);
  for (const char* p : kPieces) {
    ASSERT_TRUE(s[p].collider().enabled) << p;
    s.drop(p, "pizza-dough");
    // The cheddar needs 2 s more than the other pieces before the next one opens.
    s.run(std::string(p) == "cheddar_chees_B" ? 4.3 : 2.3);
  }
  EXPECT_EQ(s["change_3"].parent(), s["pizza-dough"]);
  // The cheddar does not stay on the dough as a piece; the cheese layer appears in its place.
  EXPECT_NE(s["cheddar_chees_B"].parent(), s["pizza-dough"]);
  EXPECT_TRUE(s["Cheeze_layer"].sprite().enabled);
  EXPECT_TRUE(s["ready_marghritto"].collider().enabled);
  EXPECT_TRUE(s["hand_2"].sprite().enabled);

  // The pizza opens only after the last piece. Once in the pan it needs 6.5 s before it can be
  // carried again and the tray accepts it.
  s.drop("ready_marghritto", "pain");
  s.run(6.5);
  EXPECT_FALSE(demo.activeSelf());
  EXPECT_TRUE(s["pizza-tray"].collider().enabled);
  EXPECT_TRUE(k.s.carries("ready_marghritto"));
  s.drop("ready_marghritto", "pizza-tray");
  s.run(3.5);
  EXPECT_EQ(s["ready_marghritto"].parent(), s["pizza-tray"]);
  // From here on the tray is what gets carried, with the pizza as its child.
  EXPECT_TRUE(k.s.carries("pizza-tray"));
  EXPECT_NEAR(s["Back_Ground"].scale().x, 1, 1e-3);

  s.drop("pizza-tray", "collider_ch");
  s.run(2.4);
  // Exactly one of the two signs must show; the test does not fix which, so either verdict passes.
  EXPECT_NE(s["ok"].sprite().enabled, s["cross"].sprite().enabled);
  EXPECT_NEAR(at(s["Next_Btn"]).y, 4.6f, 1e-3);
  for (const Fault& f : s.world().faults()) ADD_FAILURE() << f.text();

  k.kitchen->object().send("Next_Btn");
  s.run(0.2);
  // Stores the 2 that the hub reads as a finished shop.
  EXPECT_EQ(s.world().prefs().getInt("pizza_p"), 2);
  EXPECT_EQ(LoadingScene::SceneNumber, 6);
  EXPECT_EQ(GameManager::Instance().Home_3, 1);
  EXPECT_TRUE(s.logged("Complete"));
}

}  // namespace
}  // namespace sm::foodcourt
