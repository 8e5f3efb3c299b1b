#include <glm/geometric.hpp>
#include <set>

#include "platform/animation/animator.hpp"
#include "shell/glint_button.hpp"
#include "tests/games/popcorn/fixture.hpp"

namespace sm::test {
namespace {

class Making : public PopcornScene {
 protected:
  // The corn tags whose popcorn is all shown.
  std::set<std::string> shownTags() {
    std::set<std::string> tags;
    for (const char* tag : {"corn1a", "corn1", "corn1b", "corn2", "corn2a", "corn2a2", "corn2a3",
                            "corn3", "corn3a2", "corn3a3", "corn4", "corn4a2", "corn4a3"}) {
      bool all = true;
      for (Object o : game.world().findAllTag(tag)) all = all && o.sprite().enabled;
      if (all) tags.insert(tag);
    }
    return tags;
  }
  bool buttonOn(const std::string& name) { return at(name).script<GlintButton>().enabled(); }
  float tilt() { return at("corn_seed").angles().z; }
  // Largest tilt of the pot over the next stretch of time.
  float wobbleOver(double seconds) {
    float most = 0;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      run(1.0 / 60);
      most = std::max(most, std::abs(tilt()));
    }
    return most;
  }
  void pourPack(int n) {
    carry("corn_p" + std::to_string(n), "corn_collider");
    run(0.4);
  }
};

TEST_F(Making, EachCornButtonShowsItsGroupsRoundByRound) {
  open("Making_3");
  const std::vector<std::vector<std::set<std::string>>> rounds = {
      {{"corn1a"}, {"corn2", "corn2a"}, {"corn3"}, {"corn4"}},
      {{"corn1"}, {"corn2a2"}, {"corn3a2"}, {"corn4a2"}},
      {{"corn1b"}, {"corn2a3"}, {"corn3a3"}, {"corn4a3"}},
  };
  std::set<std::string> expected;
  for (int r = 0; r < 3; ++r) {
    pourPack(r + 1);
    EXPECT_TRUE(shown("hand_2")) << "round " << r + 1;
    for (int b = 0; b < 4; ++b) {
      const std::string button = "corn_" + std::to_string(b + 1) + "btn";
      ASSERT_TRUE(buttonOn(button)) << button << " in round " << r + 1;
      send("Making", button);
      run(2.7);
      EXPECT_FALSE(buttonOn(button));
      expected.insert(rounds[r][b].begin(), rounds[r][b].end());
      EXPECT_EQ(shownTags(), expected) << button << " in round " << r + 1;
    }
    run(2);
  }
  // The third round ends with the bowl ready for the machine and the view back at rest.
  EXPECT_TRUE(at("Bowls").collider().enabled);
  EXPECT_TRUE(shown("hand_m"));
  EXPECT_EQ(place("Back_Ground"), glm::vec3(0));
  expectNoFaults();
}

TEST_F(Making, TheWobblePausesAndResumesOverThreeRounds) {
  open("Making_3");
  for (int r = 1; r <= 3; ++r) {
    pourPack(r);
    send("Making", "corn_1btn");
    run(0.2);
    // Round 1 wobbles at once; later rounds find the paused wobble and wait for the resume.
    const float early = wobbleOver(1.3);
    if (r == 1)
      EXPECT_GT(early, 1) << "round 1";
    else
      EXPECT_EQ(early, 0) << "round " << r;
    run(0.2);
    EXPECT_GT(wobbleOver(0.8), 1) << "round " << r;
    run(0.3);
    EXPECT_EQ(tilt(), 0) << "round " << r;
    for (const char* b : {"corn_2btn", "corn_3btn", "corn_4btn"}) {
      send("Making", b);
      run(2.8);
    }
    run(3);
    EXPECT_EQ(tilt(), 0) << "round " << r;
  }
  EXPECT_FALSE(at("corn_seed").animator().enabled);
  expectNoFaults();
}

TEST_F(Making, TheMachineRunsFillsAndStopsThenNextGoesToTheBoxes) {
  open("Making_3");
  send("Making", "Machine_Btn");
  run(3);
  EXPECT_FALSE(shown("heap_1"));
  run(0.4);
  EXPECT_TRUE(shown("heap_1"));
  EXPECT_TRUE(shown("on"));
  EXPECT_FALSE(buttonOn("m_btn"));
  run(16.4);
  EXPECT_FALSE(buttonOn("m_btn"));
  run(0.2);
  EXPECT_TRUE(buttonOn("m_btn"));
  EXPECT_TRUE(shown("heap_14"));
  send("Making", "Machine_Btn");
  run(1.5);
  EXPECT_TRUE(shown("off"));
  EXPECT_FALSE(buttonOn("m_btn"));
  EXPECT_LT(glm::distance(place("Next_Btn"), glm::vec3(-9, 2.78f, 0)), 1e-3f);
  send("Making", "Next_Btn");
  EXPECT_EQ(LoadingScene::SceneNumber, 13);
  run(0.1);
  EXPECT_EQ(game.world().sceneName(), "LoadingScene");
  expectNoFaults();
}

TEST_F(Making, APackPouredEarlyLeavesNoHintBehind) {
  open("Making_3");
  pourPack(1);
  pourPack(2);  // the second pack is draggable once the first is poured
  for (const char* b : {"corn_1btn", "corn_2btn", "corn_3btn", "corn_4btn"}) {
    send("Making", b);
    run(2.8);
  }
  run(2);
  EXPECT_TRUE(buttonOn("corn_1btn"));
  EXPECT_FALSE(shown("hand_1"));
  EXPECT_TRUE(shown("hand_2"));
  // And the other way round: the last round's buttons pressed before its pack is poured.
  for (int round = 2; round <= 3; ++round) {
    for (const char* b : {"corn_1btn", "corn_2btn", "corn_3btn", "corn_4btn"}) {
      send("Making", b);
      run(2.8);
    }
    run(2);
  }
  pourPack(3);
  EXPECT_FALSE(shown("hand_2"));
  expectNoFaults();
}

// The next pack poured while a round still pops, by touch alone: the next round starts with its
// kernels in the pot and the first button's hint, whenever in the round the pack came, even as
// the last round's kernels leave.
TEST_F(Making, APackPouredWhileARoundRunsKeepsItsKernelsAndItsHint) {
  struct Moment {
    const char* scene;
    const char* after;  // the button whose tap the pour follows
    double wait;        // seconds from that tap to the pour
  };
  // The coloured scene's next pack can be carried only once the fourth button has popped.
  for (const Moment m : {Moment{"Making_3", "corn_2btn", 0.5}, Moment{"Making_3", "corn_4btn", 0.5},
                         Moment{"Making_3", "corn_4btn", 2.5}, Moment{"Making_3", "corn_4btn", 3.9},
                         Moment{"Making_ColorFull", "corn_4btn", 2.5}}) {
    SCOPED_TRACE(std::string(m.scene) + " " + m.after + " " + std::to_string(m.wait));
    open(m.scene);
    run(1);
    Toucher t(game);
    pourPack(1);
    for (const char* b : {"corn_1btn", "corn_2btn", "corn_3btn", "corn_4btn"}) {
      ASSERT_FALSE(t.waitFor(b, 10)) << b;
      t.tap(b);
      if (b == std::string(m.after)) {
        run(m.wait);
        pourPack(2);
      }
    }
    run(6);
    EXPECT_TRUE(buttonOn("corn_1btn"));
    EXPECT_TRUE(shown("hand_2"));
    EXPECT_FALSE(shown("hand_1"));
    EXPECT_LT(glm::length(place("corn_Demo")), 1e-3f) << "the pot is empty";
    expectNoFaults();
  }
}

// The first corn button zooms the pot in over a pack left lying just below it: the pack stays
// put until a finger takes it there.
TEST_F(Making, ThePotsZoomLeavesAPackLyingBesideItAlone) {
  open("Making_3");
  at("corn_p1").setWorldPosition({-1.83f, -1.06f, at("corn_p1").worldPosition().z});
  send("Making", "corn_1btn");
  run(2);
  EXPECT_TRUE(shown("corn_p1"));
  EXPECT_TRUE(at("corn_p1").collider().enabled);
  EXPECT_EQ(game.world().unheldEnters(), 0u);
  pourPack(1);
  EXPECT_FALSE(shown("corn_p1"));
  EXPECT_FALSE(shown("hand_1"));
  expectNoFaults();
}

// A pack let go over a corn button slides down off it: the button shows and takes the tap.
TEST_F(Making, APackLetGoOverACornButtonSlidesOffIt) {
  open("Making_3");
  Toucher t(game);
  const glm::vec2 from = t.centre("corn_p1"), button = t.centre("corn_4btn");
  t.down(from);
  // Round the pot, not over it: along the bottom, then up the right.
  for (int i = 1; i <= 10; ++i) t.move({from.x + (button.x - from.x) * float(i) / 10, from.y});
  for (int i = 1; i <= 10; ++i) t.move({button.x, from.y + (button.y - from.y) * float(i) / 10});
  t.up();
  run(0.5);
  auto hit = game.world().pick(button);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.name(), "corn_4btn");
  EXPECT_TRUE(shown("corn_p1"));
  expectNoFaults();
}

// Only the mode panel in view takes taps: the one sent away waits beyond the edge.
TEST_F(Making, OnlyTheModePanelInViewTakesTaps) {
  open("Selection_Scene");
  for (const char* swap : {"", "Btn_Active_Box", "Btn_Active_Box2"}) {
    if (*swap) send("Menu", swap);
    run(0.2);
    const bool plain = std::string(swap) != "Btn_Active_Box";
    for (const char* b : {"plain_card", "to_colour"}) EXPECT_EQ(buttonOn(b), plain) << b << swap;
    for (const char* b : {"colour_card", "to_plain"}) EXPECT_EQ(buttonOn(b), !plain) << b << swap;
  }
  expectNoFaults();
}

class Coloured : public Making {
 protected:
  void SetUp() override {
    open("Making_ColorFull");
    run(1);
  }
  // The grid is in view after the corn rounds; these tests start the colour phase directly.
  void colourRound(int colour) {
    send("Making", "Bottles_Come", colour);
    run(14);
  }
};

TEST_F(Coloured, ABottleTappedWhileARoundRunsIsRefused) {
  send("Making", "Bottles_Come", 3);
  run(0.05);
  send("Making", "Bottles_Come", 5);
  send("Making", "Bottles_Come", 9);
  run(14);
  const GameManager& gm = GameManager::Instance();
  EXPECT_EQ(gm.Clr_1, 3);
  EXPECT_EQ(gm.Clr_2, 0);
  EXPECT_FALSE(buttonOn("Bottle_5")) << "the shelf is away with its bottles";
  EXPECT_TRUE(at("Bowls").collider().enabled);
  drop("Bowls", "machine_collider");
  run(8.5);
  EXPECT_FALSE(buttonOn("Bottle_3"));
  EXPECT_TRUE(buttonOn("Bottle_5"));
  expectNoFaults();
}

TEST_F(Coloured, EachRoundColoursTheBowlAndTheBowlComesBackForTheNext) {
  const glm::vec3 home = place("Bowls");
  const std::vector<std::pair<int, std::string>> rounds = {
      {3, "Pop_Corn_Ferozi"}, {6, "Pop_Corn_Pink"}, {1, "Pop_Corn_Mehroon"}};
  for (std::size_t r = 0; r < rounds.size(); ++r) {
    colourRound(rounds[r].first);
    const SpriteRef sample = at(rounds[r].second).sprite().sprite;
    for (Object piece : game.world().findAllTag("clr"))
      EXPECT_EQ(piece.sprite().sprite, sample) << "round " << r + 1;
    EXPECT_TRUE(shown("hand_m"));
    drop("Bowls", "machine_collider");
    run(8.5);
    if (r < 2) {
      EXPECT_LT(glm::distance(place("Bowls"), home), 1e-3f) << "round " << r + 1;
      EXPECT_LT(glm::distance(place("Color_Grid"), glm::vec3(-1.5f, 0, 0)), 1e-3f);
      EXPECT_FALSE(at("oil-jug").collider().enabled);
    }
    // Back on the shelf, only the colours not chosen yet answer; after the third, none.
    for (int n = 1; n <= 7; ++n) {
      bool unused = r < 2;
      for (std::size_t k = 0; k <= r; ++k) unused = unused && rounds[k].first != n;
      EXPECT_EQ(buttonOn("Bottle_" + std::to_string(n)), unused) << "round " << r + 1 << " " << n;
    }
  }
  const GameManager& gm = GameManager::Instance();
  EXPECT_EQ(std::vector<int>({gm.Clr_1, gm.Clr_2, gm.Clr_3}), std::vector<int>({3, 6, 1}));
  EXPECT_TRUE(at("oil-jug").collider().enabled);
  EXPECT_TRUE(shown("hand_j"));
  expectNoFaults();
}

}  // namespace
}  // namespace sm::test
