#include "tests/games/sweets/fixture.hpp"

#include <unistd.h>

#include <fstream>

#include "games/sweets/cookies_donut/register.hpp"
#include "games/sweets/menus_baking/register.hpp"

namespace sm::sweets::test {
namespace {

const char* const kScenes[] = {"LoadingScene",    "selection_Game4",  "cake_making",
                               "cookies_making",  "cookies_making2",  "donut_making",
                               "icecream_making", "icecream_making2", "icecream_selection",
                               "popcorn_making",  "cookies_selection"};

std::filesystem::path writeEmptyScenes() {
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
  world_->data(cam).camera->halfHeight = 100;
  cam.setPosition({0, 0, -10});
}

Kitchen::~Kitchen() {
  world_.reset();
  std::filesystem::remove_all(dir_);
}

Object Kitchen::put(const std::string& name, glm::vec3 at) {
  if (Object o = world_->find(name)) return o;
  Object o = world_->create(name);
  ObjectData& d = world_->data(o);
  d.sprite = std::make_unique<SpriteRenderer>();
  d.collider = std::make_unique<BoxCollider>();
  d.animator = std::make_unique<Animator>();
  d.animator->enabled = false;
  d.audio = std::make_unique<AudioSource>();
  d.particles = std::make_unique<ParticleSystem>();
  o.setPosition(at);
  return o;
}

Object Kitchen::put(const std::string& name) {
  const int i = placed_++;
  return put(name, {-140 + (i % 20) * 14, 2 + (i / 20) * 8, 0});
}

Object Kitchen::button(const std::string& name, const std::string& message, int item) {
  Object o = put(name);
  auto& b = o.addScript<GlintButton>();
  b.ActionUp = message;
  b.itemNumber = item;
  return o;
}

bool Kitchen::live(const std::string& name) const {
  return (*this)[name].script<GlintButton>().enabled();
}

void Kitchen::wait(double seconds) {
  const int frames = static_cast<int>(seconds / World::kFrame + 0.5);
  for (int i = 0; i < frames; ++i) world_->step();
}

void Kitchen::tap(const std::string& name, Object to) {
  const GlintButton& b = (*this)[name].script<GlintButton>();
  if (!b.enabled()) return;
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
  world_->input().mouseMove(screenOf(item));
  world_->input().mouseButton(true);
  world_->step();
}

void Kitchen::carryTo(const std::string& target) {
  carryTo((*this)[target].worldPosition());
}

void Kitchen::carryTo(glm::vec3 place) {
  world_->input().mouseMove(world_->worldToScreen(place));
  wait(0.1);
}

void Kitchen::release() {
  world_->input().mouseButton(false);
  world_->step();
}

void Kitchen::drop(const std::string& item, const std::string& target) {
  press(item);
  carryTo(target);
  release();
}

}  // namespace sm::sweets::test
