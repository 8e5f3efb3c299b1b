#pragma once
#include <map>
#include <string>
#include <vector>

#include "games/popcorn/making/popcorn_script.hpp"

namespace sm::popcorn {

// The machine's drop zone: the bowl of popped corn goes in, then the oil jug.
class MachineBowlTrigger : public PopcornScript {
 public:
  void onTriggerEnter(Object other) override { run(entry(other)); }

 protected:
  virtual StepChain pourBowl(Object bowl) = 0;
  // The bowl rides up over the machine, with the pop sound, and tips its corn in.
  StepChain tipBowl(Object bowl, const char* plate) const;
  // The corn stops falling, and the bowl turns back and leaves.
  StepChain sendBowlAway() const;

 private:
  StepChain entry(Object other);
  StepChain pourOil(Object jug);
};

class BowlCollider_for_Machine : public MachineBowlTrigger {
 public:
  void awake() override;

 private:
  StepChain pourBowl(Object bowl) override;
  std::map<std::string, std::vector<Object>> groups_;
};

// Three bowls, one for each colour round.
class BowlCollider_for_Machine_Color : public MachineBowlTrigger {
 public:
  static void describe(Describe<BowlCollider_for_Machine_Color>& d) {
    d.field("Bowl_1", &BowlCollider_for_Machine_Color::Bowl_1)
        .field("Bowl_2", &BowlCollider_for_Machine_Color::Bowl_2)
        .field("Bowl_3", &BowlCollider_for_Machine_Color::Bowl_3);
  }
  void awake() override;
  std::vector<Object> clr;
  Object Bowl_1, Bowl_2, Bowl_3;
  int count = 0;

 private:
  glm::vec3 bowlHome_{0}, bowlSize_{1};
  StepChain pourBowl(Object bowl) override;
  StepChain nextColourRound(Object done, Object next);
};

// Popcorn piles up in the machine, picture by picture.
class Machine_PopCornParticle : public Script {
 public:
  static void describe(Describe<Machine_PopCornParticle>& d) {
    d.field("popCorn", &Machine_PopCornParticle::popCorn);
  }
  void onTriggerEnter(Object) override { run(fill()); }
  std::vector<Object> popCorn;

 private:
  StepChain fill();
};

}  // namespace sm::popcorn
