/*
 * Feeds hand-made SDL events to `EventTranslator` and compares the calls that come out with a
 * written list. `Recorder` takes the place of the real input and turns each call into a short
 * text, in order. The small builders above the fixture fill in just the event fields that a test
 * needs. State such as focus, finger numbers and being minimised carries over from one `feed` to
 * the next within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/sdl_events.hpp"

namespace sm {
namespace {

// Writes down the calls that `Input` would get.
struct Recorder {
  std::vector<std::string> calls;
  void add(const std::string& s) { calls.push_back(s); }
  // Cuts fractions off, so the expected texts hold whole pixels.
  static std::string at(glm::vec2 p) {
    return " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
  }
  void fingerDown(int f, glm::vec2 p) { add("down " + std::to_string(f) + at(p)); }
  void fingerMove(int f, glm::vec2 p) { add("move " + std::to_string(f) + at(p)); }
  void fingerUp(int f) { add("up " + std::to_string(f)); }
  void mouseMove(glm::vec2 p) { add("mouse" + at(p)); }
  void mouseButton(bool down) { add(down ? "press" : "release"); }
  void backKey(bool down) { add(down ? "back" : "back up"); }
  void releaseAll() { add("release all"); }
  // Hands over the calls and leaves the list empty, so each check sees only what came since the
  // one before.
  std::vector<std::string> take() { return std::exchange(calls, {}); }
};

// SDL gives finger places as fractions of the window from 0 to 1, not in pixels. A finger is known
// by its touch device and its id together.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x, e.tfinger.y = y;
  return e;
}
// `SDL_Event` is a union, so motion and button events must each be filled through their own
// member. `which` tells a real mouse from one that SDL makes up from touches.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which, e.motion.x = x, e.motion.y = y;
  } else {
    e.button.which = which, e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}
SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}
SDL_Event window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

using Calls = std::vector<std::string>;

// A high-DPI window: 1000 x 500 points, 2000 x 1000 pixels.
struct Translating : ::testing::Test {
  // Two pixels to a point: mouse places double, while finger fractions multiply the pixel size, so
  // (0.5, 0.25) becomes (1000, 250).
  void SetUp() override { t.setSizes({1000, 500}, {2000, 1000}); }
  void feed(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) t.feed(e, rec);
  }
  EventTranslator t;
  Recorder rec;
};

TEST_F(Translating, FingersGetSmallStableNumbersInDrawablePixels) {
  // Lifting a finger at a new place first reports a move there. The last `down` gets 2 because 0
  // has gone to finger 5 and 77 still holds 1. Finger 1234 never went down, so it gives no calls.
  feed({finger(SDL_FINGERDOWN, 901, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f),
        finger(SDL_FINGERMOTION, 901, 0.6f, 0.25f), finger(SDL_FINGERUP, 901, 0.6f, 0.3f),
        finger(SDL_FINGERDOWN, 5, 0.2f, 0.2f),       // takes the free number
        finger(SDL_FINGERDOWN, 901, 0.3f, 0.3f, 2),  // same id, other screen
        finger(SDL_FINGERMOTION, 1234, 0.5f, 0.5f), finger(SDL_FINGERUP, 1234, 0.5f, 0.5f)});
  EXPECT_EQ(rec.take(), (Calls{"down 0 1000,250", "down 1 200,100", "move 0 1200,250",
                               "move 0 1200,300", "up 0", "down 0 400,200", "down 2 600,300"}));
}

TEST_F(Translating, MouseInPixelsAndTouchCopiesIgnored) {
  // A button event brings its own place, so each press or release follows a mouse move to that
  // point, such as 101 doubled to 202.
  feed({mouse(SDL_MOUSEMOTION, 100, 50), mouse(SDL_MOUSEBUTTONDOWN, 101, 50),
        mouse(SDL_MOUSEBUTTONUP, 102, 51)});
  EXPECT_TRUE(t.takeMouseMoved());
  // Asking clears the flag, so a second question without new motion gets false.
  EXPECT_FALSE(t.takeMouseMoved());
  // SDL can report one touch as a mouse event too, and one click as a finger. Passing these on
  // would count the same action twice.
  feed({mouse(SDL_MOUSEMOTION, 5, 5, SDL_TOUCH_MOUSEID),
        mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID),
        finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
  EXPECT_FALSE(t.takeMouseMoved());
  EXPECT_EQ(rec.take(),
            (Calls{"mouse 200,100", "mouse 202,100", "press", "mouse 204,102", "release"}));
}

TEST_F(Translating, BackKeysFocusAndLifecycle) {
  // Escape and the Android back key give the same calls. The repeat of a held key and the space
  // bar give none.
  feed({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, true),
        key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_AC_BACK), key(SDL_KEYUP, SDLK_AC_BACK),
        key(SDL_KEYDOWN, SDLK_SPACE)});
  EXPECT_EQ(rec.take(), (Calls{"back", "back up", "back", "back up"}));

  // Losing focus lets go of every finger: their later moves mean nothing.
  feed({finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f), window(SDL_WINDOWEVENT_FOCUS_LOST),
        finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f)});
  // Finger 9 gets number 0, which shows that losing focus also freed the numbers.
  EXPECT_EQ(rec.take(), (Calls{"down 0 1000,500", "release all", "down 0 200,100"}));

  EXPECT_FALSE(t.minimised());
  feed({window(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_TRUE(t.minimised());
  // Minimised and background are kept apart: restoring the window ends the first while the second
  // begins in the same batch.
  feed({window(SDL_WINDOWEVENT_RESTORED), plain(SDL_APP_DIDENTERBACKGROUND)});
  EXPECT_FALSE(t.minimised());
  EXPECT_TRUE(t.background());
  feed({plain(SDL_APP_DIDENTERFOREGROUND)});
  EXPECT_FALSE(t.background());
  EXPECT_FALSE(t.quitRequested());
  feed({plain(SDL_QUIT)});
  EXPECT_TRUE(t.quitRequested());
}

}  // namespace
}  // namespace sm
