#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "app/game.hpp"

namespace sm {

// Touches a game as a child would, by object name, and says why a control can't be touched.
// A name with a `*` stands for whichever object of that pattern the child can touch now (the
// scoop of the flavour that was chosen, say), else the first of them in the scene.
class Toucher {
 public:
  explicit Toucher(Game& game) : game_(game) {}

  // Screen box of an object's collider: left, top, right, bottom.
  static bool screenBox(World& w, Object o, glm::vec4& box);
  // Empty when the object can be tapped now, else the reason it can't.
  std::optional<std::string> blocked(const std::string& name) const;
  // True when the object is gone, its collider off or its button switched off.
  bool usedUp(const std::string& name) const;
  // Waits up to `seconds` for the object to be tappable; the reason it never was, or empty.
  std::optional<std::string> waitFor(const std::string& name, double seconds);

  void down(glm::vec2 p, int finger = 0);
  void move(glm::vec2 p, int finger = 0);
  void up(int finger = 0);
  void tap(const std::string& name);
  // Carries `item` onto `target` in small steps, holds it there `hold` seconds, then lets go.
  void drag(const std::string& item, const std::string& target, double hold = 0);
  glm::vec2 centre(const std::string& name) const;
  // The object a name stands for now (see above).
  Object named(const std::string& name) const;
  // True when the object has a live collider and is not a switched-off button.
  static bool live(Object o);

 private:
  static bool switchedOff(Object o);
  Game& game_;
};

}  // namespace sm
