#pragma once
#include <map>
#include <string>
#include <vector>

#include "games/popcorn/making/popcorn_script.hpp"

namespace sm::popcorn {

// The thirteen tags of popped corn, in the order the bowl pour hides them.
const std::vector<std::string>& cornTags();
// The active objects of each corn tag.
std::map<std::string, std::vector<Object>> findCornGroups(const Script& s);

// Where the background rests between work areas, and how long it takes to get there.
struct View {
  float x = 0, y = 0, scale = 1;
};

// How the plain and the coloured making scenes differ.
struct MakingDifferences {
  View rest;
  float restTime;             // the zoom-out after the third corn round
  bool settlesAtStart;        // moves to the resting view when the scene starts
  std::string startLog;       // written when the scene starts, if any
  float firstRevealDelay;     // extra wait before the first button's first group
  bool pausesWithNextButton;  // the second button pauses the wobble with the next button
  float breathBeforeFourth;   // wait between the third button's pop and the fourth button
  bool addsNextPack;          // the fourth button makes the next pack draggable
  bool bringsBottles;         // the third round ends with the colour bottles
  int nextScene;
  std::string nextLog;
};

// Three corn rounds of four buttons, then the machine and Next.
class MakingScene : public PopcornScript {
 public:
  explicit MakingScene(const MakingDifferences& d) : d_(d) {}
  void awake() override;
  void start() override;
  void update() override;

  StepChain corn_1btn();
  StepChain corn_2btn();
  StepChain corn_3btn();
  StepChain corn_4btn();
  StepChain Corn2_Active();
  StepChain Corn3_Active();
  StepChain Machine_Btn();
  void Next_Btn();

  int corn1 = 0, corn2 = 0, corn3 = 0, corn4 = 0;
  int machine = 0;

 protected:
  template <class T>
  static void describeMaking(Describe<T>& d) {
    using Chain = StepChain (T::*)();
    d.message("corn_1btn", Chain(&T::corn_1btn))
        .message("corn_2btn", Chain(&T::corn_2btn))
        .message("corn_3btn", Chain(&T::corn_3btn))
        .message("corn_4btn", Chain(&T::corn_4btn))
        .message("Machine_Btn", Chain(&T::Machine_Btn))
        .message("Next_Btn", static_cast<void (T::*)()>(&T::Next_Btn));
  }
  std::map<std::string, std::vector<Object>> groups_;

 private:
  void startPopping(int button) const;
  void reveal(int button, int round) const;
  StepChain pop(int button, int round);
  StepChain offer(int button, bool pausesWobble);
  void pauseWobble() const { find("corn_seed").pauseTweens(); }
  void resumeWobble() const { find("corn_seed").resumeTweens(); }
  void standUp() const { turn("corn_seed", 0, 0.1f); }
  bool packPoured(int n) const { return !find("corn_p" + std::to_string(n)).collider().enabled; }
  StepChain runMachine();
  StepChain stopMachine();
  const MakingDifferences& d_;
};

class Making_Scene_Simple : public MakingScene {
 public:
  Making_Scene_Simple();
  static void describe(Describe<Making_Scene_Simple>& d) { describeMaking(d); }
};

// The coloured scene adds three colour rounds between the corn and the machine.
class Making_Scene_Color : public MakingScene {
 public:
  Making_Scene_Color();
  void awake() override;
  static void describe(Describe<Making_Scene_Color>& d);

  StepChain Bottles_Come(int colour);
  StepChain Bottle();
  StepChain Change_Colr();

  std::vector<Object> clr;
  int counter2 = 0, bottle = 0;
  std::vector<SpriteRef> Clr_Bottle, Drops, Layer;
  std::vector<Color> mat;
  Object Pop_Corn_P, Bowl_Demo, Bowl_1;

 private:
  int roundColour() const;
  bool roundRuns_ = false;
};

}  // namespace sm::popcorn
