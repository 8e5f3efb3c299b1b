#pragma once
#include <deque>
#include <memory>
#include <string>

#include "platform/scene/world.hpp"

namespace sm::unicorn {

// A world built by hand for the unicorn scripts: every object has a sprite and an animator,
// and whatever else is asked for.
class Room {
 public:
  Room();
  World& world() { return *world_; }
  Object add(const std::string& name, Object parent = {});
  Object button(const std::string& name);  // with a sprite button
  SpriteRef art(const std::string& name);  // a stand-in sprite of that name
  Object operator[](const std::string& name) const;
  void run(double seconds);
  bool clean() const { return world_->faults().empty(); }
  void addSoundService();

 private:
  AssetLibrary assets_{"/nonexistent"};
  ScriptRegistry registry_;
  std::unique_ptr<World> world_;
  std::deque<SpriteInfo> art_;
};

}  // namespace sm::unicorn
