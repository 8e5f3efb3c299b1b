/*
 * Puts the shell's script types into the registry passed in: the button with its short spellings
 * first, then the other scripts, and the ad scripts last through `registerAds`.
 */
#include "shell/register.hpp"

#include "shell/ads/register_ads.hpp"
#include "shell/back_button.hpp"
#include "shell/drag.hpp"
#include "shell/flow/menus.hpp"
#include "shell/flow/privacy.hpp"
#include "shell/glint_button.hpp"
#include "shell/loading_scene.hpp"
#include "shell/popups.hpp"
#include "shell/sounds.hpp"

namespace sm::shell {

void registerScripts(ScriptRegistry& registry) {
  registry.add<GlintButton>();
  // Gives GlintButton a second spelling: `button` for the type and, for instance, `up` for its
  // `ActionUp`.
  registry.alias("button", "GlintButton",
                 {{"target", "targetObject"},
                  {"up", "ActionUp"},
                  {"down", "ActionDown"},
                  {"item", "itemNumber"},
                  {"scale", "targetScale"}});
  registry.add<Drag, BtnSoundManager, BtnSoundManager_Game4, BgSoundScript, LoadingScene,
               FixPrivacyIssue, PrivacyPolicy, main_scene, MergeGameController, NewBehaviourScript,
               BackButton, PopUpScript, ExitPopUp>();
  registerAds(registry);
}

}  // namespace sm::shell
