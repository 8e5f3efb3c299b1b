/*
 * Builds a world and the things it leans on, then moves it between scenes by stepping frames. The
 * scene book and the world are handed the same assets and registry, and the world gets plain
 * pointers to preferences and book that this object owns. Both waits below go through frame(), so
 * afterFrame runs during them too.
 */
#include "app/game.hpp"

#include "shell/game_manager.hpp"
#include "shell/links.hpp"
#include "shell/loading_scene.hpp"
#include "shell/services.hpp"

namespace sm {

Game::Game(const GameOptions& o) : options_(o), assets_(o.dataDir) {
  // Filled first, because checkAll may run on the next lines and the world is handed the same
  // registry.
  registerScriptTypes(registry_);
  book_ = std::make_unique<SceneBook>(o.dataDir / "scenes", assets_, registry_);
  if (o.checkScenesFirst) book_->checkAll();
  world_ = std::make_unique<World>(assets_, registry_, o.seed);
  world_->log().setVerbose(o.verbose);
  if (o.prefsFile) {
    prefs_ = std::make_unique<Prefs>(*o.prefsFile, &world_->log());
    world_->setPrefs(prefs_.get());
  }
  world_->system().setLog(&world_->log());
  world_->system().setPagesDir(assets_.pagesDir());
  world_->setSceneBook(book_.get());
  services_ = std::make_unique<Services>(*world_, o.dataDir, o.adsOn);
}

Game::~Game() = default;

void Game::forgetStatics() {
  LoadingScene::SceneNumber = 0;
  GameManager::reset();
  forgetLinks();
}

void Game::start() {
  world_->loadScene(0);
  // Comparing with this number makes the loop run at least one frame, even when a scene name is
  // already set.
  const uint64_t was = world_->frame();
  while (world_->sceneName().empty() || world_->frame() == was) frame();
}

void Game::open(const std::string& scene) {
  // A scene that is starting may ask for another; ask again until ours stands.
  for (int tries = 0; tries < 10; ++tries) {
    // A change left over from the last pass is dropped before ours is asked for. After ten passes
    // the method returns without an error, so a caller that must know compares sceneName().
    world_->cancelSceneChanges();
    world_->loadScene(scene);
    frame();
    if (world_->sceneName() == scene && !world_->sceneChangePending()) return;
  }
}

}  // namespace sm
