#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/chains/step_chain.hpp"
#include "platform/scene/object.hpp"

namespace sm {

struct ScriptType;

// Behaviour attached to a scene object. Hooks run on the frame loop; a hook that reaches for
// something missing ends there and a fault is recorded.
class Script {
 public:
  virtual ~Script() = default;

  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onTriggerEnter(Object /*other*/) {}
  virtual void onTriggerStay(Object /*other*/) {}
  virtual void onTriggerExit(Object /*other*/) {}
  virtual void onMouseDown() {}
  virtual void onMouseDrag() {}
  virtual void onMouseUp() {}
  // True for scripts that let the player carry their object about.
  virtual bool carriesObject() const { return false; }
  // What a button script sends on release, for the pilot's view of the scene.
  struct ButtonState {
    std::string message;
    int item = 0;
  };
  virtual std::optional<ButtonState> buttonState() const { return std::nullopt; }

  Object object() const { return self_; }
  World& world() const;
  const std::string& typeName() const;
  bool enabled() const { return enabled_; }
  bool destroyed() const { return destroyed_; }
  void setEnabled(bool on);

  // Object by exact name among active objects; throws when there is none.
  Object find(const std::string& name) const;
  // Like find, but an empty handle when there is none.
  Object lookFor(const std::string& name) const;
  Object findTag(const std::string& tag) const;
  std::vector<Object> findAllTag(const std::string& tag) const;

  // Starts a chain owned by this script.
  void run(StepChain chain);

 private:
  friend class World;
  Object self_;
  const ScriptType* type_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool awoken_ = false;
  bool destroyed_ = false;
};

}  // namespace sm
