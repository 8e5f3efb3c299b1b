#pragma once
#include <vector>

#include "games/popcorn/making/popcorn_script.hpp"

namespace sm::popcorn {

// Choose one of ten boxes, then bring in the spoon with the first scoop.
class Scene_Box : public PopcornScript {
 public:
  static void describe(Describe<Scene_Box>& d) {
    d.field("Box_Active", &Scene_Box::Box_Active)
        .message("Box_Active_Table", &Scene_Box::Box_Active_Table)
        .message("Grid_Remove", &Scene_Box::Grid_Remove)
        .message("Next_Btn", &Scene_Box::Next_Btn);
  }
  void start() override;
  StepChain Start_Action();
  StepChain Box_Active_Table(int a);
  StepChain Grid_Remove();
  void Next_Btn();
  std::vector<Object> Box_Active;

 private:
  bool spoonMayCome() const;
  bool boxChosen_ = false, spoonComing_ = false, spoonCame_ = false;
};

// Each spoonful dropped on the box shows one more layer of popcorn in it.
class Spoon_Collider : public PopcornScript {
 public:
  void onTriggerEnter(Object other) override { run(fill(other)); }
  int count = 0;

 private:
  StepChain fill(Object spoon);
  bool filling_ = false;  // a spoon that slips off and on again is still one round
};

// Makes the popcorn of a tag the spoon's next load.
void scoop(const Script& s, const std::string& tag, Object spoon);

}  // namespace sm::popcorn
