#pragma once
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/scene/scene_book.hpp"
#include "platform/scene/world.hpp"

namespace sm::foodcourt {

// A kitchen built in code: every object has a sprite, a switched-off collider, an animator,
// a sound and particles, and stands apart from the others. Scene changes open empty scenes.
class Stage {
 public:
  Stage();
  ~Stage();
  World& world() { return *world_; }

  Object add(const std::string& name, const std::string& tag = "");
  void add(std::initializer_list<const char*> names);
  Object operator[](const std::string& name) const;
  template <class T>
  T& attach(const std::string& name) {
    return (*this)[name].addScript<T>();
  }
  // Lets the player carry it, as the scene does for the first items.
  void carriable(const std::string& name);
  void button(const std::string& name);

  void run(double seconds);
  void frames(int n);
  // The item laid onto the target's trigger for one physics step, as a finger would leave it.
  void drop(const std::string& item, const std::string& target);
  bool logged(const std::string& line) const { return world_->log().contains(line); }

 private:
  std::filesystem::path dir_;
  AssetLibrary assets_;
  ScriptRegistry registry_;
  std::unique_ptr<SceneBook> book_;
  std::unique_ptr<World> world_;
  float nextX_ = 0;
};

glm::vec3 at(Object o);

}  // namespace sm::foodcourt
