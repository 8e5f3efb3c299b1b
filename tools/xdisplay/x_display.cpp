/*
 * Starts programs as child processes and uses one of them, an X server, as a screen whose windows
 * can be found by title, read as pixels and asked to close. The server picks its own display
 * number and reports it through a pipe, and only then is the client connection opened. Requests on
 * that connection share one error counter, which tells a failed request from a good one. Callers
 * check ok() before using the display.
 */
#include "x_display.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace xd {

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::filesystem::path& log) {
  pid_ = fork();
  // The parent, or a failed fork with -1, leaves here; everything below runs in the child.
  if (pid_ != 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // putenv keeps the pointer instead of copying; the child's copy of env stays alive until exec
  // replaces the process.
  for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
  const int null = open("/dev/null", O_RDONLY);
  dup2(null, 0);
  if (!log.empty()) {
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
  }
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  // Reached only if execvp fails. _exit skips the exit handlers and stdio buffers copied from the
  // parent, which would otherwise run or be written twice.
  _exit(127);
}

Child::~Child() {
  if (!done_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

// Polls at least once, so a zero limit is a plain check. A child killed by signal 9 gives 137. The
// status is handed out once: later calls return nothing, as the process is already reaped and its
// pid may belong to another.
std::optional<int> Child::wait(Clock::duration limit) {
  const auto until = Clock::now() + limit;
  for (;;) {
    int status = 0;
    if (done_) return std::nullopt;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      done_ = true;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (Clock::now() >= until) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::string output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  return out;
}

double Picture::litShare() const {
  size_t lit = 0;
  // A pixel is lit when at least one channel is above 16, so 0x101010 counts as dark and 0x000011
  // as lit.
  for (uint32_t p : px) lit += (p >> 16 & 0xff) > 16 || (p >> 8 & 0xff) > 16 || (p & 0xff) > 16;
  return px.empty() ? 0 : double(lit) / double(px.size());
}

namespace {

int errors = 0;
// Replaces Xlib's default handler, which ends the process on an error.
int countError(Display*, XErrorEvent*) {
  ++errors;
  return 0;
}

}  // namespace

VirtualDisplay::VirtualDisplay(const std::string& xvfb) {
  int fds[2];
  if (pipe(fds) != 0) return;
  server_ = std::make_unique<Child>(
      std::vector<std::string>{xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                               "1600x1000x24", "-nolisten", "tcp", "-noreset"});
  // The server holds its own copy of the write end. With ours closed, the read below meets end of
  // file if the server dies before reporting a number, instead of blocking.
  close(fds[1]);
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) return;
  name_ = ":" + number;
  XSetErrorHandler(countError);
  display_ = XOpenDisplay(name_.c_str());
}

VirtualDisplay::~VirtualDisplay() {
  // Runs before the members are destroyed, so the connection closes while the server is still
  // alive.
  if (display_) XCloseDisplay(display_);
}

std::optional<WindowId> VirtualDisplay::window(const std::string& title) const {
  Window root, parent, *children = nullptr;
  unsigned n = 0;
  std::optional<WindowId> found;
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &n))
    return found;
  for (unsigned i = 0; i < n && !found; ++i) {
    XWindowAttributes a;
    char* name = nullptr;
    // A window can vanish after XQueryTree listed it; the error this raises moves the counter, and
    // the window is skipped.
    const int was = errors;
    if (XGetWindowAttributes(display_, children[i], &a) && errors == was &&
        a.map_state == IsViewable && XFetchName(display_, children[i], &name) && name) {
      if (title == name) found = children[i];
    }
    if (name) XFree(name);
  }
  if (children) XFree(children);
  return found;
}

Picture VirtualDisplay::grab(WindowId w, int step) const {
  Picture pic;
  XWindowAttributes a;
  const int was = errors;
  if (!XGetWindowAttributes(display_, w, &a) || errors != was) return pic;
  XImage* img =
      XGetImage(display_, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
  XSync(display_, False);
  if (!img) return pic;
  // Rounds up to match the loops: a width of 10 with step 4 gives 3 columns, at x 0, 4 and 8. The
  // step must be at least 1.
  pic.width = (a.width + step - 1) / step, pic.height = (a.height + step - 1) / step;
  pic.px.reserve(size_t(pic.width) * size_t(pic.height));
  for (int y = 0; y < a.height; y += step)
    for (int x = 0; x < a.width; x += step)
      pic.px.push_back(uint32_t(XGetPixel(img, x, y) & 0xffffff));
  XDestroyImage(img);
  return pic;
}

void VirtualDisplay::requestClose(WindowId w) const {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, w, False, NoEventMask, &e);
  // No reply is awaited, so the event has to be flushed out of Xlib's buffer here.
  XFlush(display_);
}

}  // namespace xd
