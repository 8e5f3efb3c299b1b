/*
 * Gives the shell tests their common ground: a world with the scripts registered and a camera in
 * place, plus helpers that make objects, move fingers and step frames. Positions are given in
 * world units and turned into pixels on the way to the input. The finger helpers each step one
 * frame after changing the input, so the scripts have already seen the change when they return.
 */
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene_book.hpp"
#include "platform/scene/world.hpp"
#include "shell/game_manager.hpp"
#include "shell/links.hpp"
#include "shell/loading_scene.hpp"
#include "shell/register.hpp"
#include "shell/sounds.hpp"

namespace sm::test {

// Answers the messages that buttons send in these tests, and notes them.
struct Recorder : Script {
  std::vector<std::string> got;
  void down() { got.push_back("down"); }
  void up(int item) { got.push_back("up " + std::to_string(item)); }
  static void describe(Describe<Recorder>& d) {
    // Buttons reach these methods by the quoted names, so tests must set "Down" and "Up" exactly.
    d.message("Down", &Recorder::down).message("Up", &Recorder::up);
  }
};

// A world of hand-made objects on the 960 x 640 screen: 100 px a unit, (0, 0) at its centre.
class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    shell::registerScripts(registry);
    registry.add<Recorder>("Recorder");
    world = std::make_unique<World>(assets, registry);
    Object cam = world->create("Main Camera");
    world->data(cam).camera = std::make_unique<Camera>();
    cam.setPosition({0, 0, -10});
    // These values are static and outlive a test, so each test starts by clearing what the last
    // one left, including a pointer to a sound manager whose world is gone.
    GameManager::reset();
    LoadingScene::SceneNumber = 0;
    BtnSoundManager::Instance = nullptr;
    forgetLinks();
  }

  // The camera stands at z = -10 and looks towards larger z, so a box with a smaller z lies in
  // front.
  Object box(const std::string& name, glm::vec3 at, glm::vec2 size = {1, 1}) {
    Object o = world->create(name);
    o.setPosition(at);
    o.addCollider().size = {size.x, size.y, 0.2f};
    return o;
  }
  // Screen y runs downwards, hence the minus: (1.3, 0.8) becomes (610, 240).
  static glm::vec2 screen(glm::vec2 p) { return {480 + 100 * p.x, 320 - 100 * p.y}; }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) world->step();
  }
  void down(glm::vec2 at, int finger = 0) {
    world->input().fingerDown(finger, screen(at));
    frames();
  }
  void move(glm::vec2 at, int finger = 0) {
    world->input().fingerMove(finger, screen(at));
    frames();
  }
  void up(int finger = 0) {
    world->input().fingerUp(finger);
    frames();
  }
  // The clips started on an object, oldest first.
  std::vector<std::string> heard(Object o) const {
    std::vector<std::string> out;
    for (const auto& v : world->mixer().voices())
      if (v.owner == o.id() && v.clip) out.push_back(v.clip->name);
    return out;
  }
  // A name that starts with "music/" makes a 40 s music clip, any other a half-second effect. The
  // list owns the clips through pointers, so earlier references stay good as it grows.
  ClipRef clip(const std::string& name) {
    const bool music = name.rfind("music/", 0) == 0;
    clips.push_back(std::make_unique<ClipInfo>(ClipInfo{name, music, music ? 40.f : 0.5f}));
    return clips.back().get();
  }

  // A build of empty scenes with these names, so that loads can happen.
  void emptyScenes(const std::vector<std::string>& names) {
    namespace fs = std::filesystem;
    // Process id and test name together keep tests that run side by side out of each other's
    // folder.
    scenesDir = fs::temp_directory_path() /
                ("shell-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(scenesDir);
    std::ofstream build(scenesDir / "build.yaml");
    build << "scenes:\n";
    for (const auto& n : names) {
      build << "  - {name: " << n << ", file: " << n << ".yaml}\n";
      std::ofstream(scenesDir / (n + ".yaml")) << "objects: []\n";
    }
    // Closed here so that the buffered lines are in the file before the book is made from it.
    build.close();
    book = std::make_unique<SceneBook>(scenesDir, assets, registry);
    world->setSceneBook(book.get());
  }
  ~ShellTest() override {
    if (!scenesDir.empty()) std::filesystem::remove_all(scenesDir);
  }

  AssetLibrary assets{"/nonexistent"};
  std::filesystem::path scenesDir;
  // Stands above the world, which is given a bare pointer to it and is destroyed first.
  std::unique_ptr<SceneBook> book;
  ScriptRegistry registry;
  std::unique_ptr<World> world;
  std::vector<std::unique_ptr<ClipInfo>> clips;
};

}  // namespace sm::test
