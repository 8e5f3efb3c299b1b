#pragma once
#include <string>
#include <vector>

#include "games/popcorn/making/popcorn_script.hpp"

namespace sm::popcorn {

// Containers 1 to 3 and a way to the cake grid's 4 to 7; the choice zooms onto the container.
class Selection_Scene_7 : public PopcornScript {
 public:
  static void describe(Describe<Selection_Scene_7>& d) {
    d.message("First_Grid", &Selection_Scene_7::First_Grid)
        .message("Cake_Grid", &Selection_Scene_7::Cake_Grid)
        .message("Next_Btn", &Selection_Scene_7::Next_Btn);
  }
  void start() override;
  StepChain First_Grid(int a);
  StepChain Cake_Grid(int a);
  StepChain Btn_Deactive();
  StepChain Btn_Deactive_Cake();
  void Next_Btn();

 private:
  StepChain choose(const char* grid, const std::string& glow, int item, int container, bool cake);
};

// The chosen container waits for fourteen pieces of popcorn.
class Toping_Scene : public PopcornScript {
 public:
  static void describe(Describe<Toping_Scene>& d) {
    d.field("Cake_Select", &Toping_Scene::Cake_Select)
        .message("Next_Btn", &Toping_Scene::Next_Btn)
        .message("rateUs", &Toping_Scene::rateUs)
        .message("moreGames", &Toping_Scene::moreGames);
  }
  void start() override;
  StepChain Start_Action();
  StepChain Next_Btn();
  void rateUs();
  void moreGames();
  std::vector<Object> Cake_Select;

 private:
  // A piece let go away from the container glides back to its place on the plate.
  StepChain backToPlate(Object piece, glm::vec3 place);
};

// A container's drop zone: each piece flies to the next of its fourteen slots.
class Collider_Toping : public PopcornScript {
 public:
  static void describe(Describe<Collider_Toping>& d);
  void onTriggerEnter(Object piece) override;
  std::vector<Object> cake_1_pos, cake_2_pos, cake_3_pos, cake_4_pos, cake_5_pos, cake_6_pos,
      cake_7_pos;
  int counter = 0;
};

}  // namespace sm::popcorn
