#pragma once
#include "games/sweets/menus_baking/triggers.hpp"

namespace sm::sweets {

// The batter bowls of the cookies, the gift cookies and the donut.
struct collider11 : PairTrigger<collider11> {
  static const Pairs& pairs();
};
struct collider111 : PairTrigger<collider111> {
  static const Pairs& pairs();
};
struct collider1111 : PairTrigger<collider1111> {
  static const Pairs& pairs();
};

// Their mixing bowls.
struct collider22 : MixerTrigger<collider22> {
  static const Mix& mix();
};
struct collider222 : MixerTrigger<collider222> {
  static const Mix& mix();
};
struct collider2222 : MixerTrigger<collider2222> {
  static const Mix& mix();
};

// Their ovens; the donut's also sits on the butter crusher.
struct collider33 : PairTrigger<collider33> {
  static const Pairs& pairs();
};
struct collider333 : PairTrigger<collider333> {
  static const Pairs& pairs();
};
struct collider3333 : PairTrigger<collider3333> {
  static const Pairs& pairs();
};

// Decorating: piping cones, then sticks and a toy from the tray.
struct collider44 : PairTrigger<collider44> {
  static const Pairs& pairs();
};
struct collider444 : PairTrigger<collider444> {
  static const Pairs& pairs();
};
struct collider4444 : PairTrigger<collider4444> {
  static const Pairs& pairs();
};

// The open gift box takes the cookies; the friend takes the closed gift.
struct collidergif : PairTrigger<collidergif> {
  static const Pairs& pairs();
};
struct colliderbody : PairTrigger<colliderbody> {
  static constexpr bool byTag = true;
  static const Pairs& pairs();
};

}  // namespace sm::sweets
