/*
 * Checks the two screens around the kitchens. The hub reads five stored keys on its first frame,
 * ticks and closes finished shops, and opens a kitchen after a zoom; the title brings in its
 * items, lets the card be carried and leads on to the hub. Keys must therefore be stored before
 * the first frame runs. GameManager, LoadingScene::SceneNumber and the settings outlive a single
 * Stage, so tests set them first or clean up where an old value could mislead.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "games/foodcourt/hub_kitchens/hub.hpp"
#include "games/foodcourt/hub_kitchens/title.hpp"
#include "games/foodcourt/shops/ice_cream.hpp"
#include "shell/game_manager.hpp"
#include "shell/links.hpp"
#include "shell/loading_scene.hpp"
#include "shell/settings.hpp"
#include "stage.hpp"

namespace sm::foodcourt {
namespace {

// This array and the next three run in step: index i is the same shop in each, and Entry::shop
// uses the same index.
constexpr const char* kKeys[] = {"barbq_p", "tra_p", "fast_p", "pizza_p", "ice_p"};
constexpr const char* kButtons[] = {"Bar_B-Q", "traditional", "Fast_Food_1", "pizza_shop",
                                    "Ice_cream"};
constexpr const char* kAnimations[] = {"bar_b_l", "traditional_l", "fast_food_l", "pizza_l",
                                       "icecream_l"};
constexpr const char* kMarks[] = {"bar_b_l_a", "traditional_l_a", "fast_food_l_a", "pizza_l_a",
                                  "icecream_l_a"};

// The square with its five fronts, the pizza's lamp and the home button below the screen.
SelectionSceneGame3& buildHub(Stage& s) {
  // Marks start hidden, so a visible one was switched on by the hub.
  for (int i = 0; i < 5; ++i) {
    s.add(kButtons[i]);
    s.button(kButtons[i]);
    s.add(kAnimations[i]);
    s.add(kMarks[i]).sprite().enabled = false;
  }
  s.add({"bar-b-q1", "cafe-shop", "fast-food", "pizza-shop1", "ice_cream1", "o-p-e-n-off",
         "Home_Btn"});
  // Parked below; it rises to y = 0 only when all shops are done.
  s["Home_Btn"].setPosition({0, -5, 0});
  return s.attach<SelectionSceneGame3>("Home_Btn");
}

TEST(Hub, MarksDoneShopsAndOpensAllOnceAllAreDone) {
  // Here closed is the expected state of each shop, reset says that the keys go back to 1 and the
  // home button rises, and fastLog goes with a fast_p of 2.
  struct Case {
    std::array<int, 5> keys;
    std::array<bool, 5> closed;
    bool reset;
    bool fastLog;
  };
  // Only the value 2 closes a shop: with {2, 2, 2, 2, 3} the last one stays open, as it does with
  // 1. Five times 2 is the special case: nothing is closed and each key is set back to 1, so the
  // round can start again.
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, {false, false, false, false, false}, false, false},
      {{2, 2, 2, 2, 1}, {true, true, true, true, false}, false, true},
      {{0, 0, 2, 0, 0}, {false, false, true, false, false}, false, true},
      {{2, 2, 2, 2, 3}, {true, true, true, true, false}, false, true},
      {{2, 2, 2, 2, 2}, {false, false, false, false, false}, true, true},
  };
  for (const Case& c : cases) {
    Stage s;
    for (int i = 0; i < 5; ++i) s.world().prefs().setInt(kKeys[i], c.keys[i]);
    buildHub(s);
    s.frames(1);
    for (int i = 0; i < 5; ++i) {
      const bool closed = c.closed[i];
      // The script at index 0 is the one added by button() in buildHub, so a closed shop is one
      // whose button is disabled.
      EXPECT_EQ(s[kButtons[i]].scripts()[0]->enabled(), !closed) << kButtons[i];
      EXPECT_EQ(s[kAnimations[i]].animator().enabled, !closed) << kAnimations[i];
      EXPECT_EQ(s[kMarks[i]].sprite().enabled, closed) << kMarks[i];
      EXPECT_EQ(s.world().prefs().getInt(kKeys[i]), c.reset ? 1 : c.keys[i]);
    }
    // Index 3 is the pizza shop, whose lamp stops together with its front.
    EXPECT_EQ(s["o-p-e-n-off"].animator().enabled, !c.closed[3]);
    EXPECT_EQ(s.logged("Number is:2"), c.fastLog);
    s.run(1.7);
    EXPECT_NEAR(at(s["Home_Btn"]).y, c.reset ? 0 : -5, 1e-3);
  }
}

struct Entry {
  const char* message;
  int shop;
  // Pointer to the GameManager member that this entry must set to 1, so one loop can check a
  // different field for each shop.
  int GameManager::*marker;
  // Where the shop front ends up, and how large, when the zoom is over.
  float x, s;
  int number;
  const char* opens;
};

TEST(Hub, ShopEntryZoomsThenOpensTheKitchen) {
  const Entry entries[] = {
      {"Bar_B_Q1", 0, &GameManager::Next_1, 7.18f, 2.23f, 14, "LoadingScene"},
      {"Fast_Food1", 2, &GameManager::Next_3, 5.88f, 1.81f, 16, "Fast_Food"},
      {"Ice_Cream", 4, &GameManager::Next_5, 7.18f, 2.23f, 18, "LoadingScene"}};
  for (const Entry& e : entries) {
    Stage s;
    // A static that keeps its value between stages; cleared so the number checked below comes from
    // this entry.
    LoadingScene::SceneNumber = 0;
    auto& hub = buildHub(s);
    s.frames(1);
    hub.object().send(e.message);
    s.run(0.2);
    EXPECT_FALSE(s[kButtons[e.shop]].scripts()[0]->enabled());
    // The neighbour stays enabled; the remainder wraps shop 4 round to shop 0.
    EXPECT_TRUE(s[kButtons[(e.shop + 1) % 5]].scripts()[0]->enabled());
    // At 0.2 + 2.75 = 2.95 s the zoom is complete but no scene has opened; 0.1 s later it has. The
    // pair of checks pins the switch between 2.95 and 3.05 s.
    s.run(2.75);
    EXPECT_NEAR(at(s[kButtons[e.shop]]).x, e.x, 1e-3);
    EXPECT_NEAR(s[kButtons[e.shop]].scale().x, e.s, 1e-3);
    EXPECT_EQ(s.world().sceneName(), "");
    s.run(0.1);
    EXPECT_EQ(LoadingScene::SceneNumber, e.number);
    EXPECT_EQ(s.world().sceneName(), e.opens);
    EXPECT_EQ(GameManager::Instance().*e.marker, 1);
  }
}

// A kitchen finished before the app is closed is still ticked when it is opened again.
TEST(Hub, ADoneKitchenStaysTickedAcrossARestart) {
  // The process id keeps test runs at the same time apart, and the removal clears a file left by
  // an aborted run.
  const auto file =
      std::filesystem::temp_directory_path() / ("foodcourt-keys-" + std::to_string(::getpid()));
  std::filesystem::remove(file);
  {
    // The inner block stands for the first session: its stage and prefs are gone at the closing
    // brace, so only the file can carry the result over.
    Stage s;
    Prefs prefs(file);
    s.world().setPrefs(&prefs);
    s.add({"hand_ice", "left_door", "right_door", "Girl_Ch"});
    // Finishing the ice-cream kitchen stores ice_p, the key the hub reads below.
    s.add("kitchen").addScript<Scene_Ice_Cream>().object().send("Next_Btn");
    s.run(0.2);
  }
  Stage s;
  Prefs prefs(file);
  s.world().setPrefs(&prefs);
  buildHub(s);
  s.frames(1);
  EXPECT_TRUE(s["icecream_l_a"].sprite().enabled);
  EXPECT_FALSE(s["Ice_cream"].scripts()[0]->enabled());
  EXPECT_TRUE(s["Bar_B-Q"].scripts()[0]->enabled());
  std::filesystem::remove(file);
}

// The title's cook with the card in his hand, on the square.
void buildTitle(Stage& s) {
  // The card's position is set after it is given to the cook, so 2.47 and 2.9 are relative to him.
  // Callers attach Main_3 themselves, after placing whatever their test needs.
  s.add({"title-1", "Character", "Items", "square", "card"});
  s["square"].setPosition({0, 0, 0});
  s["card"].setParent(s["Character"], false);
  s["card"].setPosition({2.47f, 2.9f, 0});
  s.carriable("card");
}

TEST(Title, IntroPingsAndTheWayToTheHub) {
  Stage s;
  buildTitle(s);
  s["Items"].setPosition({0, -9, 0});
  auto& title = s.attach<Main_3>("Items");
  // An arbitrary marker: finding 42 again at the end proves that the title opens the hub without
  // touching the number.
  LoadingScene::SceneNumber = 42;
  s.frames(1);
  // The items still wait at -9 shortly after the start, so the slide has a delay before it.
  s.run(0.05);
  EXPECT_NEAR(at(s["Items"]).y, -9, 1e-3);
  s.run(1.7);
  EXPECT_NEAR(at(s["Items"]).y, 0, 1e-3);
  EXPECT_NEAR(at(s["title-1"]).x, 1.45f, 1e-3);
  EXPECT_TRUE(s.world().tweening(s["title-1"], World::TweenKind::rotate));
  title.object().send("next");
  s.frames(1);
  EXPECT_EQ(s.world().sceneName(), "SelectionScene");
  EXPECT_EQ(LoadingScene::SceneNumber, 42);
}

// The card lies where the child lets it go, also while the cook is still walking in, but not
// under a button: from there it goes back to his hand.
TEST(Title, TheCardIsNeverLeftUnderAButton) {
  Stage s;
  buildTitle(s);
  // The collider is on so that the drop at (2, 0) really lands on a button.
  s.add("play").collider().enabled = true;
  s["Character"].setPosition({-4, -3, 0});
  s["play"].setPosition({2, 0, 0});
  s.attach<Main_3>("Items");
  s.frames(1);
  World& w = s.world();
  // Starts from wherever the card lies now, so it can be called again. Press, move and release
  // each get frames of their own, because the world has to see them as separate steps.
  auto carry = [&](glm::vec3 to) {
    w.input().mouseMove(w.worldToScreen(s["card"].worldPosition()));
    w.input().mouseButton(true);
    s.frames(1);
    w.input().mouseMove(w.worldToScreen(to));
    s.frames(2);
    w.input().mouseButton(false);
    s.frames(1);
  };
  carry({-1, 1, 0});
  // Moves the cook 2 to the right. A card still hanging on him would go from x = -1 to 1; one left
  // lying stays at -1.
  s["Character"].setPosition({-2, -3, 0});
  EXPECT_NEAR(s["card"].worldPosition().x, -1, 1e-3) << "the walking cook left it lying";
  carry({2, 0, 0});
  // Back in his hand means both the old parent and the old place relative to him.
  EXPECT_EQ(s["card"].parent(), s["Character"]);
  EXPECT_NEAR(at(s["card"]).x, 2.47f, 1e-3);
  for (const Fault& f : w.faults()) ADD_FAILURE() << f.text();
}

// The title rates the food court on a page of its own; both screens share the makers' page.
TEST(Title, RatesOnItsOwnPageAndSharesTheMoreGamesPage) {
  // Works on a copy and gives each link a different address, so a screen that opens the wrong page
  // shows up.
  Settings settings = sm::settings();
  settings.links.rate = "https://example.org/rate-square";
  settings.links.rateFoodCourtTitle = "https://example.org/rate-title";
  settings.links.more = "https://example.org/more";
  useSettings(settings);
  // Returns the opened pages in the order of the presses. Each screen has its own stage, so the
  // two lists do not mix.
  auto pressBoth = [](Stage& s, Script& screen) {
    s.frames(1);
    screen.object().send("rateUs");
    screen.object().send("moreGames");
    return s.world().system().opened();
  };
  Stage title;
  buildTitle(title);
  EXPECT_EQ(
      pressBoth(title, title.attach<Main_3>("Items")),
      (std::vector<std::string>{"https://example.org/rate-title", "https://example.org/more"}));
  Stage hub;
  EXPECT_EQ(
      pressBoth(hub, buildHub(hub)),
      (std::vector<std::string>{"https://example.org/rate-square", "https://example.org/more"}));
  // The settings hold for the whole process; the links must not reach the tests that follow.
  forgetLinks();
}

}  // namespace
}  // namespace sm::foodcourt
