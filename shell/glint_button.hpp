/*
 * Declares a button that runs each press as one step chain. `update` looks for a new press and
 * starts `handlePress`, which grows the sprite, follows the pointer until it lifts, then shrinks
 * it and sends `ActionUp` if the pointer was still over it. While `buttonDown_` is set, `update`
 * starts no second press.
 */
#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "platform/scene/registry.hpp"

namespace sm {

// The tappable sprite: grows a little while pressed, clicks, and tells its target.
class GlintButton : public Script {
 public:
  using ButtonHandlerDelegate = std::function<void(GlintButton&)>;

  Object viewCamera;  // found when the button starts, if the scene names none
  // Sent along with `ActionUp`; 0 sends the message without a number.
  int itemNumber = 0;
  ClipRef buttonDownSound = nullptr;
  ClipRef buttonUpSound = nullptr;
  ClipRef buttonPressedSound = nullptr;
  Object targetObject;
  std::string ActionDown;
  std::string ActionUp;
  // At 1 there is no growth, and the press does not wait for `scaleTime` either.
  float targetScale = 1.1f;
  float scaleTime = 0.05f;
  // Real seconds for which a finished press still keeps the button busy, so a quick second tap is
  // ignored.
  float pressedWaitTime = 0.3f;

  // Down and Up can come several times in one press, as the pointer slides off and back; Pressed
  // comes once, after a lift over the button.
  ButtonHandlerDelegate ButtonDownEvent, ButtonUpEvent, ButtonAutoFireEvent, ButtonPressedEvent;

  static void describe(Describe<GlintButton>& d) {
    d.field("viewCamera", &GlintButton::viewCamera)
        .field("itemNumber", &GlintButton::itemNumber)
        .field("buttonDownSound", &GlintButton::buttonDownSound)
        .field("buttonUpSound", &GlintButton::buttonUpSound)
        .field("buttonPressedSound", &GlintButton::buttonPressedSound)
        .field("targetObject", &GlintButton::targetObject)
        .messageField("ActionDown", &GlintButton::ActionDown, "targetObject")
        .messageField("ActionUp", &GlintButton::ActionUp, "targetObject")
        .field("targetScale", &GlintButton::targetScale)
        .field("scaleTime", &GlintButton::scaleTime)
        .field("pressedWaitTime", &GlintButton::pressedWaitTime);
  }

  void start() override;
  void update() override;
  // A press cut short before its end would leave the flag set, and the button would then ignore
  // new presses.
  void onEnable() override { buttonDown_ = false; }
  std::optional<ButtonState> buttonState() const override;
  // Stays true after the lift, through the shrinking and the wait that follow.
  bool held() const { return buttonDown_; }

 private:
  struct Pointer {
    bool down = false;
    glm::vec2 pos{0};
  };
  Object findCamera() const;
  bool pressBegins(glm::vec2 at) const;
  Pointer pointer(int finger) const;
  Pointer heldPointer();
  StepChain handlePress(int finger);
  StepChain scale(float from, float to);
  void playSound(ClipRef clip);
  void pressSound();
  void raise(const ButtonHandlerDelegate& event);

  bool buttonDown_ = false;
  bool pressed_ = false;
  // The touch's finger id, or -1 for the mouse.
  int finger_ = -1;
  bool lifted_ = false;  // the press's finger has been seen up
  // Taken at the start of each press; growing and shrinking both multiply it, so sizes do not add
  // up over presses.
  glm::vec3 defaultScale_{1};
};

}  // namespace sm
