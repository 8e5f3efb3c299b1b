/*
 * Provides the test kitchens: a world with a camera, objects made by name on a wide grid, and a
 * simulated finger that acts through mouse input. Bakery adds the sets that the baking recipes
 * share and a controller that receives the button messages. Time moves only when a step is run, by
 * wait or by one of the finger's actions, so a test decides exactly how many frames pass between
 * two checks. A throwaway folder of empty scenes lets loads by name succeed.
 */
#include "tests/games/sweets/fixture.hpp"

#include <unistd.h>

#include <fstream>

#include "games/sweets/cookies_donut/register.hpp"
#include "games/sweets/menus_baking/drag.hpp"
#include "games/sweets/menus_baking/register.hpp"

namespace sm::sweets::test {
namespace {

const char* const kScenes[] = {"LoadingScene",    "selection_Game4",  "cake_making",
                               "cookies_making",  "cookies_making2",  "donut_making",
                               "icecream_making", "icecream_making2", "icecream_selection",
                               "popcorn_making",  "cookies_selection"};

// Writes a build list and one empty scene file per name into a new folder and returns its path.
// The caller owns the folder and must delete it.
std::filesystem::path writeEmptyScenes() {
  // The process id keeps parallel test runs apart, and the counter keeps apart several kitchens
  // within one run.
  static int made = 0;
  const auto dir = std::filesystem::temp_directory_path() /
                   ("sweets-" + std::to_string(getpid()) + "-" + std::to_string(++made));
  std::filesystem::create_directories(dir);
  std::ofstream build(dir / "build.yaml");
  build << "scenes:\n";
  for (const char* s : kScenes) {
    build << "  - {name: " << s << ", file: " << s << ".yaml}\n";
    std::ofstream(dir / (std::string(s) + ".yaml")) << "camera: {half_height: 3.2}\nobjects: []\n";
  }
  return dir;
}

}  // namespace

// Scripts are registered before the scene book and the world are made, as both are handed the
// registry.
Kitchen::Kitchen() : dir_(writeEmptyScenes()), assets_("/nonexistent") {
  registerScripts(registry_);
  cookies_donut::registerScripts(registry_);
  registry_.add<GlintButton>("GlintButton");
  book_ = std::make_unique<SceneBook>(dir_, assets_, registry_);
  world_ = std::make_unique<World>(assets_, registry_);
  world_->setSceneBook(book_.get());
  world_->setScreen({960, 640});
  Object cam = world_->create("Main Camera");
  world_->data(cam).camera = std::make_unique<Camera>();
  // At 960 by 640 a half height of 100 shows x from -150 to 150 and y from -100 to 100, enough for
  // the grid that put fills.
  world_->data(cam).camera->halfHeight = 100;
  cam.setPosition({0, 0, -10});
}

Kitchen::~Kitchen() {
  // The world goes first, while the scene book it points to still exists, and before the scene
  // files are deleted.
  world_.reset();
  std::filesystem::remove_all(dir_);
}

Object Kitchen::put(const std::string& name, glm::vec3 at) {
  // A known name returns the object as it is; the requested place is then ignored and nothing is
  // reset.
  if (Object o = world_->find(name)) return o;
  Object o = world_->create(name);
  ObjectData& d = world_->data(o);
  d.sprite = std::make_unique<SpriteRenderer>();
  d.collider = std::make_unique<BoxCollider>();
  d.animator = std::make_unique<Animator>();
  // Animators start off, so a test can see a script turn one on.
  d.animator->enabled = false;
  d.audio = std::make_unique<AudioSource>();
  d.particles = std::make_unique<ParticleSystem>();
  o.setPosition(at);
  return o;
}

Object Kitchen::put(const std::string& name) {
  // Fills rows of twenty, 14 apart in x and 8 in y: slot 23 lies at (-98, 10). A slot is used up
  // even when the name already exists, which only leaves a gap.
  const int i = placed_++;
  return put(name, {-140 + (i % 20) * 14, 2 + (i / 20) * 8, 0});
}

Object Kitchen::button(const std::string& name, const std::string& message, int item) {
  Object o = put(name);
  // Each call adds another button script, even to an object that already has one, so a button
  // should be made once per name.
  auto& b = o.addScript<GlintButton>();
  b.ActionUp = message;
  b.itemNumber = item;
  return o;
}

bool Kitchen::live(const std::string& name) const {
  return (*this)[name].script<GlintButton>().enabled();
}

void Kitchen::wait(double seconds) {
  // Rounds to the nearest whole number of frames, so a wait shorter than half a frame runs none.
  const int frames = static_cast<int>(seconds / World::kFrame + 0.5);
  for (int i = 0; i < frames; ++i) world_->step();
}

void Kitchen::tap(const std::string& name, Object to) {
  const GlintButton& b = (*this)[name].script<GlintButton>();
  // A button that is not live swallows the tap: no message goes out and no frame passes, so the
  // test fails only at a later check.
  if (!b.enabled()) return;
  // Item number 0 stands for no number, and the message then goes out without an argument.
  if (b.itemNumber) {
    to.send(b.ActionUp, b.itemNumber);
  } else {
    to.send(b.ActionUp);
  }
  world_->step();
}

glm::vec2 Kitchen::screenOf(const std::string& name) const {
  return world_->worldToScreen((*this)[name].worldPosition());
}

void Kitchen::press(const std::string& item) {
  // The pointer is moved before the button goes down, and both happen before the step, so the
  // frame that sees the press already finds the pointer on the item.
  world_->input().mouseMove(screenOf(item));
  world_->input().mouseButton(true);
  world_->step();
}

void Kitchen::carryTo(const std::string& target) {
  carryTo((*this)[target].worldPosition());
}

void Kitchen::carryTo(glm::vec3 place) {
  world_->input().mouseMove(world_->worldToScreen(place));
  // Holds the item in place for 0.1 s, which gives the zones several frames to notice it. Tests
  // take this time off the waits that follow a drop.
  wait(0.1);
}

void Kitchen::release() {
  world_->input().mouseButton(false);
  world_->step();
}

void Kitchen::drop(const std::string& item, const std::string& target) {
  // Costs 0.1 s plus one frame each for the press and the release.
  press(item);
  carryTo(target);
  release();
}

void Bakery::holdMixerIn() {
  // The grinder stops 1.5 above the zone, which brings tool2, set 1.5 below it, to the zone's
  // centre. The finger stays down until the caller releases it.
  press("grinder");
  carryTo((*this)["collider2"].worldPosition() + glm::vec3(0, 1.5f, 0));
}

void Bakery::putScenery(std::span<const char* const> names) {
  // Without colliders the scenery cannot come between the finger and an item or set off a zone.
  for (const char* n : names) put(n).collider().enabled = false;
}

void Bakery::putBakingScenery() {
  static const char* const family[] = {"baking_powder_layer",
                                       "bb",
                                       "bowl5",
                                       "bowl7_mixlayer_aim1",
                                       "bowl7_mixlayer_aim3",
                                       "cake_tough",
                                       "comp",
                                       "crackegg1",
                                       "cutting",
                                       "dd",
                                       "dmask",
                                       "dragsound",
                                       "egg_bowl",
                                       "eggcrack",
                                       "eggdrop",
                                       "ff",
                                       "grindersound",
                                       "hit2",
                                       "hit3",
                                       "hitgrinder",
                                       "hitmilk",
                                       "hitnext",
                                       "hitoven1",
                                       "hitoven2",
                                       "hitoven3",
                                       "hitsugar",
                                       "liquid",
                                       "liquiddrop",
                                       "milk_anim",
                                       "mix_layer_final",
                                       "mix_layer_new",
                                       "mix_layer_new2",
                                       "oven",
                                       "oven_door1",
                                       "ovensound",
                                       "powder",
                                       "powder2",
                                       "powder3",
                                       "powdersound",
                                       "run",
                                       "spoon_sugarlayer",
                                       "stars",
                                       "stawbery_layer0",
                                       "stawbery_layer2",
                                       "sugar_pot",
                                       "taaray",
                                       "tool1"};
  putScenery(family);
}

void Bakery::putItems(std::span<const char* const> names) {
  for (const char* n : names) {
    Object item = put(n);
    item.collider().enabled = false;
    // The drag is added at once although the collider is off; a step later needs to switch on only
    // the collider to make the item available.
    item.addScript<Drag_Game4>();
  }
}

void Bakery::putButtons(std::span<const ButtonSpec> buttons) {
  for (const ButtonSpec& b : buttons) {
    // The collider can stay off because tap sends the message itself and looks only at whether the
    // button is enabled.
    Object o = button(b.name, b.message);
    o.collider().enabled = false;
    o.script<GlintButton>().setEnabled(b.live);
  }
}

void Bakery::putBakingButtons() {
  // The three buttons that start off depend on an earlier step: the grinder must have run, or the
  // oven must be loaded or heated.
  static const ButtonSpec family[] = {{"cap", "cap_fun", true},
                                      {"sugar_pot_cap", "sugarcap_fun", true},
                                      {"grinder_machine_on", "grinder_machine_on_fun", true},
                                      {"grinder_machine_off", "grinder_machine_off_fun", false},
                                      {"oven_door", "oven_door_fun", true},
                                      {"oven_on", "oven_on_fun", false},
                                      {"oven_off", "oven_off_fun", false},
                                      {"nextbutton", "next1", true},
                                      {"rate", "rateus1", true},
                                      {"more", "moregames1", true}};
  putButtons(family);
}

void Bakery::putMixer() {
  Object grinder = put("grinder");
  grinder.addScript<Drag1>();
  Object tool = put("tool2");
  // The parent is set first, so that the offset of 1.5 below is counted from the grinder and the
  // tool travels with it.
  tool.setParent(grinder, false);
  tool.setPosition({0, -1.5f, 0});
}

void Bakery::putController() {
  // The controller starts without a script; the recipe's kitchen adds its own. It must be set
  // before a button is tapped, since tap sends to it.
  controller = put("controller");
  controller.collider().enabled = false;
}

}  // namespace sm::sweets::test
