#pragma once
#include "platform/scene/registry.hpp"

namespace sm::foodcourt {

// The food-court hub: five shop fronts, done ones marked and closed until all five are done;
// a tap zooms onto the shop and opens its kitchen.
class SelectionSceneGame3 : public Script {
 public:
  void start() override;
  StepChain Bar_B_Q1();
  StepChain Traditional();
  StepChain Fast_Food1();
  StepChain Pizza_Food1();
  StepChain Ice_Cream();
  StepChain Home_Btn();
  void rateUs();
  void moreGames();

  static void describe(Describe<SelectionSceneGame3>& d) {
    d.message("Bar_B_Q1", &SelectionSceneGame3::Bar_B_Q1)
        .message("Traditional", &SelectionSceneGame3::Traditional)
        .message("Fast_Food1", &SelectionSceneGame3::Fast_Food1)
        .message("Pizza_Food1", &SelectionSceneGame3::Pizza_Food1)
        .message("Ice_Cream", &SelectionSceneGame3::Ice_Cream)
        .message("Home_Btn", &SelectionSceneGame3::Home_Btn)
        .message("rateUs", &SelectionSceneGame3::rateUs)
        .message("moreGames", &SelectionSceneGame3::moreGames);
  }

 private:
  void mark(int shop, bool isDone);
  StepChain enter(int shop);
};

}  // namespace sm::foodcourt
