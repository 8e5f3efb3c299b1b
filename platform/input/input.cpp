/*
 * Turns window events into the state of fingers, mouse and back key that the game reads during a
 * frame. The event calls just append to a queue; beginFrame clears the last frame's edges, passes
 * events in order to settle, and keeps the rest queued when a press and its release would fall
 * into one frame. A finger can stand in for the mouse button, so both sources feed one held state,
 * from which the mouse edges are derived.
 */
#include "platform/input/input.hpp"

#include <algorithm>

namespace sm {

void Input::fingerDown(int f, glm::vec2 p) {
  queue_.push_back({Event::down, f, p});
}
void Input::fingerMove(int f, glm::vec2 p) {
  queue_.push_back({Event::move, f, p});
}
void Input::fingerUp(int f) {
  queue_.push_back({Event::up, f, {}});
}
void Input::mouseMove(glm::vec2 p) {
  queue_.push_back({Event::mouseMove, -1, p});
}
void Input::mouseButton(bool d) {
  queue_.push_back({d ? Event::mouseDown : Event::mouseUp, -1, {}});
}
void Input::backKey(bool d) {
  queue_.push_back({d ? Event::backDown : Event::backUp, -1, {}});
}

void Input::releaseAll() {
  // The releases are queued like real events, so ended phases and the mouse's release edge come
  // out of beginFrame in the usual way.
  for (auto& t : touches_) queue_.push_back({Event::up, t.finger, {}});
  if (realMouseDown_) queue_.push_back({Event::mouseUp, -1, {}});
  if (backHeld_) queue_.push_back({Event::backUp, -1, {}});
}

bool Input::anyDown() const {
  return mouseHeld_ || !touches_.empty();
}

void Input::beginFrame() {
  // Last frame's ended touches leave; the rest stand still until an event moves them.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == Phase::ended || t.phase == Phase::cancelled;
  });
  for (auto& t : touches_) t.phase = Phase::stationary;
  const bool wasHeld = mouseHeld_;
  mouseWentDown_ = mouseWentUp_ = backWentDown_ = mouseMoved_ = false;
  std::vector<Event> later;
  std::vector<int> begunNow, endedNow;
  bool mousePressedNow = false, mouseReleasedNow = false;
  auto in = [](const std::vector<int>& fingers, int f) {
    return std::find(fingers.begin(), fingers.end(), f) != fingers.end();
  };
  for (const Event& e : queue_) {
    // A release of something that began in this frame waits for the next frame, and so does
    // a new press of something released in it: each press and each release gets its frame.
    const bool early = (e.kind == Event::up && in(begunNow, e.finger)) ||
                       (e.kind == Event::down && in(endedNow, e.finger)) ||
                       (e.kind == Event::mouseUp && mousePressedNow) ||
                       (e.kind == Event::mouseDown && mouseReleasedNow);
    // Once one event waits, all later ones wait too, or a move could overtake the release before
    // it. With down, up, down queued for one finger, the first frame takes the down, the second
    // the up, the third the last down.
    if (early || !later.empty()) {
      later.push_back(e);
      continue;
    }
    if (e.kind == Event::down) begunNow.push_back(e.finger);
    if (e.kind == Event::up) endedNow.push_back(e.finger);
    if (e.kind == Event::mouseDown) mousePressedNow = true;
    if (e.kind == Event::mouseUp) mouseReleasedNow = true;
    settle(e);
  }
  queue_ = std::move(later);
  mouseHeld_ = realMouseDown_ || mouseFinger_ >= 0;
  // Comparing with the state from before the events gives a finger and a real button the same
  // edges.
  if (mouseHeld_ && !wasHeld) mouseWentDown_ = true;
  if (!mouseHeld_ && wasHeld) mouseWentUp_ = true;
}

void Input::settle(const Event& e) {
  auto touch = std::find_if(touches_.begin(), touches_.end(),
                            [&](const Touch& t) { return t.finger == e.finger; });
  switch (e.kind) {
    case Event::down:
      if (touch != touches_.end()) break;
      touches_.push_back({e.finger, e.pos, Phase::began});
      // The role is handed out just at a press, so a second finger already down does not become
      // the mouse when the first lifts.
      if (mouseFinger_ < 0 && !realMouseDown_) {
        mouseFinger_ = e.finger;
        mousePos_ = e.pos;
      }
      break;
    case Event::move:
      if (touch == touches_.end()) break;
      touch->pos = e.pos;
      // A finger that began in this frame keeps that phase even if it also moved, so its start is
      // not lost.
      if (touch->phase == Phase::stationary) touch->phase = Phase::moved;
      if (e.finger == mouseFinger_) mousePos_ = e.pos;
      break;
    case Event::up:
      if (touch == touches_.end()) break;
      touch->phase = Phase::ended;
      if (e.finger == mouseFinger_) mouseFinger_ = -1;
      break;
    case Event::mouseMove:
      mousePos_ = e.pos;
      mouseMoved_ = true;
      break;
    case Event::mouseDown:
      if (mouseFinger_ < 0) realMouseDown_ = true;
      break;
    case Event::mouseUp:
      realMouseDown_ = false;
      break;
    case Event::backDown:
      if (!backHeld_) backWentDown_ = true;
      backHeld_ = true;
      break;
    case Event::backUp:
      backHeld_ = false;
      break;
  }
}

}  // namespace sm
