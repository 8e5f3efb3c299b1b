/*
 * Builds a throwaway kitchen for a test: a temporary folder of empty scenes, a world with a
 * camera, and objects found by name. The constructor registers the scripts before it makes the
 * scene book and world that use them, and resets the shared GameManager so that no earlier test
 * shows through. Tests then add objects, attach scripts, lay items on targets and step the world
 * at 60 frames a second.
 */
#include "stage.hpp"

#include <unistd.h>

#include <fstream>

#include "games/foodcourt/hub_kitchens/register.hpp"
#include "games/foodcourt/shops/register.hpp"
#include "shell/drag.hpp"
#include "shell/game_manager.hpp"
#include "shell/glint_button.hpp"
#include "shell/register.hpp"

namespace sm::foodcourt {

namespace {

constexpr const char* kScenes[] = {"LoadingScene", "SelectionScene", "Fast_Food", "Pizza",
                                   "GameSelectionScene"};

// The process id and a counter keep folders apart when test processes run side by side or one test
// builds several kitchens.
std::filesystem::path writeScenes() {
  static int made = 0;
  const auto dir = std::filesystem::temp_directory_path() /
                   ("foodcourt-stage-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  std::filesystem::create_directories(dir / "scenes");
  std::ofstream build(dir / "scenes/build.yaml");
  build << "scenes:\n";
  for (const char* s : kScenes) {
    build << "  - {name: " << s << ", file: empty.yaml}\n";
  }
  std::ofstream(dir / "scenes/empty.yaml") << "camera: {half_height: 3.2}\nobjects: []\n";
  return dir;
}

}  // namespace

Stage::Stage() : dir_(writeScenes()), assets_(dir_) {
  shell::registerScripts(registry_);
  registerScripts(registry_);
  shops::registerScripts(registry_);
  GameManager::reset();
  book_ = std::make_unique<SceneBook>(dir_ / "scenes", assets_, registry_);
  world_ = std::make_unique<World>(assets_, registry_);
  world_->setSceneBook(book_.get());
  Object camera = world_->create("Main Camera");
  world_->data(camera).camera = std::make_unique<Camera>();
  add({"Back_Ground", "clicks", "drags", "walks", "heats", "pings", "hit", "hit1", "hit2", "hit3"});
}

Stage::~Stage() {
  // The world goes first, while the scene book it points to and the files still exist.
  world_.reset();
  std::filesystem::remove_all(dir_);
}

Object Stage::add(const std::string& name, const std::string& tag) {
  Object o = world_->create(name);
  ObjectData& d = world_->data(o);
  d.tag = tag;
  d.sprite = std::make_unique<SpriteRenderer>();
  d.animator = std::make_unique<Animator>();
  d.particles = std::make_unique<ParticleSystem>();
  o.addAudio();
  o.addCollider().enabled = false;
  o.collider().size = {0.5f, 0.5f, 1};
  // The first object stands at x = 10, the next at 20; with colliders half a unit wide, none touch
  // until a test moves them.
  o.setPosition({nextX_ += 10, 0, 0});
  return o;
}

void Stage::add(std::initializer_list<const char*> names) {
  for (const char* n : names) add(n);
}

Object Stage::operator[](const std::string& name) const {
  Object o = world_->find(name);
  if (!o) throw Missing("stage has no '" + name + "'");
  return o;
}

void Stage::carriable(const std::string& name) {
  Object o = (*this)[name];
  o.addScript<Drag>();
  o.collider().enabled = true;
}

bool Stage::carries(const std::string& name) const {
  for (Script* sc : (*this)[name].scripts())
    if (sc->carriesObject() && !sc->destroyed()) return true;
  return false;
}

void Stage::button(const std::string& name) {
  (*this)[name].addScript<GlintButton>();
}

void Stage::run(double seconds) {
  // The added half makes the cast round, so a product just under a whole number loses no frame.
  frames(static_cast<int>(seconds * 60 + 0.5));
}

void Stage::frames(int n) {
  for (int i = 0; i < n; ++i) world_->step();
}

void Stage::drop(const std::string& item, const std::string& target) {
  Object i = (*this)[item];
  i.setWorldPosition((*this)[target].worldPosition());
  frames(2);
}

void Stage::dropTwice(const std::string& item, const std::string& target) {
  drop(item, target);
  (*this)[item].setWorldPosition({0, 100, 0});
  // Two frames away, so the item lands again four frames after it first did, about 0.07 s.
  frames(2);
  drop(item, target);
}

glm::vec3 at(Object o) {
  return o.position();
}

}  // namespace sm::foodcourt
