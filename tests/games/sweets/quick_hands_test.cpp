#include "tests/games/sweets/cake.hpp"
#include "tests/games/sweets/recipes.hpp"

namespace sm::sweets::test {
namespace {

// Where a kitchen's batter differs on the way to the mixer.
struct Batter {
  bool secondPacket = false, butter = false, sprinkleJar = false;
};

// A quick child uses a thing a moment before its hint would have come: once that moment has
// passed, the hint of what was used stays down.
void useEarly(Bakery& k, double before, const std::function<void()>& use, const char* hand) {
  k.wait(before);
  use();
  k.wait(0.6);
  EXPECT_FALSE(k.shown(hand)) << hand << " shows for what was used";
}

void mixUntilSmooth(Bakery& k) {
  k.holdMixerIn();
  while (k.takes("collider2")) k.wait(World::kFrame);
  k.release();
}

// Each move is made as soon as its thing can be used, before its hint: the egg before the egg
// bowl's hint, the knife as it slides in, the sugar lid, the butter and the sprinkle jar as they
// come, the blender as it lands. The hint of the next move still comes.
void bakeQuickly(Bakery& k, const Batter& b) {
  useEarly(
      k, 4.0, [&] { k.drop("egg", "collider1"); }, "hand1");
  k.wait(6.1);
  EXPECT_TRUE(k.shown("hand2"));
  k.tap("cap");
  k.wait(1);
  k.drop("milk_pack", "collider1");
  useEarly(
      k, 8.8, [&] { k.drop("knife", "packet_piece"); }, "hand4");
  k.wait(3.7);
  EXPECT_TRUE(k.shown("hand3"));
  k.drop("pack", "collider1");
  if (b.secondPacket) {
    useEarly(
        k, 9.0, [&] { k.drop("knife1", "packet_piece1"); }, "hand4");
    k.wait(3.7);
    k.drop("pack1", "collider1");
  }
  if (b.butter) {
    useEarly(
        k, 9.1, [&] { k.drop("butterr", "crusher"); }, "butthand");
    useEarly(
        k, 6.2, [&] { k.tap("sugar_pot_cap"); }, "hand5");
  } else {
    useEarly(
        k, 9.1, [&] { k.tap("sugar_pot_cap"); }, "hand5");
  }
  k.wait(2.6);
  EXPECT_TRUE(k.shown("hand3"));
  k.drop("spoon", "collider1");
  if (b.sprinkleJar) {
    useEarly(
        k, 5.2, [&] { k.tap("tap"); }, "flyhand");
    k.wait(2.4);
    EXPECT_TRUE(k.shown("flyhand1"));
    k.drop("sp10", "collider1");
  }
  k.wait(6.5);
  EXPECT_TRUE(k.shown("hand6"));
  mixUntilSmooth(k);
  useEarly(
      k, 2.6, [&] { k.tap("grinder_machine_on"); }, "hand8");
  k.wait(8.5);
  EXPECT_TRUE(k.shown("hand8")) << "the off button's hint";
}

TEST(QuickHands, NoHintOutlivesAMoveMadeBeforeIt) {
  {
    SCOPED_TRACE("cake");
    CakeKitchen k;
    bakeQuickly(k, {.secondPacket = true});
  }
  {
    SCOPED_TRACE("cookies");
    CookieKitchen k;
    bakeQuickly(k, {.sprinkleJar = true});
  }
  {
    SCOPED_TRACE("gift cookies");
    GiftKitchen k;
    bakeQuickly(k, {});
  }
  {
    SCOPED_TRACE("donut");
    DonutKitchen k;
    bakeQuickly(k, {.butter = true});
  }
}

// The tray of sticks is in reach a moment before its hint.
TEST(QuickHands, TheFirstStickBeforeTheTraysHint) {
  CookieKitchen k;
  k.bakeToDecoration(true, false);
  for (const char* cone : {"con1", "con2", "con3"}) {
    k.drop(cone, "collider4");
    k.wait(8.5);
  }
  k.drop("con4", "collider4");
  useEarly(
      k, 8.15, [&] { k.drop("stick11", "collider4"); }, "stickhand");
  k.wait(0.6);
  EXPECT_TRUE(k.shown("stickhand")) << "the next stick's hint";
}

}  // namespace
}  // namespace sm::sweets::test
