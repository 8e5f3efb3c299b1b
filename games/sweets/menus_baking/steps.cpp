/*
 * Builds the small actions that recipes are made of and plays a recipe back as a coroutine. The
 * factories capture names and numbers, not scene objects, so a recipe can be built before its
 * objects exist; names are looked up through the running script each time an action runs. Playback
 * suspends only at waits.
 */
#include "games/sweets/menus_baking/steps.hpp"

#include <utility>

#include "shell/glint_button.hpp"
#include "shell/loading_scene.hpp"
#include "shell/stage.hpp"

namespace sm::sweets {

Wait wait(double seconds) {
  return {seconds};
}

// Flattens the lines by copying their beats: a recipe of three beats given as one line adds three,
// an empty one none.
Steps::Steps(std::initializer_list<Line> lines) {
  for (const Line& line : lines)
    beats_.insert(beats_.end(), line.beats_.begin(), line.beats_.end());
}

// Tweens and sounds started by an action are not awaited, so a recipe needs a long enough wait
// after them wherever the next step relies on their end.
StepChain perform(Script& self, const Steps& steps, Object dropped) {
  Stage stage{self, dropped};
  for (const Steps::Beat& beat : steps) {
    if (beat.act) {
      beat.act(stage);
    } else if (beat.wait > 0) {
      co_await seconds(beat.wait);
    }
  }
}

namespace {

// A verb of the shell's on the object of that name.
Act onObject(void (*verb)(stage::Thing), std::string name) {
  return [verb, name = std::move(name)](Stage& s) { verb(s[name]); };
}
Act switched(void (*verb)(stage::Thing, bool), std::string name, bool on) {
  return [verb, name = std::move(name), on](Stage& s) { verb(s[name], on); };
}

// Where the object has a GlintButton, that alone decides; the collider is asked only when there is
// none.
bool usable(Object o) {
  const GlintButton* button = o.findScript<GlintButton>();
  return button ? button->enabled() : o.collider().enabled;
}

}  // namespace

Act show(std::string name) {
  return switched(stage::show, std::move(name), true);
}
Act hide(std::string name) {
  return onObject(stage::hide, std::move(name));
}
Act colliderOn(std::string name) {
  return switched(stage::setCollider, std::move(name), true);
}
Act colliderOff(std::string name) {
  return switched(stage::setCollider, std::move(name), false);
}
Act buttonOn(std::string name) {
  return switched(stage::setButton, std::move(name), true);
}
Act buttonOff(std::string name) {
  return switched(stage::setButton, std::move(name), false);
}
Act animatorOn(std::string name) {
  return switched(stage::setAnimator, std::move(name), true);
}
Act animatorOff(std::string name) {
  return switched(stage::setAnimator, std::move(name), false);
}
Act destroyObject(std::string name) {
  return [name = std::move(name)](Stage& s) { s[name].destroy(); };
}
Act hintFor(std::string hand, std::string item) {
  return [hand = std::move(hand), item = std::move(item)](Stage& s) {
    if (usable(s[item])) s[hand].sprite().enabled = true;
  };
}
Act hintMovesOn(std::string hand, std::string from, std::string to) {
  return [hand = std::move(hand), from = std::move(from), to = std::move(to)](Stage& s) {
    Object h = s[hand];
    // Keeps the hand's offset from its control: a hand at (1, 2) for a control at (0, 1) goes to
    // (6, 3) for one at (5, 2).
    h.setWorldPosition(h.worldPosition() + s[to].worldPosition() - s[from].worldPosition());
    if (usable(s[to])) h.sprite().enabled = true;
  };
}

Act sound(std::string name) {
  return onObject(stage::sound, std::move(name));
}
Act silence(std::string name) {
  return onObject(stage::silence, std::move(name));
}
Act burst(std::string name) {
  return onObject(stage::burst, std::move(name));
}
Act calm(std::string name) {
  return onObject(stage::calm, std::move(name));
}
Act cue() {
  return [](Stage& s) {
    s["stars"].audio().play();
    s["comp"].particles().play();
  };
}

Act move(std::string name, Tween t) {
  // Set on the by-value parameter before it is captured, so the caller's tween stays unchanged and
  // each run starts from the same copy.
  t.local = true;
  return [name = std::move(name), t](Stage& s) { s[name].moveTo(t); };
}
Act scale(std::string name, Tween t) {
  t.local = true;
  return [name = std::move(name), t](Stage& s) { s[name].scaleTo(t); };
}
Act turn(std::string name, Tween t) {
  t.local = true;
  return [name = std::move(name), t](Stage& s) { s[name].rotateTo(t); };
}

// Meant for recipes started by a drop, since perform's dropped item is empty by default.
Act droppedAnimatorOn() {
  return [](Stage& s) { s.dropped.animator().enabled = true; };
}

Act leaveFor(int sceneNumber) {
  return [sceneNumber](Stage& s) { loadThrough(s.self.world(), sceneNumber); };
}
Act wideCamera() {
  return [](Stage& s) { s.self.world().mainCamera().camera().aspect = 1.5f; };
}

}  // namespace sm::sweets
