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
  registry.add<GlintButton>("GlintButton");
  registry.alias("button", "GlintButton",
                 {{"target", "targetObject"},
                  {"up", "ActionUp"},
                  {"down", "ActionDown"},
                  {"item", "itemNumber"},
                  {"scale", "targetScale"}});
  registry.add<Drag>("Drag");
  registry.add<BtnSoundManager>("BtnSoundManager");
  registry.add<BtnSoundManager_Game4>("BtnSoundManager_Game4");
  registry.add<BgSoundScript>("BgSoundScript");
  registry.add<LoadingScene>("LoadingScene");
  registry.add<FixPrivacyIssue>("FixPrivacyIssue");
  registry.add<PrivacyPolicy>("PrivacyPolicy");
  registry.add<main_scene>("main_scene");
  registry.add<MergeGameController>("MergeGameController");
  registry.add<NewBehaviourScript>("NewBehaviourScript");
  registry.add<BackButton>("BackButton");
  registry.add<PopUpScript>("PopUpScript");
  registry.add<ExitPopUp>("ExitPopUp");
  registerAds(registry);
}

}  // namespace sm::shell
