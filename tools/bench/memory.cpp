/*
 * Measures how the game's memory grows over repeated tours, in a child process so that the
 * benchmark's own memory stays out of the figures. toursInOwnProcess starts the running program
 * again with --tour-process, and there tourProcess plays the tour and prints a line after each
 * rest. The parent reads these lines from the log after waiting for the child, and printTours lays
 * them out. Those lines, opening with "gate", "tour", "seconds" or "stopped", are the only way
 * back for the figures, so printing and reading must change together.
 */
#include "memory.hpp"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/walkthrough.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Long enough at rest for the pages and sounds of the scenes before to be let go.
constexpr int kRestFrames = 700;

// The game as the window runs it, on the walkthroughs' screen, whose touches the tour was
// timed on.
struct WindowedGame {
  // The order matters: audio and renderer are built from the game's assets, and the renderer from
  // the window's. Members are destroyed in reverse, so the game goes last.
  sm::Game game;
  sm::SdlWindow window;
  sm::SdlAudio audio;
  sm::SdlRenderer renderer;

  explicit WindowedGame(const sm::GameOptions& options)
      : game(options),
        window({.title = "bench tours", .width = 960, .height = 640, .vsync = false}),
        audio(game.assets()),
        renderer(window.renderer(), game.assets()) {
    game.world().mixer().setDevice(&audio);
    game.world().system().opener = [](const std::string&) {};
  }
  // The audio device is destroyed before the game, so the mixer has to drop its pointer first.
  ~WindowedGame() { game.world().mixer().setDevice(nullptr); }
  WindowedGame(const WindowedGame&) = delete;
  WindowedGame& operator=(const WindowedGame&) = delete;

  void draw() {
    renderer.draw(sm::buildDrawList(game.world()));
    window.present();
  }
  // Every frame drawn, as the window draws them while the child looks on.
  void rest() {
    for (int i = 0; i < kRestFrames; ++i) {
      game.frame();
      draw();
    }
  }
};

// Flushed at once, so the log keeps the figures taken so far if the process dies later.
void report(const char* what) {
  std::printf("%s %.2f %.2f\n", what, residentMiB(getpid()), heapMiB());
  std::fflush(stdout);
}

}  // namespace

// The first two fields of statm are total and resident size in pages: 25600 resident pages of 4096
// bytes make 100 MiB. A process that is gone gives 0.
double residentMiB(pid_t pid) {
  std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Adds the blocks malloc maps separately, as it does for large ones, to those in use in its heap;
// freed memory that malloc still holds isn't counted.
double heapMiB() {
  const struct mallinfo2 m = mallinfo2();
  return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

int tourProcess(sm::GameOptions options, int count) {
  options.checkScenesFirst = false;
  WindowedGame g(options);
  g.game.start();
  g.draw();
  g.game.scenes().checkAll();  // as the window does once its first picture shows
  g.rest();
  report("gate");
  long frame = 0;
  sm::Walkthrough walk(g.game);
  const auto started = Clock::now();
  for (int i = 0; i < count; ++i) {
    // Only every 30th frame is drawn during a tour; the count runs on from one tour to the next.
    g.game.afterFrame = [&] {
      if (++frame % 30 == 0) g.draw();
    };
    const sm::WalkResult r = walk.run(fs::path(WALKS_DIR) / "every-game.tour");
    // Unhooked before the rest, which draws its frames itself.
    g.game.afterFrame = nullptr;
    if (!r.ok) {
      std::printf("stopped every-game.tour:%d: %s\n", r.line, r.error.c_str());
      return 1;
    }
    g.rest();
    report("tour");
  }
  std::printf("seconds %.1f\n", std::chrono::duration<double>(Clock::now() - started).count());
  return 0;
}

TourFigures toursInOwnProcess(const xd::VirtualDisplay& x, const fs::path& data,
                              const fs::path& home, int count) {
  TourFigures f;
  fs::create_directories(home);
  const fs::path log = home / "tours.log";
  xd::Child child({"/proc/self/exe", "--tour-process", std::to_string(count)},
                  {"DISPLAY=" + x.name(), "XDG_DATA_HOME=" + home.string(),
                   "SPRINKLE_DATA=" + data.string(), "SDL_AUDIODRIVER=dummy"},
                  log);
  const std::optional<int> status = child.wait(std::chrono::hours(2));
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string what;
    double resident = 0, heap = 0;
    words >> what;
    if (what == "gate") {
      // A tour counts only if both numbers can be read, which keeps the two lists the same length,
      // as printTours needs when it indexes both.
      words >> f.gateResidentMiB >> f.gateHeapMiB;
    } else if (what == "tour" && words >> resident >> heap) {
      f.residentMiB.push_back(resident);
      f.heapMiB.push_back(heap);
    } else if (what == "seconds") {
      words >> f.seconds;
    } else if (what == "stopped") {
      // Skips the word and the space after it: "stopped every-game.tour:12: ..." leaves
      // "every-game.tour:12: ...".
      f.error = line.substr(what.size() + 1);
    }
  }
  // An empty status also compares unequal to 0, so this covers a child with no exit status as well
  // as a failing one. A reason the child gave itself is kept.
  if (f.error.empty() && status != 0)
    f.error = "the tour's process ended with " + (status ? std::to_string(*status) : "no end") +
              "; see its log";
  return f;
}

void printTours(const TourFigures& f) {
  std::printf(
      "\nthe game in a process of its own, drawn by the window's renderer, at rest (MiB)\n"
      "  %-28s %10s %10s\n  %-28s %10.1f %10.2f\n",
      "", "resident", "heap", "at the gate", f.gateResidentMiB, f.gateHeapMiB);
  for (size_t i = 0; i < f.residentMiB.size(); ++i)
    std::printf("  %-28s %10.1f %10.2f\n",
                ("in the launcher after tour " + std::to_string(i + 1)).c_str(), f.residentMiB[i],
                f.heapMiB[i]);
  // Growth needs two tours to compare; it leaves out the step from the gate to the first tour.
  if (f.residentMiB.size() > 1)
    std::printf("  %-28s %10.2f %10.2f   (%zu tours in %.0f s)\n", "growth, first to last tour",
                f.residentMiB.back() - f.residentMiB.front(), f.heapMiB.back() - f.heapMiB.front(),
                f.residentMiB.size(), f.seconds);
  if (!f.error.empty()) std::printf("  the tours stopped: %s\n", f.error.c_str());
}

}  // namespace bench
