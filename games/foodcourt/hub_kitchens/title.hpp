#pragma once
#include "platform/scene/registry.hpp"

namespace sm::foodcourt {

// The food court's title: the sign drops in and swings, the cook and the dishes arrive, a
// soft ping now and then; the big button opens the hub.
class Main_3 : public Script {
 public:
  void start() override;
  StepChain Start_Action();
  StepChain Sound();
  void next();
  void rateUs();
  void moreGames();

  static void describe(Describe<Main_3>& d) {
    d.message("next", &Main_3::next)
        .message("rateUs", &Main_3::rateUs)
        .message("moreGames", &Main_3::moreGames);
  }

 private:
  // The card stays where it is let go, unless that is under a button: then it goes back to
  // the cook's hand.
  void keepCardInSight();
};

}  // namespace sm::foodcourt
