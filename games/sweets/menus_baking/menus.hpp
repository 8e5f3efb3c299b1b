#pragma once
#include "games/sweets/menus_baking/steps.hpp"

namespace sm::sweets {

// The sweets food menu: a tap zooms onto that food, then its kitchen opens.
class selection_Game4 : public Script {
 public:
  static void describe(Describe<selection_Game4>& d);
  void start() override;
  StepChain donut_fun();
  StepChain cookies_fun();
  StepChain cake_fun();
  StepChain icecream_fun();
  StepChain popcorn_fun();
  StepChain Home();

  struct Food {
    const char *glow, *hit, *button;
    float x, y, scale;
    int sceneNumber;
  };

 private:
  StepChain zoomOnto(const Food& food);
};

// The sweets title: its name drops in; play, rate, more games and the privacy page.
class mainscene : public Script {
 public:
  static void describe(Describe<mainscene>& d);
  void start() override;
  void play1();
  void rateus1();
  void moregames1();
  void privacybtnfun();
};

// Two choices shown one at a time, swapped by their arrows.
class cookies_selection : public Script {
 public:
  static void describe(Describe<cookies_selection>& d);
  void start() override;
  StepChain next11();
  StepChain next22();
  StepChain tap11();
  StepChain tap22();

  struct Swap {
    const char *hit, *leavingArrow, *arrivingArrow, *arriving, *leaving;
    float leavesTo;
  };

 private:
  StepChain swap(const Swap& s);
  StepChain choose(const char* hit, const char* scene);
};

// Practice and challenge stages; two stored numbers unlock the second and third.
class selection_scene_Game4 : public Script {
 public:
  static void describe(Describe<selection_scene_Game4>& d);
  void start() override;
  StepChain practice_btn_fun();
  StepChain challenge_btn_fun();
  void practice_stage_fun(int w);
  void challenge_stage_fun(int s);

  Object scroll_p, scroll_c, practice_b, challenge_b;

 private:
  void unlock(const char* key, int value, const char* button, const char* glow, const char* lock);
  void chooseMode(const char* hit, const char* button);
};

void registerMenus(ScriptRegistry& registry);

}  // namespace sm::sweets
