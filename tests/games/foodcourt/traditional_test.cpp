/*
 * Plays the traditional kitchen from its opening to the Next button on a stage built in code. The
 * fixture creates the named objects, sets which of them can be carried at the start, and attaches
 * the scripts last. One test follows the timed opening; the other lays each ingredient on the pot
 * and then each dish on the tray, waiting after each drop until the next item has been released.
 * The waits add up, so changing one moves every later check in the same test.
 */
#include <gtest/gtest.h>

#include "games/foodcourt/hub_kitchens/traditional.hpp"
#include "shell/game_manager.hpp"
#include "shell/loading_scene.hpp"
#include "stage.hpp"

namespace sm::foodcourt {
namespace {

// The traditional kitchen as its scene sets it up: the tomato bowl ready, the rest waiting.
struct Kitchen {
  Stage s;
  Traditional* kitchen = nullptr;
  Kitchen() {
    s.add({"right-door",
           "left-door",
           "women_ch",
           "text_1",
           "hand_1",
           "hand_2",
           "hand_3",
           "hand_4",
           "hand_5",
           "hand_6",
           "Table_Left_Items_Top_Biryani",
           "handi_dhakkan",
           "ready",
           "steam",
           "steam_r",
           "dhks",
           "t_p",
           "o_p",
           "c_p",
           "r_p",
           "q_p",
           "rice_h",
           "quarma_h",
           "handi",
           "Next_Btn",
           "Full_Handi",
           "tray",
           "Oven_T_collider",
           "all_items"});
    for (const char* veg : {"tomato", "onion", "capsicum"})
      for (const char* n : {"_1", "_2", "_3", "_1h", "_2h", "_3h"}) s.add(std::string(veg) + n);
    for (const char* bowl : {"Tomato_Bowl", "Onion_Bowl", "Capsicum_Bowl"}) s.add(bowl);
    // The tags run from 1 to 5 across rice, qourma and the three dishes, in the order in which the
    // second test lays them down.
    s.add("rice", "1");
    s.add("qourma", "2");
    for (const char* tag : {"3", "4", "5"}) s.add(std::string("dish_") + tag, tag);
    for (const char* d : {"Biryani", "Spaggittee", "Indian"}) s.add(d).setActive(false);
    for (const char* n : {"Tomato_Bowl", "Onion_Bowl", "Capsicum_Bowl", "rice", "qourma",
                          "Full_Handi", "dish_3", "dish_4", "dish_5"})
      s.carriable(n);
    // Making an item carriable also switches its collider on, so these are switched off again:
    // only the tomato bowl can enter the pot at first.
    for (const char* n : {"Onion_Bowl", "Capsicum_Bowl", "rice", "qourma", "Full_Handi", "dish_3",
                          "dish_4", "dish_5"})
      s[n].collider().enabled = false;
    s["Oven_T_collider"].collider().enabled = true;
    s.attach<HandiTraditional_Collider>("Oven_T_collider");
    s.attach<Ingredients_Collider>("Oven_T_collider").all_items = s["all_items"];
    s.attach<Trey_Items>("tray");
    for (const char* hand : {"hand_1", "hand_2", "hand_3", "hand_4", "hand_5", "hand_6"})
      s[hand].sprite().enabled = false;
    kitchen = &s.attach<Traditional>("women_ch");
    // The three choices are already inactive, so they are picked from the full list, which
    // includes inactive objects. The fields are set before the first frame is stepped.
    for (Object o : s.world().all(false)) {
      if (o.name() == "Biryani") kitchen->Biryani = o;
      if (o.name() == "Spaggittee") kitchen->Spaggittee = o;
      if (o.name() == "Indian") kitchen->Indian = o;
    }
    s.frames(1);
  }
};

TEST(Traditional, OrderDoorsCustomerAndFirstHand) {
  Kitchen k;
  Stage& s = k.s;
  s.run(0.15);
  int active = 0;
  for (Object o : s.world().all(false))
    if ((o.name() == "Biryani" || o.name() == "Spaggittee" || o.name() == "Indian") && o.active())
      ++active;
  // Which of the three is ordered is left open; the test only asks that exactly one is.
  EXPECT_EQ(active, 1);
  s.run(4.8);
  EXPECT_EQ(s["right-door"].sprite().order, 1);
  EXPECT_TRUE(s["women_ch"].animator().enabled);
  s.run(4.7);
  EXPECT_FALSE(s["women_ch"].animator().enabled);
  // These two waits bracket the hint: at 13.95 s the hand is still hidden, at 14.15 s it shows.
  s.run(4.3);
  EXPECT_FALSE(s["hand_1"].sprite().enabled);
  s.run(0.2);
  EXPECT_TRUE(s["hand_1"].sprite().enabled);
  EXPECT_FALSE(s["text_1"].sprite().enabled);
}

TEST(Traditional, PotThenTrayToTheNextButton) {
  Kitchen k;
  Stage& s = k.s;
  // Taken now and kept, because the object is switched off by the time it is checked.
  Object items = s["all_items"];
  s.drop("Tomato_Bowl", "Oven_T_collider");
  s.run(8.1);
  EXPECT_TRUE(s["tomato_3h"].sprite().enabled);
  EXPECT_NEAR(at(s["Tomato_Bowl"]).x, -12.9f, 1e-3);
  // The next bowl's collider coming on is the sign that this step is over; a drop made before that
  // would find it off.
  EXPECT_TRUE(s["Onion_Bowl"].collider().enabled);
  s.drop("Onion_Bowl", "Oven_T_collider");
  s.run(8.1);
  s.drop("Capsicum_Bowl", "Oven_T_collider");
  s.run(8.8);
  EXPECT_TRUE(s["rice"].collider().enabled);
  s.drop("rice", "Oven_T_collider");
  s.run(8.9);
  EXPECT_TRUE(s["qourma"].collider().enabled);
  s.drop("qourma", "Oven_T_collider");
  s.run(10.5);
  // The curry cooks under the lid while the pot is still close.
  EXPECT_NEAR(s["Back_Ground"].scale().x, 2.3f, 1e-3);
  EXPECT_FALSE(s["Oven_T_collider"].collider().enabled);
  EXPECT_TRUE(s["ready"].sprite().enabled);
  EXPECT_FALSE(items.active());
  // The view goes back from 2.3 to 1 in this wait, and only then are the full pot and the tray
  // checked as ready.
  s.run(8);
  EXPECT_NEAR(s["Back_Ground"].scale().x, 1, 1e-3);
  EXPECT_TRUE(s["Full_Handi"].collider().enabled);
  EXPECT_TRUE(s["tray"].collider().enabled);

  s.drop("Full_Handi", "tray");
  s.run(4.1);
  EXPECT_EQ(s["Full_Handi"].parent(), s["tray"]);
  for (const char* item : {"dish_3", "dish_4", "dish_5"}) {
    // Each dish is released by the one before it, so a dish still switched off ends the test here
    // instead of failing on every later line.
    ASSERT_TRUE(s[item].collider().enabled) << item;
    s.drop(item, "tray");
    s.run(4);
    EXPECT_EQ(s[item].parent(), s["tray"]) << item;
  }
  s.run(1.5);
  EXPECT_NEAR(at(s["Next_Btn"]).x, -3, 1e-3);
  EXPECT_NEAR(at(s["Next_Btn"]).y, 4.5f, 1e-3);
  for (const Fault& f : s.world().faults()) ADD_FAILURE() << f.what;

  // The message goes to the object that holds the kitchen script, not to the button of the same
  // name.
  k.kitchen->object().send("Next_Btn");
  s.run(0.2);
  EXPECT_EQ(s.world().prefs().getInt("tra_p"), 2);
  EXPECT_EQ(LoadingScene::SceneNumber, 6);
  EXPECT_EQ(GameManager::Instance().Home_4, 1);
  EXPECT_TRUE(s.logged("Cmp"));
}

}  // namespace
}  // namespace sm::foodcourt
