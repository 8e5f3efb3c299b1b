#pragma once
#include <optional>

namespace sm {

// Spaces out the loads that follow failed ones: a failure asks for one new load, however many
// handlers hear of it; the first comes at once, each further one after twice the wait before it,
// up to a minute. A load that works starts the waits over.
class Reload {
 public:
  static constexpr double kFirstWait = 1;
  static constexpr double kLongestWait = 60;

  void failed(double now);
  // True once, when the asked-for load is due.
  bool due(double now);
  void loaded() { wait_ = 0; }

 private:
  std::optional<double> at_;
  double wait_ = 0;
};

// The reloads of the one rewarded video that the ad manager and the reward locks share.
Reload& rewardedReload();

}  // namespace sm
