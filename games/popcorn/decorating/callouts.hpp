#pragma once
#include "games/popcorn/making/popcorn_script.hpp"

namespace sm::popcorn {

// The call-out panel drops in once and rises back up.
class CallOuts : public PopcornScript {
 public:
  void start() override { run(startaction()); }
  StepChain startaction();
};

// Takes the card where it is dropped, then sends "card_1" on its way and brings Next in.
class Card_Collider : public PopcornScript {
 public:
  void onTriggerEnter(Object other) override;
  StepChain card_Move();
};

}  // namespace sm::popcorn
