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

// Two choices shown one at a time, swapped by their arrows; a tap opens the one shown.
struct Swap {
  const char *hit, *leavingArrow, *arrivingArrow, *arriving, *leaving;
  float leavesTo;
};
StepChain swapChoices(Script& self, const Swap& s);
StepChain openChoice(Script& self, const char* hit, const char* scene);
extern const Swap toSecondChoice, toFirstChoice;

// `Member::scenes` names what the first and the second choice open.
template <class Member>
class Chooser : public Script {
 public:
  static void describe(Describe<Member>& d) {
    d.message("next11", as(&Chooser::next11))
        .message("next22", as(&Chooser::next22))
        .message("tap11", as(&Chooser::tap11))
        .message("tap22", as(&Chooser::tap22));
  }
  void start() override { world().mainCamera().camera().aspect = 1.5f; }
  StepChain next11() { return swapChoices(*this, toSecondChoice); }
  StepChain next22() { return swapChoices(*this, toFirstChoice); }
  StepChain tap11() { return openChoice(*this, "hit11", Member::scenes[0]); }
  StepChain tap22() { return openChoice(*this, "hit22", Member::scenes[1]); }

 private:
  static auto as(StepChain (Chooser::*f)()) { return static_cast<StepChain (Member::*)()>(f); }
};

struct cookies_selection : Chooser<cookies_selection> {
  static constexpr const char* scenes[2] = {"cookies_making", "cookies_making2"};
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
