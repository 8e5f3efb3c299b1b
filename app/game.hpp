#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/scene/scene_book.hpp"
#include "platform/scene/world.hpp"

namespace sm {

struct GameOptions {
  std::filesystem::path dataDir;
  uint32_t seed = 1;
  std::optional<std::filesystem::path> prefsFile;  // none: in memory
  bool adsOn = true;
  bool verbose = false;
  // Off: the caller checks every scene itself, once its first picture shows.
  bool checkScenesFirst = true;
};

class Services;

// The whole game without a window: data, scripts, scenes, preferences and the world.
// The window and the pilot both drive one of these.
class Game {
 public:
  explicit Game(const GameOptions& options);  // throws SceneError for bad data
  ~Game();

  World& world() { return *world_; }
  SceneBook& scenes() { return *book_; }
  AssetLibrary& assets() { return assets_; }
  const GameOptions& options() const { return options_; }

  // Opens the first scene of the build and runs frames until it has started.
  void start();
  // Opens a scene by name and runs frames until it has started.
  void open(const std::string& scene);
  void frame() {
    world_->step();
    if (afterFrame) afterFrame();
  }
  // Called after every frame that the game runs, for watchers such as the toddler.
  std::function<void()> afterFrame;
  // Resets the shell's few process-wide statics, as a fresh start of the app finds them.
  static void forgetStatics();
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

 private:
  GameOptions options_;
  AssetLibrary assets_;
  ScriptRegistry registry_;
  std::unique_ptr<SceneBook> book_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Services> services_;
};

// Fills the registry with every script type that scenes may name.
void registerScriptTypes(ScriptRegistry& registry);

}  // namespace sm
