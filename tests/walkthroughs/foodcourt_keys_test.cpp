/*
 * Plays the recorded walk through the food court's square and checks what the game stores and what
 * it sounds like on the way. One test splits the walk at a picture, starts a second game on the
 * same preferences file and plays the rest there, comparing the shop keys at each listed picture.
 * The other plays the walk line by line and reads the mixer at each scene step. Both delete their
 * preferences file first, since keys left by an earlier run would change the start.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/walkthrough.hpp"
#include "shell/glint_button.hpp"

namespace sm {
namespace {

// The order matters: a shop's index here is also its column in the table below.
constexpr std::array<const char*, 5> kKeys = {"barbq_p", "tra_p", "fast_p", "pizza_p", "ice_p"};

// The shop-done keys the square walk leaves at each of its pictures of the square.
const std::map<std::string, std::array<int, 5>> kKeysAt = {
    {"square-02-square", {0, 0, 0, 0, 0}},      {"square-04-barbecue-ticked", {2, 0, 0, 0, 0}},
    {"square-05-two-ticked", {2, 2, 0, 0, 0}},  {"square-06-three-ticked", {2, 2, 2, 0, 0}},
    {"square-07-four-ticked", {2, 2, 2, 2, 0}}, {"square-08-all-open-home", {1, 1, 1, 1, 1}},
};
constexpr const char* kRestartAt = "square-05-two-ticked";

// One start of the game on a given preferences file. A second App on the same file stands for a
// restart.
struct App {
  std::unique_ptr<Game> game;
  explicit App(const std::filesystem::path& prefs) {
    // Must come before the new Game is made, or static state of an earlier one in this process
    // would carry over and hide a key that never reached the file.
    Game::forgetStatics();
    GameOptions options;
    options.dataDir = DATA_DIR;
    options.adsOn = false;
    options.prefsFile = prefs;
    game = std::make_unique<Game>(options);
    // Replaces the system's opener with one that does nothing, so the walk cannot open anything
    // outside the game.
    game->world().system().opener = [](const std::string&) {};
  }
  int key(int shop) const { return game->world().prefs().getInt(kKeys[shop]); }
  bool open(const char* button) const {
    return game->world().find(button).script<GlintButton>().enabled();
  }
};

std::vector<std::string> squareWalk() {
  std::ifstream in(std::filesystem::path(WALKS_DIR) / "foodcourt-square.walk");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// All five kitchens from the square and back: each return finds its key stored, and a restart
// after two kitchens finds them still done and closed; the last one opens all five again.
TEST(FoodCourtKeys, StoredOnTheWayAndKeptAcrossARestart) {
  const auto prefs = std::filesystem::path(testing::TempDir()) / "foodcourt-keys.prefs";
  std::filesystem::remove(prefs);
  const std::vector<std::string> lines = squareWalk();
  // Zero doubles as "not found", so the assertion below stops the test if the walk file is missing
  // or the picture was renamed.
  std::size_t restartLine = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == std::string("shot ") + kRestartAt) restartLine = i;
  ASSERT_GT(restartLine, 0u);

  std::vector<std::string> seen;
  // Pictures without a row in the table are passed over; the others are noted in seen, so the
  // count at the end shows that none was skipped.
  auto checkKeys = [&](App& app, const std::string& shot) {
    auto want = kKeysAt.find(shot);
    if (want == kKeysAt.end()) return;
    seen.push_back(shot);
    for (int shop = 0; shop < 5; ++shop)
      EXPECT_EQ(app.key(shop), want->second[shop]) << shot << " " << kKeys[shop];
  };

  App first(prefs);
  Walkthrough before(*first.game);
  before.onShot = [&](const std::string& shot) { checkKeys(first, shot); };
  // The end of the range is exclusive, so the + 1 still takes the restart picture itself and its
  // key check.
  WalkResult r = before.runLines(lines, 0, restartLine + 1);
  ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.error;

  // The first game has not been destroyed yet, so the keys found here cannot depend on a save made
  // as it shuts down.
  App again(prefs);
  again.game->open("SelectionScene");
  again.game->frames(30);
  // With keys 2, 2, 0, 0, 0 the first two shops are closed and the third is still open.
  EXPECT_FALSE(again.open("Bar_B-Q"));
  EXPECT_FALSE(again.open("traditional"));
  EXPECT_TRUE(again.open("Fast_Food_1"));
  EXPECT_TRUE(again.game->world().find("bar_b_l_a").sprite().enabled);
  checkKeys(again, kRestartAt);

  Walkthrough after(*again.game);
  // Starts false, so a walk that never reaches the last picture fails too.
  bool allOpen = false;
  after.onShot = [&](const std::string& shot) {
    checkKeys(again, shot);
    if (shot != "square-08-all-open-home") return;
    allOpen = true;
    for (const char* button : {"Bar_B-Q", "traditional", "Fast_Food_1", "pizza_shop", "Ice_cream"})
      allOpen = allOpen && again.open(button);
  };
  r = after.runLines(lines, restartLine + 1);
  ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.error;
  EXPECT_TRUE(allOpen);
  // Six pictures in the table, plus the restart picture checked a second time in the new game:
  // seven.
  EXPECT_EQ(seen.size(), kKeysAt.size() + 1);
}

// The whole road through the food court, the back key from the square to its title included:
// every scene plays one tune, and the food court's own from its title to its last kitchen.
TEST(FoodCourtKeys, EverySceneOfTheRoadPlaysOneTune) {
  const auto prefs = std::filesystem::path(testing::TempDir()) / "foodcourt-tune.prefs";
  std::filesystem::remove(prefs);
  const std::set<std::string> court = {"Food_Court_Menu", "SelectionScene", "Bar_Bq",
                                       "Traditional",     "Fast_Food",      "Pizza",
                                       "Ice_Cream"};
  App app(prefs);
  Walkthrough walk(*app.game);
  const std::vector<std::string> lines = squareWalk();
  std::set<std::string> heard;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Running a single line per call lets the mixer be read between steps while the same
    // walkthrough goes on.
    WalkResult r = walk.runLines(lines, i, i + 1);
    ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.error;
    const std::vector<std::string> step = Walkthrough::words(lines[i]);
    if (step.empty() || step[0] != "scene") continue;
    const std::string scene = app.game->world().sceneName();
    const std::vector<std::string> music = app.game->world().mixer().music();
    // Outside the food court the tune may be any, but there must be exactly one.
    if (!court.count(scene)) {
      EXPECT_EQ(music.size(), 1u) << scene << " at line " << i + 1;
      continue;
    }
    EXPECT_EQ(music, std::vector<std::string>{"food_court"}) << scene << " at line " << i + 1;
    heard.insert(scene);
  }
  // Without this, a walk that skipped a kitchen would pass, as the checks above run only for
  // scenes it reaches.
  EXPECT_EQ(heard, court);
}

}  // namespace
}  // namespace sm
