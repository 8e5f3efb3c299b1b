#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/toddler.hpp"

namespace sm {
namespace {

std::vector<std::string> walks() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(WALKS_DIR))
    if (e.path().extension() == ".walk") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class Walk : public ::testing::TestWithParam<std::string> {};

// Each walk is a fresh start of the app: fresh statics, empty preferences in memory, no ads.
TEST_P(Walk, PlaysThroughByTouch) {
  GameOptions options;
  options.dataDir = DATA_DIR;
  const auto game = freshGame(toddlerOptions(options, 1));
  Walkthrough walk(*game);
  const WalkResult r = walk.run(std::filesystem::path(WALKS_DIR) / (GetParam() + ".walk"));
  EXPECT_TRUE(r.ok) << GetParam() << ".walk:" << r.line << ": " << r.error;
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, Walk, ::testing::ValuesIn(walks()), [](const auto& info) {
  std::string n = info.param;
  std::replace(n.begin(), n.end(), '-', '_');
  return n;
});

}  // namespace
}  // namespace sm
