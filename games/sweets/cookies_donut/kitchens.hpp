#pragma once
#include <optional>

#include "games/sweets/menus_baking/kitchen.hpp"

namespace sm::sweets {

// The donut kitchen: the blender's fruit and the oven's glow rise behind their masks, and a
// cooling tray slides in for the baked donut.
struct donut_making : BakingKitchen<donut_making> {
  static const KitchenRoutines& routines();
};

// The cookie kitchen: a jar of sprinkles opens with a tap and a spoonful goes in.
struct cookies_making : BakingKitchen<cookies_making> {
  static void describe(Describe<cookies_making>& d) {
    BakingKitchen::describe(d);
    d.message("tap1", &cookies_making::tap1);
  }
  static const KitchenRoutines& routines();
  StepChain tap1();
};

// The gift cookies: a face for the card, a gift box chosen from a scrolling list, the box
// closed, and a friend who comes for it and walks off with it.
struct cookies_making1 : BakingKitchen<cookies_making1> {
  static void describe(Describe<cookies_making1>& d);
  static const KitchenRoutines& routines();
  StepChain up_but_fun();
  StepChain down_but_fun();
  StepChain up_but_func();
  StepChain down_but_func();
  StepChain face_fun(int m);
  StepChain gift_fun(int w);
  StepChain close1();

  std::vector<SpriteRef> faces;
  std::vector<Object> giftss;
  Object main_asia_obj, main_asia_obj1;

  // A scrolling list: its object, the page it shows and where it stood before its first scroll;
  // each page is 4 units above the one before.
  struct List {
    Object cookies_making1::*object;
    int cookies_making1::*page;
    std::optional<float> cookies_making1::*home;
  };
  // One arrow of a list: it moves the list a page of `by` while the page stays within `last`.
  struct Arrow {
    const char* sparkle;
    const List& list;
    int by, last;
    const char *pressed, *other;
  };

 private:
  static const List facesList, giftsList;
  StepChain scroll(Arrow a);
  int asianSideNo = 0, asianSideNo1 = 0;
  std::optional<float> facesHome, giftsHome;
};

}  // namespace sm::sweets
