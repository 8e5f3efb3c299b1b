#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

namespace sm {

class World;
class Script;

// A timed sequence of steps, written as a coroutine. It runs to its first wait as soon as it is
// made, and lives on in the world until it ends, its script is destroyed, or its object is
// deactivated. A chain can `co_await` another chain and goes on when that one has ended.
class StepChain {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    World* world = nullptr;
    Handle continuation;  // chain waiting for this one
    bool done = false;
    std::exception_ptr error;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    ~promise_type() { *alive = false; }

    StepChain get_return_object() { return StepChain(Handle::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct Final {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  StepChain() = default;
  explicit StepChain(Handle h) : h_(h) {}
  StepChain(StepChain&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  StepChain& operator=(StepChain&& o) noexcept;
  StepChain(const StepChain&) = delete;
  ~StepChain();

  bool done() const { return !h_ || h_.promise().done; }
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

  // Awaiting a chain: the awaiting chain goes on after the awaited one ends.
  bool await_ready() const { return done(); }
  void await_suspend(Handle awaiting);
  void await_resume();

 private:
  Handle h_;
};

// Waits for `t` seconds of game time; ends on the first frame after the time has passed.
struct Seconds {
  double t;
  bool await_ready() const { return false; }
  void await_suspend(StepChain::Handle h) const;
  void await_resume() const {}
};
inline Seconds seconds(double t) {
  return {t};
}

// Waits for `t` seconds of real time (unaffected by the game's time scale).
struct RealSeconds {
  double t;
  bool await_ready() const { return false; }
  void await_suspend(StepChain::Handle h) const;
  void await_resume() const {}
};
inline RealSeconds realSeconds(double t) {
  return {t};
}

// Waits until the next frame's chain step.
struct NextFrame {
  bool await_ready() const { return false; }
  void await_suspend(StepChain::Handle h) const;
  void await_resume() const {}
};
inline NextFrame nextFrame() {
  return {};
}

}  // namespace sm
