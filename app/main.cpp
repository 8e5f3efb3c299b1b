// Sprinkle Meadow in a window: feeds the world fixed frames and draws what it holds.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/game.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace {

constexpr int kMostCatchUpFrames = 4;

void usage() {
  std::puts(
      "usage: sprinkle-meadow [--fullscreen] [--verbose] [--help]\n"
      "  --fullscreen  fill the screen\n"
      "  --verbose     print the debug log\n"
      "Touch or click to play; Escape is the back key.");
}

// Runs frames of 1/60 s to keep up with the clock, a few at most after a stall.
void runFrames(sm::Game& game, double& owed) {
  int n = 0;
  // With 0.04 s owed, two frames run and about 0.007 s stays owed for the next call. After a stall
  // of one second, four frames run and the rest is dropped below, so the game slows down for a
  // moment and does not race to catch up.
  while (owed >= sm::World::kFrame && n < kMostCatchUpFrames) {
    game.frame();
    owed -= sm::World::kFrame;
    ++n;
  }
  if (n == kMostCatchUpFrames) owed = 0;
}

int play(const sm::GameOptions& options, const sm::WindowOptions& windowOptions) {
  // The game comes first, so bad data throws before a window opens. Locals die in reverse order,
  // which lets the renderer go before the window and the assets it was built from.
  sm::Game game(options);
  sm::SdlWindow window(windowOptions);
  sm::SdlRenderer renderer(window.renderer(), game.assets());
  sm::World& world = game.world();
  world.system().opener = sm::openInBrowser;
  game.start();
  renderer.draw(sm::buildDrawList(world));
  window.present();
  // After the first picture, which they would delay: the sound, which takes up what already
  // sounds, and the check of every scene.
  sm::SdlAudio audio(game.assets());
  world.mixer().setDevice(&audio);
  game.scenes().checkAll();
  // The clock starts only after the scene check, so the time that loading took is not owed as
  // frames.
  uint64_t last = SDL_GetPerformanceCounter();
  double owed = 0;
  bool paused = false;
  while (!window.quitRequested() && !world.system().quitRequested()) {
    window.pollEvents(world.input(), paused ? 100 : 0);
    if (window.inBackground() != paused) {
      paused = window.inBackground();
      world.mixer().pauseAll(paused);
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    const double elapsed = double(now - last) / double(SDL_GetPerformanceFrequency());
    // Moved on even while paused, so time spent in the background is never played back on return.
    last = now;
    if (paused) continue;
    owed += elapsed;
    const glm::ivec2 size = window.drawableSize();
    world.setScreen({size.x, size.y});
    runFrames(game, owed);
    window.setCursorVisible(world.system().cursorVisible);
    renderer.draw(sm::buildDrawList(world));
    window.present();
  }
  // The mixer belongs to the game, which outlives the audio object declared after it, so it must
  // let go of the device before that object dies.
  world.mixer().setDevice(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  sm::GameOptions options;
  sm::WindowOptions windowOptions;
  options.dataDir = sm::findDataDir(argv[0]);
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--fullscreen")) {
      windowOptions.fullscreen = true;
    } else if (!std::strcmp(argv[i], "--verbose")) {
      options.verbose = true;
    } else if (!std::strcmp(argv[i], "--help")) {
      usage();
      return 0;
    } else {
      std::fprintf(stderr, "sprinkle-meadow: unknown option %s\n", argv[i]);
      usage();
      // The exit code is 2 for a bad option, 1 for an exception and 0 for help or a normal end.
      return 2;
    }
  }
  options.prefsFile = sm::userDataDir() / "preferences";
  // play() runs the check itself after the first picture; an exception from it still reaches the
  // catch below.
  options.checkScenesFirst = false;
  options.seed = static_cast<uint32_t>(SDL_GetTicks64() ^ static_cast<uint64_t>(time(nullptr)));
  windowOptions.icon = options.dataDir / "icon.png";
  try {
    return play(options, windowOptions);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sprinkle-meadow: %s\n", e.what());
    return 1;
  }
}
