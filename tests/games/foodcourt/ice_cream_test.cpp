/*
 * Plays the ice-cream kitchen from the choice of a cone to serving it. The fixture builds seven
 * inactive cones and nine flavours; messages to the kitchen choose one of each, and the chosen
 * scoop is then carried to the cone and the cone to the character. Buttons and colliders open step
 * by step, so each run has to outlast the step before it. A second test sends numbers outside both
 * lists.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/foodcourt/shops/ice_cream.hpp"
#include "shell/game_manager.hpp"
#include "shell/loading_scene.hpp"
#include "stage.hpp"

namespace sm::foodcourt {
namespace {

// Runs in step with kOnCone: scoop k carries tag k - 1, and its sprite on the cone has the same
// index. Scoop 9 is "tu" and shows Ice_Demo_Tu.
constexpr const char* kTags[] = {"st", "ba", "co", "bl", "ma", "or", "ch", "va", "tu"};
constexpr const char* kOnCone[] = {"Ice_Demo_St", "Ice_Demo_Ba", "Ice_Demo_Co",
                                   "Ice_Demo_Bl", "Ice_Demo_Ma", "Ice_Demo_Or",
                                   "Ice_Demo_Ch", "Ice_Demo_Va", "Ice_Demo_Tu"};

// The ice-cream kitchen: seven cones waiting inactive, each with its own scoop sprites.
struct Kitchen {
  Stage s;
  Scene_Ice_Cream* kitchen = nullptr;
  Kitchen() {
    s.add(
        {"hand_ice", "left_door", "right_door", "Girl_Ch", "left-hand", "ch_Collider", "Next_Btn"});
    for (int k = 1; k <= 7; ++k) {
      s.add("Bicuite_Cone_" + std::to_string(k));
      s.button("Bicuite_Cone_" + std::to_string(k));
    }
    for (int k = 1; k <= 9; ++k) {
      s.add("ice_cream_Btn_" + std::to_string(k));
      s.button("ice_cream_Btn_" + std::to_string(k));
      s.add("ice-cream-spoon_" + std::to_string(k));
      Object scoop = s.add("spoon_cone_" + std::to_string(k), kTags[k - 1]);
      scoop.sprite().enabled = false;
      s.carriable("spoon_cone_" + std::to_string(k));
      scoop.collider().enabled = false;
    }
    kitchen = &s.attach<Scene_Ice_Cream>("Girl_Ch");
    // All seven cones hold sprites with the same nine names. The groups are switched off, so a
    // lookup by name finds only those of the cone that is activated later.
    for (int k = 1; k <= 7; ++k) {
      Object group = s.add("cone_" + std::to_string(k));
      Object cone = s.add("Cone_Empty_" + std::to_string(k), "ice");
      cone.setParent(group, false);
      for (const char* demo : kOnCone) {
        Object d = s.add(demo);
        d.sprite().enabled = false;
        d.setParent(cone, false);
      }
      cone.collider().enabled = true;
      cone.addScript<Cone_1_Collider>();
      group.setActive(false);
      // Pushed in order, so cone number k is entry k - 1 of the list.
      kitchen->Cone_Biscuite.push_back(group);
    }
    s.attach<IceCream_Character_Collider>("ch_Collider");
    for (int k = 1; k <= 7; ++k)
      s["Bicuite_Cone_" + std::to_string(k)].scripts()[0]->setEnabled(false);
    // Flavours start locked like the cones, so an enabled button shows that the kitchen has
    // reached that step.
    for (int k = 1; k <= 9; ++k)
      s["ice_cream_Btn_" + std::to_string(k)].scripts()[0]->setEnabled(false);
    s["hand_ice"].sprite().enabled = false;
    s.frames(1);
  }
  bool buttonOn(const std::string& name) { return s[name].scripts()[0]->enabled(); }
};

TEST(IceCream, ConeFlavourFillAndServe) {
  Kitchen k;
  Stage& s = k.s;
  // Brackets the moment the cones open: still locked at 10.8 s, open at 11 s.
  s.run(10.8);
  EXPECT_FALSE(k.buttonOn("Bicuite_Cone_3"));
  s.run(0.2);
  EXPECT_TRUE(k.buttonOn("Bicuite_Cone_3"));
  k.kitchen->object().send("Biscuit_Btn_1", 3);
  k.kitchen->object().send("Biscuit_Btn_1", 5);  // a second cone tapped at once is not taken
  s.run(3.1);
  EXPECT_NEAR(at(s["Cone_Empty_3"]).x, -2.29f, 1e-3);
  // An inactive object is not found by name, so the empty result means cone 5 was never activated.
  EXPECT_EQ(s.world().find("Cone_Empty_5"), Object());
  EXPECT_TRUE(k.buttonOn("ice_cream_Btn_9"));

  k.kitchen->object().send("Ice_Cream_Btn", 9);
  // Same rule for flavours: the first choice counts, and scoop 2 stays closed.
  k.kitchen->object().send("Ice_Cream_Btn", 2);
  s.run(3.6);
  EXPECT_TRUE(s["spoon_cone_9"].collider().enabled);
  EXPECT_FALSE(s["spoon_cone_2"].collider().enabled);
  EXPECT_FALSE(k.buttonOn("ice_cream_Btn_1"));

  s.drop("spoon_cone_9", "Cone_Empty_3");
  s.run(0.3);
  EXPECT_TRUE(s["Ice_Demo_Tu"].sprite().enabled);
  EXPECT_FALSE(s["Ice_Demo_St"].sprite().enabled);
  // The view is enlarged to 3 about 3.8 s after the drop and back at 1 after 4 s more. Only then
  // can the cone be carried.
  s.run(3.5);
  EXPECT_NEAR(s["Back_Ground"].scale().x, 3, 1e-3);
  EXPECT_FALSE(s.carries("Cone_Empty_3")) << "the cone stays put until it is filled and seen";
  s.run(4);
  EXPECT_NEAR(s["Back_Ground"].scale().x, 1, 1e-3);
  EXPECT_TRUE(s["ch_Collider"].collider().enabled);
  EXPECT_TRUE(s["hand_ice"].sprite().enabled);
  EXPECT_TRUE(s.carries("Cone_Empty_3"));

  // Needs both the carriable cone and the open character collider checked just above.
  s.drop("Cone_Empty_3", "ch_Collider");
  s.run(2.1);
  EXPECT_EQ(s["Cone_Empty_3"].parent(), s["ch_Collider"]);
  EXPECT_NEAR(at(s["Next_Btn"]).x, 2.7f, 1e-3);
  for (const Fault& f : s.world().faults()) ADD_FAILURE() << f.text();

  k.kitchen->object().send("Next_Btn");
  s.run(0.2);
  EXPECT_EQ(s.world().prefs().getInt("ice_p"), 2);
  EXPECT_EQ(GameManager::Instance().Home_5, 1);
  EXPECT_EQ(LoadingScene::SceneNumber, 6);
}

TEST(IceCream, NumbersOutsideTheListsChangeNothing) {
  Kitchen k;
  Stage& s = k.s;
  s.run(11);
  // The valid cones are 1 to 7, so 0 and 8 are the nearest misses; -1 covers negative numbers. The
  // buttons staying on shows that no choice was used up.
  for (int bad : {0, 8, -1}) k.kitchen->object().send("Biscuit_Btn_1", bad);
  s.run(3.1);
  EXPECT_TRUE(k.buttonOn("Bicuite_Cone_1"));
  // The highest valid number, which also moves the kitchen on to the flavours, where 0 and 10 lie
  // just outside 1 to 9.
  k.kitchen->object().send("Biscuit_Btn_1", 7);
  s.run(3.1);
  for (int bad : {0, 10}) k.kitchen->object().send("Ice_Cream_Btn", bad);
  s.run(0.5);
  EXPECT_TRUE(k.buttonOn("ice_cream_Btn_4"));
  for (const Fault& f : s.world().faults()) ADD_FAILURE() << f.text();
}

}  // namespace
}  // namespace sm::foodcourt
