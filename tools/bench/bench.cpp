// Speed and memory of every scene of the build, and the time from the start of the process to
// its first picture beside that of a bare window. Prints a table; judges nothing.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/game.hpp"
#include "app/walkthrough.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/shot.hpp"
#include "x_display.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = size_t(std::max(0.0, std::ceil(p * double(v.size())) - 1));
  return v[std::min(i, v.size() - 1)];
}

double mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0 : sum / double(v.size());
}

// Bytes of one atlas page once it is a texture: its PNG's width and height, four bytes a pixel.
uint64_t pageBytes(const fs::path& png) {
  std::ifstream in(png, std::ios::binary);
  unsigned char h[24] = {};
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return 0;
  auto be = [&](int at) {
    return uint64_t(h[at]) << 24 | uint64_t(h[at + 1]) << 16 | uint64_t(h[at + 2]) << 8 |
           uint64_t(h[at + 3]);
  };
  return be(16) * be(20) * 4;
}

using Pages = std::set<std::pair<std::string, int>>;

void add(Pages& pages, sm::SpriteRef s) {
  if (s) pages.insert({s->sheet, s->page});
}

// The pages that the scene's objects name, shown or not, and those their clips switch to.
void namedPages(sm::World& world, Pages& pages) {
  for (const sm::Object& o : world.all(false)) {
    const sm::ObjectData& d = world.data(o);
    if (d.sprite) add(pages, d.sprite->sprite);
    if (d.image) add(pages, d.image->sprite);
    if (d.mask) add(pages, d.mask->shape);
    if (d.animator)
      for (const auto& [state, clip] : d.animator->states)
        for (const sm::Track& t : clip->tracks)
          for (const sm::Key& k : t.keys) add(pages, k.sprite);
  }
}

struct SceneFigures {
  std::string name, endedIn;
  double logicMs = 0, drawP99Ms = 0, glP99Ms = -1, changeMs = 0, textureMiB = 0;
  std::vector<std::string> pages;  // "sheet page", the textures counted
  size_t faults = 0;
};

// A window on the virtual display drawn by OpenGL in software (Mesa's rasteriser under Xvfb),
// as the game draws on a screen with no graphics card to help.
struct GlWindow {
  sm::SdlWindow window;
  sm::SdlRenderer renderer;
  std::string name;  // the GL renderer's own name

  explicit GlWindow(sm::AssetLibrary& assets)
      : window({.title = "bench", .vsync = false, .resizable = false, .highDpi = false}),
        renderer(window.renderer(), assets),
        name(glName()) {}

  static std::string glName() {
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* s = get ? get(0x1F01) : nullptr;  // GL_RENDERER
    return s ? reinterpret_cast<const char*>(s) : "unknown";
  }

  // The 99th percentile of drawing and presenting a frame, in ms.
  double drawP99(sm::Game& game, int frames) {
    renderer.draw(sm::buildDrawList(game.world()));  // its pages are sent to the card
    window.present();
    std::vector<double> drawn;
    for (int i = 0; i < frames; ++i) {
      game.frame();
      const auto t = Clock::now();
      renderer.draw(sm::buildDrawList(game.world()));
      window.present();
      drawn.push_back(ms(Clock::now() - t));
    }
    return percentile(drawn, 0.99);
  }
};

SceneFigures measure(sm::Game& game, sm::ShotCamera& camera, GlWindow* gl, const std::string& name,
                     int frames) {
  sm::World& world = game.world();
  SceneFigures f{.name = name};
  const size_t faultsBefore = world.faults().size();

  const auto asked = Clock::now();
  game.open(name);
  game.frame();                           // its scripts start
  camera.draw(sm::buildDrawList(world));  // and its pages are read
  f.changeMs = ms(Clock::now() - asked);

  Pages pages;
  namedPages(world, pages);
  game.frames(30);
  std::vector<double> logic;
  for (int i = 0; i < frames; ++i) {
    const auto t = Clock::now();
    game.frame();
    logic.push_back(ms(Clock::now() - t));
  }
  f.logicMs = mean(logic);

  std::vector<double> drawn;
  for (int i = 0; i < frames; ++i) {
    game.frame();
    const auto t = Clock::now();
    const sm::DrawList list = sm::buildDrawList(world);
    camera.draw(list);
    drawn.push_back(ms(Clock::now() - t));
    for (const sm::DrawItem& item : list.items) add(pages, item.sprite);
  }
  f.drawP99Ms = percentile(drawn, 0.99);
  if (gl) f.glP99Ms = gl->drawP99(game, frames);

  uint64_t bytes = 0;
  for (const auto& [sheet, page] : pages) {
    bytes += pageBytes(game.assets().pagePath(sheet, page));
    f.pages.push_back(sheet + " " + std::to_string(page));
  }
  f.textureMiB = double(bytes) / (1024.0 * 1024.0);
  f.faults = world.faults().size() - faultsBefore;
  if (world.sceneName() != name) f.endedIn = world.sceneName();
  return f;
}

double residentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the program has asked of the allocator and holds now.
double heapMiB() {
  const struct mallinfo2 m = mallinfo2();
  return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// The memory held after each tour of every game, all in one process, one frame in 30 drawn. The
// tour plays on the walkthroughs' screen, whose touches it was timed on.
struct TourFigures {
  std::vector<double> residentMiB, heapMiB;
  double seconds = 0;
  std::string error;
};

TourFigures tours(const sm::GameOptions& options, int count) {
  TourFigures f;
  sm::Game::forgetStatics();
  sm::Game game(options);
  game.world().system().opener = [](const std::string&) {};
  sm::ShotCamera camera(game.assets());
  long frame = 0;
  game.afterFrame = [&] {
    if (++frame % 30 == 0) camera.draw(sm::buildDrawList(game.world()));
  };
  const auto started = Clock::now();
  sm::Walkthrough walk(game);
  for (int i = 0; i < count && f.error.empty(); ++i) {
    const sm::WalkResult r = walk.run(fs::path(WALKS_DIR) / "every-game.tour");
    if (!r.ok) f.error = "every-game.tour:" + std::to_string(r.line) + ": " + r.error;
    // At rest in the launcher long enough for the pages of the games to be let go.
    for (int i = 0; i < 700 * 30; ++i) game.frame();
    f.residentMiB.push_back(residentMiB());
    f.heapMiB.push_back(heapMiB());
  }
  f.seconds = ms(Clock::now() - started) / 1000;
  return f;
}

void printTours(const TourFigures& f) {
  std::printf(
      "\nmemory after each tour of every game, at rest in the launcher (MiB, target: growth "
      "from the first to the tenth under 2)\n  resident   ");
  for (double m : f.residentMiB) std::printf(" %.1f", m);
  std::printf("\n  allocated  ");
  for (double m : f.heapMiB) std::printf(" %.2f", m);
  if (f.residentMiB.size() > 1)
    std::printf("\n  growth      %.2f MiB resident, %.2f MiB allocated, over %zu tours in %.0f s\n",
                f.residentMiB.back() - f.residentMiB.front(), f.heapMiB.back() - f.heapMiB.front(),
                f.residentMiB.size(), f.seconds);
  if (!f.error.empty()) std::printf("  the tour stopped: %s\n", f.error.c_str());
}

// Milliseconds from starting the program to the first lit pixels of its window; negative when
// no picture came.
double firstPicture(xd::VirtualDisplay& x, const std::vector<std::string>& argv,
                    const std::string& title, const fs::path& data, const fs::path& home) {
  fs::remove_all(home);
  fs::create_directories(home);
  const auto started = Clock::now();
  xd::Child program(argv,
                    {"DISPLAY=" + x.name(), "XDG_DATA_HOME=" + home.string(),
                     "SPRINKLE_DATA=" + data.string(), "SDL_AUDIODRIVER=dummy"},
                    home / "log");
  const auto until = started + std::chrono::seconds(30);
  while (Clock::now() < until && program.running()) {
    // Looked up each time: the window may be made anew once the renderer knows what it needs.
    const std::optional<xd::WindowId> w = x.window(title);
    if (w && x.grab(*w, 16).litShare() > 0.01) return ms(Clock::now() - started);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return -1;
}

double medianFirstPicture(xd::VirtualDisplay& x, const std::vector<std::string>& argv,
                          const std::string& title, const fs::path& data, const fs::path& home,
                          int runs) {
  std::vector<double> t;
  for (int i = 0; i < runs; ++i) {
    const double one = firstPicture(x, argv, title, data, home);
    if (one < 0) return -1;
    t.push_back(one);
  }
  return percentile(t, 0.5);
}

// The GL window on the virtual display, or none when no display or no OpenGL can be had.
std::unique_ptr<GlWindow> openGl(const xd::VirtualDisplay& x, sm::AssetLibrary& assets) {
  if (!x.ok()) return nullptr;
  setenv("DISPLAY", x.name().c_str(), 1);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  try {
    auto gl = std::make_unique<GlWindow>(assets);
    if (!gl->window.software()) return gl;
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "bench: no GL window: %s\n", e.what());
  }
  return nullptr;
}

void usage() {
  std::puts(
      "usage: bench [--frames N] [--tours N] [--pages] [--no-window] [SCENE...]\n"
      "  --frames N   frames timed for each figure of a scene (300)\n"
      "  --tours N    tours of every game for the memory figure (10; 0 leaves it out)\n"
      "  --pages      list the atlas pages counted for each scene\n"
      "  --no-window  leave out the start-up against a bare window\n"
      "Every scene of the build when none is named. Reads $SPRINKLE_DATA when set.");
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 300, tourCount = 10;
  bool window = true, listPages = false;
  std::vector<std::string> only;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--tours") && i + 1 < argc) {
      tourCount = std::max(0, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--pages")) {
      listPages = true;
    } else if (!std::strcmp(argv[i], "--no-window")) {
      window = false;
    } else if (!std::strcmp(argv[i], "--help")) {
      usage();
      return 0;
    } else if (argv[i][0] == '-') {
      usage();
      return 2;
    } else {
      only.push_back(argv[i]);
    }
  }

  sm::GameOptions options;
  options.dataDir = sm::findDataDir(argv[0]);
  options.adsOn = false;
  std::vector<SceneFigures> table;
  TourFigures toured;
  std::optional<xd::VirtualDisplay> x;
  if (window) x.emplace(XVFB_PATH);
  std::string glName;
  try {
    sm::Game game(options);
    game.world().setScreen({1280, 854});
    const std::vector<std::string> names = only.empty() ? game.scenes().names() : only;
    if (!names.empty()) game.start();
    sm::ShotCamera camera(game.assets());
    const std::unique_ptr<GlWindow> gl = x ? openGl(*x, game.assets()) : nullptr;
    if (gl) glName = gl->name;
    for (const std::string& name : names)
      table.push_back(measure(game, camera, gl.get(), name, frames));
    if (tourCount > 0) toured = tours(options, tourCount);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench: %s\n", e.what());
    return 1;
  }

  std::printf(
      "%d frames a figure, drawn at 1280 x 854 by SDL's software renderer and by OpenGL in a "
      "window (%s); a change lasts from the request to the first picture\n\n",
      frames, glName.empty() ? "no GL window could be had" : glName.c_str());
  std::printf("%-24s %14s %14s %12s %12s %14s\n", "scene", "logic mean ms", "drawn p99 ms",
              "GL p99 ms", "change ms", "textures MiB");
  std::printf("%-24s %14s %14s %12s %12s %14s\n", "(target)", "0.1", "16.7", "16.7", "400", "64");
  for (const SceneFigures& f : table) {
    std::printf("%-24s %14.4f %14.2f %12.2f %12.2f %14.2f", f.name.c_str(), f.logicMs, f.drawP99Ms,
                f.glP99Ms, f.changeMs, f.textureMiB);
    if (!f.endedIn.empty()) std::printf("  (went on to %s)", f.endedIn.c_str());
    if (f.faults) std::printf("  (%zu faults)", f.faults);
    std::printf("\n");
    if (listPages)
      for (const std::string& p : f.pages) std::printf("    %s\n", p.c_str());
  }
  if (table.empty()) std::printf("(the build has no scenes)\n");
  if (tourCount > 0) printTours(toured);

  if (x) {
    if (!x->ok()) {
      std::printf("\nstart to first picture: no virtual display (Xvfb)\n");
      return 0;
    }
    const fs::path home = fs::temp_directory_path() / ("bench-" + std::to_string(getpid()));
    const int runs = 5;
    const double game =
        medianFirstPicture(*x, {GAME_PATH}, "Sprinkle Meadow", options.dataDir, home, runs);
    const double bare =
        medianFirstPicture(*x, {BARE_WINDOW_PATH, (options.dataDir / "icon.png").string()},
                           "Bare window", options.dataDir, home, runs);
    fs::remove_all(home);
    std::printf("\nstart to first picture, median of %d under Xvfb (target: at most twice bare)\n",
                runs);
    if (game < 0)
      std::printf("  game        no picture\n");
    else
      std::printf("  game        %8.1f ms\n", game);
    if (bare < 0)
      std::printf("  bare window no picture\n");
    else
      std::printf("  bare window %8.1f ms\n", bare);
    if (game > 0 && bare > 0) std::printf("  ratio       %8.2f\n", game / bare);
  }
  return 0;
}
