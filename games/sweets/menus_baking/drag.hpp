#pragma once
#include <functional>
#include <string>
#include <vector>

#include "games/sweets/menus_baking/steps.hpp"
#include "shell/game_manager.hpp"

namespace sm::sweets {

// Which hint hand an item hides while it is held and shows again when it is let go.
// No names: every item of the component.
struct HintRule {
  std::vector<std::string> names;
  std::vector<Act> press, release;
};
HintRule hintHand(std::vector<std::string> names, const std::string& hand);

using Event = std::vector<std::function<void()>>;

// An item that follows the finger and jumps back where it was picked up when no drop zone took
// it. The zone that takes it destroys this component while it is still held.
template <class Member>
class SnapDrag : public Script {
 public:
  bool carriesObject() const override { return true; }
  Event ActionDownEvent, ActionMoveEvent, ActionUpEvent;

  void onMouseDown() override {
    find("dragsound").audio().play();
    apply(&HintRule::press);
    offset = object().worldPosition() - pointer();
    world().system().cursorVisible = true;
    raise(ActionDownEvent);
    // An item taken while it slides in goes back to where the slide ends.
    GameManager::Instance().is_old_position = world().moveLandsAt(object());
  }
  void onMouseDrag() override {
    glm::vec3 p = pointer() + offset;
    if constexpr (requires { Member::keepAbove(p); }) p = Member::keepAbove(p);
    object().setWorldPosition(p);
    raise(ActionMoveEvent);
  }
  void onMouseUp() override {
    apply(&HintRule::release);
    world().system().cursorVisible = true;
    raise(ActionUpEvent);
    object().setWorldPosition(GameManager::Instance().is_old_position);
  }

 private:
  glm::vec3 pointer() const {
    glm::vec3 p = world().screenToWorld(world().input().mousePos());
    p.z = screenPoint.z;
    return p;
  }
  void apply(std::vector<Act> HintRule::*when) {
    Stage stage{*this, object()};
    for (const HintRule& rule : Member::hints()) {
      if (!matches(rule)) continue;
      for (const Act& act : rule.*when) act(stage);
    }
  }
  bool matches(const HintRule& rule) const {
    if (rule.names.empty()) return true;
    for (const std::string& n : rule.names) {
      if (n == object().name()) return true;
    }
    return false;
  }
  static void raise(const Event& e) {
    for (const auto& f : e) f();
  }
  glm::vec3 screenPoint{0};
  glm::vec3 offset{0};
};

// The sweets items: ingredients, tools and decorations.
struct Drag_Game4 : SnapDrag<Drag_Game4> {
  static const std::vector<HintRule>& hints();
};
// The hand mixer, which never goes below the bowl's rim.
struct Drag1 : SnapDrag<Drag1> {
  static const std::vector<HintRule>& hints();
  static glm::vec3 keepAbove(glm::vec3 p);
};
// The baked bowl on its way out of the oven.
struct Drag2 : SnapDrag<Drag2> {
  static const std::vector<HintRule>& hints();
};
// The bowl on its way into the gift box.
struct Drag3 : SnapDrag<Drag3> {
  static const std::vector<HintRule>& hints();
};
// The gift for the friend.
struct Drag4 : SnapDrag<Drag4> {
  static const std::vector<HintRule>& hints();
};
// The piping cones.
struct Dragcone : SnapDrag<Dragcone> {
  static const std::vector<HintRule>& hints();
};

void registerDrags(ScriptRegistry& registry);

}  // namespace sm::sweets
