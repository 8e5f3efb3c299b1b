// The game in a real window on a virtual X display: it opens, draws, takes a click and closes.
#include <gtest/gtest.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "x_display.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using xd::Clock;
using xd::Picture;
using xd::WindowId;

// Asan builds start slowly and software GL draws slowly: be patient before calling it a fault.
constexpr auto kPatience = 30s;
constexpr int kPilotWidth = 960, kPilotHeight = 640;

std::string quoted(const std::string& s) {
  return "'" + s + "'";
}

// A screen box in the pilot's pixels: left, top, right, bottom.
struct Box {
  float l = 0, t = 0, r = 0, b = 0;
  float x() const { return (l + r) / 2; }
  float y() const { return (t + b) / 2; }
};

// What the pilot tells of the first object with this name, or with a button sending this message.
struct Found {
  std::optional<Box> collider, sprite;
  bool buttonOn = false;
};

Found find(const YAML::Node& state, const std::string& name, const std::string& message) {
  Found f;
  auto box = [](const YAML::Node& n) {
    return Box{n[0].as<float>(), n[1].as<float>(), n[2].as<float>(), n[3].as<float>()};
  };
  for (const YAML::Node& o : state["objects"]) {
    const bool byName = !name.empty() && o["name"].as<std::string>() == name;
    const bool byMessage =
        !message.empty() && o["button"] && o["button"]["message"].as<std::string>() == message;
    if (!byName && !byMessage) continue;
    if (o["collider"]) f.collider = box(o["collider"]["box"]);
    if (o["sprite"]) f.sprite = box(o["sprite"]["box"]);
    if (o["button"]) f.buttonOn = o["button"]["on"].as<bool>();
    return f;
  }
  return f;
}

// Runs the pilot on `data` with these commands and reads its answers. The pilot's answers are
// JSON, which YAML reads as it is.
std::vector<YAML::Node> pilot(const fs::path& data, const std::string& commands) {
  const std::string out =
      xd::output("printf " + quoted(commands) + " | SPRINKLE_DATA=" + quoted(data.string()) +
                 " " PILOT_PATH " --ads off 2>/dev/null");
  std::vector<YAML::Node> answers;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) answers.push_back(YAML::Load(line));
  return answers;
}

// From the pilot's 960 x 640 screen to a window of this size: the view keeps its aspect and
// stays centred.
struct Mapping {
  float scale, dx, dy;
  Mapping(int w, int h)
      : scale(std::min(float(w) / kPilotWidth, float(h) / kPilotHeight)),
        dx(float(w) / 2 - kPilotWidth / 2.f * scale),
        dy(float(h) / 2 - kPilotHeight / 2.f * scale) {}
  int x(float px) const { return int(dx + px * scale); }
  int y(float py) const { return int(dy + py * scale); }
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::temp_directory_path() / ("window-test-" + std::to_string(getpid()));
    fs::remove_all(home_);
    fs::create_directories(home_ / "xdg");
    if (!x_.ok()) GTEST_SKIP() << "no virtual display could be started";
  }
  void TearDown() override {
    game_.reset();
    if (HasFailure()) {
      std::ifstream log(home_ / "game.log");
      std::cerr << "The game said:\n" << log.rdbuf();
    }
    fs::remove_all(home_);
  }

  // Starts the game on `data` and waits for its window to draw something.
  WindowId start(const fs::path& data) {
    game_ = std::make_unique<xd::Child>(std::vector<std::string>{GAME_PATH},
                                        std::vector<std::string>{
                                            "DISPLAY=" + x_.name(),
                                            "XDG_DATA_HOME=" + (home_ / "xdg").string(),
                                            "SPRINKLE_DATA=" + data.string(),
                                            "SDL_AUDIODRIVER=dummy",
                                        },
                                        home_ / "game.log");
    // The window is looked up each time: it may be made anew once the renderer knows what it
    // needs.
    const auto until = Clock::now() + kPatience;
    while (Clock::now() < until && game_->running()) {
      const std::optional<WindowId> w = x_.window("Sprinkle Meadow");
      if (w && x_.grab(*w, 8).litShare() > 0.5) return *w;
      std::this_thread::sleep_for(20ms);
    }
    ADD_FAILURE() << "no window drew anything";
    return 0;
  }

  void click(WindowId w, int x, int y) {
    xd::output("DISPLAY=" + x_.name() + " " XDOTOOL_PATH " mousemove --window " +
               std::to_string(w) + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
  }

  fs::path home_;
  xd::VirtualDisplay x_{XVFB_PATH};
  std::unique_ptr<xd::Child> game_;
};

// A copy of the baked data with one scene of our own: a big button on a plum background.
fs::path smallGame(const fs::path& home) {
  const fs::path data = home / "data";
  fs::copy(SPRINKLE_DATA_DIR, data, fs::copy_options::recursive);
  fs::remove_all(data / "scenes");
  fs::create_directories(data / "scenes");
  std::ofstream(data / "scenes/build.yaml") << "scenes: [{name: Only, file: only.yaml}]\n";
  std::ofstream(data / "scenes/only.yaml") << R"(camera: {half_height: 3.2, background: "#5a2a6a"}
objects:
  - {name: big, at: [1.5, 0.5], scale: [2, 2], sprite: {art: common/btn_ok, order: 1}}
)";
  return data;
}

TEST_F(WindowTest, OpensDrawsWhereThePilotSaysAndClosesOnRequest) {
  const fs::path data = smallGame(home_);
  const std::vector<YAML::Node> answers = pilot(data, "state big\n");
  ASSERT_EQ(answers.size(), 1u);
  const Found big = find(answers[0], "big", "");
  ASSERT_TRUE(big.sprite);

  const WindowId w = start(data);
  ASSERT_NE(w, 0u);
  const Picture pic = x_.grab(w);
  EXPECT_GT(pic.litShare(), 0.9) << "the window is mostly black";
  const Mapping m(pic.width, pic.height);
  const uint32_t plum = 0x5a2a6a;
  auto near = [](uint32_t a, uint32_t b) {
    for (int s : {0, 8, 16})
      if (std::abs(int(a >> s & 0xff) - int(b >> s & 0xff)) > 8) return false;
    return true;
  };
  EXPECT_TRUE(near(pic.at(m.x(big.sprite->l) - 20, m.y(big.sprite->y())), plum));
  EXPECT_FALSE(near(pic.at(m.x(big.sprite->x()), m.y(big.sprite->y())), plum))
      << "no button where the pilot puts it";

  x_.requestClose(w);
  EXPECT_EQ(game_->wait(kPatience), std::optional<int>(0));
}

// The privacy gate is the first thing a new player sees: its ok button is clicked and the answer
// is kept in the preferences.
TEST_F(WindowTest, TheGatesOkButtonIsKept) {
  std::string commands;
  for (int i = 0; i < 20; ++i) commands += "wait 0.5\nstate\n";
  const std::vector<YAML::Node> answers = pilot(SPRINKLE_DATA_DIR, commands);
  std::optional<Box> ok;
  float seconds = 0;
  for (size_t i = 1; i < answers.size() && !ok; i += 2) {
    seconds += 0.5f;
    const Found f = find(answers[i], "", "ok_btn");
    if (f.collider && f.buttonOn) ok = f.collider;
  }
  ASSERT_TRUE(ok) << "the pilot saw no ok button of the privacy gate in 10 s";

  const WindowId w = start(SPRINKLE_DATA_DIR);
  ASSERT_NE(w, 0u);
  std::this_thread::sleep_for(std::chrono::duration<float>(seconds + 0.5f));
  const Picture pic = x_.grab(w);
  const Mapping m(pic.width, pic.height);

  // On a busy machine the gate may come later than in the pilot: click again until it answers.
  const fs::path prefs = home_ / "xdg/sprinkle-meadow/preferences";
  const auto until = Clock::now() + kPatience;
  bool kept = false;
  for (int waited = 0; !kept && Clock::now() < until; ++waited) {
    if (waited % 20 == 0) click(w, m.x(ok->x()), m.y(ok->y()));
    std::ifstream in(prefs);
    for (std::string line; std::getline(in, line);) kept |= line == "1 policy";
    if (!kept) std::this_thread::sleep_for(100ms);
  }
  EXPECT_TRUE(kept) << "no '1 policy' in " << prefs;
  x_.requestClose(w);
  EXPECT_EQ(game_->wait(kPatience), std::optional<int>(0));
}

}  // namespace
