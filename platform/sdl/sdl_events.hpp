/*
 * Keeps the state needed to make sense of SDL's event stream: which fingers are down, how window
 * points map to pixels, and whether the app is hidden or asked to quit. The owner calls `setSizes`
 * before feeding events and again when the window changes, since positions are scaled by the
 * stored sizes. `feed` handles one event at a time, passing input on to the sink at once and
 * recording window and app changes in flags that the owner polls.
 */
#pragma once
#include <SDL.h>

#include <algorithm>
#include <glm/vec2.hpp>
#include <utility>
#include <vector>

namespace sm {

// Turns SDL's events into the calls of `Input` (or of anything with the same calls), in drawable
// pixels with the origin top left. Fingers get small numbers that stay theirs while they touch.
class EventTranslator {
 public:
  // Window size in points and drawable size in pixels; they differ on high-DPI screens.
  void setSizes(glm::vec2 windowPoints, glm::vec2 drawablePixels) {
    drawable_ = drawablePixels;
    // Mouse positions arrive in points: a window 800 wide with 1600 pixels gives a scale of 2, so
    // x = 100 becomes 200. A zero-sized window falls back to 1 instead of dividing by zero.
    pointScale_ = {windowPoints.x > 0 ? drawablePixels.x / windowPoints.x : 1,
                   windowPoints.y > 0 ? drawablePixels.y / windowPoints.y : 1};
  }

  template <class Sink>
  void feed(const SDL_Event& e, Sink& input);

  bool quitRequested() const { return quit_; }
  bool minimised() const { return minimised_; }
  bool background() const { return background_; }
  // True once a real mouse has moved since the last call.
  bool takeMouseMoved() { return std::exchange(mouseMoved_, false); }

 private:
  // A finger id is told apart within its touch device, so both ids are compared.
  struct Finger {
    SDL_TouchID touch;
    SDL_FingerID id;
    int slot;
  };
  int slotOf(const SDL_TouchFingerEvent& f) const {
    for (const Finger& k : fingers_)
      if (k.touch == f.touchId && k.id == f.fingerId) return k.slot;
    return -1;
  }
  // Takes the lowest free number: with 0, 1 and 2 down, lifting 1 makes the next finger 1 again.
  // The caller has already checked that the finger holds no slot.
  int claimSlot(const SDL_TouchFingerEvent& f) {
    int slot = 0;
    while (std::ranges::any_of(fingers_, [&](const Finger& k) { return k.slot == slot; })) ++slot;
    fingers_.push_back({f.touchId, f.fingerId, slot});
    return slot;
  }
  void dropSlot(int slot) {
    std::erase_if(fingers_, [&](const Finger& k) { return k.slot == slot; });
  }
  // SDL gives finger positions as fractions of the window, so they scale by the drawable size and
  // not by `pointScale_`.
  glm::vec2 fingerPos(const SDL_TouchFingerEvent& f) const {
    return {f.x * drawable_.x, f.y * drawable_.y};
  }
  glm::vec2 pointPos(int x, int y) const { return {x * pointScale_.x, y * pointScale_.y}; }
  template <class Sink>
  void releaseAll(Sink& input) {
    // Forgetting the fingers makes their later moves and lifts find no slot, so the sink hears
    // nothing more of them until they touch anew.
    fingers_.clear();
    input.releaseAll();
  }

  std::vector<Finger> fingers_;
  glm::vec2 drawable_{1}, pointScale_{1};
  bool quit_ = false, minimised_ = false, background_ = false, mouseMoved_ = false;
};

template <class Sink>
void EventTranslator::feed(const SDL_Event& e, Sink& input) {
  switch (e.type) {
    case SDL_FINGERDOWN:
      // SDL can mimic touches from the mouse and mouse events from touches. Both kinds of copy are
      // dropped, here and below, or one press would arrive twice.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || slotOf(e.tfinger) >= 0) break;
      input.fingerDown(claimSlot(e.tfinger), fingerPos(e.tfinger));
      break;
    case SDL_FINGERMOTION:
      if (int slot = slotOf(e.tfinger); slot >= 0) input.fingerMove(slot, fingerPos(e.tfinger));
      break;
    case SDL_FINGERUP:
      if (int slot = slotOf(e.tfinger); slot >= 0) {
        // The lift may be somewhere other than the last motion event, so the sink gets the final
        // position before the release.
        input.fingerMove(slot, fingerPos(e.tfinger));
        input.fingerUp(slot);
        dropSlot(slot);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      mouseMoved_ = true;
      input.mouseMove(pointPos(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // Moves the pointer first, so the press or release lands where the button event says.
      input.mouseMove(pointPos(e.button.x, e.button.y));
      input.mouseButton(e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key repeats its down event; the sink gets just the first.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
        input.backKey(e.type == SDL_KEYDOWN);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          releaseAll(input);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          minimised_ = true;
          releaseAll(input);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          minimised_ = false;
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      background_ = true;
      releaseAll(input);
      break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit_ = true;
      break;
    default:
      break;
  }
}

}  // namespace sm
