#pragma once
#include <vector>

#include "games/popcorn/making/popcorn_script.hpp"

namespace sm::popcorn {

// The chosen box is decorated in five categories; Next comes once each has an item.
class Scene_Decoration : public PopcornScript {
 public:
  static void describe(Describe<Scene_Decoration>& d);
  void start() override;
  void update() override;
  StepChain Start_Action();
  StepChain Grid_Btn(int a);
  StepChain Grid_Come();
  StepChain Candy_Btn(int a);
  StepChain Ears_Btn(int a);
  StepChain Eyes_Btn(int a);
  StepChain Horns_Btn(int a);
  StepChain Wings_Btn(int a);
  void Next_Btn();

  std::vector<Object> Box_Select;
  std::vector<SpriteRef> Ears, Horns, Wings, Eyes, Candies;
  bool a1 = false, b = false, c = false, d = false, e = false;
  Object Simple_Particle, Simple_Popcorn, Color_Particle, Color_Popcorn;

 private:
  // Puts item a of a kind on the box, with its sparkles; an item it lacks changes nothing.
  StepChain putOn(int kind, int a);
  int tabTurn_ = 0;
};

}  // namespace sm::popcorn
