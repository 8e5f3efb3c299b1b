#pragma once
#include "platform/scene/registry.hpp"

namespace sm {

// The start-up scene: goes straight on to the privacy gate.
class FixPrivacyIssue : public Script {
 public:
  void start() override;
};

// The privacy gate: shown until the player's grown-up accepts the policy once.
class PrivacyPolicy : public Script {
 public:
  static void describe(Describe<PrivacyPolicy>& d) {
    d.message("ok_btn", &PrivacyPolicy::ok_btn)
        .message("no_btn", &PrivacyPolicy::no_btn)
        .message("privacy_policy_btn", &PrivacyPolicy::privacy_policy_btn);
  }
  void start() override;
  void ok_btn();
  void no_btn();
  void privacy_policy_btn();
};

}  // namespace sm
