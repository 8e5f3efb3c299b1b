// The pilot: runs the game without a window on a 960 x 640 screen, one command a line.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "app/pilot.hpp"
#ifdef SPRINKLE_HAVE_SDL
#include "platform/sdl/shot.hpp"
#endif

namespace {

#ifdef SPRINKLE_HAVE_SDL
// Pictures drawn in software, as the window would draw them.
class Pictures : public sm::Pilot::Pictures {
 public:
  explicit Pictures(sm::AssetLibrary& assets) : camera_(assets) {}
  void shot(const sm::DrawList& list, const std::string& file) override {
    camera_.save(list, file);
  }
  void addToSheet(const sm::DrawList& list) override { sheet_.add(camera_.draw(list)); }
  // Empties the sheet once it is written, so the next one holds only pictures added after this
  // call.
  void saveSheet(const std::string& file) override {
    sheet_.save(file);
    sheet_.clear();
  }

 private:
  sm::ShotCamera camera_;
  sm::ContactSheet sheet_;
};
#endif

void usage() {
  std::puts(
      "usage: pilot [--seed N] [--prefs FILE] [--ads off] [--screen WxH] [--verbose]\n"
      "Reads one command a line on standard input and answers each with one line of JSON.\n"
      "The screen is 960x640 unless --screen gives another.");
}

}  // namespace

// Exits with 0 after --help, a quit or the end of input, 1 when a standard exception ends the run,
// and 2 on a bad option.
int main(int argc, char** argv) {
  sm::GameOptions options;
  options.dataDir = sm::findDataDir(argv[0]);
  // The --screen test below writes these through sscanf, which is why that branch has an empty
  // body. A size such as 800x0 fails the test and ends in the usage text.
  int width = 960, height = 640;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "--seed" && more) {
      options.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (a == "--prefs" && more) {
      options.prefsFile = argv[++i];
    } else if (a == "--ads" && more) {
      // Only the exact word "off" clears adsOn; another value sets it to true.
      options.adsOn = std::strcmp(argv[++i], "off") != 0;
    } else if (a == "--screen" && more && std::sscanf(argv[++i], "%dx%d", &width, &height) == 2 &&
               width > 0 && height > 0) {
    } else if (a == "--verbose") {
      options.verbose = true;
    } else if (a == "--help") {
      usage();
      return 0;
    } else {
      usage();
      return 2;
    }
  }
  try {
    sm::Game game(options);
    game.world().setScreen({width, height});
    // Declared between game and pilot, so it outlives the pilot that is given the pointer and goes
    // before the game whose assets it was built on. Without SDL it stays null.
    std::unique_ptr<sm::Pilot::Pictures> pictures;
#ifdef SPRINKLE_HAVE_SDL
    pictures = std::make_unique<Pictures>(game.assets());
#endif
    sm::Pilot pilot(game, pictures.get());
    game.start();
    for (std::string line; std::getline(std::cin, line);) {
      // The flush lets a program on the other end of a pipe read each answer before it sends the
      // next command. Quitting is checked afterwards, so the command that asks for it is answered
      // too.
      std::cout << pilot.command(line) << std::endl;
      if (game.world().system().quitRequested()) break;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pilot: %s\n", e.what());
    return 1;
  }
  return 0;
}
