/*
 * Plays the fast-food kitchen in a scene built by hand. The Kitchen fixture creates the objects by
 * name and attaches the scripts; the tests then alternate drops with stretches of scene time and
 * check sprites, colliders, parents and stored progress. The steps depend on each other: patty on
 * the grill, patty on the plate, seven toppings, one bottle, plate to the character. Each run
 * between two drops has to outlast the kitchen's own delays, or the next object is not open yet.
 * Other tests cover a burnt patty, the hints and toppings held back in mid-carry.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "games/foodcourt/hub_kitchens/court.hpp"
#include "games/foodcourt/shops/fast_food.hpp"
#include "games/foodcourt/shops/serving.hpp"
#include "shell/game_manager.hpp"
#include "shell/loading_scene.hpp"
#include "stage.hpp"

namespace sm::foodcourt {
namespace {

// The spellings are object names, and the tests below repeat them as literals, so a name changed
// here has to change there too.
constexpr const char* kToppings[] = {"vegi_1",   "onion_1",  "olive_1",   "cocumber_1",
                                     "cheese_1", "tomato_1", "capsicum_1"};
constexpr const char* kBowls[] = {"vegi_bowl_back",    "onion_bowl_back",  "olive_bowl_back",
                                  "coco_bowl_back",    "cheese_bowl_back", "tomato_bowl_back",
                                  "capsicum_bowl_back"};
// Object name first, then the tag it is added with.
constexpr std::pair<const char*, const char*> kBottles[] = {{"mustard_bottle", "mustard_souce"},
                                                            {"garlic_bottle", "chilli_garlic"},
                                                            {"ketchup_bottle", "tomato_souce"},
                                                            {"mayo_bottle", "mayonees"}};

// The fast-food kitchen as its scene sets it up: the patty on the counter, the grill open.
struct Kitchen {
  Stage s;
  // Points at the script attached to an object in s, so it is valid only as long as this fixture
  // lives.
  Fast_Food* kitchen = nullptr;
  Kitchen() {
    s.add({"women_ch",
           "text_1",
           "text_2",
           "item_1",
           "item_2",
           "ready",
           "burn",
           "ready_1",
           "ready_2",
           "burn_1",
           "burn_2",
           "meat_1a",
           "meat_2a",
           "hand_1",
           "hand_1a",
           "hand_2",
           "hand_3",
           "hand_4",
           "hand_dustbin",
           "Mus_d",
           "G_d",
           "M_d",
           "T_d",
           "mastard",
           "garlic",
           "mayo",
           "tomato_k",
           "fries_closed_door",
           "oven_collider",
           "plate",
           "collider_basket",
           "Reply",
           "Next_Btn",
           "Bowls",
           "bread_top",
           "collider_ch",
           "happy_lip",
           "sad_lip",
           "Sandwich",
           "Burger"});
    s.add("meat_1", "patties");
    for (int n = 2; n <= 7; ++n) s.add("meat_" + std::to_string(n));
    for (const char* t : kToppings) s.add(t);
    for (const char* b : kBowls) s.add(b).animator().enabled = false;
    for (auto [bottle, tag] : kBottles) s.add(bottle, tag);
    // Hidden at the start, so that a later check for an enabled sprite proves the kitchen switched
    // it on.
    for (const char* hidden : {"hand_1", "hand_1a", "hand_2", "hand_3", "hand_4", "hand_dustbin",
                               "sad_lip", "mastard", "garlic", "mayo", "tomato_k"})
      s[hidden].sprite().enabled = false;
    for (const char* clear : {"ready", "burn"}) s[clear].sprite().color.a = 0;
    for (auto [bottle, tag] : kBottles) s.carriable(bottle);
    // Bottles and toppings are carriable from the start but closed by their colliders; the kitchen
    // opens them at their step. The patty below gets no such lock.
    for (auto [bottle, tag] : kBottles) s[bottle].collider().enabled = false;
    for (const char* t : kToppings) s.carriable(t);
    for (const char* t : kToppings) s[t].collider().enabled = false;
    s.carriable("meat_1");
    // The hands on their paths, as the scene hangs them.
    for (const char* hand : {"hand_1", "hand_1a", "hand_2", "hand_3", "hand_4", "hand_dustbin"}) {
      // The hand sits at the origin of its own path object, so placing, turning or stretching the
      // path carries the hand along. The first-hint test relies on this when it maps path points
      // to world positions.
      s[hand].setParent(s.add(std::string(hand) + "_path"), false);
      s[hand].setPosition({0, 0, 0});
    }
    s["oven_collider"].collider().enabled = true;
    s.attach<Collider_Fast_Food>("oven_collider");
    s.attach<Collider_Fast_Food>("plate");
    s.attach<Basket_Collider_Fast_Food>("collider_basket");
    s.attach<character_fast_food>("collider_ch");
    kitchen = &s.attach<Fast_Food>("women_ch");
    // Handed over before the first frame below, so the kitchen has both objects by the time its
    // scripts get to run.
    kitchen->Sandwich = s["Sandwich"];
    kitchen->Burger = s["Burger"];
    s.frames(1);
  }
  // The grill keeps its collider script, but the plate trades its own for Al_Items_Collider once
  // the patty is served. Hence the null check on the plate: without it, asking after serving would
  // follow a null pointer.
  bool burning() {
    auto* plate = s["plate"].findScript<Collider_Fast_Food>();
    return s["oven_collider"].script<Collider_Fast_Food>().burn || (plate && plate->burn);
  }
  // From the scene start to the cooked patty ready to be carried.
  void cook(bool slip = false) {
    // After 15.1 s the first hint is up and the patty may go on the grill; 7.7 s more cook it.
    // With slip set, dropTwice takes the place of the single drop.
    s.run(15.1);
    if (slip)
      s.dropTwice("meat_1", "oven_collider");
    else
      s.drop("meat_1", "oven_collider");
    s.run(7.7);
  }
};

TEST(FastFood, PattyKindDressesTheScene) {
  // A fresh kitchen for each kind, so the sprites given by kind 1 cannot pass for those of kind 2.
  for (int kind : {1, 2}) {
    Kitchen k;
    Stage& s = k.s;
    // Only the addresses matter: each empty SpriteInfo stands for one source, and the checks
    // compare pointers.
    SpriteInfo one{}, two{}, own{};
    for (const char* shown : {"item_1", "ready", "burn", "text_1"}) s[shown].sprite().sprite = &own;
    for (const char* src : {"ready_1", "burn_1", "meat_1a"}) s[src].sprite().sprite = &one;
    for (const char* src : {"item_2", "ready_2", "burn_2", "text_2", "meat_2a"})
      s[src].sprite().sprite = &two;
    k.kitchen->givePatties(kind);
    SpriteInfo* want = kind == 1 ? &one : &two;
    EXPECT_EQ(s["ready"].sprite().sprite, want);
    EXPECT_EQ(s["meat_7"].sprite().sprite, want);
    // Kind 1 leaves the item and text sprites as they were; kind 2 replaces them with those of
    // item_2 and text_2. The ready look and the patties are replaced for both kinds.
    EXPECT_EQ(s["item_1"].sprite().sprite, kind == 1 ? &own : &two);
    EXPECT_EQ(s["text_1"].sprite().sprite, kind == 1 ? &own : &two);
  }
}

TEST(FastFood, PattyToppingsSauceAndServing) {
  Kitchen k;
  Stage& s = k.s;
  s.run(15.1);
  EXPECT_TRUE(s["hand_1"].sprite().enabled);
  s.drop("meat_1", "oven_collider");
  s.run(7.7);
  EXPECT_TRUE(k.s.carries("meat_1"));
  // The fixture sets this alpha to 0, and it is expected to climb past 1, beyond plain opaque.
  EXPECT_GT(s["ready"].sprite().color.a, 1);
  s.drop("meat_1", "plate");
  s.run(6.6);
  EXPECT_FALSE(k.burning());
  EXPECT_EQ(s["meat_1"].parent(), s["plate"]);
  // The plate changes roles here: the script that took the patty is gone and the one for the
  // toppings is in place.
  EXPECT_NE(s["plate"].findScript<Al_Items_Collider>(), nullptr);
  EXPECT_EQ(s["plate"].findScript<Collider_Fast_Food>(), nullptr);
  // Any order; the bottles open only once all seven are on.
  for (const char* t : {"capsicum_1", "cheese_1", "vegi_1", "onion_1", "olive_1", "tomato_1"}) {
    ASSERT_TRUE(s[t].collider().enabled) << t;
    s.drop(t, "plate");
    s.run(1.6);
  }
  EXPECT_FALSE(s["mustard_bottle"].collider().enabled);
  // The seventh topping is kept out of the loop so the bottles can be seen closed after six and
  // open after seven.
  s.drop("cocumber_1", "plate");
  s.run(0.3);
  EXPECT_TRUE(s["mustard_bottle"].collider().enabled);
  EXPECT_TRUE(s["hand_3"].sprite().enabled);
  // Taking one bottle closes the others, and only the sauce belonging to it appears: tomato_k for
  // the ketchup, with mastard still hidden.
  s.drop("ketchup_bottle", "plate");
  s.run(0.2);
  EXPECT_FALSE(s["mayo_bottle"].collider().enabled);
  s.run(4.6);
  EXPECT_TRUE(s["tomato_k"].sprite().enabled);
  EXPECT_FALSE(s["mastard"].sprite().enabled);
  EXPECT_TRUE(k.s.carries("plate"));
  EXPECT_TRUE(s["collider_ch"].collider().enabled);

  s.drop("plate", "collider_ch");
  s.run(1.6);
  EXPECT_NEAR(at(s["Next_Btn"]).x, 2.7f, 1e-3);
  EXPECT_NEAR(at(s["Next_Btn"]).y, -0.25f, 1e-3);
  EXPECT_FALSE(s["sad_lip"].sprite().enabled);
  // Read before leaving the kitchen, so a failure listed here comes from the cooking and serving
  // steps.
  for (const Fault& f : s.world().faults()) ADD_FAILURE() << f.text();

  k.kitchen->object().send("Next_Btn");
  s.run(0.2);
  // The hub test treats a stored 2 as a finished shop.
  EXPECT_EQ(s.world().prefs().getInt("fast_p"), 2);
  EXPECT_EQ(LoadingScene::SceneNumber, 6);
  EXPECT_EQ(GameManager::Instance().Home_2, 1);
}

// The patty laid on the plate in each frame from just before its burning starts, and around the
// point where it is burnt.
TEST(FastFood, DropAroundBothBurnRacesIsServedOrRefusedWhole) {
  // The first loop gives 16 frames (0, 3, ... 45), the second 21 (280 to 300), so 37 drops are
  // tried in all. The second range goes frame by frame because a single frame can decide the
  // outcome there.
  std::vector<int> frames;
  for (int f = 0; f <= 45; f += 3) frames.push_back(f);  // the 0.6 s before the burning starts
  for (int f = 280; f <= 300; ++f) frames.push_back(f);  // around the burnt look at 0.5
  dropAroundTheBurn<Kitchen>("meat_1", frames);
}

TEST(FastFood, PattyThatSlipsOnTheGrillCooksOnce) {
  cookedOnceAfterASlip<Kitchen>("meat_1");
}

// Whichever topping goes on first, the capsicum too, the hint comes back for those still in
// their bowls; it goes once all seven are on, and the sauces' hint takes its place.
TEST(FastFood, ToppingHintStaysWhileAToppingIsLeft) {
  Kitchen k;
  Stage& s = k.s;
  k.cook();
  s.drop("meat_1", "plate");
  s.run(6.6);
  ASSERT_TRUE(s["hand_2"].sprite().enabled);
  for (const char* t : {"capsicum_1", "cheese_1", "vegi_1", "onion_1", "olive_1", "tomato_1"}) {
    s.drop(t, "plate");
    // A second longer than the wait per topping in the serving test, which gives the hint time to
    // come back after each drop.
    s.run(2.6);
    EXPECT_TRUE(s["hand_2"].sprite().enabled) << "after " << t;
  }
  s.drop("cocumber_1", "plate");
  s.run(2.6);
  EXPECT_FALSE(s["hand_2"].sprite().enabled);
  EXPECT_TRUE(s["hand_3"].sprite().enabled);
}

// Held back for the plate's close-up, a topping in the hand is let go by the kitchen's rules,
// not frozen where the finger was: over another topping, it goes back where it was taken.
TEST(FastFood, AToppingInTheHandWhenToppingsAreHeldBackIsLetGo) {
  // A bare stage without the kitchen script, so only liftOnTake and holdBack act on the toppings.
  Stage s;
  s.add({"cocumber_1", "olive_1"});
  const std::vector<Object> toppings{s["cocumber_1"], s["olive_1"]};
  for (Object t : toppings) {
    s.carriable(t.name());
    t.collider().enabled = true;
    liftOnTake(t, toppings);
  }
  const glm::vec3 home{2, -2, 0};
  s["cocumber_1"].setWorldPosition(home);
  s["olive_1"].setWorldPosition({-2, -2, 0});
  World& w = s.world();
  w.input().mouseMove(w.worldToScreen(home));
  w.input().mouseButton(true);
  s.frames(1);
  w.input().mouseMove(w.worldToScreen(toppings[1].worldPosition()));
  s.frames(2);
  // Without this guard a press that missed would leave the topping at home and the checks below
  // would pass for nothing.
  ASSERT_EQ(w.pressedObject(), toppings[0]);
  // Called with the button still down. The topping has to be home at once, before another frame,
  // and the later release must not move it.
  holdBack(toppings, true);
  EXPECT_EQ(toppings[0].worldPosition(), home);
  w.input().mouseButton(false);
  s.frames(2);
  holdBack(toppings, false);
  EXPECT_EQ(toppings[0].worldPosition(), home);
}

// The patty moved about before its hint: the hint starts on it where it lies and ends on the
// grill, the hand upright.
TEST(FastFood, FirstHintStartsOnThePattyWhereverItLies) {
  Kitchen k;
  Stage& s = k.s;
  // 5 s and then 10.1 s add up to the 15.1 s at which the hint shows, with the patty moved in
  // between.
  s.run(5);
  s["meat_1"].setPosition({-3, 7, 0});
  s.run(10.1);
  ASSERT_TRUE(s["hand_1"].sprite().enabled);
  const glm::mat4 path = s["hand_1_path"].worldMatrix();
  // The path's own origin must land on the patty and its point (2.86, -2.2) on the grill, so the
  // path is fitted between the two. The hand must still end up with a world angle of 0.
  EXPECT_NEAR(glm::distance(glm::vec3(path * glm::vec4(0, 0, 0, 1)), s["meat_1"].worldPosition()),
              0, 1e-3);
  EXPECT_NEAR(glm::distance(glm::vec3(path * glm::vec4(2.86f, -2.2f, 0, 1)),
                            s["oven_collider"].worldPosition()),
              0, 1e-3);
  EXPECT_NEAR(s["hand_1"].worldAngles().z, 0, 1e-2);
}

TEST(FastFood, BurntPattyToTheDustbinThenReplay) {
  Kitchen k;
  Stage& s = k.s;
  k.cook();
  // The sad face comes first, while the plate still accepts the patty. By 5 s after cooking the
  // plate is closed and the hint points to the dustbin.
  s.run(3);
  EXPECT_TRUE(s["sad_lip"].sprite().enabled);
  EXPECT_TRUE(s["plate"].collider().enabled);
  s.run(2);
  EXPECT_FALSE(s["plate"].collider().enabled);
  EXPECT_TRUE(s["hand_dustbin"].sprite().enabled);
  s.drop("meat_1", "collider_basket");
  s.run(0.6);
  EXPECT_FALSE(k.burning());
  EXPECT_FALSE(s["hand_dustbin"].sprite().enabled);
  EXPECT_NEAR(at(s["Reply"]).x, 2.7f, 1e-3);
  EXPECT_TRUE(s["sad_lip"].sprite().enabled);
  k.kitchen->object().send("Replay");
  s.run(0.2);
  // The same number the hub sets when it opens this kitchen.
  EXPECT_EQ(LoadingScene::SceneNumber, 16);
  EXPECT_EQ(s.world().sceneName(), "LoadingScene");
}

}  // namespace
}  // namespace sm::foodcourt
