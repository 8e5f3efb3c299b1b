/*
 * Checks the pilot's text commands against a small game, first by direct calls and then through
 * the real program's pipes. The fixture writes a complete data folder before each test and removes
 * it after. Each test makes its own game from that folder, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/pilot.hpp"

namespace sm {
namespace {

namespace fs = std::filesystem;

// A data folder with one scene: a box that can be touched, and one behind it.
struct Fixture : ::testing::Test {
  // The process id keeps test programs that run at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("pilot-test-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "art");
    fs::create_directories(dir / "sounds");
    std::ofstream(dir / "art/t.atlas") << "box 0 0 0 10 10 0.5 0.5 2 2\n";
    std::ofstream(dir / "sounds/sounds.list") << "";
    std::ofstream(dir / "settings.yaml") << "ads: on\n";
    std::ofstream(dir / "scenes/build.yaml") << "scenes: [{name: Only, file: only.yaml}]\n";
    std::ofstream(dir / "scenes/only.yaml") << R"(camera: {half_height: 3.2}
objects:
  - {name: back, at: [0, 0, 1], sprite: {art: t/box, order: 1}, collider: {}}
  - {name: front, at: [0.5, 0, 0], sprite: {art: t/box, order: 2}, collider: {}}
)";
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(Fixture, AnswersEachCommandWithOneLineOfJson) {
  GameOptions options;
  options.dataDir = dir;
  Game game(options);
  game.start();
  Pilot pilot(game, nullptr);
  EXPECT_EQ(pilot.command("wait 0.5"), "{}");
  // Where the boxes overlap the nearer one is hit; at the left edge only the one behind.
  EXPECT_EQ(pilot.command("pick 500 320"), pilot.command("pick 600 320"));
  // The back box spans 380 to 580 across and the front one 430 to 630, so 500 lies in both, 600
  // only in the front one and 400 only in the back one.
  EXPECT_NE(pilot.command("pick 400 320"), pilot.command("pick 500 320"));
  EXPECT_EQ(pilot.command("pick 5 5"), "{\"id\": null}");
  const std::string state = pilot.command("state front");
  EXPECT_NE(state.find("\"scene\": \"Only\""), std::string::npos);
  EXPECT_NE(state.find("\"name\": \"front\""), std::string::npos);
  EXPECT_EQ(state.find("\"name\": \"back\""), std::string::npos);
  // The half height of 3.2 units covers 320 pixels, so a unit is 100 pixels. The front box is
  // centred at 480 + 50 = 530 and reaches 100 pixels each way.
  EXPECT_NE(state.find("\"box\": [430, 220, 630, 420]"), std::string::npos) << state;
  EXPECT_EQ(pilot.command("down 10 10"), "{}");
  EXPECT_EQ(pilot.command("up"), "{}");
  // An `rfind` that starts at 0 and returns 0 means that the answer begins with the error key.
  for (const char* bad : {"fly", "wait x", "down 1", "open Nowhere", "up 99", ""})
    EXPECT_EQ(pilot.command(bad).rfind("{\"error\": ", 0), 0u) << bad;
  EXPECT_EQ(pilot.command("shot x.png").rfind("{\"error\": ", 0), 0u);
}

TEST_F(Fixture, AMissingSceneIsAFaultAndTheGameStays) {
  GameOptions options;
  options.dataDir = dir;
  Game game(options);
  game.start();
  game.world().loadScene("Nowhere");
  game.frames(2);
  EXPECT_EQ(game.world().sceneName(), "Only");
  // Stops the test here if the count is off, since the next line reads the first fault.
  ASSERT_EQ(game.world().faults().size(), 1u);
  EXPECT_NE(game.world().faults()[0].what.find("no scene 'Nowhere'"), std::string::npos);
}

TEST_F(Fixture, TheProgramSpeaksTheSameOverItsPipes) {
  // The shell's `printf` turns each `\n` into a line end. The input closes after two commands, and
  // the program must then end with status 0.
  const std::string cmd = "printf 'state front\\nfly\\n' | SPRINKLE_DATA=" + dir.string() + " " +
                          PILOT_COMMAND + " --seed 3 --ads off";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[8192];
  // `fgets` gives null when no line comes, and the empty text then fails the comparison below
  // instead of an unfilled buffer being read.
  std::string first = fgets(buf, sizeof buf, p) ? buf : "";
  std::string second = fgets(buf, sizeof buf, p) ? buf : "";
  EXPECT_EQ(pclose(p), 0);
  EXPECT_EQ(first.rfind("{\"scene\": \"Only\"", 0), 0u) << first;
  EXPECT_EQ(second, "{\"error\": \"unknown command: fly\"}\n");
}

}  // namespace
}  // namespace sm
