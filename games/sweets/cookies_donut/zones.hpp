#pragma once
#include "games/sweets/menus_baking/triggers.hpp"

namespace sm::sweets {

// The batter bowls of the cookies, the gift cookies and the donut.
const Pairs& cookieBatter();
const Pairs& giftCookieBatter();
const Pairs& donutBatter();
struct collider11 : PairTrigger<cookieBatter> {};
struct collider111 : PairTrigger<giftCookieBatter> {};
struct collider1111 : PairTrigger<donutBatter> {};

// Their mixing bowls.
const Mix& cookieMix();
const Mix& giftCookieMix();
const Mix& donutMix();
struct collider22 : MixerTrigger<cookieMix> {};
struct collider222 : MixerTrigger<giftCookieMix> {};
struct collider2222 : MixerTrigger<donutMix> {};

// Their ovens, the cookies' two alike; the donut's also sits on the butter crusher.
const Pairs& cookieOven();
const Pairs& donutOvenAndCrusher();
struct collider33 : PairTrigger<cookieOven> {};
struct collider333 : PairTrigger<cookieOven> {};
struct collider3333 : PairTrigger<donutOvenAndCrusher> {};

// Decorating: piping cones, then sticks and a toy from the tray.
const Pairs& cookieDecoration();
const Pairs& giftCookieDecoration();
const Pairs& donutDecoration();
struct collider44 : PairTrigger<cookieDecoration> {};
struct collider444 : PairTrigger<giftCookieDecoration> {};
struct collider4444 : PairTrigger<donutDecoration> {};

// The open gift box takes the cookies; the friend takes the closed gift, knowing it by its tag.
const Pairs& giftBox();
const Pairs& friendTakesGift();
struct collidergif : PairTrigger<giftBox> {};
struct colliderbody : PairTrigger<friendTakesGift, Knows::tags> {};

}  // namespace sm::sweets
