#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/scene_book.hpp"
#include "platform/scene/world.hpp"
#include "shell/glint_button.hpp"

namespace sm::sweets::test {

// A small world with every object a sweets scene names, each with every component, far apart,
// under a camera that sees them all. Empty scenes of the build stand behind loads by name.
class Kitchen {
 public:
  Kitchen();
  ~Kitchen();
  World& world() { return *world_; }
  // Where a recipe of its own enrols its scripts before it puts them on.
  ScriptRegistry& registry() { return registry_; }

  Object put(const std::string& name, glm::vec3 at);
  Object put(const std::string& name);
  Object button(const std::string& name, const std::string& message, int item = 0);
  template <class T>
  T& control(const std::string& on) {
    return put(on).addScript<T>();
  }

  Object operator[](const std::string& name) const { return world_->find(name); }
  bool shown(const std::string& name) const { return (*this)[name].sprite().enabled; }
  bool takes(const std::string& name) const { return (*this)[name].collider().enabled; }
  bool live(const std::string& name) const;

  void wait(double seconds);
  // The player: a tap on a button sends its message when the button is live.
  void tap(const std::string& name, Object to);
  void press(const std::string& item);
  void carryTo(const std::string& target);
  void carryTo(glm::vec3 place);
  void release();
  void drop(const std::string& item, const std::string& target);

 private:
  glm::vec2 screenOf(const std::string& name) const;
  std::filesystem::path dir_;
  AssetLibrary assets_;
  ScriptRegistry registry_;
  std::unique_ptr<SceneBook> book_;
  std::unique_ptr<World> world_;
  int placed_ = 0;
};

// A button of a baking kitchen: its name, the message it sends and whether it starts live.
struct ButtonSpec {
  const char *name, *message;
  bool live;
};

// What every baking kitchen is built from: its scenery, dragged items, buttons, the hand mixer
// and the controller that the buttons talk to.
struct Bakery : Kitchen {
  Object controller;
  void tap(const std::string& button) { Kitchen::tap(button, controller); }
  // Holds the mixer so that its whisk stays in the bowl.
  void holdMixerIn();

 protected:
  void putScenery(std::span<const char* const> names);
  // What the family's routines, batter, mixer, oven and finale name besides items and buttons.
  void putBakingScenery();
  // Items that follow the finger, their colliders off until their turn.
  void putItems(std::span<const char* const> names);
  void putButtons(std::span<const ButtonSpec> buttons);
  // The buttons of the baking routines and of the finale.
  void putBakingButtons();
  void putMixer();
  void putController();
};

}  // namespace sm::sweets::test
