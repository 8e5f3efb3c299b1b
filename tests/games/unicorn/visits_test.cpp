#include <gtest/gtest.h>

#include "app/game.hpp"
#include "app/touch.hpp"
#include "app/walkthrough.hpp"

namespace sm::unicorn {
namespace {

const char* const kCategories[] = {"tail",     "shoes", "ear",       "eye",  "hair",
                                   "facemask", "horn",  "jewellery", "seat", "wing"};

// Opens each category in turn and takes its item `item`; stops with `last` open, if given.
std::vector<std::string> dress(int item, const std::string& last = "") {
  std::vector<std::string> lines;
  for (const char* c : kCategories) {
    lines.push_back(std::string("tap ") + c + "_btn");
    lines.push_back("wait 3");
    if (last == c) break;
    lines.push_back(std::string("tap ") + c + "_item_" + std::to_string(item));
  }
  return lines;
}

std::vector<std::string> visit(const std::string& last) {
  std::vector<std::string> lines = {"open 2_selection_scene", "tap uniContent",
                                    "scene 3_dressup_scene"};
  for (const std::string& l : dress(1, last)) lines.push_back(l);
  return lines;
}

// One process of the game, played by touch.
struct Session {
  static GameOptions options(bool adsOn) {
    GameOptions o;
    o.dataDir = SPRINKLE_TEST_DATA;
    o.adsOn = adsOn;
    return o;
  }
  explicit Session(bool adsOn) : game(options(adsOn)), walk(game) {}
  void play(const std::vector<std::string>& lines) {
    const WalkResult r = walk.runLines(lines);
    ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.error;
  }
  Game game;
  Walkthrough walk;
};

std::size_t alive(World& w, const std::string& name) {
  std::size_t n = 0;
  for (Object o : w.all(false)) n += o.name() == name;
  return n;
}

// Coming back, after the back key or the home button, finds one unicorn and one tune.
TEST(UnicornVisits, EachVisitHasOneUnicornAndOneTune) {
  Session s(false);
  Game& game = s.game;
  auto play = [&](const std::vector<std::string>& lines) { s.play(lines); };
  auto check = [&] {
    EXPECT_EQ(alive(game.world(), "unicorn"), 1u);
    EXPECT_EQ(game.world().mixer().music().size(), 1u);
  };

  play({"open 2_selection_scene", "tap uniContent", "scene 3_dressup_scene", "tap tail_btn",
        "wait 3", "tap tail_item_4", "back", "scene GameSelectionScene"});
  EXPECT_EQ(alive(game.world(), "unicorn"), 0u);

  play({"open 2_selection_scene", "tap uniContent", "scene 3_dressup_scene"});
  check();
  auto lines = dress(2);
  lines.insert(lines.end(), {"tap next_btn", "scene 4_celebration_scene", "wait 1"});
  play(lines);
  check();
  // The flapping pair at the party is the pair chosen.
  const SpriteRef wings = game.assets().sprite("unicorn/wing_2");
  EXPECT_EQ(game.world().find("wings_front (1)").sprite().sprite, wings);
  EXPECT_EQ(game.world().find("wings_back (1)").sprite().sprite, wings);
  EXPECT_TRUE(game.world().find("wings_front (1)").sprite().enabled);
  play({"tap home_btn", "scene GameSelectionScene"});
  EXPECT_EQ(alive(game.world(), "unicorn"), 0u);

  play({"open 2_selection_scene", "tap uniContent", "scene 3_dressup_scene"});
  check();
  EXPECT_TRUE(game.world().faults().empty());
}

// With ads on, a video opens an item for good: the horn's cover is a button, the ear's lock
// sits on the item and answers a touch on it.
TEST(UnicornLocks, AVideoOpensTheLockedItems) {
  Session s(true);
  Game& game = s.game;
  World& w = game.world();
  Toucher touch(game);
  auto play = [&](const std::vector<std::string>& lines) { s.play(lines); };

  play(visit("ear"));
  EXPECT_FALSE(touch.blocked("ear_item_6").has_value());  // the lock answers for it
  play({"wait 1"});
  const SpriteRef before = w.find("ear_front").sprite().sprite;
  touch.tap("ear_item_6");
  play({"wait 8", "tap ear_item_6", "wait 0.2"});
  EXPECT_EQ(w.prefs().getInt("ear_item_6"), 1);
  EXPECT_NE(w.find("ear_front").sprite().sprite, before);

  // A fresh visit asks for a fresh video.
  play({"back", "scene GameSelectionScene"});
  play(visit("horn"));
  EXPECT_TRUE(touch.blocked("horn_item_6").has_value());
  play({"wait 1", "tap horn_item_6_lock", "wait 8", "tap horn_item_6", "wait 0.2"});
  EXPECT_EQ(w.prefs().getInt("horn_item_6_lock"), 1);
  EXPECT_EQ(w.find("horn").sprite().sprite, game.assets().sprite("unicorn/horn_6"));

  // The next visit finds both open at once.
  play({"back", "scene GameSelectionScene"});
  play(visit("ear"));
  EXPECT_FALSE(touch.blocked("ear_item_6").has_value());
  for (const Fault& f : w.faults()) ADD_FAILURE() << f.text();
}

}  // namespace
}  // namespace sm::unicorn
