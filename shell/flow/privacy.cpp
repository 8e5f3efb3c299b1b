/*
 * Passes from start-up to the privacy gate and remembers acceptance as 1 under the `policy`
 * preference, which lets later starts skip the question. LoadingScene is opened without setting
 * its scene number; in a fresh process that is 0, which leads to `1_main_scene`.
 */
#include "shell/flow/privacy.hpp"

#include "platform/scene/world.hpp"
#include "shell/links.hpp"

namespace sm {

void FixPrivacyIssue::start() {
  world().loadScene(1);
}

void PrivacyPolicy::start() {
  if (world().prefs().getInt("policy") == 1)
    world().loadScene("LoadingScene");
  else
    object().animator().enabled = true;
}

void PrivacyPolicy::ok_btn() {
  world().prefs().setInt("policy", 1);
  world().loadScene("LoadingScene");
}

void PrivacyPolicy::no_btn() {
  world().system().quit();
}

void PrivacyPolicy::privacy_policy_btn() {
  world().system().openLink(links(world()).privacy);
}

}  // namespace sm
