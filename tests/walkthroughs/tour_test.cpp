#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/toddler.hpp"

namespace sm {
namespace {

// The scenes that one set has and the other lacks, as "missed: ..., extra: ...".
std::string differences(const std::set<std::string>& visited, const std::set<std::string>& wanted) {
  std::string missed, extra;
  for (const std::string& s : wanted)
    if (!visited.count(s)) missed += " " + s;
  for (const std::string& s : visited)
    if (!wanted.count(s)) extra += " " + s;
  return (missed.empty() ? "" : "missed:" + missed) + (extra.empty() ? "" : " extra:" + extra);
}

// Every game from the first start and then again, in one process, by touch and the back key;
// the first visits every scene of the build, the second all but the first start's, and each
// ends at the launcher.
TEST(Tour, EveryGameTwiceInOneProcess) {
  GameOptions options;
  options.dataDir = DATA_DIR;
  const auto fresh = freshGame(toddlerOptions(options, 1));
  Game& game = *fresh;
  std::set<std::string> visited;
  game.afterFrame = [&] { visited.insert(game.world().sceneName()); };
  const auto names = game.scenes().names();
  const std::set<std::string> every(names.begin(), names.end());
  std::set<std::string> again = every;
  for (const char* firstStartOnly : {"Startup", "Privacy", "1_main_scene"})
    again.erase(firstStartOnly);

  Walkthrough walk(game);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    visited.clear();
    const WalkResult r = walk.run(std::filesystem::path(WALKS_DIR) / "every-game.tour");
    ASSERT_TRUE(r.ok) << "every-game.tour:" << r.line << ": " << r.error;
    EXPECT_EQ(game.world().sceneName(), "GameSelectionScene");
    EXPECT_EQ(differences(visited, round == 1 ? every : again), "");
  }
}

}  // namespace
}  // namespace sm
