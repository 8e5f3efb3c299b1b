/*
 * Runs the popcorn kitchen, partly by button messages and partly by drops on one zone. Three taps
 * on the sack pour kernels, then three flavours, a spoon and the mixing bowl are dropped in turn.
 * That unlocks the pan's on button, which leads to the off button, the handle and the last bowl,
 * whose drop plays the finale. Each routine ends by enabling the next control or item, so a step
 * that is removed or reordered breaks the chain there.
 */
#include "games/sweets/icecream_popcorn/popcorn.hpp"
#include "shell/stage.hpp"

namespace sm::sweets {
namespace {

constexpr Ease elastic = Ease::easeInElastic;
constexpr Ease dropIn = Ease::easeInBounce;
const auto takeItem = take<Drag_Game4>;

// One pour of kernels from the sack: it moves over the pan, the kernels fall, the layers come.
Steps pourKernels(float x, double first, const std::string& mask, float maskTo, const Steps& layers,
                  double second) {
  // The first wait outlasts the sack's 1 s move, so nothing falls before it is over the pan. The
  // second outlasts the layers' 3 s tweens, so the kernels and their sound stop only when the
  // layers are in place.
  return {
      move("sita", {.x = x, .y = 4.33f, .time = 1}),
      wait(first),
      burst("danay_p"),
      sound("drops"),
      move(mask, {.y = maskTo, .time = 3}),
      wait(0.5),
      layers,
      wait(second),
      calm("danay_p"),
      silence("drops"),
      wait(0.2),
  };
}

// The sack is ready for the next pour.
const Steps tapAgain = {
    wait(0.3),
    buttonOn("sita"),
    show("hand1"),
};

// Indexed by sita_fun with the tap count less one. The first two end in tapAgain, which gives the
// sack its button back; the third leaves it off, clears the plate and brings the first bottle.
// This array reads tapAgain during its own initialisation, so it has to stay below it in the file.
const Steps pours[] = {
    {
        pourKernels(4.06f, 1.2, "dmask1", 0.16f,
                    {
                        move("danay_layer1", {.y = 0.19f, .time = 3}),
                        move("danay_layer2", {.y = 0.71f, .time = 3}),
                    },
                    3.3),
        tapAgain,
    },
    {
        pourKernels(5.17f, 1.5, "dmask2", -0.19f,
                    {move("danay_layer3", {.x = -1.2f, .y = 0.5f, .time = 3})}, 3.2),
        tapAgain,
    },
    {
        pourKernels(6.44f, 1.5, "dmask3", -0.19f,
                    {move("danay_layer4", {.x = 1.18f, .y = 0.5f, .time = 3})}, 3.2),
        move("sita", {.x = 0.07f, .y = 0.39f, .time = 1}),
        wait(1),
        move("plate", {.x = 15, .time = 1.5f, .ease = elastic}),
        wait(0.4),
        sound("run"),
        wait(1.4),
        move("redd", {.x = -1.49f, .time = 1.5f, .ease = dropIn}),
        wait(1.9),
        show("khand"),
        colliderOn("redd"),
    },
};

// The off button comes alive only after 3 + 4.2 = 7.2 s, so the pan cannot be stopped before the
// popping has played.
const Steps panOn = {
    sound("mixsound"),
    burst("onhit"),
    hide("onhand"),
    buttonOff("on_btn"),
    hide("on_btn"),
    animatorOn("pan"),
    wait(3),
    burst("dd1"),
    wait(4.2),
    buttonOn("off_btn"),
    hintMovesOn("onhand", "on_btn", "off_btn"),
};

// clang-format off
const Steps panOff = {
    silence("mixsound"),
    burst("onhit"),
    hide("onhand"),
    buttonOff("off_btn"),
    hide("off_btn"),
    show("on_btn"),
    calm("dd1"),
    animatorOff("pan"),
    wait(0.5),
    move("mirror_bowl", {.x = -4.08f, .time = 1, .ease = dropIn}),
    wait(1.2),
    show("handlehand"),
    buttonOn("handle"),
};
// clang-format on

const Steps turnHandle = {
    burst("hit_handle"),
    hide("handlehand"),
    buttonOff("handle"),
    turn("handle", {.z = -52.45f, .time = 1}),
    wait(0.2),
    burst("powder2"),
    sound("drops"),
    wait(0.2),
    scale("pop_layer", {.x = 1, .y = 1, .time = 4}),
    wait(4.2),
    calm("powder2"),
    silence("drops"),
    wait(0.2),
    move("collider1", {.x = 1.03f, .y = 1.21f, .time = 0.2f}),
    turn("handle", {.z = 0, .time = 1}),
    wait(1.2),
    animatorOn("popcorn_bowl"),
    wait(3.2),
    show("handd"),
    colliderOn("mirror_bowl"),
};

// A flavour bottle pours from its holder, which then leaves; the next thing comes.
Pair flavour(const std::string& bottle, const std::string& pour, const std::string& stream,
             const std::string& holder, double after, const Steps& next,
             const std::string& nextItem) {
  // The next item is brought in before its collider goes on, so it cannot be grabbed on the way.
  // The hint khand is shown again for each new item, which is why all these drops take it.
  return {"collider1",
          bottle,
          {
              takeItem("khand"),
              hide(bottle),
              animatorOn(pour),
              show(stream),
              sound("ksound"),
              wait(3),
              animatorOff(pour),
              hide(stream),
              silence("ksound"),
              cue(),
              move(holder, {.x = 15, .time = 0.5f}),
              wait(after),
              next,
              show("khand"),
              colliderOn(nextItem),
          }};
}

// The wait of 1.9 s covers the 1.5 s slide. The first bottle, redd, is brought with the same
// values by the third pour.
Steps bottleIn(const std::string& bottle) {
  return {
      move(bottle, {.x = -1.49f, .time = 1.5f, .ease = dropIn}),
      wait(1.9),
  };
}

// A bowl tips over the pan, its layers pour out, and it flies off.
Steps tipAndPour(const std::string& bowl, glm::vec2 over, float tilt, const std::string& dust,
                 const Steps& layers, float leavesTo) {
  // The layers must finish within the fixed 4.2 s wait; the longest passed in take 4 s. The exit
  // height 2.35 and tilt 45.6 are the same for both bowls and equal the mixing bowl's pouring
  // pose, so that bowl leaves without changing either.
  return {
      move(bowl, {.x = over.x, .y = over.y, .time = 1}),
      turn(bowl, {.z = tilt, .time = 1}),
      wait(1.2),
      burst(dust),
      sound("drops"),
      layers,
      wait(4.2),
      silence("drops"),
      calm(dust),
      cue(),
      wait(0.3),
      move(bowl, {.x = leavesTo, .y = 2.35f, .time = 1}),
      turn(bowl, {.z = 45.6f, .time = 0.2f}),
      wait(1.3),
  };
}

// All four layers run to one point in 3 s and have shrunk to nothing at 4 s, as if drawn into a
// single stream.
const Steps kernelsOut = {
    scale("danay_layer11", {.x = 0, .y = 0, .time = 4}),
    scale("danay_layer22", {.x = 0, .y = 0, .time = 4}),
    scale("danay_layer33", {.x = 0, .y = 0, .time = 4}),
    scale("danay_layer44", {.x = 0, .y = 0, .time = 4}),
    move("danay_layer11", {.x = -2.6f, .y = 1.17f, .time = 3}),
    move("danay_layer22", {.x = -2.6f, .y = 1.17f, .time = 3}),
    move("danay_layer33", {.x = -2.6f, .y = 1.17f, .time = 3}),
    move("danay_layer44", {.x = -2.6f, .y = 1.17f, .time = 3}),
};

}  // namespace

void popcorn_making::describe(Describe<popcorn_making>& d) {
  using Base = BakingKitchen<popcorn_making>;
  // The base describe is not called, so the shared buttons wanted here are listed by hand. The
  // casts turn pointers to base members into pointers to members of popcorn_making, the type this
  // description is for.
  d.message("sita_fun", &popcorn_making::sita_fun)
      .message("on_fun", &popcorn_making::on_fun)
      .message("off_fun", &popcorn_making::off_fun)
      .message("handle_fun", &popcorn_making::handle_fun)
      .message("next1", static_cast<StepChain (popcorn_making::*)()>(&Base::next1))
      .message("rateus1", static_cast<void (popcorn_making::*)()>(&Base::rateus1))
      .message("moregames1", static_cast<void (popcorn_making::*)()>(&Base::moregames1));
}

const KitchenRoutines& popcorn_making::routines() {
  static const Act mixerBehindPan = [](Stage& s) { s["mixer_back"].sprite().order = 10; };
  static const KitchenRoutines popcorn = [] {
    // Copies the cake kitchen's routines and replaces only the start, so the others stay as the
    // cake has them. The lambda runs once, when the static is first needed.
    KitchenRoutines r = cake_making::routines();
    r.start = {
        wideCamera(),
        wait(2),
        move("plate", {.x = -1.83f, .time = 1.5f, .ease = elastic}),
        wait(0.9),
        sound("run"),
        wait(1.5),
        mixerBehindPan,
        hintFor("hand1", "sita"),
    };
    return r;
  }();
  return popcorn;
}

StepChain popcorn_making::sita_fun() {
  // Counts the taps: the one that brings count to 1 plays pours[0], and 3 plays pours[2]. Outside
  // 1 to 3 no pour is played, which keeps the index within the array.
  ++count;
  find("hit_sita").particles().play();
  // Switched off before the pour, so a tap in the middle of one cannot advance the count; tapAgain
  // switches it back on.
  stage::setButton("sita", false);
  find("hand1").sprite().enabled = false;
  if (count >= 1 && count <= 3) co_await perform(*this, pours[count - 1]);
}

StepChain popcorn_making::on_fun() {
  return perform(*this, panOn);
}
// Shows the on button again but does not enable it, so the pan is not started a second time. The
// handle is enabled after the bowl under it has had 1.2 s for its 1 s slide.
StepChain popcorn_making::off_fun() {
  return perform(*this, panOff);
}
// Fills the bowl while the handle is down: the popcorn layer grows for 4 s, and the handle turns
// back after that. It also moves collider1 to where the bowl will be dropped next.
StepChain popcorn_making::handle_fun() {
  return perform(*this, turnHandle);
}

const Pairs& popcornBowl() {
  // All six drops use the same collider1, which is moved between them: the last flavour puts it at
  // the mixing bowl's spoon, the spoon's drop at the pan, and the handle's routine at the spot for
  // mirror_bowl. The flavour layers are destroyed only after the 7 s of mixing.
  static const Pairs table = {
      flavour("redd", "red_f", "milk_anim1", "red_ff", 1.1, bottleIn("bluee"), "bluee"),
      flavour("bluee", "blue_f", "milk_anim2", "blue_ff", 1.1, bottleIn("pinkk"), "pinkk"),
      flavour("pinkk", "pink_f", "milk_anim3", "pink_ff", 1.2,
              {
                  move("collider1", {.x = 3.66f, .y = 0.37f, .time = 0.2f}),
                  move("spoon5", {.x = -0.78f, .time = 1.2f}),
                  wait(1.5),
              },
              "spoon5"),
      {"collider1",
       "spoon5",
       {
           takeItem("khand"),
           animatorOn("spoon5"),
           animatorOn("mixer_bowl"),
           sound("mixsound"),
           wait(7),
           animatorOff("spoon5"),
           animatorOff("mixer_bowl"),
           silence("mixsound"),
           cue(),
           move("collider1", {.x = -3.32f, .y = 0.17f, .time = 0.2f}),
           move("spoon5", {.x = 15, .time = 0.5f}),
           wait(1.2),
           show("bhand"),
           colliderOn("mixer_bowl"),
           destroyObject("red_layer"),
           destroyObject("blue_layer"),
           destroyObject("pink_layer"),
       }},
      {"collider1",
       "mixer_bowl",
       {
           takeItem("bhand"),
           scale("mixer_bowl", {.x = 0.4f, .y = 0.4f, .time = 1}),
           tipAndPour("mixer_bowl", {-4.42f, 2.35f}, 45.6f, "powder", kernelsOut, 15),
           show("onhand"),
           buttonOn("on_btn"),
       }},
      {"collider1",
       "mirror_bowl",
       {
           takeItem("handd"),
           tipAndPour("mirror_bowl", {-0.76f, 4.67f}, -51.1f, "powder3",
                      {
                          scale("pop_layer", {.x = 0, .y = 0, .time = 4}),
                          move("pop_layer", {.x = 3.95f, .y = 1.47f, .time = 3}),
                          move("p_layer", {.y = 3.12f, .time = 3}),
                          scale("p_layer", {.x = 1.25f, .y = 1.25f, .time = 3}),
                      },
                      -15),
           finale(),
       }},
  };
  return table;
}

}  // namespace sm::sweets
