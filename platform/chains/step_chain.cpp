/*
 * Passes control between chains and the world: a chain that ends resumes the chain awaiting it
 * directly, and the timed waits hand the suspended chain to the current world, throwing if there
 * is none.
 */
#include "platform/chains/step_chain.hpp"

#include "platform/scene/world.hpp"

namespace sm {

std::coroutine_handle<> StepChain::promise_type::Final::await_suspend(Handle h) noexcept {
  h.promise().done = true;
  if (Handle next = h.promise().continuation) return next;
  // With no chain waiting, control goes back to whoever resumed this one; the ended coroutine
  // stays suspended until its handle is destroyed.
  return std::noop_coroutine();
}

StepChain& StepChain::operator=(StepChain&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

StepChain::~StepChain() {
  if (h_) h_.destroy();
}

void StepChain::await_suspend(Handle awaiting) {
  h_.promise().continuation = awaiting;
}

void StepChain::await_resume() {
  if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

namespace {
World& running() {
  World* w = World::current();
  if (!w) throw Missing("a chain waited with no world running");
  return *w;
}
}  // namespace

void Seconds::await_suspend(StepChain::Handle h) const {
  running().wait(h, t, false);
}
void RealSeconds::await_suspend(StepChain::Handle h) const {
  running().wait(h, t, true);
}
void NextFrame::await_suspend(StepChain::Handle h) const {
  running().wait(h, 0, false);
}

}  // namespace sm
