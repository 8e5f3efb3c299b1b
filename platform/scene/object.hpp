#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/components.hpp"
#include "platform/tween/tween.hpp"

namespace sm {

class World;
class Script;
class Animator;
class ParticleSystem;
class AudioSource;

// A weak handle to a scene object. It never dangles: once the object is gone, `alive()` is false
// and every other use throws `Missing`, which ends the hook or chain that made it.
class Object {
 public:
  Object() = default;
  Object(World* w, uint32_t index, uint32_t gen) : w_(w), index_(index), gen_(gen) {}

  bool alive() const;
  explicit operator bool() const { return alive(); }
  bool operator==(const Object& o) const {
    return w_ == o.w_ && index_ == o.index_ && gen_ == o.gen_;
  }
  uint32_t id() const { return index_; }
  World& world() const;

  const std::string& name() const;
  const std::string& tag() const;
  void setTag(const std::string& tag);
  bool activeSelf() const;
  bool active() const;  // in the hierarchy
  void setActive(bool on);

  Object parent() const;
  void setParent(Object parent, bool keepWorldPlace = true);
  std::vector<Object> children() const;
  Object child(const std::string& path) const;  // "a/b"; throws when missing

  glm::vec3 position() const;  // local
  void setPosition(glm::vec3 p);
  glm::vec3 worldPosition() const;
  void setWorldPosition(glm::vec3 p);
  glm::vec3 angles() const;  // local euler, degrees
  void setAngles(glm::vec3 a);
  glm::vec3 worldAngles() const;
  void setWorldAngles(glm::vec3 a);
  glm::vec3 scale() const;  // local
  void setScale(glm::vec3 s);
  glm::mat4 worldMatrix() const;

  // Components; each throws `Missing` when the object has none.
  SpriteRenderer& sprite() const;
  BoxCollider& collider() const;
  Animator& animator() const;
  ParticleSystem& particles() const;
  AudioSource& audio() const;
  Camera& camera() const;
  UiImage& image() const;
  UiText& text() const;
  UiButton& uiButton() const;
  SpriteMask& mask() const;
  bool hasSprite() const;
  bool hasCollider() const;
  bool hasAudio() const;
  bool hasCamera() const;
  BoxCollider& addCollider();
  AudioSource& addAudio();

  // Scripts of a type; `script` throws when there is none.
  template <class T>
  T* findScript() const;
  template <class T>
  T& script() const;
  template <class T>
  T& addScript();
  // Destroys the first script of that type, if any.
  template <class T>
  void destroyScript() const;
  std::vector<Script*> scripts() const;

  // Tweens: one of each kind at a time; a new request replaces a running one unless equal.
  void moveTo(const Tween& t) const;
  void scaleTo(const Tween& t) const;
  void rotateTo(const Tween& t) const;
  void rotateBy(const Tween& t) const;  // amounts count full turns
  void shake(const Shake& s) const;
  void pauseTweens() const;
  void resumeTweens() const;
  void stopTweens() const;

  // Calls the message on every script of this object, enabled or not.
  void send(const std::string& message, std::optional<int> item = std::nullopt) const;

  void destroy() const;     // at the end of the frame
  void destroyNow() const;  // at once
  void keepAcrossLoads() const;
  Object copy(glm::vec3 worldPlace) const;

 private:
  World* w_ = nullptr;
  uint32_t index_ = 0;
  uint32_t gen_ = 0;
};

}  // namespace sm
