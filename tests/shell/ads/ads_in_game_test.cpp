/*
 * Runs the whole game on a small data folder written for each test. The first test raises a banner
 * and an interstitial through the static TamselAds calls, then uses Pilot text commands to read
 * both back and close the card. The second replaces the settings file before the Game is built and
 * expects the constructor to throw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/pilot.hpp"
#include "shell/ads/tamsel_ads.hpp"
#include "shell/settings.hpp"

namespace sm {
namespace {

namespace fs = std::filesystem;

// A data folder whose one scene carries the facade and the manager, as the start-up scene does.
struct AdsInGame : ::testing::Test {
  // The process id keeps test processes that run side by side out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("ads-game-" + std::to_string(getpid()));
  void SetUp() override {
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "art");
    fs::create_directories(dir / "sounds");
    std::ofstream(dir / "sounds/sounds.list") << "";
    fs::copy_file(fs::path(SOURCE_DIR) / "assets/settings.yaml", dir / "settings.yaml");
    std::ofstream(dir / "scenes/build.yaml") << "scenes: [{name: Start, file: start.yaml}]\n";
    std::ofstream(dir / "scenes/start.yaml") << R"(camera: {half_height: 3.2, aspect: 1.5}
objects:
  - {name: ads, scripts: [TamselAds, AdsManager]}
  - {name: toy, collider: {size: [20, 20]}}
)";
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(AdsInGame, ThePilotSeesTheBannerAndTheCardAndCanCloseIt) {
  GameOptions options;
  options.dataDir = dir;
  Game game(options);
  game.start();
  Pilot pilot(game, nullptr);
  EXPECT_EQ(TamselAds::rewarded_id, settings().ads.rewarded);
  pilot.command("wait 1");
  TamselAds::ShowBanner(TamselAds::TopRight);
  TamselAds::Show_Interstatial();
  pilot.command("wait 1");
  const std::string state = pilot.command("state ad_close");
  EXPECT_NE(state.find("\"ad\": \"interstitial\""), std::string::npos) << state;
  EXPECT_NE(state.find("\"banner\": [747, 0, 960, 34]"), std::string::npos) << state;
  // Two points on the card pick the same thing, which gives the next check something to differ
  // from.
  EXPECT_EQ(pilot.command("pick 480 320"), pilot.command("pick 480 330"));
  EXPECT_NE(pilot.command("pick 480 320"), pilot.command("pick 698 102"));  // the close button

  pilot.command("down 698 102");
  pilot.command("up");
  EXPECT_NE(pilot.command("state").find("\"ad\": null"), std::string::npos);
  EXPECT_TRUE(game.world().faults().empty());
}

TEST_F(AdsInGame, ADamagedSettingsFileStopsTheGameWithWhereAndWhat) {
  // The bad link stands on the third line of this text, after "ads: on" and "links:", hence the 3
  // in the expected message.
  std::ofstream(dir / "settings.yaml") << "ads: on\nlinks:\n  privacy: ftp://x\n";
  GameOptions options;
  options.dataDir = dir;
  try {
    Game game(options);
    // Reached only when the constructor returns; without it, a game that accepted the file would
    // pass the test.
    ADD_FAILURE() << "the game started";
  } catch (const SettingsError& e) {
    EXPECT_NE(std::string(e.what()).find("settings.yaml:3: link 'privacy'"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace sm
