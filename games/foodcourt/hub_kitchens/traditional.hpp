#pragma once
#include "games/foodcourt/hub_kitchens/court.hpp"
#include "platform/scene/registry.hpp"

namespace sm::foodcourt {

// The traditional kitchen: the doors open, the customer walks in and orders biryani,
// spaghetti or curry; the pot and the tray do the cooking.
class Traditional : public HintedKitchen {
 public:
  Object Biryani, Spaggittee, Indian;
  int radom = 0;

  void start() override;
  StepChain Random_Function();
  StepChain Start_Action();
  StepChain Next_Btn();
  // Shows the dish of order 1 to 4.
  void serveOrder(int order);

  static void describe(Describe<Traditional>& d) {
    d.field("Biryani", &Traditional::Biryani)
        .field("Spaggittee", &Traditional::Spaggittee)
        .field("Indian", &Traditional::Indian)
        .message("Next_Btn", &Traditional::Next_Btn);
  }

 protected:
  StepChain comeIn() override;
};

// The pot ("Oven_T_collider") takes the three vegetable bowls, by name.
class HandiTraditional_Collider : public Script {
 public:
  bool a = false, b = false, c = false;

  void update() override;
  void onTriggerEnter(Object other) override { run(entered(other)); }

  static void describe(Describe<HandiTraditional_Collider>& d) {
    d.field("a", &HandiTraditional_Collider::a)
        .field("b", &HandiTraditional_Collider::b)
        .field("c", &HandiTraditional_Collider::c);
  }

 private:
  StepChain entered(Object other);
  StepChain pour(Object bowl, int which);
};

// The pot then takes the rice and the curry, by tag, and cooks under its lid.
class Ingredients_Collider : public Script {
 public:
  Object all_items;

  void onTriggerEnter(Object other) override { run(entered(other)); }

  static void describe(Describe<Ingredients_Collider>& d) {
    d.field("all_items", &Ingredients_Collider::all_items);
  }

 private:
  StepChain entered(Object other);
  StepChain pour(Object item, bool rice);
  StepChain lid();
};

// The tray takes the full pot and three serving dishes, one after another.
class Trey_Items : public Script {
 public:
  void onTriggerEnter(Object other) override { run(entered(other)); }

 private:
  StepChain entered(Object other);
  StepChain place(Object item, int block);
};

}  // namespace sm::foodcourt
