#pragma once
#include "games/foodcourt/hub_kitchens/court.hpp"
#include "games/foodcourt/shops/serving.hpp"
#include "platform/scene/registry.hpp"

namespace sm::foodcourt {

// The pizza kitchen: a tap on the start sign brings the customer, who orders a margherita,
// pepperoni or mushroom pizza; the dough, the pan, the tray and the customer do the rest.
class Pizza_Scene : public HintedKitchen {
 public:
  int radom = 0;

  void start() override;
  StepChain Randoms();
  StepChain Start_Action();
  StepChain Marghetto_Pizza();
  StepChain Replay();
  StepChain Next_Btn();
  // Dresses the toppings, the pizza and the bubble for order 1 to 3.
  void dress(int order);

  static void describe(Describe<Pizza_Scene>& d) {
    d.message("Marghetto_Pizza", &Pizza_Scene::Marghetto_Pizza)
        .message("Replay", &Pizza_Scene::Replay)
        .message("Next_Btn", &Pizza_Scene::Next_Btn);
  }

 protected:
  StepChain comeIn() override;
  StepChain ordered() override;

 private:
  bool walkedIn_ = false;
};

// The dough ("pizza-dough"): sauce, then sixteen pieces in a fixed order.
class Collider_Pizza : public Script {
 public:
  void onTriggerEnter(Object other) override { run(entered(other)); }

 private:
  StepChain entered(Object other);
  StepChain sauce(Object bottle);
  StepChain place(Object piece, int which);
  StepChain cheese(Object cheese);
  void offer(int which);
};

// The covered pan ("pain"): the pizza heats under the lid.
class Pain_1 : public Script {
 public:
  Object Pizza_Demo;

  void onTriggerEnter(Object other) override { run(entered(other)); }

  static void describe(Describe<Pain_1>& d) { d.field("Pizza_Demo", &Pain_1::Pizza_Demo); }

 private:
  StepChain entered(Object other);
};

// The tray ("pizza-tray"): takes the baked pizza and goes to the customer.
class Trey_Collider : public Script {
 public:
  void onTriggerEnter(Object other) override { run(entered(other)); }

 private:
  StepChain entered(Object other);
};

class Pizza_Character_Collider : public Serving {
 public:
  int ran = 0;

 protected:
  const ServingPlan& plan() const override;
  void cue() override;
  bool takes(Object dish) const override;
  StepChain take(Object dish) override;
};

}  // namespace sm::foodcourt
