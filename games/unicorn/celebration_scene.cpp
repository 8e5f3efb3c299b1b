/*
 * Plays the closing scene as one timed coroutine begun in start, and leaves through the loading
 * scene when go_home is called. The pauses match or slightly outlast the tweens before them,
 * adding up to 27.2 seconds before home_btn's animator is switched on.
 */
#include "games/unicorn/celebration_scene.hpp"

#include <array>

#include "games/unicorn/shell.hpp"
#include "platform/scene/world.hpp"

namespace sm::unicorn {
namespace {

struct Friend {
  const char* name;
  float x, y;
};
constexpr std::array<Friend, 6> kFriends{{{"ch_1", 3.86f, 0.77f},
                                          {"ch_2", 4.86f, 0.7f},
                                          {"ch_3", 3.82f, -1.46f},
                                          {"ch_4", -4.05f, 1.04f},
                                          {"ch_5", -2.31f, -0.24f},
                                          {"ch_6", -4.11f, -0.37f}}};

Tween straight(float x, float y, float time) {
  return {.x = x, .y = y, .time = time, .ease = Ease::linear, .local = true};
}

}  // namespace

void celebration_scene::start() {
  run(celebrate());
}

// From still, the animator is switched off while the state is chosen; otherwise rebind first
// returns it to its starting values. Either way it ends up enabled, which matters for the jump, as
// celebrate has switched it off by then.
void celebration_scene::unicornPlays(const std::string& state, bool fromStill) {
  Animator& a = find("unicorn").animator();
  if (fromStill) {
    a.enabled = false;
  } else {
    a.rebind();
  }
  a.play(state);
  a.enabled = true;
}

StepChain celebration_scene::celebrate() {
  TamselAds::ShowBanner(TamselAds::TopLeft);
  find("wings_front").sprite().enabled = false;
  find("wings_back").sprite().enabled = false;
  find("wings_front (1)").sprite().enabled = true;
  find("wings_back (1)").sprite().enabled = true;
  Object unicorn = find("unicorn");
  unicorn.scaleTo({.x = 0.7f, .y = 0.7f, .time = 0, .ease = Ease::linear, .local = true});
  // A move of zero time places the unicorn at its start; the walk then covers 11.38 units in 4
  // seconds, from x -11.45 to -0.07.
  unicorn.moveTo(straight(-11.45f, -1.2f, 0));
  co_await seconds(1);

  unicornPlays("unicorn_walk", true);
  find("unicorn").moveTo(straight(-0.07f, -1.2f, 4));
  co_await seconds(4);

  find("unicorn").animator().enabled = false;
  for (const Friend& f : kFriends) find(f.name).moveTo(straight(f.x, f.y, 4));
  co_await seconds(4.2);

  unicornPlays("unicorn_jump", false);
  Config::play_sound("uni_s", 1);
  for (const char* body : {"body1", "body2", "body3", "body4", "body5", "body6"})
    find(body).animator().enabled = false;
  co_await seconds(10);

  find("unicorn").moveTo(straight(6.26f, 9.25f, 8));
  co_await seconds(8);
  find("home_btn").animator().enabled = true;
}

void celebration_scene::go_home() {
  // An object that lookFor does not find is skipped, so going home works whichever of these are
  // present.
  for (const char* kept : {"soundss", "bg_sound", "unicorn"})
    if (Object o = lookFor(kept)) o.destroy();
  LoadingScene::SceneNumber = 100;
  world().loadScene("LoadingScene");
}

}  // namespace sm::unicorn
