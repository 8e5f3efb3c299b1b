// The shell's scenes on the real data: every road into a scene ends with one tune playing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/touch.hpp"
#include "shell/back_button.hpp"
#include "shell/game_manager.hpp"
#include "shell/links.hpp"
#include "shell/loading_scene.hpp"

namespace sm {
namespace {

// Plays the complete game on its real data, with ads off so that no card comes between the taps.
// Tests move by tapping named buttons and wait until a scene has arrived.
class RoadsTest : public ::testing::Test {
 protected:
  RoadsTest() {
    // Static values outlive a game, so they are cleared before the new one is made.
    LoadingScene::SceneNumber = 0;
    GameManager::reset();
    forgetLinks();
    GameOptions o;
    o.dataDir = DATA_DIR;
    o.adsOn = false;
    game = std::make_unique<Game>(o);
    game->world().system().opener = [](const std::string&) {};
  }
  World& world() { return game->world(); }
  void reach(const std::string& scene) {
    // Waits at most 20 seconds of game time. A scene that never comes fails the assertion, which
    // leaves this helper but not the test that called it.
    for (int i = 0; i < 60 * 20 && world().sceneName() != scene; ++i) game->frame();
    ASSERT_EQ(world().sceneName(), scene);
    // Two more frames let the new scene's scripts start before anything is checked.
    game->frames(2);
  }
  void tap(const std::string& name) {
    Toucher t(*game);
    // An empty answer means that the button can be tapped; anything else fails here, before a tap
    // is wasted.
    ASSERT_EQ(t.waitFor(name, 10), std::nullopt);
    t.tap(name);
    game->frames(10);  // the button shrinks back, then acts
  }
  void expectOneTune(const char* tune = "menu") {
    EXPECT_EQ(world().mixer().music(), std::vector<std::string>{tune}) << world().sceneName();
    // Two are expected, the music object and the click object. A scene that added another beside
    // one that was kept would make it 3.
    int kept = 0;
    for (Object o : world().all(false)) kept += o.name() == "bg_sound" || o.name() == "soundss";
    EXPECT_EQ(kept, 2) << world().sceneName();
  }
  std::unique_ptr<Game> game;
};

TEST_F(RoadsTest, FromTheFirstStartToTheLauncherAndRoundAgain) {
  game->start();
  expectOneTune();
  reach("Privacy");
  expectOneTune();
  tap("policy_btn");
  ASSERT_EQ(world().system().opened().size(), 1u);
  EXPECT_TRUE(world().system().opened()[0].ends_with("/pages/privacy.html"));
  EXPECT_EQ(world().sceneName(), "Privacy") << "the dialog waits";
  game->frames(20);
  tap("ok_btn");
  reach("LoadingScene");
  expectOneTune();
  reach("1_main_scene");
  expectOneTune();
  // Several rounds, because a sound object left over from each visit would pile up.
  for (int visit = 0; visit < 3; ++visit) {
    tap("play_btn");
    reach("LoadingScene");
    expectOneTune();
    reach("GameSelectionScene");
    expectOneTune();
    // Number 0 sends the loading screen to the main scene.
    LoadingScene::SceneNumber = 0;
    world().loadScene("LoadingScene");
    reach("1_main_scene");
    expectOneTune();
  }
  EXPECT_TRUE(world().faults().empty());
}

TEST_F(RoadsTest, OnlyAStoredOneLetsTheGatePass) {
  // The same game is started three times. The value 1, which passes, comes last, after two that
  // must stop at the dialog.
  for (const int stored : {2, -1, 1}) {
    SCOPED_TRACE(stored);
    world().prefs().setInt("policy", stored);
    game->start();
    game->frames(3);
    EXPECT_EQ(world().sceneName() == "Privacy", stored != 1);
    if (stored != 1) {
      EXPECT_TRUE(world().find("dialog").animator().enabled);
    }
  }
}

TEST_F(RoadsTest, AfterTheKeptSoundsWereTakenTheNextScenesBringThemBack) {
  world().prefs().setInt("policy", 1);
  game->start();
  reach("1_main_scene");
  // As the celebration's home button leaves.
  world().find("bg_sound").destroy();
  world().find("soundss").destroy();
  // Number 100 stands for the game selection. Both sound objects are gone by then, so the loading
  // scene itself has to bring the tune back.
  loadThrough(world(), 100);
  reach("LoadingScene");
  expectOneTune();
  reach("GameSelectionScene");
  expectOneTune();
  // The back key from a page below the main menu.
  LoadingScene::SceneNumber = 0;
  world().loadScene("LoadingScene");
  reach("1_main_scene");
  Object page = world().create("page");
  // The back button removes the sound objects as it leaves, so this road too ends in a scene that
  // must supply them again.
  page.addScript<BackButton>().goToScene = "GameSelectionScene";
  world().input().backKey(true);
  game->frame();
  world().input().backKey(false);
  reach("GameSelectionScene");
  expectOneTune();
}

TEST_F(RoadsTest, TheExitQuestionWhileThePlayButtonRollsInLosesNothing) {
  // A stored 1 passes the privacy gate, so the game goes on to the main scene without the dialog.
  world().prefs().setInt("policy", 1);
  game->start();
  reach("1_main_scene");
  // The key comes just after the scene arrives, while the play button is still moving in and gets
  // put away halfway.
  world().input().backKey(true);
  game->frame();
  world().input().backKey(false);
  game->frames(150);
  tap("stay_btn");
  // The button's animation must be on again after the interruption, and the tap below shows that
  // it still ends where it can be pressed.
  EXPECT_TRUE(world().find("play_btn").animator().enabled);
  EXPECT_TRUE(world().faults().empty());
  tap("play_btn");
  reach("GameSelectionScene");
}

// The real data with the popcorn mode menu left out of the build.
std::filesystem::path dataWithoutPopcornMenu() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("roads-" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process id may have left behind.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Everything but the scenes is only linked, which spares copying the assets. The scenes are real
  // copies, because the build list is rewritten below and a link would carry that change into the
  // real data.
  for (const auto& e : fs::directory_iterator(DATA_DIR))
    if (e.path().filename() != "scenes")
      fs::create_directory_symlink(e.path(), dir / e.path().filename());
  fs::copy(fs::path(DATA_DIR) / "scenes", dir / "scenes", fs::copy_options::recursive);
  std::ifstream in(dir / "scenes/build.yaml");
  std::string kept, line;
  // The comma in the searched text ends the name, so Selection_Scene7 keeps its line.
  while (std::getline(in, line))
    if (line.find("name: Selection_Scene,") == std::string::npos) kept += line + "\n";
  // The list has been read in full by now; the same file is opened for writing next, which empties
  // it.
  in.close();
  std::ofstream(dir / "scenes/build.yaml") << kept;
  return dir;
}

TEST_F(RoadsTest, AGameNotInTheBuildLeavesTheLoadingScreenFullAndSaysSo) {
  const auto data = dataWithoutPopcornMenu();
  GameOptions o;
  o.dataDir = data;
  o.adsOn = false;
  // Takes the place of the fixture's game, which was made with the full data.
  game = std::make_unique<Game>(o);
  world().prefs().setInt("policy", 1);
  game->start();
  reach("1_main_scene");
  tap("play_btn");
  reach("GameSelectionScene");
  tap("game_popcorn");
  reach("LoadingScene");
  // Eight seconds are more than the bar needs, so the request for the scene has been made and
  // refused by then.
  game->frames(60 * 8);
  EXPECT_EQ(world().sceneName(), "LoadingScene");
  EXPECT_EQ(world().find("percent").text().text, "100");
  EXPECT_TRUE(world().log().contains("scene 'Selection_Scene' (number 5) is not in the build"));
  expectOneTune();
  // The game goes first, so that nothing of it still uses the folder when that is deleted.
  game.reset();
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace sm
