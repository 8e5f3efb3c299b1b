#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/toddler.hpp"

namespace sm {
namespace {

const std::filesystem::path kWalks = WALKS_DIR;

GameOptions options() {
  GameOptions o;
  o.dataDir = DATA_DIR;
  return o;
}

constexpr uint32_t kBatchSeeds = 2;  // a walk, to keep the batch within a minute

struct Case {
  std::string walk;
  uint32_t seed;
};

std::vector<Case> batch() {
  std::vector<Case> cases;
  for (const auto& e : std::filesystem::directory_iterator(kWalks))
    if (e.path().extension() == ".walk")
      for (uint32_t seed = 1; seed <= kBatchSeeds; ++seed)
        cases.push_back({e.path().stem().string(), seed});
  std::sort(cases.begin(), cases.end(),
            [](auto& a, auto& b) { return std::tie(a.walk, a.seed) < std::tie(b.walk, b.seed); });
  return cases;
}

// Seeds that once found a fault, kept.
const std::vector<Case> kKept = {
    // A press just after a tap on a dialog's button swallowed the tap: the dialog stayed open.
    // The same finger back while the button grew was taken for the tap still held.
    {"shell-first-start-to-launcher", 4},
    {"shell-first-start-to-launcher", 37},
    {"shell-second-start-skips-gate", 10},
    {"shell-second-start-skips-gate", 56},
    // The same lost tap on a dress-up item: the next tab never woke and the panel stayed up.
    // Seeds 1 and 2 of these walks play in the batch.
    {"unicorn-play", 3},
    {"unicorn-play", 10},
    {"unicorn-play", 27},
    {"unicorn-outfits", 3},
    {"unicorn-outfits", 5},
    {"unicorn-outfits", 7},
    {"unicorn-outfits", 10},
    // The items of a dress-up panel that had slid out of sight stayed live there.
    {"unicorn-play", 23},
    {"unicorn-play", 88},
    // A cookie stage that was not in the build; the oven door's hint that came back.
    {"sweets-menus", 3},
    {"sweets-cake", 87},
    // Stage buttons and the fair's stalls that led to recipes not yet built.
    {"sweets-stages", 1},
    {"sweets-stages", 2},
    {"sweets-menus", 6},
    {"sweets-stages", 5},
    // Toppings let go in a heap or at the edge (seed 1 in the batch); another container chosen
    // than the walk's.
    {"popcorn-cake-topping", 3},
    {"popcorn-cake-topping", 7},
    // The shelf's bottles, away with the shelf, waited to be tapped (seed 1 in the batch).
    // The spoon called again filled the box on its way back; a spoon left over the box buttons
    // lay under them, and the scoop button slid into one left in its way.
    {"popcorn-plain-boxes", 7},
    {"popcorn-plain-boxes", 14},
    {"popcorn-plain-boxes", 27},
    // The first button's hint came back over a round already popped; a pack left at the edge.
    {"popcorn-coloured-game", 5},
    // A bowl left under a corn button; a pack let go on another one.
    {"popcorn-plain-making", 85},
    {"popcorn-plain-making", 91},
    // A pack left lying met the machine's drop zone as the view zoomed.
    {"popcorn-back-key", 19},
    // The dustbin's hint that the grill showed again after the burnt piece was in the bin.
    {"foodcourt-barbecue-burnt", 1},
    {"foodcourt-barbecue-burnt", 2},
    // A patty whose collider was 64 px high, a hair short of it on screen.
    {"foodcourt-fast-food-burnt", 1},
    // A scoop let go under the flavour tubs, which covered it.
    {"foodcourt-ice-cream", 1},
    // The pizza's start sign stayed a button after it had left the view.
    {"foodcourt-pizza-again", 1},
    {"foodcourt-pizza", 1},
    // Meat let go over the sauce bottles lay under them; meat grilled before the order was shown
    // got its hint all the same, left up as the kitchen ended.
    {"foodcourt-barbecue-burnt", 27},
    {"foodcourt-barbecue-burnt", 9},
    // The piping bag dropped as its tray slid in: its hint came back on the finished cake.
    {"sweets-cake", 119},
    // A face or gift chosen early: the list's arrows, gone with their board, were still waited for.
    {"sweets-gift-cookies", 30},
    {"sweets-gift-cookies", 51},
    // The oven door opened as the oven slid in: its hint came back.
    {"sweets-gift-cookies", 42},
    // The title's card dragged to the edge, where too little of it showed to take it again.
    {"foodcourt-title", 3},
    // The milk cap tapped before the egg was in: its hint came up after all.
    {"sweets-cake", 1058},
    // The leaving gift list swept its buttons over the cookie sheet, already draggable.
    {"sweets-gift-cookies", 52},
    {"sweets-gift-cookies", 120},
    // The first pack let go on the second lay under it.
    {"popcorn-back-key", 22},
    // A pack left just below the pot poured itself as the first corn button zoomed the pot in.
    {"popcorn-plain-making", 2063},
    // A pack let go over a corn button hid it at its turn.
    {"popcorn-plain-game", 3153},
    // The mode panel sent away kept its buttons, waited for beyond the edge.
    {"popcorn-coloured-game", 3066},
    // A cone or scoop left on the cone cards, which still met it after a cone was chosen.
    {"foodcourt-ice-cream", 27},
    // A salad piece let go over the barbecue's sauce bottles lay under them.
    {"foodcourt-barbecue", 20},
    {"foodcourt-barbecue", 38},
    // Items that met one another at rest: the pulsing fries the grill, a swaying bowl's topping
    // the one let go beside it; the meat let go over a salad piece lay under it.
    {"foodcourt-barbecue", 3014},
    {"foodcourt-fast-food", 1057},
    {"foodcourt-fast-food", 1061},
    {"foodcourt-barbecue", 1022},
    // The other bottles out of the zoomed view while one poured; a bottle let go over another.
    {"foodcourt-barbecue", 3010},
    {"foodcourt-barbecue", 1016},
    // Meat that slipped off the grill and back was cooked twice: the bin left it a handle.
    {"foodcourt-barbecue-burnt", 1027},
    // Meat carried over the grill just as the order closed: the grill's hint came up and stayed.
    {"foodcourt-barbecue", 7011},
    // The spoon slipped off the box and back: two rounds at once, and it came back out of view.
    {"popcorn-plain-boxes", 7027},
    // The child went into the square's shops in another order; the face list turned to another
    // page than the walk's.
    {"foodcourt-square", 7020},
    {"sweets-gift-cookies", 7027},
    // The cone, carried before it was filled: a pulsing tub or the scoop coming to rest met it
    // where it was left, and the zoom onto its place found nothing there.
    {"foodcourt-ice-cream", 1060},
    {"foodcourt-ice-cream", 3060},
    // The donut's mixing bowl hint ended over the cake's tin, beyond the donut's own.
    {"sweets-donut", 27},
    {"sweets-donut", 33},
    // Two faces tapped as their board left called the gifts board back, dead, after a gift had
    // sent it away; both gift arrows let go at once scrolled the list off its pages.
    {"sweets-gift-cookies", 143},
    {"sweets-gift-cookies", 159},
    // The practice stages taken before the trophy: the challenge list never came.
    {"sweets-stages-trophy", 153},
    // A pizza piece pushed out of the banner's corner onto the replay button met it.
    {"foodcourt-pizza", 3051},
    // The title's card let go under a button, which hid it.
    {"foodcourt-title", 1046},
    {"foodcourt-title", 3027},
    // The scoop carried onto the box and let go before the triggers' next step: the zone met it
    // just after the release, which was taken for nobody holding it. The same with a pack on the
    // pot, the bowl on the machine and the scoop again.
    {"popcorn-plain-boxes", 1021},
    {"popcorn-plain-making", 3152},
    {"popcorn-plain-making", 3046},
    {"popcorn-plain-making", 3247},
    {"popcorn-plain-boxes", 3248},
    // The next pack poured while a round still popped: the next round came with no hint and an
    // empty pot. The scoop left away from its place, its hint still where it had been.
    {"popcorn-plain-making", 19},
    {"popcorn-plain-making", 58},
    {"popcorn-plain-boxes", 18},
    // The second pack held as the first one poured: given its drag mid-press, it snapped to the
    // finger at depth 0, behind the third pack, which could not be moved yet.
    {"popcorn-plain-making", 366},
    // Another road than the walk's: the trophy taken, the meat left to burn, another cone and
    // flavour, the other mode card; the walks that follow it finish the scene.
    {"sweets-stages", 21},
    {"foodcourt-barbecue", 5039},
    {"foodcourt-fast-food-burnt", 5044},
    {"foodcourt-ice-cream", 5001},
    {"popcorn-plain-game", 7011},
    // A bottle or a topping let go over another of its kind hid it; a scoop pushed out of the
    // banner's corner stopped on its edge.
    {"foodcourt-barbecue", 6045},
    {"foodcourt-fast-food", 6041},
    {"foodcourt-ice-cream", 6047},
    // A kitchen's hint still pointing at a topping already on the plate, or where a piece, a
    // bowl or the burnt meat lay before the child moved it.
    {"foodcourt-fast-food", 5},
    {"foodcourt-fast-food", 23},
    {"foodcourt-barbecue-burnt", 5},
    {"foodcourt-barbecue-burnt", 42},
    {"foodcourt-traditional", 57},
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.walk << " seed " << c.seed;
}

class ToddlerPlays : public ::testing::TestWithParam<Case> {};

TEST_P(ToddlerPlays, SceneStillFinishes) {
  const Case& c = GetParam();
  const ToddlerResult r = playToddler(options(), kWalks / (c.walk + ".walk"), c.seed);
  EXPECT_TRUE(r.ok) << c.walk << " seed " << c.seed << ": " << r.reason << " (" << r.played << ")";
}

std::string name(const ::testing::TestParamInfo<Case>& info) {
  std::string n = info.param.walk + "_" + std::to_string(info.param.seed);
  std::replace(n.begin(), n.end(), '-', '_');
  return n;
}

INSTANTIATE_TEST_SUITE_P(Batch, ToddlerPlays, ::testing::ValuesIn(batch()), name);
INSTANTIATE_TEST_SUITE_P(Kept, ToddlerPlays, ::testing::ValuesIn(kKept), name);

// The same seed plays the same game.
TEST(Toddler, SeedRepeats) {
  const auto walk = kWalks / "shell-first-start-to-launcher.walk";
  const ToddlerResult a = playToddler(options(), walk, 21), b = playToddler(options(), walk, 21);
  EXPECT_EQ(a.touches, b.touches);
  EXPECT_FALSE(a.touches.empty());
  EXPECT_EQ(a.played, b.played);
}

// Resuming passes by the steps whose controls went with their scene, but still has to arrive.
TEST(Toddler, ResumingPassesByOnlyWhatIsDone) {
  auto lines = *Walkthrough::readLines(kWalks / "shell-second-start-skips-gate.walk");
  const auto stay = std::find(lines.begin(), lines.end(), "tap stay_btn") - lines.begin();
  auto game = freshGame(toddlerOptions(options(), 1));
  ASSERT_TRUE(Walkthrough(*game).runLines(lines).ok);

  Walkthrough again(*game);
  again.patience = 1;
  EXPECT_FALSE(again.runLines(lines, stay).ok) << "a plain walk needs its controls";
  again.resuming = true;
  EXPECT_TRUE(again.runLines(lines, stay).ok);
  EXPECT_EQ(again.passedBy, (std::vector<int>{int(stay) + 1, int(stay) + 3}));

  lines.push_back("scene Privacy");
  EXPECT_FALSE(again.runLines(lines, lines.size() - 1).ok);
}

}  // namespace
}  // namespace sm
