#include "shell/glint_button.hpp"

#include <algorithm>

#include "platform/scene/world.hpp"
#include "shell/sounds.hpp"

namespace sm {
namespace {
constexpr float kReach = 100000000.f;
constexpr float kInFront = 0.01f;
constexpr double kTimeSlack = 1e-6;  // a frame that ends on the time itself ends the growth
}  // namespace

// The nearest camera above the button, else the scene's main one.
Object GlintButton::findCamera() const {
  for (Object o = object(); o; o = o.parent())
    if (o.hasCamera()) return o;
  return world().mainCamera();
}

void GlintButton::start() {
  if (!viewCamera) viewCamera = findCamera();
  if (!object().hasCollider()) object().addCollider().size.z = 0.2f;
  const bool sounds = buttonDownSound || buttonUpSound || buttonPressedSound;
  if (sounds && !object().hasAudio()) object().addAudio().playOnAwake = false;
}

std::optional<Script::ButtonState> GlintButton::buttonState() const {
  return ButtonState{ActionUp.empty() ? ActionDown : ActionUp, itemNumber};
}

// A press counts where the ray meets this button with nothing nearer in front of it.
bool GlintButton::pressBegins(glm::vec2 at) const {
  const std::optional<float> mine = world().ray(object(), at, viewCamera);
  if (!mine || *mine > kReach) return false;
  for (const World::Hit& h : world().rayAll(at, viewCamera))
    if (h.distance < *mine - kInFront) return false;
  return true;
}

void GlintButton::update() {
  if (buttonDown_) return;
  const Input& in = world().input();
  if (in.multiTouch()) {
    for (const Touch& t : in.touches()) {
      if (t.phase == Phase::began && pressBegins(t.pos)) {
        run(handlePress(t.finger));
        return;
      }
    }
  }
  if (in.mouseWentDown() && pressBegins(in.mousePos())) run(handlePress(-1));
}

GlintButton::Pointer GlintButton::pointer(int finger) const {
  const Input& in = world().input();
  if (finger < 0) return {in.mouseHeld(), in.mousePos()};
  for (const Touch& t : in.touches()) {
    if (t.finger != finger) continue;
    if (t.phase == Phase::ended || t.phase == Phase::cancelled) return {};
    return {true, t.pos};
  }
  return {};
}

// The press's pointer, looked at in every frame of the press: once its finger has lifted, a
// touch with the same finger id is a new touch and no longer holds this press.
GlintButton::Pointer GlintButton::heldPointer() {
  const Pointer p = pointer(finger_);
  if (!p.down) lifted_ = true;
  return lifted_ ? Pointer{} : p;
}

StepChain GlintButton::handlePress(int finger) {
  buttonDown_ = true;
  pressed_ = true;
  finger_ = finger;
  lifted_ = false;
  defaultScale_ = object().scale();
  co_await scale(1, targetScale);
  pressSound();
  if (targetObject && !ActionDown.empty()) targetObject.send(ActionDown);
  raise(ButtonDownEvent);

  for (Pointer p = heldPointer(); p.down; p = heldPointer()) {
    const bool over = world().ray(object(), p.pos, viewCamera).has_value();
    if (!pressed_ && over) {
      co_await scale(1, targetScale);
      playSound(buttonDownSound);
      raise(ButtonDownEvent);
      pressed_ = true;
      raise(ButtonAutoFireEvent);
    } else if (pressed_ && !over) {
      co_await scale(targetScale, 1);
      playSound(buttonUpSound);
      raise(ButtonUpEvent);
      pressed_ = false;
    } else if (pressed_) {
      raise(ButtonAutoFireEvent);
    }
    co_await nextFrame();
  }

  if (pressed_) {
    co_await scale(targetScale, 1);
    playSound(buttonPressedSound);
    if (targetObject && !ActionUp.empty()) {
      if (itemNumber != 0)
        targetObject.send(ActionUp, itemNumber);
      else
        targetObject.send(ActionUp);
    }
    raise(ButtonUpEvent);
    raise(ButtonPressedEvent);
    if (object().active()) co_await realSeconds(pressedWaitTime);
  }
  buttonDown_ = false;
}

// Grows or shrinks the button over `scaleTime` of real time.
StepChain GlintButton::scale(float from, float to) {
  if (targetScale == 1) co_return;
  const double began = world().realTime();
  for (;;) {
    heldPointer();  // a lift while the button grows or shrinks still ends the press
    const double elapsed = world().realTime() - began;
    if (elapsed + kTimeSlack >= scaleTime) break;
    const float k = std::clamp(static_cast<float>(elapsed) / scaleTime, 0.f, 1.f);
    object().setScale(defaultScale_ * (from + (to - from) * k));
    co_await nextFrame();
  }
  object().setScale(defaultScale_ * to);
}

void GlintButton::playSound(ClipRef clip) {
  if (clip && object().hasAudio()) object().audio().playOneShot(clip);
}

void GlintButton::pressSound() {
  if (!lookFor("soundss")) {
    playSound(buttonDownSound);
  } else if (BtnSoundManager::Instance) {
    BtnSoundManager::Instance->PlayBtnSound();
  }
}

void GlintButton::raise(const ButtonHandlerDelegate& event) {
  if (event) event(*this);
}

}  // namespace sm
