#pragma once
#include "games/sweets/cookies_donut/kitchens.hpp"
#include "games/sweets/cookies_donut/zones.hpp"
#include "tests/games/sweets/fixture.hpp"

namespace sm::sweets::test {

// Every object the donut and both cookie kitchens name, as their scenes start, with the
// recipe's controller and zones on them.
struct RecipeKitchen : Bakery {
  RecipeKitchen();
  template <class Controller, class Batter, class Mixer, class Oven, class Decoration>
  void install() {
    RecipeKitchen& k = *this;
    for (const char* zone : {"collider1", "packet_piece"}) k.control<Batter>(zone);
    k.control<Mixer>("collider2");
    k.control<Oven>("collider3");
    k.control<Oven>("crusher");
    k.control<Decoration>("collider4");
    k.control<collidergif>("collider_gif");
    k.control<colliderbody>("body");
    for (const char* off : {"collider2", "collider3", "collider4", "collider_gif"})
      k[off].collider().enabled = false;
    k.controller.addScript<Controller>();
    k.world().step();
  }
  // Plays from the egg to the cooled sweet on the table with its first cone in reach.
  void bakeToDecoration(bool sprinkleJar, bool butter);
};

struct DonutKitchen : RecipeKitchen {
  DonutKitchen() {
    install<donut_making, collider1111, collider2222, collider3333, collider4444>();
  }
};
struct CookieKitchen : RecipeKitchen {
  CookieKitchen() { install<cookies_making, collider11, collider22, collider33, collider44>(); }
};
struct GiftKitchen : RecipeKitchen {
  GiftKitchen() { install<cookies_making1, collider111, collider222, collider333, collider444>(); }
  cookies_making1& gifts() { return controller.script<cookies_making1>(); }
};

}  // namespace sm::sweets::test
