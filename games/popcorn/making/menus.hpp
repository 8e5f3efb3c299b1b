#pragma once
#include "games/popcorn/making/popcorn_script.hpp"

namespace sm::popcorn {

// The popcorn game's title: a long intro, then one way on to the mode menu.
class Main : public PopcornScript {
 public:
  static void describe(Describe<Main>& d) { d.message("Next_Btn", &Main::Next_Btn); }
  void start() override;
  StepChain Start_Action();
  void Next_Btn();
};

// Plain or coloured popcorn, on two panels.
class Selection_Scene : public PopcornScript {
 public:
  static void describe(Describe<Selection_Scene>& d) {
    d.message("Btn_Active_Box", &Selection_Scene::Btn_Active_Box)
        .message("Btn_Active_Box2", &Selection_Scene::Btn_Active_Box2)
        .message("Box_Simple", &Selection_Scene::Box_Simple)
        .message("Box_Colr", &Selection_Scene::Box_Colr);
  }
  void start() override;
  StepChain Start_Action();
  StepChain Btn_Active_Box();
  StepChain Btn_Active_Box2();
  StepChain Box_Simple();
  StepChain Box_Colr();

 private:
  StepChain swapPanels(const char* in, const char* out, const char* turnIn, const char* turnIn2,
                       const char* stop, const char* stop2);
  StepChain choose(int simple, int scene);
};

}  // namespace sm::popcorn
