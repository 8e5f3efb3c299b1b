/*
 * Declares two scripts for buttons that lead out of a page: a panel and an exit question. Both
 * publish their fields and handlers by text name through `describe`, so they can be filled in and
 * messaged by name rather than through C++ calls. Their public handlers are the targets of those
 * messages, while the private helpers stay out of reach of a message.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/scene/registry.hpp"

namespace sm {

// A panel of grown-up buttons: privacy, rate, more games, other games, leave, later.
// Enabled at start it goes straight to the privacy gate, so panels that only use its
// handlers carry it switched off.
class PopUpScript : public Script {
 public:
  Object exit_game, rate_game;
  std::string Android_Rate_us_link, Android_MoreGame_link, Android_Privacy_policy_link;
  std::vector<std::string> In_House_Game_links;
  Object click_sound;

  // The strings are the names that outside data and senders use, so renaming a C++ member leaves
  // them working as long as its string stays the same. A new handler has to be listed here as a
  // message before it can be sent by name.
  static void describe(Describe<PopUpScript>& d) {
    d.field("exit_game", &PopUpScript::exit_game)
        .field("rate_game", &PopUpScript::rate_game)
        .field("Android_Rate_us_link", &PopUpScript::Android_Rate_us_link)
        .field("Android_MoreGame_link", &PopUpScript::Android_MoreGame_link)
        .field("Android_Privacy_policy_link", &PopUpScript::Android_Privacy_policy_link)
        .field("In_House_Game_links", &PopUpScript::In_House_Game_links)
        .field("click_sound", &PopUpScript::click_sound)
        .message("rate_btn_fun", &PopUpScript::rate_btn_fun)
        .message("more_btn_fun", &PopUpScript::more_btn_fun)
        .message("privacy_btn_fun", &PopUpScript::privacy_btn_fun)
        .message("In_House_Advertisement", &PopUpScript::In_House_Advertisement)
        .message("exit_game_btn_fun", &PopUpScript::exit_game_btn_fun)
        .message("accept_btn_fun", &PopUpScript::accept_btn_fun)
        .message("no_btn", &PopUpScript::no_btn)
        .message("Close_RateUs_Popup", &PopUpScript::Close_RateUs_Popup)
        .message("later_btn_fun", &PopUpScript::later_btn_fun)
        .message("stop_animator", &PopUpScript::stop_animator);
  }
  void awake() override;
  void start() override;
  void rate_btn_fun();
  void more_btn_fun();
  void privacy_btn_fun();
  // Unlike the other handlers it takes a number, which comes with the message.
  void In_House_Advertisement(int n);
  void exit_game_btn_fun();
  void accept_btn_fun();
  void no_btn();
  void Close_RateUs_Popup();
  void later_btn_fun();
  void stop_animator();

 private:
  void click();
  void open(const std::string& link);
  void vanish(bool reset);
};

// The exit question that the back key brings up over a page.
class ExitPopUp : public Script {
 public:
  // Round brackets pick the count-and-value constructor: seven entries, each `Color(1)`. Indices 0
  // to 6 can therefore be read even when no colours are given.
  std::vector<Color> arrayOfColors = std::vector<Color>(7, Color(1));
  Object ExitPopBg;
  Object playOfMainPage, rateOfMainPage, moreFunOfMainPage;
  Object buttonAudioSource;
  ClipRef buttonClickSound = nullptr;
  std::string RateUs_Android, MoreFun_Android;

  static void describe(Describe<ExitPopUp>& d) {
    d.field("arrayOfColors", &ExitPopUp::arrayOfColors)
        .field("ExitPopBg", &ExitPopUp::ExitPopBg)
        .field("playOfMainPage", &ExitPopUp::playOfMainPage)
        .field("rateOfMainPage", &ExitPopUp::rateOfMainPage)
        .field("moreFunOfMainPage", &ExitPopUp::moreFunOfMainPage)
        .field("buttonAudioSource", &ExitPopUp::buttonAudioSource)
        .field("buttonClickSound", &ExitPopUp::buttonClickSound)
        .field("RateUs_Android", &ExitPopUp::RateUs_Android)
        .field("MoreFun_Android", &ExitPopUp::MoreFun_Android)
        .message("YesButton", &ExitPopUp::YesButton)
        .message("NoButton", &ExitPopUp::NoButton)
        .message("rateButton", &ExitPopUp::rateButton)
        .message("moreFunButton", &ExitPopUp::moreFunButton);
  }
  void awake() override;
  // Puts the question out of sight once the script starts, so it shows only after something turns
  // `ExitPopBg` on again. That object is expected to be set by then.
  void start() override { ExitPopBg.setActive(false); }
  void update() override;
  void YesButton();
  void NoButton();
  void rateButton();
  void moreFunButton();

 private:
  void click();
  void pageButtons(bool on);
};

}  // namespace sm
