/*
 * Plays the donut, cookie and gift kitchens by dropping, tapping and waiting, and checks what
 * appears and where things come to rest. The order of steps and the length of the waits matter,
 * since the next object is often still on its way. The three full recipes end alike: decorate()
 * puts on the cones and toppings, then expectFinaleThenFoodMenu() checks the closing screen and
 * the exit. The smaller gift tests try boards, arrows and the friend with buttons and lists added
 * by hand.
 */
#include "tests/games/sweets/recipes.hpp"
#include "shell/loading_scene.hpp"

namespace sm::sweets::test {
namespace {

float x(RecipeKitchen& k, const std::string& name) {
  return k[name].position().x;
}
float y(RecipeKitchen& k, const std::string& name) {
  return k[name].position().y;
}

// Drops each item on the sweet and checks that what it leaves there stays.
void decorate(RecipeKitchen& k, const std::vector<std::pair<const char*, const char*>>& cones,
              const std::vector<std::pair<const char*, const char*>>& items) {
  // The cones must be listed in the order the kitchen brings them: each has to stand at x -2.33
  // before it is dropped, and the wait after one drop is what gives the next time to arrive.
  for (const auto& [cone, piping] : cones) {
    EXPECT_NEAR(x(k, cone), -2.33f, 1e-4) << cone;
    k.drop(cone, "collider4");
    EXPECT_FALSE(k.shown(cone));
    EXPECT_TRUE(k.shown(piping));
    k.wait(8.5);
    EXPECT_TRUE(k.shown("conehand") || k.shown("stickhand")) << cone;
  }
  EXPECT_NEAR(x(k, "bowl5"), -2.15f, 1e-4);
  for (const auto& [item, placed] : items) {
    EXPECT_TRUE(k.takes(item)) << item;
    k.drop(item, "collider4");
    EXPECT_TRUE(k.shown(placed)) << placed;
    k.wait(1.1);
  }
  // Checked again at the end because a later cone or topping could have hidden an earlier piping.
  for (const auto& [cone, piping] : cones) EXPECT_TRUE(k.shown(piping)) << piping;
}

// `leaver`, when named, has gone off to the right by the time the kitchen is left.
void expectFinaleThenFoodMenu(RecipeKitchen& k, double leaving, const char* leaver = nullptr) {
  k.wait(5.5);
  EXPECT_TRUE(k.shown("bb"));
  EXPECT_NEAR(x(k, "nextbutton"), 4.12f, 1e-4);
  EXPECT_NEAR(x(k, "more"), -3.39f, 1e-4);
  EXPECT_NEAR(x(k, "rate"), 2.25f, 1e-4);
  EXPECT_TRUE(k.world().faults().empty());
  // The number is static and outlives a test, so it is cleared to make sure the 7 below comes from
  // this tap.
  LoadingScene::SceneNumber = 0;
  k.tap("nextbutton");
  // Brackets the exit to within 0.1 s either side: with leaving at 0.3 the scene is looked at 0.2
  // s and 0.4 s after the tap, with 4.3 at 4.2 s and 4.4 s.
  k.wait(leaving - 0.1);
  EXPECT_NE(k.world().sceneName(), "LoadingScene");
  // Read while the kitchen is still the current scene, since its objects may not be there to ask
  // after the change.
  if (leaver) {
    EXPECT_NEAR(x(k, leaver), 9, 1e-4);
  }
  k.wait(0.2);
  EXPECT_EQ(k.world().sceneName(), "LoadingScene");
  EXPECT_EQ(LoadingScene::SceneNumber, 7);
}

TEST(Donut, ButterThroughTheCrusherThenFourConesThreeSticksAndAToy) {
  DonutKitchen k;
  k.wait(4.5);
  k.drop("egg", "collider1");
  k.wait(6.6);
  EXPECT_TRUE(k.shown("hand2"));  // the cap's hint, once the carton is in
  k.tap("cap");
  k.wait(1);
  k.drop("milk_pack", "collider1");
  k.wait(9.1);
  EXPECT_FLOAT_EQ(k["bowl7_mixlayer_aim3"].scale().x, 0.77f);
  k.drop("knife", "packet_piece");
  k.wait(4.2);
  k.drop("pack", "collider1");
  k.wait(9.5);
  EXPECT_TRUE(k.shown("butthand"));
  // The hint for the next step has to hold back until the butter is crushed; it is expected 8.1 s
  // after the drop, once the crusher has gone.
  EXPECT_FALSE(k.shown("hand5"));
  EXPECT_NEAR(x(k, "crusher"), 0.19f, 1e-4);
  k.drop("butterr", "crusher");
  EXPECT_TRUE(k.shown("butterr1"));
  EXPECT_FALSE(k.shown("butterr"));
  k.wait(2.1);
  EXPECT_TRUE(k.shown("b5"));
  k.wait(6);
  EXPECT_NEAR(x(k, "crusher"), -15, 1e-4);
  EXPECT_TRUE(k.shown("hand5"));
  EXPECT_FALSE(k.takes("crusher"));
  // By now the crusher is off at x -15 and takes nothing, so this second drop must not disturb the
  // recipe, which goes on with the sugar.
  k.drop("butterr", "crusher");
  k.tap("sugar_pot_cap");
  k.wait(3.2);
  k.drop("spoon", "collider1");
  k.wait(5.5);
  k.holdMixerIn();
  k.wait(1);
  EXPECT_TRUE(k["b1"].animator().enabled);
  k.wait(20);
  k.release();
  k.wait(3.1);
  EXPECT_TRUE(k.shown("hand8"));
  EXPECT_NEAR(x(k, "grinder_machine"), -2.96f, 1e-4);
  k.tap("grinder_machine_on");
  k.wait(9.1);
  k.tap("grinder_machine_off");
  k.wait(2);
  EXPECT_NEAR(y(k, "dmask"), 3.51f, 1e-4);
  k.drop("grinder_machine", "collider1");
  k.wait(9.9);
  EXPECT_NEAR(x(k, "collider1"), 2.45f, 1e-4);
  k.drop("bowl7", "collider1");
  k.wait(9.9);
  k.tap("oven_door");
  k.wait(1.2);
  k.drop("bowl", "collider3");
  k.wait(2.1);
  k.tap("oven_on");
  k.wait(7);
  EXPECT_NEAR(y(k, "dmask1"), 4, 1e-4);
  k.tap("oven_off");
  k.wait(1);
  EXPECT_NEAR(x(k, "tray"), 1.99f, 1e-4);
  EXPECT_FALSE(k.shown("hand14"));
  k.wait(0.1);
  EXPECT_TRUE(k.shown("hand14"));
  k.drop("bowl", "collider4");
  k.wait(3.4);
  decorate(
      k, {{"con1", "cone4"}, {"conn4", "cone444"}, {"con2", "cone3"}, {"con3", "cone2"}},
      {{"stick11", "stick1"}, {"stick22", "stick2"}, {"stick33", "stick3"}, {"toy22", "toy1"}});
  EXPECT_TRUE(k.world().faults().empty());
  expectFinaleThenFoodMenu(k, 0.3);
}

TEST(Cookies, ASpoonOfSprinklesFromTheJarThenFourConesTwoSticksAndAToy) {
  CookieKitchen k;
  // A copy taken before any cooking, compared again after the oven: this recipe must find dmask
  // where it began, while the donut has it at y 3.51 after the grinder.
  const glm::vec3 mask = k["dmask"].position();
  k.wait(4.5);
  k.drop("egg", "collider1");
  k.wait(6.6);
  EXPECT_TRUE(k.shown("hand2"));  // the cap's hint, once the carton is in
  k.tap("cap");
  k.wait(1);
  k.drop("milk_pack", "collider1");
  k.wait(9.1);
  k.drop("knife", "packet_piece");
  k.wait(4.2);
  k.drop("pack", "collider1");
  k.wait(9.5);
  k.tap("sugar_pot_cap");
  k.wait(3.2);
  k.drop("spoon", "collider1");
  k.wait(5.5);
  EXPECT_TRUE(k.shown("flyhand"));
  EXPECT_FALSE(k.takes("collider2"));
  k.tap("tap");
  EXPECT_FALSE(k.live("tap"));
  k.wait(2.9);
  // Tried 2.9 s after the tap, just too early: the spoon must keep its drag script, or the proper
  // drop at 3.1 s could not work.
  k.drop("sp10", "collider1");
  EXPECT_TRUE(k["sp10"].findScript<Drag_Game4>()) << "picked up before the jar is open";
  k.wait(0.2);
  EXPECT_TRUE(k.shown("flyhand1"));
  k.drop("sp10", "collider1");
  k.wait(1.7);
  EXPECT_TRUE(k.shown("mat2"));
  k.wait(4.8);
  EXPECT_TRUE(k.shown("hand6"));
  EXPECT_TRUE(k.takes("collider2"));
  const float sprinkles = k["mat2"].sprite().color.a;
  k.holdMixerIn();
  k.wait(1);
  EXPECT_LT(k["mat2"].sprite().color.a, sprinkles);
  k.wait(20);
  k.release();
  k.wait(3.1);
  k.tap("grinder_machine_on");
  k.wait(9.1);
  k.tap("grinder_machine_off");
  k.wait(1.1);
  k.drop("grinder_machine", "collider1");
  k.wait(9.9);
  k.drop("bowl7", "collider1");
  k.wait(9.9);
  k.tap("oven_door");
  k.wait(1.2);
  k.drop("bowl", "collider3");
  k.wait(2.1);
  k.tap("oven_on");
  k.wait(7);
  k.tap("oven_off");
  k.wait(1.1);
  EXPECT_EQ(k["dmask"].position(), mask);
  k.drop("bowl", "collider4");
  k.wait(3.4);
  decorate(k, {{"con1", "cone4"}, {"con2", "cone3"}, {"con3", "cone2"}, {"con4", "cone1"}},
           {{"stick11", "stick1"}, {"stick22", "stick2"}, {"toy22", "toy1"}});
  expectFinaleThenFoodMenu(k, 0.3);
}

// The gift cookies, decorated, with the faces list in view.
struct DecoratedGift : GiftKitchen {
  DecoratedGift() {
    bakeToDecoration(false, false);
    decorate(*this, {{"con1", "cone1"}, {"con2", "cone2"}},
             {{"stick11", "stick1"}, {"stick22", "stick2"}, {"toy22", "toy1"}});
    wait(2);
  }
};

TEST(GiftCookies, AFaceAGiftBoxClosedAndAFriendWhoWalksOffWithIt) {
  DecoratedGift k;
  EXPECT_FALSE(k.takes("collider4"));
  EXPECT_NEAR(x(k, "grid2"), 3.99f, 1e-4);
  EXPECT_FALSE(k.shown("bb"));
  const SpriteInfo smile{}, wink{};
  // Choices count from 1, so slot 0 of both lists is filler: face_fun with 2 picks faces[2], the
  // wink, and gift_fun with 1 or 2 picks box1 or box2.
  k.gifts().faces = {nullptr, &smile, &wink};
  Object box1 = k.put("box1"), box2 = k.put("box2");
  k.gifts().giftss = {Object{}, box1, box2};
  box1.setActive(false);
  box2.setActive(false);

  k.button("face2", "face_fun", 2);
  k.tap("face2");
  EXPECT_EQ(k["cart"].sprite().sprite, &wink);
  k.wait(1.3);
  EXPECT_NEAR(x(k, "grid2"), 12, 1e-4);
  EXPECT_NEAR(x(k, "grid"), 4, 1e-4);

  k.button("gift1", "gift_fun", 1);
  k.button("gift2", "gift_fun", 2);
  k.tap("gift1");
  k.tap("gift2");
  EXPECT_FALSE(box1.active());
  EXPECT_TRUE(box2.active());
  EXPECT_EQ(k["tbl"].sprite().order, 4);
  k.wait(0.3);
  EXPECT_TRUE(k.shown("gifhand"));
  k.drop("bowl", "collider_gif");
  // A successful drop takes the drag off the bowl. Had each of the two taps added its own, one
  // would still be found here.
  EXPECT_FALSE(k["bowl"].findScript<Drag3>()) << "one drag for the bowl, however many gifts";
  k.wait(0.6);
  EXPECT_TRUE(k.live("close"));
  k.wait(0.5);
  EXPECT_NEAR(x(k, "tray"), 15, 1e-4);

  k.tap("close");
  EXPECT_FALSE(k.live("close"));
  EXPECT_TRUE(k.shown("close"));
  EXPECT_EQ(k["tbl"].sprite().order, 10);
  k.wait(3.1);
  EXPECT_FALSE(k["bowl"]);
  EXPECT_NEAR(x(k, "body"), 0.1f, 1e-4);
  EXPECT_TRUE(k.shown("lasthand"));
  k.drop("g1", "body");
  EXPECT_EQ(k["g1"].parent(), k["body"]);
  EXPECT_FALSE(k.takes("body"));
  k.wait(1.35);
  EXPECT_FALSE(k.shown("bb"));
  k.wait(0.2);
  EXPECT_TRUE(k.shown("bb"));
  EXPECT_NEAR(k["g1"].position().x, 4.96f, 1e-4);
  expectFinaleThenFoodMenu(k, 4.3, "body");
}

// A second face tapped as the faces board leaves would call the gifts board back after a gift
// had sent it away, dead, with its hand on it: a board takes one choice.
TEST(GiftCookies, ABoardTakesOneChoice) {
  DecoratedGift k;
  const SpriteInfo smile{};
  k.gifts().faces = {nullptr, &smile, &smile};
  Object box = k.put("box1");
  k.gifts().giftss = {Object{}, box};
  // The faces board must go first, since picking a face is what brings the gifts board in; the
  // wait at the end of the round gives it time to arrive.
  for (const auto& [board, choices] :
       {std::pair{"grid2", std::pair{"face1", "face_fun"}}, {"grid", {"gift1", "gift_fun"}}}) {
    Object choice = k.button(choices.first, choices.second, 1);
    Object other = k.button(std::string(choices.first) + "_next", choices.second, 2);
    choice.setParent(k[board]);
    other.setParent(k[board]);
    k.tap(choices.first);
    EXPECT_FALSE(k.takes(choices.first) || k.takes(other.name())) << board;
    k.wait(1.3);
  }
}

TEST(GiftCookies, AFaceOrGiftWithNoEntryChangesNothing) {
  GiftKitchen k;
  Object box = k.put("box1");
  box.setActive(false);
  // Two slots, so 5 is past the end, and faces is left as the kitchen made it. Neither tap may set
  // a sprite, hand out a drag or raise a fault.
  k.gifts().giftss = {Object{}, box};
  for (const auto& [button, message] : {std::pair{"face5", "face_fun"}, {"gift5", "gift_fun"}}) {
    k.button(button, message, 5);
    k.tap(button);
  }
  k.wait(1.5);
  EXPECT_EQ(k["cart"].sprite().sprite, nullptr);
  EXPECT_FALSE(box.active());
  EXPECT_FALSE(k.shown("gifhand"));
  EXPECT_FALSE(k["bowl"].findScript<Drag3>());
  EXPECT_TRUE(k.world().faults().empty());
}

// Each list moves a page of 4 up to its last page and back; the arrow at an end goes dead
// and the other one wakes it.
TEST(GiftCookies, ListArrowsStopAtBothEnds) {
  struct List {
    const char *up, *down;
    int pages;
    Object cookies_making1::*list;
  };
  for (const List& l : {List{"up", "down", 3, &cookies_making1::main_asia_obj},
                        List{"cup", "cdown", 4, &cookies_making1::main_asia_obj1}}) {
    GiftKitchen k;
    Object list = k.put(std::string("list_") + l.up);
    k.gifts().*l.list = list;
    const glm::vec3 home = list.worldPosition();
    k.tap(l.down);
    EXPECT_FALSE(k.live(l.down));
    EXPECT_TRUE(k.live(l.up));
    for (int page = 1; page < l.pages; ++page) {
      // With 3 pages this runs twice, to home + 4 and home + 8. Both arrows are dead during a
      // scroll, and 1.05 s is enough for it to end.
      k.tap(l.up);
      EXPECT_FALSE(k.live(l.up));
      EXPECT_FALSE(k.live(l.down));
      k.wait(1.05);
      EXPECT_TRUE(k.live(l.down));
      EXPECT_NEAR(list.worldPosition().y, home.y + 4 * page, 1e-3);
    }
    k.tap(l.up);
    k.wait(1.05);
    EXPECT_FALSE(k.live(l.up));
    EXPECT_NEAR(list.worldPosition().y, home.y + 4 * (l.pages - 1), 1e-3);
    EXPECT_EQ(list.worldPosition().x, home.x);
    // Back through the pages before the last, so 3 pages give home + 4 and then home; up must have
    // woken on the way.
    for (int page = l.pages - 2; page >= 0; --page) {
      k.tap(l.down);
      k.wait(1.05);
      EXPECT_NEAR(list.worldPosition().y, home.y + 4 * page, 1e-3);
    }
    EXPECT_TRUE(k.live(l.up));
    k.tap(l.down);
    EXPECT_FALSE(k.live(l.down));
  }
}

// Two fingers let go of both arrows at once: the second press was under way when the first
// scroll switched the arrows off, and its scroll came too. The list still stands on a page.
TEST(GiftCookies, BothArrowsAtOnceLeaveTheListOnAPage) {
  GiftKitchen k;
  Object list = k.put("list");
  k.gifts().main_asia_obj1 = list;
  const float home = list.worldPosition().y;
  k.tap("cup");
  k.wait(0.1);
  // Sent straight to the controller because the first scroll has the arrow dead, so a tap could
  // not deliver it. One page up and one down cancel out.
  k["controller"].send("down_but_func");
  k.wait(1.2);
  EXPECT_NEAR(list.worldPosition().y, home, 1e-3);
  // A normal press afterwards moves exactly one page, which shows the page count still agrees with
  // where the list stands.
  k.tap("cup");
  k.wait(1.2);
  EXPECT_NEAR(list.worldPosition().y, home + 4, 1e-3);
}

TEST(Friend, TakesWhatIsTaggedAsTheGift) {
  GiftKitchen k;
  // Named like the gift but tagged g, so it is refused and keeps its drag; the ribbon, tagged ggg,
  // is accepted under quite another name.
  Object untagged = k.put("g1_copy");
  untagged.addScript<Drag4>();
  untagged.setTag("g");
  Object ribbon = k.put("ribbon");
  ribbon.setTag("ggg");
  ribbon.addScript<Drag4>();
  k.drop("g1_copy", "body");
  EXPECT_TRUE(untagged.findScript<Drag4>());
  EXPECT_TRUE(k.takes("body"));
  k.drop("ribbon", "body");
  EXPECT_EQ(ribbon.parent(), k["body"]);
  k.wait(0.5);
  EXPECT_GT(k["g1"].scale().x, 1.1f) << "the named gift grows, whatever came in";
}

}  // namespace
}  // namespace sm::sweets::test
