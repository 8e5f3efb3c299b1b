// The game in a real window on a virtual X display: it opens, draws, takes a click and closes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Last: its macros clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Asan builds start slowly and software GL draws slowly: be patient before calling it a fault.
constexpr auto kPatience = 30s;
constexpr int kPilotWidth = 960, kPilotHeight = 640;

// A program started by the test, killed and reaped if it is still running at the end.
class Child {
 public:
  // Open descriptors are inherited; standard output and error go to `log` when one is given.
  explicit Child(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
                 const fs::path& log = {}) {
    pid_ = fork();
    if (pid_ != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the test
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    if (!log.empty()) {
      const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out, 1);
      dup2(out, 2);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  ~Child() {
    if (!done_ && pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // The exit status (128 + signal for a signal), or nothing if it still runs after `limit`.
  std::optional<int> wait(Clock::duration limit) {
    const auto until = Clock::now() + limit;
    do {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        done_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(20ms);
    } while (Clock::now() < until);
    return std::nullopt;
  }
  bool running() { return !done_ && !wait(0s); }

 private:
  pid_t pid_ = -1;
  bool done_ = false;
};

std::string output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  return out;
}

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
      output("printf " + quoted(commands) + " | SPRINKLE_DATA=" + quoted(data.string()) +
             " " PILOT_PATH " --ads off 2>/dev/null");
  std::vector<YAML::Node> answers;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) answers.push_back(YAML::Load(line));
  return answers;
}

// An X error (a window that went away or changed size under a request) fails that request alone.
int xErrors = 0;
int countError(::Display*, XErrorEvent*) {
  ++xErrors;
  return 0;
}

// A virtual X display of its own, and a connection to it.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    server_ = std::make_unique<Child>(
        std::vector<std::string>{XVFB_PATH, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 "1600x1000x24", "-nolisten", "tcp", "-noreset"},
        std::vector<std::string>{});
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return;
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    XSetErrorHandler(countError);
  }
  ~VirtualDisplay() {
    if (display_) XCloseDisplay(display_);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  ::Display* get() const { return display_; }
  const std::string& name() const { return name_; }

  std::string xdotool(const std::string& args) const {
    return output("DISPLAY=" + name_ + " " XDOTOOL_PATH " " + args + " 2>/dev/null");
  }

  // The visible window with this title, once it is there.
  std::optional<Window> waitForWindow(const std::string& title, Child& owner) const {
    const auto until = Clock::now() + kPatience;
    while (Clock::now() < until && owner.running()) {
      const std::string id = xdotool("search --onlyvisible --name " + quoted("^" + title + "$"));
      if (!id.empty()) return static_cast<Window>(std::stoul(id));
      std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
  }

  // Asks the window to close, as a window manager's close button does.
  void requestClose(Window w) const {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, w, False, NoEventMask, &e);
    XFlush(display_);
  }

 private:
  std::unique_ptr<Child> server_;
  std::string name_;
  ::Display* display_ = nullptr;
};

// The window's pixels, 0xRRGGBB.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px[size_t(y) * size_t(width) + size_t(x)]; }
  double litShare() const {
    size_t lit = 0;
    for (uint32_t p : px) lit += ((p >> 16 & 0xff) > 16 || (p >> 8 & 0xff) > 16 || (p & 0xff) > 16);
    return px.empty() ? 0 : double(lit) / double(px.size());
  }
};

Picture grab(::Display* d, Window w) {
  Picture pic;
  XWindowAttributes a;
  const int errors = xErrors;
  if (!XGetWindowAttributes(d, w, &a) || xErrors != errors) return pic;
  XImage* img = XGetImage(d, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
  XSync(d, False);
  if (!img) return pic;
  pic.width = a.width, pic.height = a.height;
  pic.px.resize(size_t(a.width) * size_t(a.height));
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      pic.px[size_t(y) * size_t(a.width) + size_t(x)] = uint32_t(XGetPixel(img, x, y) & 0xffffff);
  XDestroyImage(img);
  return pic;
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
    if (!x_.get()) GTEST_SKIP() << "no virtual display could be started";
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
  Window start(const fs::path& data) {
    game_ = std::make_unique<Child>(std::vector<std::string>{GAME_PATH},
                                    std::vector<std::string>{
                                        "DISPLAY=" + x_.name(),
                                        "XDG_DATA_HOME=" + (home_ / "xdg").string(),
                                        "SPRINKLE_DATA=" + data.string(),
                                        "SDL_AUDIODRIVER=dummy",
                                    },
                                    home_ / "game.log");
    const std::optional<Window> w = x_.waitForWindow("Sprinkle Meadow", *game_);
    if (!w) {
      ADD_FAILURE() << "no window appeared";
      return 0;
    }
    const auto until = Clock::now() + kPatience;
    while (grab(x_.get(), *w).litShare() < 0.5 && Clock::now() < until)
      std::this_thread::sleep_for(100ms);
    return *w;
  }

  fs::path home_;
  VirtualDisplay x_;
  std::unique_ptr<Child> game_;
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

  const Window w = start(data);
  ASSERT_NE(w, 0u);
  const Picture pic = grab(x_.get(), w);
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
  if (!ok) GTEST_SKIP() << "the build has no privacy gate yet";

  const Window w = start(SPRINKLE_DATA_DIR);
  ASSERT_NE(w, 0u);
  std::this_thread::sleep_for(std::chrono::duration<float>(seconds + 0.5f));
  const Picture pic = grab(x_.get(), w);
  const Mapping m(pic.width, pic.height);
  x_.xdotool("mousemove --window " + std::to_string(w) + " " + std::to_string(m.x(ok->x())) + " " +
             std::to_string(m.y(ok->y())) + " click 1");

  const fs::path prefs = home_ / "xdg/sprinkle-meadow/preferences";
  const auto until = Clock::now() + kPatience;
  bool kept = false;
  while (!kept && Clock::now() < until) {
    std::ifstream in(prefs);
    for (std::string line; std::getline(in, line);) kept |= line == "1 policy";
    if (!kept) std::this_thread::sleep_for(100ms);
  }
  EXPECT_TRUE(kept) << "no '1 policy' in " << prefs;
  x_.requestClose(w);
  EXPECT_EQ(game_->wait(kPatience), std::optional<int>(0));
}

}  // namespace
