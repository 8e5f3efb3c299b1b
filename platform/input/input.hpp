#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace sm {

enum class Phase { began, moved, stationary, ended, cancelled };

struct Touch {
  int finger = 0;
  glm::vec2 pos{0};  // screen pixels, origin top left
  Phase phase = Phase::began;
};

// The frame's view of fingers, mouse and the back key. Events come in between frames; a press
// and release within one frame still count, the release showing in the next frame.
class Input {
 public:
  // Events, from the window or the pilot.
  void fingerDown(int finger, glm::vec2 pos);
  void fingerMove(int finger, glm::vec2 pos);
  void fingerUp(int finger);
  void mouseMove(glm::vec2 pos);
  void mouseButton(bool down);
  void backKey(bool down);
  void releaseAll();  // focus lost

  // Called once at the start of each frame: settles the events into this frame's state.
  void beginFrame();

  const std::vector<Touch>& touches() const { return touches_; }
  bool multiTouch() const { return true; }
  // The mouse, or the first finger acting as the mouse's left button.
  glm::vec2 mousePos() const { return mousePos_; }
  bool mouseHeld() const { return mouseHeld_; }
  bool mouseWentDown() const { return mouseWentDown_; }
  bool mouseWentUp() const { return mouseWentUp_; }
  bool backWentDown() const { return backWentDown_; }
  // The back key of this frame goes to something above the game (an ad card).
  void swallowBack() { backWentDown_ = backHeld_ = false; }
  bool backHeld() const { return backHeld_; }
  bool mouseMoved() const { return mouseMoved_; }
  bool anyDown() const;

 private:
  struct Event {
    enum Kind { down, move, up, mouseMove, mouseDown, mouseUp, backDown, backUp } kind;
    int finger;
    glm::vec2 pos;
  };
  void settle(const Event& e);
  std::vector<Event> queue_;
  std::vector<Touch> touches_;
  int mouseFinger_ = -1;  // finger acting as the mouse
  glm::vec2 mousePos_{0};
  bool realMouseDown_ = false;
  bool mouseHeld_ = false, mouseWentDown_ = false, mouseWentUp_ = false, mouseMoved_ = false;
  bool backHeld_ = false, backWentDown_ = false;
};

}  // namespace sm
