/*
 * Checks three menus: the stage menu with its locks, the two-way cookie chooser and the food menu.
 * Their fixtures work alike: they put bare named objects in a world, attach the menu script and
 * step once so that it sets up its state. The tests then tap a button, send the menu a message or
 * call its method, and let time pass. Results are read from the objects' positions and visibility,
 * from the scene name, which stays empty until a scene is opened, and from
 * LoadingScene::SceneNumber where the loading screen comes between.
 */
#include "games/sweets/menus_baking/menus.hpp"
#include "shell/loading_scene.hpp"
#include "tests/games/sweets/fixture.hpp"

namespace sm::sweets::test {
namespace {

struct StageMenu : Kitchen {
  selection_scene_Game4* menu = nullptr;
  explicit StageMenu(std::map<std::string, int> stored) {
    // Stored numbers go in before the menu exists, because the tests expect the locks to be
    // settled right after the single step at the end.
    for (auto& [key, value] : stored) world().prefs().setInt(key, value);
    for (const char* n : {"practice_btn_glow", "challenge_btn_glow", "practice_btn_glow1",
                          "challenge_btn_glow1", "hit1", "hit2", "scroll_practice", "Content",
                          "scroll_challenge", "stage22_glow", "stage33_glow", "lock22", "lock33"})
      put(n);
    // Hidden beforehand, so a glow seen later was turned on by the menu.
    for (const char* glow : {"stage22_glow", "stage33_glow", "practice_btn_glow1"})
      (*this)[glow].sprite().enabled = false;
    (*this)["practice_btn_glow"].animator().enabled = true;
    button("practice_btn", "practice_btn_fun");
    button("challenge_btn", "challenge_btn_fun");
    // The second and third stages start dead. Whether they come alive is up to the menu and the
    // stored numbers.
    for (const char* locked : {"stage222", "stage333"})
      button(locked, "practice_stage_fun").script<GlintButton>().setEnabled(false);
    menu = &control<selection_scene_Game4>("menu");
    // The menu holds its two mode buttons as fields, which are filled in here before the step.
    menu->practice_b = (*this)["practice_btn"];
    menu->challenge_b = (*this)["challenge_btn"];
    world().step();
  }
};

TEST(StageMenu, OnlyTheExactStoredNumbersUnlock) {
  struct Case {
    std::map<std::string, int> stored;
    bool second, third;
  };
  // An unlock needs the exact number under its own key: 1 in "stage" for the second stage, 2 in
  // "stage2" for the third. A higher "stage" of 2 or a lower "stage2" of 1 opens nothing, and the
  // last case shows that the two don't disturb one another.
  const Case cases[] = {{{}, false, false},
                        {{{"stage", 1}}, true, false},
                        {{{"stage", 2}}, false, false},
                        {{{"stage2", 1}}, false, false},
                        {{{"stage2", 2}}, false, true},
                        {{{"stage", 1}, {"stage2", 2}}, true, true}};
  for (const Case& c : cases) {
    StageMenu k(c.stored);
    EXPECT_EQ(k.live("stage222"), c.second);
    EXPECT_EQ(k.shown("stage22_glow"), c.second);
    EXPECT_EQ(k.shown("lock22"), !c.second);
    EXPECT_EQ(k.live("stage333"), c.third);
    EXPECT_EQ(k.shown("stage33_glow"), c.third);
    EXPECT_EQ(k.shown("lock33"), !c.third);
  }
}

TEST(StageMenu, StagesOpenTheirScenes) {
  // Stages 1 to 9 open a kitchen or a selection directly, and 10 goes to the loading screen. The
  // null entries are numbers just outside that range, which must leave the scene name empty.
  const std::pair<int, const char*> cases[] = {{1, "cake_making"},
                                               {2, "cookies_making"},
                                               {3, "cookies_making2"},
                                               {4, "donut_making"},
                                               {5, "icecream_making"},
                                               {6, "icecream_making2"},
                                               {7, "icecream_selection"},
                                               {8, "popcorn_making"},
                                               {9, "cookies_selection"},
                                               {10, "LoadingScene"},
                                               {0, nullptr},
                                               {-1, nullptr},
                                               {11, nullptr}};
  for (const auto& [w, scene] : cases) {
    // A new world for every number, so that a scene opened by one case can't pass for the result
    // of the next.
    StageMenu k({});
    k.menu->practice_stage_fun(w);
    k.world().step();
    EXPECT_EQ(k.world().sceneName(), scene ? scene : "") << w;
  }
  // Challenge stages 1 to 3 lead to the loading screen; 0 and 4 are the first numbers outside and
  // open nothing.
  for (int s : {0, 1, 2, 3, 4}) {
    StageMenu k({});
    k.menu->challenge_stage_fun(s);
    k.world().step();
    EXPECT_EQ(k.world().sceneName(), s >= 1 && s <= 3 ? "LoadingScene" : "") << s;
  }
}

TEST(StageMenu, ChoosingAModeRaisesItAndRemovesTheOther) {
  StageMenu k({});
  k.tap("practice_btn", k["menu"]);
  EXPECT_FALSE(k.live("practice_btn"));
  EXPECT_FALSE(k["practice_btn_glow"].animator().enabled);
  EXPECT_TRUE(k.shown("practice_btn_glow1"));
  // The mode not chosen is removed altogether, not just hidden: looking it up gives an object that
  // tests false.
  EXPECT_FALSE(k["challenge_btn"]);
  k.wait(0.2);
  EXPECT_NEAR(k["scroll_practice"].position().y, 3.1f, 1e-4);
  EXPECT_NEAR(k["practice_btn"].position().y, 1.37f, 1e-4);
  // The list travels out and back: 0.2 + 2.2 = 2.4 s after the tap its content is at 10.3, and
  // after another 2.2 s it rests at 0.25.
  k.wait(2.2);
  EXPECT_NEAR(k["Content"].position().y, 10.3f, 1e-4);
  k.wait(2.2);
  EXPECT_NEAR(k["Content"].position().y, 0.25f, 1e-4);
}

// The chooser at its start: tap1 is in view at x 0.15, tap2 waits aside at x 8, and next1 alone
// can be tapped.
struct Chooser : Kitchen {
  Chooser() {
    for (const char* n : {"hit5", "hit6", "hit11", "hit22"}) put(n);
    put("tap1", {0.15f, 10, 0});
    put("tap2", {8, 10, 0});
    button("next1", "next11");
    button("next2", "next22").script<GlintButton>().setEnabled(false);
    (*this)["next2"].sprite().enabled = false;
    control<cookies_selection>("chooser");
    world().step();
  }
  // Hides the base tap so that the chooser is passed as the second argument every time.
  void tap(const std::string& name) { Kitchen::tap(name, (*this)["chooser"]); }
};

TEST(Chooser, ArrowsSwapTheChoicesBothWays) {
  Chooser k;
  k.tap("next1");
  EXPECT_FALSE(k.shown("next1"));
  EXPECT_FALSE(k.live("next1"));
  // The arrow is already dead, so this tap must not disturb the swap under way.
  k.tap("next1");
  k.wait(0.9);
  // The first choice has left by 0.9 s but the back arrow must wait: it appears once the second
  // choice has arrived, checked at 0.9 + 0.15 = 1.05 s.
  EXPECT_FALSE(k.shown("next2"));
  EXPECT_NEAR(k["tap1"].position().x, -8, 1e-4);
  k.wait(0.15);
  EXPECT_NEAR(k["tap2"].position().x, 0.15f, 1e-4);
  EXPECT_TRUE(k.shown("next2") && k.live("next2"));
  // The way back mirrors the first swap: tap1 returns from -8 to 0.15 while tap2 goes back to 8.
  k.tap("next2");
  k.wait(1.05);
  EXPECT_NEAR(k["tap1"].position().x, 0.15f, 1e-4);
  EXPECT_NEAR(k["tap2"].position().x, 8, 1e-4);
  EXPECT_TRUE(k.shown("next1") && k.live("next1"));
  EXPECT_FALSE(k.shown("next2") || k.live("next2"));
}

TEST(Chooser, AChoiceOpensItsKitchenDirectly) {
  for (const auto& [choice, scene] :
       {std::pair{"tap11", "cookies_making"}, std::pair{"tap22", "cookies_making2"}}) {
    Chooser k;
    // The message goes straight to the chooser. The scene has to change between 0.25 s and 0.35 s,
    // and without the loading screen.
    k["chooser"].send(choice);
    k.wait(0.25);
    EXPECT_EQ(k.world().sceneName(), "");
    k.wait(0.1);
    EXPECT_EQ(k.world().sceneName(), scene);
  }
}

struct FoodMenu : Kitchen {
  FoodMenu() {
    put("bg", {0, 0, 0});
    for (const char* n : {"d_glow", "co_glow", "c_glow", "i_glow", "pglow", "donuthit",
                          "cookieshit", "cakehit", "icecreamhit", "popcornhit", "HomeHit"})
      put(n);
    for (const auto& [b, message] :
         {std::pair{"donut_button", "donut_fun"}, std::pair{"cookies_button", "cookies_fun"},
          std::pair{"cake_button", "cake_fun"}, std::pair{"icecream_button", "icecream_fun"},
          std::pair{"popcorn_button", "popcorn_fun"}})
      button(b, message);
    control<selection_Game4>("menu");
    world().step();
  }
};

TEST(FoodMenu, AFoodZoomsOntoItselfThenOpensThroughTheLoadingScreen) {
  struct Case {
    const char *message, *glow, *button;
    // The background's end state: x and y are its position, z is its scale.
    glm::vec3 view;
    int number;
  };
  const Case cases[] = {
      {"donut_fun", "d_glow", "donut_button", {16.8f, -1.5f, 1.2f}, 19},
      {"cookies_fun", "co_glow", "cookies_button", {6.9f, -2.4f, 0.9f}, 20},
      {"cake_fun", "c_glow", "cake_button", {14.32f, 3.44f, 1}, 21},
      {"icecream_fun", "i_glow", "icecream_button", {5.76f, 3.59f, 1}, 22},
      {"popcorn_fun", "pglow", "popcorn_button", {1.8f, 0.5f, 1.2f}, 23},
  };
  for (const Case& c : cases) {
    FoodMenu k;
    k["menu"].send(c.message);
    EXPECT_FALSE(k.shown(c.glow));
    EXPECT_FALSE(k.live(c.button));
    // By 2.6 s the zoom has arrived but no scene is open yet; 0.45 s later, at 3.05 s, the loading
    // screen is up.
    k.wait(2.6);
    EXPECT_NEAR(k["bg"].position().x, c.view.x, 1e-4);
    EXPECT_NEAR(k["bg"].position().y, c.view.y, 1e-4);
    EXPECT_NEAR(k["bg"].scale().x, c.view.z, 1e-4);
    EXPECT_EQ(k.world().sceneName(), "");
    k.wait(0.45);
    EXPECT_EQ(k.world().sceneName(), "LoadingScene");
    EXPECT_EQ(LoadingScene::SceneNumber, c.number);
  }
}

// The zoom goes on to the first food tapped, and its kitchen opens.
TEST(FoodMenu, ASecondFoodTappedDuringTheZoomIsNotTaken) {
  FoodMenu k;
  k.tap("cake_button", k["menu"]);
  k.wait(1);
  k.tap("donut_button", k["menu"]);
  // The first tap turns off all five food buttons, including its own.
  for (const char* b :
       {"donut_button", "cookies_button", "cake_button", "icecream_button", "popcorn_button"})
    EXPECT_FALSE(k.live(b)) << b;
  // 1 + 1.6 = 2.6 s, the same moment as for a single tap. Had the donut been taken, x would be
  // heading for 16.8 and the number at the end would be 19, not 21.
  k.wait(1.6);
  EXPECT_NEAR(k["bg"].position().x, 14.32f, 1e-4);
  EXPECT_NEAR(k["bg"].position().y, 3.44f, 1e-4);
  k.wait(0.45);
  EXPECT_EQ(k.world().sceneName(), "LoadingScene");
  EXPECT_EQ(LoadingScene::SceneNumber, 21);
}

TEST(FoodMenu, HomeWinsOverAFoodStillZooming) {
  FoodMenu k;
  k["menu"].send("cake_fun");
  k.wait(2);
  k["menu"].send("Home");
  k.wait(0.25);
  EXPECT_EQ(k.world().sceneName(), "LoadingScene");
  EXPECT_EQ(LoadingScene::SceneNumber, 100);
  // The cake would have opened by 3.05 s. This wait ends at 2 + 0.25 + 1 = 3.25 s, so a zoom still
  // running would have replaced 100 with 21 by now.
  k.wait(1);
  EXPECT_EQ(LoadingScene::SceneNumber, 100);
}

}  // namespace
}  // namespace sm::sweets::test
