#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <utility>
#include <vector>

#include "games/sweets/menus_baking/drag.hpp"

namespace sm::sweets {

// One drop a zone takes: the zone's own name, the item's name and what then happens.
struct Pair {
  std::string own, other;
  Steps steps;
};
using Pairs = std::vector<Pair>;

// Taking the dropped item: its hint hand hides, and it no longer follows the finger or
// jumps back.
template <class Drag>
Act take(std::string hand) {
  return [hand = std::move(hand)](Stage& s) {
    s[hand].sprite().enabled = false;
    s.dropped.collider().enabled = false;
    s.dropped.destroyScript<Drag>();
  };
}

// An item that can no longer be dragged.
template <class Drag>
Act undrag(std::string name) {
  return [name = std::move(name)](Stage& s) { s[name].destroyScript<Drag>(); };
}

// How a drop zone knows the items it takes: by their names, or by their tags.
enum class Knows { names, tags };

// A drop zone of a baking scene, whose table says what it takes: every drop that matches a pair
// runs that pair's steps, side by side with any that still run.
template <const Pairs& (*table)(), Knows knows = Knows::names>
class PairTrigger : public Script {
 public:
  void onTriggerEnter(Object other) override {
    for (const Pair& p : table()) {
      if (object().name() == p.own && known(other) == p.other) {
        run(perform(*this, p.steps, other));
        return;
      }
    }
  }

 private:
  static std::string known(Object other) {
    return knows == Knows::tags ? other.tag() : other.name();
  }
};

// The batter's drops, as every recipe makes them; `then` is what the recipe does next, ending
// with the next hint hand.
struct Pour {
  std::string item;
  float tilt;  // about z, in degrees
  glm::vec2 at;
};
// The egg cracks into the bowl; the milk carton slides in and its cap's hint shows.
Pair crackEgg();
// The carton tips and pours while `fill` grows; it turns to `tiltBack` and leaves.
Pair pourCarton(const Pour& carton, const Act& fill, float tiltBack, const Steps& then);
Pair cutPacket(const std::string& piece, const std::string& knife, const std::string& pack);
// The packet tips, `dust` falls and `heap` grows; it turns back and leaves.
Pair pourPacket(const Pour& packet, const std::string& dust, const Act& heap, const Steps& then);
// The spoon turns over the bowl at `at` and the sugar drops in; the sugar pot leaves.
Pair tipSpoon(glm::vec2 at, const Steps& then);
// The blender's jar tips and its contents change as `blend` says; the jar flies up.
Pair emptyJar(glm::vec2 at, const Steps& blend, const Steps& then);
// The mixing bowl tips into the cake tin while `pourOut` moves its layers; the bowl leaves.
Pair emptyBowl(const Steps& pourOut, const Steps& then);

// What comes next, slid in: the knife and a packet to cut, the sugar pot, the hand mixer.
Steps packetComes(const std::string& knife, const std::string& pack);
Steps sugarPotComes();
Steps mixerComes();

// A jar of toppings: it slides in to x `comesTo`, opens at a tap on `button` (sparkling `hit`),
// and its spoon, dropped on the bowl, moves `layer` in and turns it into `layerShown`.
struct ToppingJar {
  const char *jar, *button, *hand, *hit, *spoon, *spoonHand;
  float comesTo;
  glm::vec2 spoonAt;
  const char *layer, *layerShown;
  glm::vec2 layerTo;
};
// The jar of sprinkles of the cookies and the kiwi ice cream.
inline const ToppingJar sprinkleJar{.jar = "fly",
                                    .button = "tap",
                                    .hand = "flyhand",
                                    .hit = "hitfly",
                                    .spoon = "sp10",
                                    .spoonHand = "flyhand1",
                                    .comesTo = 3.1f,
                                    .spoonAt = {-3.86f, 3.08f},
                                    .layer = "mat1",
                                    .layerShown = "mat2",
                                    .layerTo = {-0.79f, -1.94f}};
// The jar slides in and its button's hint shows.
Steps jarComes(const ToppingJar& j);
// The routine of the tap on the jar: its spoon comes out.
Steps jarOpens(const ToppingJar& j);
// The spoon drops its topping; the jar leaves and the hand mixer comes.
Pair jarSpoon(const ToppingJar& j);

// The bowl slides into the oven, which closes on it; then the oven's switch is live.
Pair loadOven(const Steps& too = {});

// Decorating on the baked sweet. A piping cone empties onto it, leaving `piping` there, while
// `animator` plays; then `then` follows (the next cone, or the tray).
struct Cone {
  std::string cone, piping, animator;
  double wait;
};
Pair pipeCone(const Cone& c, const Steps& then);
// The next cone slides into reach and its hint shows.
Steps coneComes(const std::string& cone);
// The tray of sticks and toys slides in, after `first`.
Steps trayComes(const Steps& first = {});
// A stick or toy from the tray is put on the sweet as `placed`, then `then` follows.
Pair placeOnSweet(const std::string& item, const std::string& placed, const Steps& then);
// The next tray item can be picked up.
Steps itemReady(const std::string& item);

// The end of every sweets making scene: the sweet shines, then more, rate and next come in.
Steps finale();

// The mixing zone: while the tool stays inside, the mixed layer fills in and the loose layers
// fade; once it is full the mixer leaves and the next machine comes.
struct Mix {
  std::string zone, tool;
  std::string filling, fading;
  std::string following;  // set to what the fading layer leaves, if named
  std::string shrinking;
  std::vector<std::string> hands;
  std::vector<std::string> sounds, particles, layerAnimators;
  Tween shrink;
  Steps done;
  std::vector<std::string> alsoFading;  // each fades from its own alpha
};

// A finished mix: the noise stops, the bowl sparkles, the mixer flies off.
Steps mixerAway();
// The hand mixer in the bowl, as every recipe mixes: the batter fills in while the milk fades
// and the powder shrinks; once it is smooth the mixer flies off and `then` follows.
Mix handMixing(std::vector<std::string> layerAnimators, const Steps& then);

// A mixing zone, whose table says what mixes there.
template <const Mix& (*mix)()>
class MixerTrigger : public Script {
 public:
  void onTriggerEnter(Object other) override {
    if (!mixing(other)) return;
    const Mix& m = mix();
    for (const auto& p : m.particles) find(p).particles().play();
    for (const auto& s : m.sounds) find(s).audio().play();
  }
  void onTriggerStay(Object other) override {
    const Mix& m = mix();
    if (mixing(other)) stir(m);
    if (finished_ || find(m.filling).sprite().color.a < 1) return;
    finished_ = true;
    run(perform(*this, m.done));
  }
  void onTriggerExit(Object other) override {
    if (!mixing(other)) return;
    const Mix& m = mix();
    for (const auto& s : m.sounds) find(s).audio().stop();
    for (const auto& p : m.particles) find(p).particles().stop();
    for (const auto& a : m.layerAnimators) find(a).animator().enabled = false;
    find(m.shrinking).stopTweens();
  }

 private:
  bool mixing(Object other) const {
    const Mix& m = mix();
    return object().name() == m.zone && other.name() == m.tool;
  }
  void stir(const Mix& m) {
    for (const auto& h : m.hands) find(h).sprite().enabled = false;
    for (const auto& a : m.layerAnimators) find(a).animator().enabled = true;
    Tween shrink = m.shrink;
    shrink.local = true;
    find(m.shrinking).scaleTo(shrink);
    SpriteRenderer& filling = find(m.filling).sprite();
    filling.color = Color(1, 1, 1, filling.color.a + 0.001f);
    SpriteRenderer& fading = find(m.fading).sprite();
    fading.color = Color(1, 1, 1, fading.color.a - 0.001f);
    if (!m.following.empty())
      find(m.following).sprite().color = Color(1, 1, 1, fading.color.a - 0.001f);
    for (const auto& name : m.alsoFading) {
      SpriteRenderer& layer = find(name).sprite();
      layer.color = Color(1, 1, 1, layer.color.a - 0.001f);
    }
  }
  bool finished_ = false;
};

// The cake scene's four zones.
const Pairs& cakeBatter();
const Mix& cakeMix();
const Pairs& cakeOven();
const Pairs& cakeDecoration();
struct collider1 : PairTrigger<cakeBatter> {};
struct collider2 : MixerTrigger<cakeMix> {};
struct collider3 : PairTrigger<cakeOven> {};
struct collider4 : PairTrigger<cakeDecoration> {
  static void describe(Describe<collider4>& d) {
    d.field("unicon1", &collider4::unicon1).field("unicon2", &collider4::unicon2);
  }
  Object unicon1, unicon2;
};

void registerTriggers(ScriptRegistry& registry);

}  // namespace sm::sweets
