/*
 * Checks the drag scripts alone, in a bare kitchen without zones or a controller. A table pairs
 * item names and scripts with the hint that must hide while the item is held, and one shared test
 * body presses, carries and releases each. Two further tests cover the mixer, which has a lower
 * limit and may be taken while it is still moving.
 */
#include <functional>

#include "games/sweets/menus_baking/drag.hpp"
#include "tests/games/sweets/fixture.hpp"

namespace sm::sweets::test {
namespace {

// One row of the table: the object's name, a function that puts the drag script on it, and the
// hint that belongs to the pair.
struct HandCase {
  const char* item;
  std::function<void(Object)> attach;
  const char* hand;  // nullptr: no hand moves
};

template <class D>
std::function<void(Object)> with() {
  // Hides the script type behind a plain function, so rows with different drag classes fit into
  // one parameter list.
  return [](Object o) { o.addScript<D>(); };
}

const char* const kHands[] = {"hand1",    "hand3",    "hand4",   "hand9",     "hand11",
                              "jarhand1", "hand14",   "hand17",  "stickhand", "khand",
                              "gifhand",  "lasthand", "conehand"};

class MissedDrop : public ::testing::TestWithParam<HandCase> {};

TEST_P(MissedDrop, HidesItsHandWhileHeldAndSnapsBackWithIt) {
  const HandCase& c = GetParam();
  Kitchen k;
  k.put("dragsound");
  // The hints lose their colliders so that none can take the press meant for the item; the
  // eleventh object lands at (0, 2), close to the item at (3, 4).
  for (const char* h : kHands) k.put(h).collider().enabled = false;
  Object item = k.put(c.item, {3, 4, 0.5f});
  c.attach(item);
  k.world().step();

  k.press(c.item);
  // Exactly the matching hint may vanish. For egg, hand1 is hidden and the other twelve stay; with
  // a null hand all thirteen stay.
  for (const char* h : kHands) EXPECT_EQ(k.shown(h), !c.hand || c.hand != std::string(h)) << h;
  k.carryTo(glm::vec3(20, 30, 0));
  // The 200 units of view height spread over 640 pixels make a pixel 0.3125 units, so the followed
  // position is compared loosely. The return below is compared exactly, depth included.
  EXPECT_NEAR(item.worldPosition().x, 20, 0.2f);
  EXPECT_NEAR(item.worldPosition().y, 30, 0.2f);
  k.release();
  EXPECT_EQ(item.worldPosition(), glm::vec3(3, 4, 0.5f));
  for (const char* h : kHands) EXPECT_TRUE(k.shown(h)) << h;

  // A second drag the other way shows that the first one did not change the place the item returns
  // to.
  k.press(c.item);
  k.carryTo(glm::vec3(-10, 12, 0));
  k.release();
  EXPECT_EQ(item.worldPosition(), glm::vec3(3, 4, 0.5f));
}

// The hint depends on both script and name: bowl hides hand11 under Drag_Game4, hand14 under Drag2
// and gifhand under Drag3. Egg and sp1 show that names must match whole and in case.
INSTANTIATE_TEST_SUITE_P(Sweets, MissedDrop,
                         ::testing::Values(HandCase{"egg", with<Drag_Game4>(), "hand1"},
                                           HandCase{"pack1", with<Drag_Game4>(), "hand3"},
                                           HandCase{"knife1", with<Drag_Game4>(), "hand4"},
                                           HandCase{"cake_cone2", with<Drag_Game4>(), "hand17"},
                                           HandCase{"stick33", with<Drag_Game4>(), "stickhand"},
                                           HandCase{"spoon5", with<Drag_Game4>(), "khand"},
                                           HandCase{"bowl", with<Drag_Game4>(), "hand11"},
                                           HandCase{"Egg", with<Drag_Game4>(), nullptr},
                                           HandCase{"bowl7", with<Drag_Game4>(), "hand9"},
                                           HandCase{"sp", with<Drag_Game4>(), "jarhand1"},
                                           HandCase{"sp1", with<Drag_Game4>(), nullptr},
                                           HandCase{"bowl", with<Drag2>(), "hand14"},
                                           HandCase{"bowl7", with<Drag2>(), nullptr},
                                           HandCase{"bowl", with<Drag3>(), "gifhand"},
                                           HandCase{"g1", with<Drag4>(), "lasthand"},
                                           HandCase{"con3", with<Dragcone>(), "conehand"}));

TEST(Mixer, IsNeverDraggedBelowTheRim) {
  Kitchen k;
  for (const char* n : {"dragsound", "hand6", "hand7", "tool1"})
    k.put(n).collider().enabled = false;
  // hand6 and hand7 take turns: hand6 shows while the mixer rests, hand7 while it is held.
  k["hand7"].sprite().enabled = false;
  Object grinder = k.put("grinder", {3, 4, 0.5f});
  grinder.addScript<Drag1>();
  k.world().step();
  k.press("grinder");
  EXPECT_FALSE(k.shown("hand6"));
  EXPECT_TRUE(k.shown("hand7"));
  EXPECT_TRUE(k["tool1"].animator().enabled);
  // Asked for y = -20, the mixer stops at 0.37 and moves to depth 0; x still follows the finger.
  // Once it is carried back up to 9, it regains its own depth of 0.5.
  k.carryTo(glm::vec3(5, -20, 0));
  EXPECT_NEAR(grinder.worldPosition().x, 5, 0.2f);
  EXPECT_EQ(grinder.worldPosition().y, 0.37f);
  EXPECT_EQ(grinder.worldPosition().z, 0);
  k.carryTo(glm::vec3(5, 9, 0));
  EXPECT_NEAR(grinder.worldPosition().y, 9, 0.2f);
  EXPECT_EQ(grinder.worldPosition().z, 0.5f);
  k.release();
  EXPECT_TRUE(k.shown("hand6"));
  EXPECT_FALSE(k.shown("hand7"));
  EXPECT_FALSE(k["tool1"].animator().enabled);
  EXPECT_EQ(grinder.worldPosition(), glm::vec3(3, 4, 0.5f));
}

// Taken while it slides in and let go once the slide is over, it goes back to its place, never to
// where the finger met it on the way (which may be out of view).
TEST(Mixer, TakenWhileItSlidesInGoesBackToItsPlace) {
  Kitchen k;
  for (const char* n : {"dragsound", "hand6", "hand7", "tool1"})
    k.put(n).collider().enabled = false;
  Object grinder = k.put("grinder", {10, 4, 0.5f});
  grinder.addScript<Drag1>();
  // The slide from x = 10 to 3 takes 1.5 s. The press comes at 0.3 s and the release about 2.3 s
  // in, so the mixer must end at 3, the target of the slide, and not where it was taken.
  grinder.moveTo({.x = 3, .time = 1.5f});
  k.wait(0.3);
  k.press("grinder");
  k.wait(2);
  k.release();
  EXPECT_NEAR(grinder.worldPosition().x, 3, 1e-4f);
  EXPECT_NEAR(grinder.worldPosition().y, 4, 1e-4f);
}

}  // namespace
}  // namespace sm::sweets::test
