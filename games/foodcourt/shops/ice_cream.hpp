#pragma once
#include <vector>

#include "games/foodcourt/hub_kitchens/court.hpp"
#include "games/foodcourt/shops/serving.hpp"
#include "platform/scene/registry.hpp"

namespace sm::foodcourt {

// The ice-cream kitchen: the girl comes in, the child picks one of seven cones and one of nine
// flavours, fills the cone and hands it to her.
class Scene_Ice_Cream : public HintedKitchen {
 public:
  std::vector<Object> Cone_Biscuite;

  void start() override;
  StepChain Start_Action();
  StepChain Biscuit_Btn_1(int a);
  StepChain Ice_Cream_Btn(int a);
  StepChain Next_Btn();

  static void describe(Describe<Scene_Ice_Cream>& d) {
    d.field("Cone_Biscuite", &Scene_Ice_Cream::Cone_Biscuite)
        .message("Biscuit_Btn_1", &Scene_Ice_Cream::Biscuit_Btn_1)
        .message("Ice_Cream_Btn", &Scene_Ice_Cream::Ice_Cream_Btn)
        .message("Next_Btn", &Scene_Ice_Cream::Next_Btn);
  }

 protected:
  StepChain comeIn() override;
  StepChain ordered() override;

 private:
  bool coneChosen_ = false;
  bool flavourChosen_ = false;
};

// The chosen cone: the scoop dropped on it becomes its ice cream, which the child then carries
// to the girl.
class Cone_1_Collider : public Script {
 public:
  void onTriggerEnter(Object other) override { run(entered(other)); }
  StepChain Hand_Active();

 private:
  StepChain entered(Object other);
};

class IceCream_Character_Collider : public Serving {
 protected:
  const ServingPlan& plan() const override;
  bool takes(Object dish) const override;
  StepChain take(Object dish) override;
};

}  // namespace sm::foodcourt
