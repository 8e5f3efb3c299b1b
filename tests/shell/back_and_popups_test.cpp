/*
 * Checks what the hardware back key does on a page, on the launcher and on the main page's exit
 * question, and how the panel of other games opens links. The key is a state that is set between
 * frames and seen by the scripts in the next one, so a press can be held over several frames. Much
 * of what is tested is that a held key acts once where it should, and again where a closed
 * question may reopen.
 */
#include "shell/back_button.hpp"
#include "shell/flow/menus.hpp"
#include "shell/popups.hpp"
#include "tests/shell/fixture.hpp"

namespace sm::test {
namespace {

class BackAndPopupsTest : public ShellTest {
 protected:
  // The last frame runs with the key up, so that the next call counts as a new press.
  void pressBack(int heldFrames = 1) {
    world->input().backKey(true);
    frames(heldFrames);
    world->input().backKey(false);
    frames();
  }
  bool there(const std::string& name) const { return world->find(name).alive(); }
};

TEST_F(BackAndPopupsTest, TheBackKeyTakesTheKeptObjectsAndLoadsOncePerPress) {
  // The target has to be in the build, because this test lets the change of scene go through.
  emptyScenes({"page", "GameSelectionScene"});
  world->replaceScene("page", [&] {
    for (const char* name : {"soundss", "bg_sound", "unicorn"}) world->create(name);
    world->create("page").addScript<BackButton>().goToScene = "GameSelectionScene";
  });
  frames();
  world->input().backKey(true);
  frames();
  EXPECT_FALSE(there("soundss"));
  EXPECT_FALSE(there("bg_sound"));
  EXPECT_TRUE(there("unicorn")) << "no dress-up visit yet";
  EXPECT_TRUE(world->sceneChangePending());
  // The key is still down here; a second request from the new scene would show as a pending
  // change.
  frames(10);
  EXPECT_EQ(world->sceneName(), "GameSelectionScene");
  EXPECT_FALSE(world->sceneChangePending()) << "held, the key asked once";
}

TEST_F(BackAndPopupsTest, AfterTheDressUpVisitTheBackKeyTakesTheUnicornToo) {
  // This mark of the visit is what makes the back key remove the unicorn as well; the fixture
  // resets it for each test.
  GameManager::Instance().unicorn_idt = 1;
  world->create("unicorn");
  world->create("page").addScript<BackButton>().goToScene = "nowhere";
  frames();
  world->input().backKey(true);
  frames();
  EXPECT_FALSE(there("unicorn"));
}

TEST_F(BackAndPopupsTest, TheLauncherTogglesItsPopupOncePerPressAnyNumberOfTimes) {
  Object popup = world->create("popup");
  popup.setActive(false);
  auto& launcher = world->create("controller").addScript<MergeGameController>();
  launcher.GenericPopup = popup;
  world->create("card").addScript<MergeGameController>().SetNextScene = 5;
  frames();
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    // Held for 4 frames, a toggle in each frame would end closed again, so an open pop-up proves a
    // single toggle.
    pressBack(4);
    EXPECT_TRUE(popup.activeSelf());
    // Closing goes through the panel, not the key, so the next press has to open it again and not
    // close it.
    launcher.GenericePopupController();  // the panel's cross
    EXPECT_FALSE(popup.activeSelf());
  }
  EXPECT_TRUE(world->faults().empty()) << "a card without a pop-up minds the key too";
}

class ExitPopUpTest : public BackAndPopupsTest {
 protected:
  ExitPopUpTest() {
    bg = world->create("exit_pop");
    world->data(bg).image = std::make_unique<UiImage>();
    Object play = world->create("play_btn");
    auto& s = world->create("controller").addScript<ExitPopUp>();
    s.ExitPopBg = bg;
    s.playOfMainPage = play;
    // None of the three equals Color(1), the plain colour that closing restores, so a tint can be
    // told from none.
    s.arrayOfColors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
    exit = &s;
    // The script's first frame hides the question, which the tests take as their starting point.
    frames();
  }
  Object bg;
  ExitPopUp* exit = nullptr;
};

TEST_F(ExitPopUpTest, HeldKeyKeepsItsTintAndNoReopensWhileHeld) {
  EXPECT_FALSE(bg.activeSelf());
  world->input().backKey(true);
  frames();
  EXPECT_TRUE(bg.activeSelf());
  // The play button is only put away: it can be found again once the question closes with the key
  // up.
  EXPECT_FALSE(there("play_btn"));
  const Color tint = bg.image().color;
  frames(10);
  EXPECT_EQ(bg.image().color, tint);
  int opened = 0;
  for (int i = 0; i < 20; ++i) {
    // Each round closes the question and restores its colour at once; the next frame sees the key
    // still down and opens it again.
    exit->NoButton();
    EXPECT_EQ(bg.image().color, Color(1));
    frames();
    opened += bg.activeSelf();
  }
  EXPECT_EQ(opened, 20) << "the held key opens it again each time";
  // The key must come up before the last close, or the question would return in the next frame.
  world->input().backKey(false);
  exit->NoButton();
  frames(3);
  EXPECT_FALSE(bg.activeSelf());
  EXPECT_TRUE(there("play_btn"));
}

TEST_F(ExitPopUpTest, WithoutPageButtonsItStillOpensAndCloses) {
  exit->playOfMainPage = {};
  for (int round = 0; round < 3; ++round) {
    pressBack();
    EXPECT_TRUE(bg.activeSelf());
    exit->NoButton();
    EXPECT_FALSE(bg.activeSelf());
  }
  EXPECT_TRUE(world->faults().empty());
}

TEST_F(BackAndPopupsTest, PanelOpensOtherGamesByNumberAndVanishesInPlace) {
  // The opener does nothing, so no browser starts, but the addresses asked for are still noted and
  // can be compared.
  world->system().opener = [](const std::string&) {};
  Object panel = world->create("panel");
  panel.addAudio().clip = clip("click1");
  world->data(panel).animator = std::make_unique<Animator>();
  auto& pop = panel.addScript<PopUpScript>();
  pop.setEnabled(false);
  pop.click_sound = panel;
  pop.In_House_Game_links = {"https://example.org/one", "https://example.org/two"};
  pop.exit_game = world->create("exit_panel");
  frames();
  pop.In_House_Advertisement(0);
  EXPECT_TRUE(panel.audio().playing()) << "a click, and nothing opens";
  // Numbers count from 1: with two links, 0 and 3 open nothing and 1 opens the first.
  pop.In_House_Advertisement(3);
  pop.In_House_Advertisement(1);
  EXPECT_EQ(world->system().opened(), std::vector<std::string>{"https://example.org/one"});
  pop.no_btn();
  // The panel is flattened to nothing across and up, while its depth scale stays 1.
  EXPECT_EQ(panel.scale(), glm::vec3(0, 0, 1));
  EXPECT_FALSE(pop.exit_game.activeSelf());
}

}  // namespace
}  // namespace sm::test
