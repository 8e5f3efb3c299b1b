/*
 * Keeps the time of the next retry: failed() sets it, due() uses it up.
 */
#include "shell/ads/reload.hpp"

#include <algorithm>

namespace sm {

void Reload::failed(double now) {
  if (at_) return;
  at_ = now + wait_;
  // Failures in a row wait 0, 1, 2, 4, 8, 16, 32, then 60 seconds.
  wait_ = wait_ == 0 ? kFirstWait : std::min(wait_ * 2, kLongestWait);
}

bool Reload::due(double now) {
  if (!at_ || now < *at_) return false;
  at_.reset();
  return true;
}

Reload& rewardedReload() {
  static Reload r;
  return r;
}

}  // namespace sm
