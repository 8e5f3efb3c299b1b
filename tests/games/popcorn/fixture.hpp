#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/game.hpp"
#include "app/touch.hpp"
#include "games/popcorn/decorating/boxes.hpp"
#include "games/popcorn/decorating/callouts.hpp"
#include "games/popcorn/decorating/register.hpp"
#include "shell/game_manager.hpp"
#include "shell/loading_scene.hpp"
#include "shell/register.hpp"

namespace sm::test {

// One popcorn scene of the real game, with fresh shared state; handlers are sent as the
// scene's buttons would send them.
class PopcornScene : public ::testing::Test {
 protected:
  PopcornScene() {
    GameManager::reset();
    LoadingScene::SceneNumber = 0;
  }
  void open(const std::string& scene) { game.open(scene); }
  void run(double seconds) { game.frames(static_cast<int>(seconds * 60 + 0.5)); }
  Object at(const std::string& name) { return game.world().find(name); }
  void send(const std::string& target, const std::string& message, int item = 0) {
    if (item)
      at(target).send(message, item);
    else
      at(target).send(message);
  }
  bool shown(const std::string& name) { return at(name).sprite().enabled; }
  glm::vec3 place(const std::string& name) { return at(name).position(); }
  // Drops an item on a zone as the player's release would leave it, at its own depth.
  void drop(const std::string& item, const std::string& zone) {
    glm::vec3 to = at(zone).worldPosition();
    to.z = at(item).worldPosition().z;
    at(item).setWorldPosition(to);
    run(0.1);
  }
  // Carries an item onto a zone with a finger, as the player does.
  void carry(const std::string& item, const std::string& zone) {
    Toucher(game).drag(item, zone);
    run(0.1);
  }
  void expectNoFaults() {
    for (const Fault& f : game.world().faults()) ADD_FAILURE() << f.text();
  }

  static GameOptions options() {
    GameOptions o;
    o.dataDir = DATA_DIR;
    o.adsOn = false;
    return o;
  }
  Game game{options()};
};

}  // namespace sm::test
