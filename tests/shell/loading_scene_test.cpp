/*
 * Runs the loading screen on hand-made parts and reads what it did from the world's log and the
 * percent text. The bar takes five seconds to fill; at 80 percent the ad of the chosen number is
 * asked for, if it has one, and once full the scene is asked for, never in the ad's own frame. The
 * tests check the table of numbers, this timing, and a frame so long that it jumps over both
 * marks.
 */
#include "shell/loading_scene.hpp"

#include "tests/shell/fixture.hpp"

namespace sm::test {
namespace {

using Ad = LoadingScene::Ad;

class LoadingSceneTest : public ShellTest {
 protected:
  // A fresh loading screen: a bar, its percent, the script.
  LoadingScene& visit(int number) {
    // The parts of the last visit go at once, so that two loading scripts never run side by side.
    // On the first visit the handles are still empty and are skipped.
    for (Object o : {bar, percent, loader})
      if (o) o.destroyNow();
    // Set before the script is added, so that the number is there when it starts.
    LoadingScene::SceneNumber = number;
    bar = world->create("bar");
    world->data(bar).image = std::make_unique<UiImage>();
    percent = world->create("percent");
    world->data(percent).text = std::make_unique<UiText>();
    loader = world->create("loader");
    auto& s = loader.addScript<LoadingScene>();
    s.LoadingBar = bar;
    s.percentageText = percent;
    return s;
  }
  int logged(const std::string& line) const {
    // Counts whole lines over the world's entire life, so a test with several visits has to
    // compare with the count taken before each.
    int n = 0;
    for (const auto& l : world->log().lines()) n += l == line;
    return n;
  }
  int adsAsked() const {
    // The two kinds of ad write different lines and either counts here; which kind belongs to a
    // number is checked on the destination itself.
    return logged(".....................Showing Interstitial.....................") +
           logged(".....................Moxel Interstitial Showed.....................");
  }
  int loadsAsked() const {
    return logged(".....................Loading The Desired Scene.....................");
  }
  Object bar, percent, loader;
};

struct Row {
  int number;
  const char* scene;  // nullptr: outside the table
  Ad ad;
};

TEST_F(LoadingSceneTest, EveryNumberOpensItsSceneAndAsksOnlyForItsAd) {
  const Row rows[] = {
      {0, "1_main_scene", Ad::none},
      {1, "2_selection_scene", Ad::none},
      {2, "3_dressup_scene", Ad::none},
      {3, "4_celebration_scene", Ad::none},
      {4, "GameSelectionScene", Ad::none},
      {5, "Selection_Scene", Ad::none},
      {6, "SelectionScene", Ad::none},
      {7, "selection_Game4", Ad::none},
      {8, "Making_3", Ad::interstitial},
      {9, "Making_ColorFull", Ad::interstitial},
      {10, "Boxes_Color", Ad::none},
      {11, "Decoration_Scene", Ad::none},
      {12, "Selection_Scene7", Ad::none},
      {13, "Boxes", Ad::none},
      {14, "Bar_Bq", Ad::interstitial},
      {15, "Traditional", Ad::interstitial},
      {16, "Fast_Food", Ad::interstitial},
      {17, "Pizza", Ad::interstitial},
      {18, "Ice_Cream", Ad::interstitial},
      {19, "donut_making", Ad::interstitial},
      {20, "cookies_selection", Ad::interstitial},
      {21, "cake_making", Ad::interstitial},
      {22, "icecream_selection", Ad::none},
      {23, "popcorn_making", Ad::none},
      {100, "GameSelectionScene", Ad::video},
      {24, nullptr, Ad::none},
      {99, nullptr, Ad::none},
      {-1, nullptr, Ad::none},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    const auto where = LoadingScene::destination(row.number);
    // The assertion stops the test at a wrong row. 100 leads to the same scene as 4 but with a
    // video, while 24, 99 and -1 have no destination at all.
    ASSERT_EQ(where.has_value(), row.scene != nullptr);
    if (where) {
      EXPECT_EQ(where->scene, row.scene);
      EXPECT_EQ(where->ad, row.ad);
    }
    const int ads = adsAsked(), loads = loadsAsked();
    visit(row.number);
    // 400 frames are over six seconds, enough for the whole bar. A number outside the table fills
    // it too and still logs one request.
    frames(400);
    EXPECT_EQ(adsAsked() - ads, row.ad == Ad::none ? 0 : 1);
    EXPECT_EQ(loadsAsked() - loads, 1);
    EXPECT_EQ(percent.text().text, "100");
  }
}

TEST_F(LoadingSceneTest, TheAdComesAtEightyPercentAndTheLoadInALaterFrame) {
  visit(8);
  frames();
  EXPECT_EQ(percent.text().text, "0") << "the first frame starts the bar";
  // The first frame only starts the clock. This makes 239 frames in all, just short of four
  // seconds of filling; two more pass the mark.
  frames(238);
  EXPECT_EQ(adsAsked(), 0);
  frames(2);
  EXPECT_EQ(adsAsked(), 1) << "four seconds in";
  EXPECT_EQ(percent.text().text, "80");
  frames(59);
  EXPECT_EQ(loadsAsked(), 0);
  frames(3);
  EXPECT_EQ(loadsAsked(), 1) << "five seconds in";
}

TEST_F(LoadingSceneTest, ALongFramePastEightyAsksInThatFrameAndLoadsInTheNext) {
  visit(100);
  // 229 frames of filling out of 300 are about 76 percent. A time scale of 90 makes the next frame
  // 90/60 = 1.5 s long, or 30 percent, which passes both the ad mark and the end.
  frames(230);            // three quarters full
  world->timeScale = 90;  // one frame of a second and a half
  frames();
  EXPECT_EQ(adsAsked(), 1);
  EXPECT_EQ(bar.image().fill, 1);
  EXPECT_EQ(loadsAsked(), 0);
  frames();
  EXPECT_EQ(loadsAsked(), 1);
}

TEST_F(LoadingSceneTest, TheNumberStaysForTheNextPass) {
  LoadingScene::SceneNumber = 17;
  visit(17);
  frames(400);
  // The static number must still be 17 after the first pass, or the second would not ask for its
  // ad.
  visit(LoadingScene::SceneNumber);
  frames(400);
  EXPECT_EQ(LoadingScene::SceneNumber, 17);
  EXPECT_EQ(adsAsked(), 2);
}

}  // namespace
}  // namespace sm::test
