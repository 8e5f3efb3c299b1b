#include <gtest/gtest.h>

#include "app/game.hpp"
#include "app/walkthrough.hpp"

namespace sm::unicorn {
namespace {

std::vector<std::string> dressAll(int item) {
  std::vector<std::string> lines;
  for (const char* c :
       {"tail", "shoes", "ear", "eye", "hair", "facemask", "horn", "jewellery", "seat", "wing"}) {
    lines.push_back(std::string("tap ") + c + "_btn");
    lines.push_back("wait 3");
    lines.push_back(std::string("tap ") + c + "_item_" + std::to_string(item));
  }
  return lines;
}

std::size_t alive(World& w, const std::string& name) {
  std::size_t n = 0;
  for (Object o : w.all(false)) n += o.name() == name;
  return n;
}

// Coming back, after the back key or the home button, finds one unicorn and one tune.
TEST(UnicornVisits, EachVisitHasOneUnicornAndOneTune) {
  GameOptions options;
  options.dataDir = SPRINKLE_TEST_DATA;
  Game game(options);
  Walkthrough walk(game);
  auto play = [&](std::vector<std::string> lines) {
    const WalkResult r = walk.runLines(lines);
    ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.error;
  };
  auto check = [&] {
    EXPECT_EQ(alive(game.world(), "unicorn"), 1u);
    EXPECT_EQ(game.world().mixer().music().size(), 1u);
  };

  play({"open 2_selection_scene", "tap uniContent", "scene 3_dressup_scene", "tap tail_btn",
        "wait 3", "tap tail_item_4", "back", "scene GameSelectionScene"});
  EXPECT_EQ(alive(game.world(), "unicorn"), 0u);

  play({"open 2_selection_scene", "tap uniContent", "scene 3_dressup_scene"});
  check();
  auto lines = dressAll(2);
  lines.insert(lines.end(), {"tap next_btn", "scene 4_celebration_scene"});
  play(lines);
  check();
  play({"tap home_btn", "scene GameSelectionScene"});
  EXPECT_EQ(alive(game.world(), "unicorn"), 0u);

  play({"open 2_selection_scene", "tap uniContent", "scene 3_dressup_scene"});
  check();
  EXPECT_TRUE(game.world().faults().empty());
}

}  // namespace
}  // namespace sm::unicorn
