#pragma once
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
  // Whether the player can still carry it.
  bool carries(const std::string& name) const;
  void button(const std::string& name);

  void run(double seconds);
  void frames(int n);
  // The item laid onto the target's trigger for one physics step, as a finger would leave it.
  void drop(const std::string& item, const std::string& target);
  // Laid on, taken off and laid on again, within the tenth of a second a trigger waits to look.
  void dropTwice(const std::string& item, const std::string& target);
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

// A grill's cooked piece laid on the plate at each of `frames` after it could first be carried,
// each time in a fresh kitchen: once the plate has it, it is served whole, whichever frame the
// drop came in; else it stays the player's, for the dustbin. Both must happen.
template <class Kitchen>
void dropAroundTheBurn(const char* piece, const std::vector<int>& frames) {
  int served = 0, refused = 0;
  for (int frame : frames) {
    Kitchen k;
    Stage& s = k.s;
    k.cook();
    s.frames(frame);
    s.drop(piece, "plate");
    s.run(3);
    const bool onPlate = s[piece].parent() == s["plate"];
    (onPlate ? served : refused)++;
    EXPECT_EQ(k.burning(), !onPlate) << frame;
    EXPECT_EQ(s.carries(piece), !onPlate) << frame;
    EXPECT_EQ(s["plate"].collider().enabled, onPlate) << frame;
    EXPECT_EQ(s["collider_basket"].collider().enabled, !onPlate) << frame;
    EXPECT_EQ(s["hand_dustbin"].sprite().enabled, !onPlate) << frame;
  }
  EXPECT_GT(served, 0);
  EXPECT_GT(refused, 0);
}

// The raw piece slips off the grill and back at once: it is cooked once, so the plate takes the
// cooked piece from the player for good.
template <class Kitchen>
void cookedOnceAfterASlip(const char* piece) {
  Kitchen k;
  Stage& s = k.s;
  k.cook(true);
  s.drop(piece, "plate");
  s.run(3);
  EXPECT_EQ(s[piece].parent(), s["plate"]);
  EXPECT_FALSE(s.carries(piece));
  EXPECT_FALSE(k.burning());
}

}  // namespace sm::foodcourt
