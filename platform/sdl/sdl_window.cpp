/*
 * Opens the game's window with an SDL renderer and feeds SDL's events to the input translator. The
 * constructor works in stages: hints, video subsystem, window, icon, renderer. A stage that fails
 * for good undoes the earlier ones before it throws, because a destructor does not run for a
 * half-built object. The window and output sizes go to events_ once at the end of construction and
 * again after each size change.
 */
#include "platform/sdl/sdl_window.hpp"

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <stdexcept>

namespace sm {
namespace {

// Atlas pages and decoded sounds are large blocks that come and go with the scenes. Each gets a
// mapping of its own, so that letting one go gives its memory back: left to itself, the
// allocator soon serves such blocks from the heap, which keeps what they held once they go.
void largeBlocksMapped() {
#ifdef __GLIBC__
  // 1 << 20 is 1 MiB. Setting the threshold by hand also stops glibc from raising it by itself
  // after mapped blocks are freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& o) {
  largeBlocksMapped();
  // With "0", a mouse click does not also arrive as a touch, so one press is not reported twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // SDL reads this when a texture is created, so it must be set before the first one is made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("No display could be opened: ") + SDL_GetError() +
                             ". The game needs a screen; the pilot runs without one.");

  Uint32 flags = SDL_WINDOW_SHOWN;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             o.width, o.height, flags);
  if (!window_) {
    // The message is copied first, since the clean-up calls may replace SDL's error text.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("The window could not be opened: " + why);
  }
  if (!o.icon.empty()) {
    if (SDL_Surface* icon = IMG_Load(o.icon.string().c_str())) {
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    } else {
      SDL_Log("No window icon: %s", IMG_GetError());
    }
  }

  Uint32 accel = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (o.vsync) accel |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, -1, accel);
  if (!renderer_) {
    SDL_Log("No accelerated drawing (%s); drawing in software", SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    software_ = true;
  }
  if (!renderer_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("Nothing can draw in the window: " + why);
  }
  updateSizes();
}

SdlWindow::~SdlWindow() {
  if (cursorHidden_) SDL_ShowCursor(SDL_ENABLE);
  // Goes in the reverse order of creation: the renderer draws into the window, and both need the
  // video subsystem.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::pollEvents(Input& input, int waitMs) {
  SDL_Event e;
  // Only the first fetch may sleep. The loop then polls, so it drains the queue and returns
  // without waiting again.
  bool have = waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) != 0 : SDL_PollEvent(&e) != 0;
  for (; have; have = SDL_PollEvent(&e) != 0) {
    // Done before feed, so that the resize event and those after it are translated with the new
    // sizes.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSizes();
    events_.feed(e, input);
  }
  if (events_.takeMouseMoved() && cursorHidden_) setCursorVisible(true);
}

glm::ivec2 SdlWindow::drawableSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

void SdlWindow::setCursorVisible(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  cursorHidden_ = !visible;
}

void SdlWindow::updateSizes() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // The two sizes differ on a high-density display: at a scale of 2, a 1280 by 854 window has an
  // output of 2560 by 1708 pixels.
  events_.setSizes(glm::vec2(w, h), glm::vec2(drawableSize()));
}

}  // namespace sm
