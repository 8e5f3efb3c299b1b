/*
 * Follows one button from touch to message. A touch makes the button grow for 0.05 s, then the
 * press message and the down clip go out; a release on the button shrinks it back and sends the
 * click. The recorder on a separate target object notes the messages and the mixer tells which
 * clips the button started, so each test compares two short lists.
 */
#include "shell/glint_button.hpp"

#include "tests/shell/fixture.hpp"

namespace sm::test {
namespace {

class GlintButtonTest : public ShellTest {
 protected:
  GlintButtonTest() {
    target = world->create("controller");
    recorder = &target.addScript<Recorder>();
    button = box("button", {0, 0, 0});
    glint = &button.addScript<GlintButton>();
    glint->targetObject = target;
    glint->ActionDown = "Down";
    glint->ActionUp = "Up";
    glint->buttonDownSound = clip("down");
    // This clip is heard when the finger slides off the button; a completed click plays the
    // pressed clip instead.
    glint->buttonUpSound = clip("leave");
    glint->buttonPressedSound = clip("done");
    frames();  // it starts
  }
  // A quick tap, then time for the button to grow, click and shrink.
  void tap() {
    down({0, 0});
    up();
    // Three frames let the growth end and three more the shrinking, since the release came while
    // it was still growing.
    frames(6);
  }
  float scale() const { return button.scale().x; }

  Object target, button;
  Recorder* recorder = nullptr;
  GlintButton* glint = nullptr;
};

TEST_F(GlintButtonTest, TapWithTheDefaultsGrowsClicksAndTellsTheTarget) {
  down({0.2f, 0.3f});
  EXPECT_FLOAT_EQ(scale(), 1);
  EXPECT_TRUE(recorder->got.empty()) << "the press message waits for the growth";
  // Growth takes 0.05 s, which is 3 frames; the touch's own frame only begins it.
  frames(3);
  EXPECT_FLOAT_EQ(scale(), 1.1f) << "1.1 after 0.05 s";
  EXPECT_EQ(recorder->got, std::vector<std::string>{"down"});
  EXPECT_EQ(heard(button), std::vector<std::string>{"down"});

  up();
  frames(3);
  EXPECT_FLOAT_EQ(scale(), 1);
  EXPECT_EQ(recorder->got, (std::vector<std::string>{"down", "up 0"}));
  EXPECT_EQ(heard(button), (std::vector<std::string>{"down", "done"}));

  // A click is followed by a wait in which touches are ignored, so the count stays at 2. This tap
  // takes 8 frames and 12 more follow, after which the next one counts.
  tap();  // within the pressed wait
  EXPECT_EQ(recorder->got.size(), 2u);
  frames(12);  // 0.3 s after the click
  tap();
  EXPECT_EQ(recorder->got.size(), 4u);
}

TEST_F(GlintButtonTest, WithoutScalingThePressActsInItsOwnFrameAndTheItemGoesAlong) {
  // With a target scale of 1 there is no growth to wait for, so both messages go out in the frame
  // of their touch.
  glint->targetScale = 1;
  glint->itemNumber = 3;
  down({0, 0});
  EXPECT_EQ(recorder->got, std::vector<std::string>{"down"});
  up();
  EXPECT_EQ(recorder->got, (std::vector<std::string>{"down", "up 3"}));
  EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(GlintButtonTest, SlidingOffAndReleasingOutsideSendsNothingAndFreesTheButton) {
  down({0, 0});
  frames(3);
  // The button reaches half a unit from its centre, so x = 3 is well off it.
  move({3, 0});
  frames(3);
  EXPECT_FLOAT_EQ(scale(), 1);
  EXPECT_EQ(heard(button), (std::vector<std::string>{"down", "leave"}));
  up();
  frames(3);
  EXPECT_EQ(recorder->got, std::vector<std::string>{"down"});
  EXPECT_EQ(heard(button).size(), 2u) << "no sound at a release outside";
  // A release outside is no click and starts no wait, unlike the one after a completed click.
  down({0, 0});
  frames(3);
  EXPECT_EQ(recorder->got.size(), 2u) << "the next press counts at once";
}

TEST_F(GlintButtonTest, SlidingBackOnPlaysTheDownClipAndCompletesTheClick) {
  Object soundss = world->create("soundss");
  soundss.addAudio();
  auto& service = soundss.addScript<BtnSoundManager>();
  // With this service present its clip replaces the button's down clip at the press. Sliding back
  // on plays the button's own clip and leaves the service silent.
  service._BtnSoundList = {clip("click1")};
  frames();
  down({0, 0});
  frames(3);
  move({3, 0});
  frames(3);
  move({0.1f, 0});
  frames(3);
  up();
  frames(3);
  EXPECT_EQ(heard(soundss), std::vector<std::string>{"click1"}) << "the service clicks once";
  EXPECT_EQ(heard(button), (std::vector<std::string>{"leave", "down", "done"}));
  EXPECT_EQ(recorder->got, (std::vector<std::string>{"down", "up 0"}));
}

TEST_F(GlintButtonTest, AFingerThatLiftsWhileTheButtonGrowsEndsItsPress) {
  down({0, 0});
  up();
  // The first touch has already ended and its click is still to come. The second begins while the
  // button is busy, so it is not taken up, and moving it off plays no leave clip.
  down({0, 0});  // the same finger back before the growth is over
  move({3, 0});
  frames(3);
  up();
  frames(20);
  EXPECT_EQ(recorder->got, (std::vector<std::string>{"down", "up 0"})) << "the tap counts";
  EXPECT_EQ(heard(button), (std::vector<std::string>{"down", "done"}));
  tap();
  EXPECT_EQ(recorder->got.size(), 4u) << "once idle, a new touch is a new press";
}

TEST_F(GlintButtonTest, ACoverInFrontBlocksThePressButNotAHold) {
  // At z = -1 the cover is nearer to the camera than the button and larger than it, so it catches
  // the touch.
  Object cover = box("cover", {0, 0, -1}, {3, 3});
  tap();
  EXPECT_TRUE(recorder->got.empty());

  cover.collider().enabled = false;
  down({0, 0});
  frames(3);
  // The cover comes back during the hold; the release must still count as one on the button.
  cover.collider().enabled = true;
  frames(2);
  up();
  frames(3);
  EXPECT_EQ(recorder->got, (std::vector<std::string>{"down", "up 0"}));
}

TEST_F(GlintButtonTest, ASecondFingerWhileHeldIsIgnored) {
  down({0, 0}, 0);
  frames(3);
  down({0.1f, 0.1f}, 1);
  frames(3);
  // Only the finger that began the press may end it.
  up(1);
  frames(3);
  EXPECT_EQ(recorder->got, std::vector<std::string>{"down"}) << "finger 1 did nothing";
  up(0);
  frames(3);
  EXPECT_EQ(recorder->got, (std::vector<std::string>{"down", "up 0"}));
}

TEST_F(GlintButtonTest, AClickServiceObjectWithoutAServiceLeavesThePressGoing) {
  // The named object alone is enough to silence the button's down clip, even though it has no
  // service to click in its place.
  world->create("soundss");
  tap();
  EXPECT_EQ(recorder->got, (std::vector<std::string>{"down", "up 0"}));
  EXPECT_EQ(heard(button), std::vector<std::string>{"done"}) << "no down clip either";
}

// Switches its button off when told, as the games do in their handlers.
struct SwitchOff : Script {
  void off() { object().script<GlintButton>().setEnabled(false); }
  static void describe(Describe<SwitchOff>& d) { d.message("off", &SwitchOff::off); }
};

TEST_F(GlintButtonTest, SwitchedOffInItsHandlerItWaitsAndTakesNoPressUntilOn) {
  registry.add<SwitchOff>("SwitchOff");
  button.addScript<SwitchOff>();
  // The message has to go to the button itself, because that is where the script that switches it
  // off sits.
  glint->targetObject = button;
  glint->ActionDown.clear();
  glint->ActionUp = "off";
  tap();
  EXPECT_FALSE(glint->enabled());
  EXPECT_TRUE(glint->held()) << "the pressed wait runs on";
  // The wait after a click goes on while the button is switched off, so it is free again without
  // being switched on.
  frames(20);
  EXPECT_FALSE(glint->held());
  glint->targetObject = target;
  glint->ActionUp = "Up";
  tap();
  EXPECT_TRUE(recorder->got.empty());
  glint->setEnabled(true);
  tap();
  EXPECT_EQ(recorder->got, std::vector<std::string>{"up 0"});
}

TEST_F(GlintButtonTest, DeactivatedMidPressItTakesPressesAgainOnceBack) {
  down({0, 0});
  frames(3);
  button.setActive(false);
  // The finger lifts while the button is inactive, so this press ends without a click and must not
  // leave the button held.
  up();
  button.setActive(true);
  tap();
  EXPECT_EQ(recorder->got, (std::vector<std::string>{"down", "down", "up 0"}));
}

}  // namespace
}  // namespace sm::test
