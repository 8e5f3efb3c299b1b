/*
 * Declares the script that holds the dress-up room's sprite lists, masks and messages. The public
 * messages are thin wrappers: each passes a fixed category number to open() or choose(), and the
 * private helpers do the work from that category's table row. Opening is a timed chain of steps,
 * while choosing runs straight through.
 */
#pragma once
#include <vector>

#include "platform/scene/registry.hpp"

namespace sm::unicorn {

// Only declared here, since the header uses it by reference; the full type stays in the .cpp.
struct Category;

// The dress-up room: ten categories opened one after another, each with a panel of items.
class dressup_scene : public Script {
 public:
  // The item number of a choice is the index into its category's list; payal_arr is indexed by the
  // shoe item.
  std::vector<SpriteRef> tail_arr, eyes_arr, front_ear_arr, shoes_arr, payal_arr, horn_arr,
      seat_arr, wings_arr, facemask_arr, jewellery_arr;
  std::vector<Object> hair_arr;
  Object tail_msk, shoes_msk, ear_msk, eye_msk, hair_msk, face_msk, horn_msk, jewl_msk, seat_msk,
      wing_msk;
  // Index into hair_arr of the last style chosen, 0 until then.
  int hair_obj = 0;

  static void describe(Describe<dressup_scene>& d);
  void start() override;

  // The numbers are row positions in the category table and must follow its order.
  StepChain tail_grid_come() { return open(0); }
  StepChain shoes_grid_come() { return open(1); }
  StepChain ear_grid_come() { return open(2); }
  StepChain eye_grid_come() { return open(3); }
  StepChain hair_grid_come() { return open(4); }
  StepChain facemask_grid_come() { return open(5); }
  StepChain horn_grid_come() { return open(6); }
  StepChain jewellery_grid_come() { return open(7); }
  StepChain seat_grid_come() { return open(8); }
  StepChain wing_grid_come() { return open(9); }

  void tail_change(int item) { choose(0, item); }
  void shoes_change(int item) { choose(1, item); }
  void ear_change(int item) { choose(2, item); }
  void eye_change(int item) { choose(3, item); }
  void hair_change(int item) { choose(4, item); }
  void facemask_change(int item) { choose(5, item); }
  void horn_change(int item) { choose(6, item); }
  void jewellery_change(int item) { choose(7, item); }
  void seat_change(int item) { choose(8, item); }
  void wing_change(int item) { choose(9, item); }

  void next_scene();

 private:
  // Closes the previous category and brings this one's panel in.
  StepChain open(int category);
  // Dresses the unicorn in one item and unlocks what comes next.
  void choose(int category, int item);

  void putAway(const Category& c);
  static void untouchable(Object o);
  bool fits(const Category& c, int item) const;
  void restartUnicorn(bool fromStill);
  void dress(const Category& c, int item);
  void putOnHair(int item);
  void putOnAnklets(int item);
  void unlockAfter(int category);
  void setDepth(const std::string& part, float z);
};

}  // namespace sm::unicorn
