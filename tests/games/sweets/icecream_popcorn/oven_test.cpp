/*
 * Plays the ice-cream oven and decoration by simulated touch inside the cake_making scene. The
 * fixture opens that scene and swaps the scripts on collider3 and collider4 for their ice
 * versions. The test then takes the bowl through door, oven and toppings, waiting after a move
 * until the next one is possible.
 */
#include <gtest/gtest.h>

#include "app/touch.hpp"
#include "games/sweets/icecream_popcorn/icecream.hpp"

namespace sm::sweets::test {
namespace {

void wait(Game& game, double seconds) {
  // Adding 0.5 before the cast rounds to the nearest frame; a quotient just under a whole number
  // would otherwise lose one.
  game.frames(static_cast<int>(seconds / World::kFrame + 0.5));
}

// The cake's kitchen as its batter is done, with the ice-cream oven and decoration zones: the
// oven path runs where a kitchen offers its door.
struct CakeKitchenWithIceZones {
  CakeKitchenWithIceZones() : game(options()) {
    game.world().system().opener = [](const std::string&) {};
    game.open("cake_making");
    World& w = game.world();
    Object oven = w.find("collider3");
    oven.destroyScript<collider3>();
    oven.addScript<collider3_ice>();
    Object deco = w.find("collider4");
    // Both objects are read before the old script is destroyed, because the new script is given
    // them by hand below.
    unicorn = deco.script<collider4>().unicon1;
    unicornOnTray = deco.script<collider4>().unicon2;
    deco.destroyScript<collider4>();
    auto& ice = deco.addScript<collider4_ice>();
    ice.unicon1 = unicorn;
    ice.unicon2 = unicornOnTray;
    w.find("oven").setPosition({-1.9f, -0.3f, 5});
    w.find("bowl").setPosition({3.07f, -1.55f, 0});
    game.frame();
  }
  static GameOptions options() {
    GameOptions o;
    o.dataDir = DATA_DIR;
    o.adsOn = false;
    return o;
  }
  Game game;
  // Declared after game, since members are built in declaration order and this one is built from
  // game.
  Toucher touch{game};
  Object unicorn, unicornOnTray;
};

TEST(IceCreamOven, TakesTheBowlInAndDecoratesItToTheFinaleByTouch) {
  CakeKitchenWithIceZones k;
  World& w = k.game.world();
  k.touch.tap("oven_door");
  wait(k.game, 1.3);
  k.touch.drag("bowl", "collider3");
  wait(k.game, 0.15);
  EXPECT_NEAR(w.find("cake_tough").position().y, -1.791f, 1e-4);
  wait(k.game, 2.1);
  EXPECT_FALSE(w.find("collider3").collider().enabled);
  k.touch.tap("oven_on");
  wait(k.game, 7.1);
  k.touch.tap("oven_off");
  wait(k.game, 1.2);
  k.touch.drag("bowl", "collider3");
  // The second drop on the oven zone must not take the bowl: it keeps its Drag2 and can go on to
  // collider4.
  EXPECT_TRUE(w.find("bowl").findScript<Drag2>());
  k.touch.drag("bowl", "collider4");
  wait(k.game, 3.5);
  EXPECT_NEAR(w.find("cake_tough").position().y, -1.07f, 1e-4);
  for (const auto& [item, takes] : {std::pair{"bowl2", 8.8}, std::pair{"cupi2", 10.1},
                                    std::pair{"cake_cone2", 1.1}, std::pair{"cake_unicon2", 6.1}}) {
    ASSERT_FALSE(k.touch.blocked(item)) << item << ": " << *k.touch.blocked(item);
    k.touch.drag(item, "collider4");
    wait(k.game, takes);
  }
  EXPECT_TRUE(k.unicorn.active());
  EXPECT_FALSE(k.unicornOnTray.active());
  EXPECT_TRUE(w.find("bb").sprite().enabled);
  EXPECT_NEAR(w.find("bowl5").position().x, -14, 1e-4);
  EXPECT_NEAR(w.find("nextbutton").position().x, 4.12f, 1e-4);
  EXPECT_TRUE(w.faults().empty());
}

}  // namespace
}  // namespace sm::sweets::test
