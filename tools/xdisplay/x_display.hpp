#pragma once
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Kept out of this header: its macros clash with common names.
struct _XDisplay;

namespace xd {

using Clock = std::chrono::steady_clock;
using WindowId = unsigned long;

// A program started by a test or a tool, killed and reaped if it still runs when this goes.
// It dies with its parent too.
class Child {
 public:
  // Open descriptors are inherited; standard output and error go to `log` when one is given.
  explicit Child(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
                 const std::filesystem::path& log = {});
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // The exit status (128 + signal for a signal), or nothing if it still runs after `limit`.
  std::optional<int> wait(Clock::duration limit);
  bool running() { return !done_ && !wait(Clock::duration::zero()); }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  bool done_ = false;
};

// Standard output of a shell command.
std::string output(const std::string& command);

// The pixels of a window, 0xRRGGBB.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px[size_t(y) * size_t(width) + size_t(x)]; }
  // The share of pixels that are not black.
  double litShare() const;
};

// An X server of its own with no screen (Xvfb), and a connection to it. An X error fails the
// request that caused it and nothing more.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& xvfb = "Xvfb");
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool ok() const { return display_ != nullptr; }
  const std::string& name() const { return name_; }  // ":N", for DISPLAY

  // A mapped top-level window with exactly this title, if there is one now.
  std::optional<WindowId> window(const std::string& title) const;
  // Every `step`-th pixel in both directions; step 1 for the whole window. Empty on an error.
  Picture grab(WindowId w, int step = 1) const;
  // Asks the window to close, as a window manager's close button does.
  void requestClose(WindowId w) const;

 private:
  std::unique_ptr<Child> server_;
  std::string name_;
  _XDisplay* display_ = nullptr;
};

}  // namespace xd
