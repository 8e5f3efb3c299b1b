// Speed of every scene of the build; the game's memory at the gate and after each tour of every
// game, in a process of its own; and its start-up beside that of a bare window. Prints tables;
// judges nothing.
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
#include "memory.hpp"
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

// A program's start: the milliseconds from starting it to the first lit pixels of its window
// (negative when no picture came), and its resident memory once it has settled after that.
struct Start {
  double firstPictureMs = -1, residentMiB = 0;
};

Start startOnce(xd::VirtualDisplay& x, const std::vector<std::string>& argv,
                const std::string& title, const fs::path& data, const fs::path& home) {
  fs::remove_all(home);
  fs::create_directories(home);
  const auto started = Clock::now();
  xd::Child program(argv,
                    {"DISPLAY=" + x.name(), "XDG_DATA_HOME=" + home.string(),
                     "SPRINKLE_DATA=" + data.string(), "SDL_AUDIODRIVER=dummy"},
                    home / "log");
  const auto until = started + std::chrono::seconds(30);
  Start s;
  while (Clock::now() < until && program.running() && s.firstPictureMs < 0) {
    // Looked up each time: the window may be made anew once the renderer knows what it needs.
    const std::optional<xd::WindowId> w = x.window(title);
    if (w && x.grab(*w, 16).litShare() > 0.01) s.firstPictureMs = ms(Clock::now() - started);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  // The game checks every scene once its first picture shows: at rest after that.
  std::this_thread::sleep_for(std::chrono::seconds(4));
  if (s.firstPictureMs >= 0) s.residentMiB = bench::residentMiB(program.pid());
  return s;
}

Start medianStart(xd::VirtualDisplay& x, const std::vector<std::string>& argv,
                  const std::string& title, const fs::path& data, const fs::path& home, int runs) {
  std::vector<double> t, m;
  for (int i = 0; i < runs; ++i) {
    const Start one = startOnce(x, argv, title, data, home);
    if (one.firstPictureMs < 0) return {};
    t.push_back(one.firstPictureMs);
    m.push_back(one.residentMiB);
  }
  return {percentile(t, 0.5), percentile(m, 0.5)};
}

void printStart(const char* what, const Start& s) {
  if (s.firstPictureMs < 0)
    std::printf("  %-20s no picture\n", what);
  else
    std::printf("  %-20s %12.1f ms %10.1f MiB\n", what, s.firstPictureMs, s.residentMiB);
}

// The game and the bare window stand beside the benchmark, so that a copy of the three measures
// the build it was copied from.
void printStarts(xd::VirtualDisplay& x, const fs::path& data, const fs::path& home) {
  if (!x.ok()) {
    std::printf("\nstart-up: no virtual display (Xvfb)\n");
    return;
  }
  const int runs = 3;
  const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
  const Start bare = medianStart(x, {here / "bench-bare-window", (data / "icon.png").string()},
                                 "Bare window", data, home, runs);
  const Start game =
      medianStart(x, {here / "sprinkle-meadow"}, "Sprinkle Meadow", data, home, runs);
  std::printf(
      "\nstart-up under Xvfb, median of %d: the first picture, and the resident memory 4 s "
      "after it\n  (targets: the game's first picture within 1.5 times the bare window's, its "
      "memory within the bare window's and 48 MiB)\n",
      runs);
  printStart("bare window", bare);
  printStart("game, at the gate", game);
  if (game.firstPictureMs > 0 && bare.firstPictureMs > 0)
    std::printf("  %-20s %12.2f x  %+9.1f MiB\n", "game against bare",
                game.firstPictureMs / bare.firstPictureMs, game.residentMiB - bare.residentMiB);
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
      "  --tours N    tours of every game for the memory figures (10; 0 leaves them out)\n"
      "  --pages      list the atlas pages counted for each scene\n"
      "  --no-window  leave out the OpenGL column, the tours and the start-up\n"
      "Every scene of the build when none is named. Reads $SPRINKLE_DATA when set.");
}

struct BenchOptions {
  int frames = 300, tours = 10;
  bool window = true, listPages = false;
  std::vector<std::string> only;
};

// Nothing when the arguments are read, else the exit status.
std::optional<int> readArguments(int argc, char** argv, BenchOptions& o) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
      o.frames = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--tours") && i + 1 < argc) {
      o.tours = std::max(0, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--pages")) {
      o.listPages = true;
    } else if (!std::strcmp(argv[i], "--no-window")) {
      o.window = false;
    } else if (!std::strcmp(argv[i], "--help")) {
      usage();
      return 0;
    } else if (argv[i][0] == '-') {
      usage();
      return 2;
    } else {
      o.only.push_back(argv[i]);
    }
  }
  return std::nullopt;
}

// Every scene opened in turn in one game, drawn in software and, when a display can be had,
// by OpenGL in a window.
std::vector<SceneFigures> sceneTable(const sm::GameOptions& options, const BenchOptions& o,
                                     const std::optional<xd::VirtualDisplay>& x,
                                     std::string& glName) {
  std::vector<SceneFigures> table;
  sm::Game game(options);
  game.world().setScreen({1280, 854});
  const std::vector<std::string> names = o.only.empty() ? game.scenes().names() : o.only;
  if (!names.empty()) game.start();
  sm::ShotCamera camera(game.assets());
  const std::unique_ptr<GlWindow> gl = x ? openGl(*x, game.assets()) : nullptr;
  if (gl) glName = gl->name;
  table.reserve(names.size());
  for (const std::string& name : names)
    table.push_back(measure(game, camera, gl.get(), name, o.frames));
  return table;
}

void printTable(const std::vector<SceneFigures>& table, const BenchOptions& o,
                const std::string& glName) {
  std::printf(
      "%d frames a figure, drawn at 1280 x 854 by SDL's software renderer and by OpenGL in a "
      "window (%s); a change lasts from the request to the first picture\n\n",
      o.frames, glName.empty() ? "no GL window could be had" : glName.c_str());
  std::printf("%-24s %14s %14s %12s %12s %14s\n", "scene", "logic mean ms", "drawn p99 ms",
              "GL p99 ms", "change ms", "textures MiB");
  std::printf("%-24s %14s %14s %12s %12s %14s\n", "(target)", "0.1", "16.7", "16.7", "400", "64");
  for (const SceneFigures& f : table) {
    std::printf("%-24s %14.4f %14.2f %12.2f %12.2f %14.2f", f.name.c_str(), f.logicMs, f.drawP99Ms,
                f.glP99Ms, f.changeMs, f.textureMiB);
    if (!f.endedIn.empty()) std::printf("  (went on to %s)", f.endedIn.c_str());
    if (f.faults) std::printf("  (%zu faults)", f.faults);
    std::printf("\n");
    if (o.listPages)
      for (const std::string& p : f.pages) std::printf("    %s\n", p.c_str());
  }
  if (table.empty()) std::printf("(the build has no scenes)\n");
}

}  // namespace

int main(int argc, char** argv) {
  sm::GameOptions options;
  options.dataDir = sm::findDataDir(argv[0]);
  options.adsOn = false;
  if (argc == 3 && !std::strcmp(argv[1], "--tour-process"))
    return bench::tourProcess(options, std::atoi(argv[2]));
  BenchOptions o;
  if (const std::optional<int> status = readArguments(argc, argv, o)) return *status;

  std::optional<xd::VirtualDisplay> x;
  if (o.window) x.emplace(XVFB_PATH);
  std::string glName;
  std::vector<SceneFigures> table;
  try {
    table = sceneTable(options, o, x, glName);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench: %s\n", e.what());
    return 1;
  }
  printTable(table, o, glName);
  if (!x) return 0;
  const fs::path home = fs::temp_directory_path() / ("bench-" + std::to_string(getpid()));
  if (o.tours > 0 && x->ok())
    bench::printTours(bench::toursInOwnProcess(*x, options.dataDir, home / "tours", o.tours));
  std::fflush(stdout);
  printStarts(*x, options.dataDir, home / "start");
  fs::remove_all(home);
  return 0;
}
