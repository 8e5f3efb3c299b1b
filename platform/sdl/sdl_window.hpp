#pragma once
#include <SDL.h>

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>

#include "platform/input/input.hpp"
#include "platform/sdl/sdl_events.hpp"

namespace sm {

struct WindowOptions {
  std::string title = "Sprinkle Meadow";
  int width = 1280, height = 854;
  bool fullscreen = false;
  bool vsync = true;
  bool resizable = true;
  bool highDpi = true;
  std::filesystem::path icon;  // PNG; empty for none
};

// The game's window and its SDL renderer (accelerated, else software). Throws
// std::runtime_error when no display can be opened.
class SdlWindow {
 public:
  explicit SdlWindow(const WindowOptions& options = {});
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Hands the waiting events to `input`. With `waitMs` > 0, sleeps until an event comes or the
  // time is up: for a minimised window, which draws nothing.
  void pollEvents(Input& input, int waitMs = 0);
  void present() { SDL_RenderPresent(renderer_); }

  bool quitRequested() const { return events_.quitRequested(); }
  // Minimised, hidden or sent to the background: freeze the world and pause the sound.
  bool inBackground() const { return events_.minimised() || events_.background(); }
  glm::ivec2 drawableSize() const;
  // A hidden cursor shows again as soon as the mouse moves.
  void setCursorVisible(bool visible);
  bool software() const { return software_; }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  void updateSizes();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  EventTranslator events_;
  bool software_ = false;
  bool cursorHidden_ = false;
};

}  // namespace sm
