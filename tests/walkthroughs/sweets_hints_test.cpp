#include <gtest/gtest.h>

#include <filesystem>

#include "app/hints.hpp"
#include "app/toddler.hpp"

namespace sm {
namespace {

// A hint that moves with the scene: at the turn of a walk's step, the one hint showing is this
// hand, and its fingertip lies on the control it asks for.
struct Case {
  const char* walk;
  const char* step;
  int time;  // which time the step comes in the walk
  const char *hand, *control;
};

const Case kCases[] = {
    // The blender's hand stands on its on button, then on its off button, in all four kitchens.
    {"sweets-cake", "tap grinder_machine_on", 1, "hand8", "grinder_machine_on"},
    {"sweets-cake", "tap grinder_machine_off", 1, "hand8", "grinder_machine_off"},
    {"sweets-donut", "tap grinder_machine_on", 1, "hand8", "grinder_machine_on"},
    {"sweets-donut", "tap grinder_machine_off", 1, "hand8", "grinder_machine_off"},
    {"sweets-cookies", "tap grinder_machine_on", 1, "hand8", "grinder_machine_on"},
    {"sweets-cookies", "tap grinder_machine_off", 1, "hand8", "grinder_machine_off"},
    {"sweets-gift-cookies", "tap grinder_machine_on", 1, "hand8", "grinder_machine_on"},
    {"sweets-gift-cookies", "tap grinder_machine_off", 1, "hand8", "grinder_machine_off"},
    // The sack's hand goes where the sack waits between its pours; the pan's, to the off button.
    {"sweets-popcorn", "tap sita", 1, "hand1", "sita"},
    {"sweets-popcorn", "tap sita", 2, "hand1", "sita"},
    {"sweets-popcorn", "tap sita", 3, "hand1", "sita"},
    {"sweets-popcorn", "tap on_btn", 1, "onhand", "on_btn"},
    {"sweets-popcorn", "tap off_btn", 1, "onhand", "off_btn"},
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.walk << ": " << c.step << " (" << c.time << ")";
}

std::size_t lineOf(const std::vector<std::string>& lines, const std::string& step, int time) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == step && --time == 0) return i;
  return lines.size();
}

class HintOnItsControl : public ::testing::TestWithParam<Case> {};

TEST_P(HintOnItsControl, AtTheStepsTurn) {
  const Case& c = GetParam();
  GameOptions options;
  options.dataDir = DATA_DIR;
  const auto game = freshGame(toddlerOptions(options, 1));
  const auto lines =
      Walkthrough::readLines(std::filesystem::path(WALKS_DIR) / (c.walk + std::string(".walk")));
  ASSERT_TRUE(lines);
  const std::size_t turn = lineOf(*lines, c.step, c.time);
  ASSERT_LT(turn, lines->size());
  Walkthrough walk(*game);
  const WalkResult r = walk.runLines(*lines, 0, turn);
  ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.error;

  World& w = game->world();
  const auto hints = hintsShowing(w);
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].hand.name(), c.hand);
  glm::vec4 box;
  ASSERT_TRUE(Toucher::screenBox(w, w.find(c.control), box));
  const glm::vec2 tip = hints[0].tip;
  EXPECT_TRUE(tip.x >= box.x && tip.x <= box.z && tip.y >= box.y && tip.y <= box.w)
      << "fingertip (" << tip.x << ", " << tip.y << ") beside " << c.control << " [" << box.x
      << ", " << box.y << ", " << box.z << ", " << box.w << "]";
}

INSTANTIATE_TEST_SUITE_P(Sweets, HintOnItsControl, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string n = std::string(info.param.walk) + "_" + info.param.control +
                                           "_" + std::to_string(info.param.time);
                           for (char& ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

}  // namespace
}  // namespace sm
