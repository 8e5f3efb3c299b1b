#pragma once
#include "games/foodcourt/hub_kitchens/court.hpp"
#include "games/foodcourt/hub_kitchens/dustbin.hpp"
#include "games/foodcourt/hub_kitchens/grill.hpp"
#include "platform/scene/registry.hpp"

namespace sm::foodcourt {

// The fast-food kitchen: the customer orders a sandwich or a burger with one of two patties;
// the grill, the plate and the customer's drop zone do the rest.
class Fast_Food : public HintedKitchen {
 public:
  Object Sandwich, Burger;
  int radom = 0;
  int radom_patties = 0;

  void start() override;
  StepChain Random_Function();
  StepChain Random_Function_Patties();
  StepChain Start_Action();
  StepChain Replay();
  StepChain Next_Btn();
  // Dresses the scene for patty kind 1 or 2.
  void givePatties(int kind);

  static void describe(Describe<Fast_Food>& d) {
    d.field("Sandwich", &Fast_Food::Sandwich)
        .field("Burger", &Fast_Food::Burger)
        .message("Replay", &Fast_Food::Replay)
        .message("Next_Btn", &Fast_Food::Next_Btn);
  }

 protected:
  StepChain ordered() override;
};

// The fast food's grill ("oven_collider") and plate ("plate"): the patty cooks where it lies,
// and the plate hands over to the toppings once it has the patty.
class Collider_Fast_Food : public Grill {
 public:
  bool ready = false, burn = false, sad = false;

  void update() override;
  const GrillPlan& plan() const override;

  static void describe(Describe<Collider_Fast_Food>& d) {
    d.field("ready", &Collider_Fast_Food::ready)
        .field("burn", &Collider_Fast_Food::burn)
        .field("sad", &Collider_Fast_Food::sad);
  }

 protected:
  bool& burnFlag() override { return burn; }
  void showCooking(Object meat, bool on) override;
  StepChain served() override;
};

// The plate after the patty: seven toppings in any order, one sauce, the top bread.
class Al_Items_Collider : public Script {
 public:
  bool a = false, b = false, c = false, d = false, e = false, f = false, g = false, h = false,
       i = false;

  void update() override;
  void onTriggerEnter(Object other) override { run(entered(other)); }

 private:
  StepChain entered(Object other);
  StepChain topping(Object piece, int which);
  StepChain sauce(Object bottle, int which);
  void finish();
};

class Basket_Collider_Fast_Food : public Dustbin {};

}  // namespace sm::foodcourt
