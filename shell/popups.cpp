/*
 * Drives two panels: one with link, privacy, rating and exit buttons, and the exit question that
 * the back key opens over a page. Both fill their empty links from the settings in `awake`, before
 * a button can use them. `PopUpScript` closes its panel by shrinking it, while `ExitPopUp`
 * switches its background off and brings the page's buttons back.
 */
#include "shell/popups.hpp"

#include "platform/scene/world.hpp"
#include "shell/links.hpp"

namespace sm {
namespace {

// A link left empty in the scene is the one from the settings.
void orSetting(std::string& link, const std::string& setting) {
  if (link.empty()) link = setting;
}

}  // namespace

void PopUpScript::awake() {
  const Links& l = links(world());
  orSetting(Android_Rate_us_link, l.rate);
  orSetting(Android_MoreGame_link, l.more);
  orSetting(Android_Privacy_policy_link, l.privacy);
  // The list is replaced as a whole: a single game named in the scene keeps out all those from the
  // settings.
  if (In_House_Game_links.empty()) In_House_Game_links = l.games;
}

void PopUpScript::start() {
  world().loadScene(1);
}

void PopUpScript::click() {
  if (click_sound) click_sound.audio().play();
}

void PopUpScript::open(const std::string& link) {
  click();
  world().system().openLink(link);
}

void PopUpScript::rate_btn_fun() {
  open(Android_Rate_us_link);
}
void PopUpScript::more_btn_fun() {
  open(Android_MoreGame_link);
}
void PopUpScript::privacy_btn_fun() {
  open(Android_Privacy_policy_link);
}

// Counts from 1, so 1 opens the first link; 0 or a number past the end gives the click and nothing
// more.
void PopUpScript::In_House_Advertisement(int n) {
  click();
  if (n >= 1 && n <= static_cast<int>(In_House_Game_links.size()))
    world().system().openLink(In_House_Game_links[static_cast<std::size_t>(n - 1)]);
}

void PopUpScript::exit_game_btn_fun() {
  click();
  world().system().quit();
}

void PopUpScript::accept_btn_fun() {
  click();
  world().prefs().setInt("privacy_policy_scene", 1);
  world().loadScene(1);
}

// The panel shrinks to nothing where it stands.
void PopUpScript::vanish(bool reset) {
  Animator& a = object().animator();
  // The animator goes off first, since a running one could write the scale again and bring the
  // panel back.
  a.enabled = false;
  // Comes before the scale is set, so that whatever the rebind restores cannot undo the zero.
  if (reset) a.rebind();
  object().setScale({0, 0, 1});
}

void PopUpScript::no_btn() {
  click();
  vanish(true);
  exit_game.setActive(false);
}

void PopUpScript::Close_RateUs_Popup() {
  world().log().line("Close Scale Zero ....");
  click();
  vanish(false);
  rate_game.setActive(false);
  world().log().line(object().name());
}

// Loads scene 2 directly, not through the loading screen's number table. An object called
// `unicorn` is destroyed first in the dress-up scene alone.
void PopUpScript::later_btn_fun() {
  click();
  if (world().sceneName() == "3_dressup_scene")
    if (Object unicorn = lookFor("unicorn")) unicorn.destroy();
  world().loadScene(2);
}

void PopUpScript::stop_animator() {
  object().animator().enabled = false;
}

void ExitPopUp::awake() {
  const Links& l = links(world());
  orSetting(RateUs_Android, l.rate);
  orSetting(MoreFun_Android, l.more);
}

void ExitPopUp::update() {
  // The key is read as held, not as newly pressed, so it is the open panel that stops this from
  // running again in every frame.
  if (!world().input().backHeld() || ExitPopBg.activeSelf()) return;
  if (!arrayOfColors.empty()) {
    // Relies on `range` leaving out its upper bound: three colours ask for range(0, 3) and need 0,
    // 1 or 2.
    const int i = world().random().range(0, static_cast<int>(arrayOfColors.size()));
    ExitPopBg.image().color = arrayOfColors[static_cast<std::size_t>(i)];
  }
  world().log().line("Exit Button Pressed");
  ExitPopBg.setActive(true);
  pageButtons(false);
}

void ExitPopUp::click() {
  if (buttonAudioSource && buttonClickSound)
    buttonAudioSource.audio().playOneShot(buttonClickSound);
}

// The buttons are off while the question is open, so the page beneath cannot be pressed. A page
// may lack some of them; an empty field is passed over.
void ExitPopUp::pageButtons(bool on) {
  for (Object b : {playOfMainPage, rateOfMainPage, moreFunOfMainPage})
    if (b) b.setActive(on);
}

void ExitPopUp::YesButton() {
  click();
  world().system().quit();
}

void ExitPopUp::NoButton() {
  click();
  // Drops the colour that `update` picked for this opening, so it does not carry over to the next.
  ExitPopBg.image().color = Color(1);
  ExitPopBg.setActive(false);
  pageButtons(true);
}

void ExitPopUp::rateButton() {
  click();
  world().system().openLink(RateUs_Android);
}

void ExitPopUp::moreFunButton() {
  click();
  world().system().openLink(MoreFun_Android);
}

}  // namespace sm
