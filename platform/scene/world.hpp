#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/ads.hpp"
#include "platform/animation/animator.hpp"
#include "platform/assets/library.hpp"
#include "platform/audio/audio.hpp"
#include "platform/chains/step_chain.hpp"
#include "platform/input/input.hpp"
#include "platform/particles/particles.hpp"
#include "platform/scene/fault.hpp"
#include "platform/scene/object.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/script.hpp"
#include "platform/storage/prefs.hpp"
#include "platform/system/log.hpp"
#include "platform/system/system.hpp"

namespace sm {

class SceneBook;
struct ObjectPlan;

// Everything one object holds.
struct ObjectData {
  uint32_t gen = 1;
  bool used = false;
  std::string name, tag;
  bool activeSelf = true;
  bool keep = false;  // survives scene loads
  bool doomed = false;
  uint32_t parent = UINT32_MAX;
  std::vector<uint32_t> children;
  glm::vec3 pos{0}, angles{0}, scale{1};
  std::unique_ptr<SpriteRenderer> sprite;
  std::unique_ptr<BoxCollider> collider;
  std::unique_ptr<Animator> animator;
  std::unique_ptr<ParticleSystem> particles;
  std::unique_ptr<AudioSource> audio;
  std::unique_ptr<Camera> camera;
  std::unique_ptr<UiImage> image;
  std::unique_ptr<UiText> text;
  std::unique_ptr<UiButton> uiButton;
  std::unique_ptr<SpriteMask> mask;
  std::vector<std::unique_ptr<Script>> scripts;
  std::shared_ptr<const ObjectPlan> plan;  // what it was made from, for copies
  uint64_t serial = 0;                     // creation order
};

// The running game: objects, scripts, chains, tweens, triggers, time. No window, no screen:
// the app feeds it input and fixed frames of 1/60 s, and draws what it holds.
class World {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr double kPhysicsStep = 1.0 / 50.0;

  World(AssetLibrary& assets, const ScriptRegistry& registry, uint32_t seed = 1);
  ~World();
  World(const World&) = delete;

  // The world whose frame is running (chains find their world through it).
  static World* current();

  AssetLibrary& assets() { return assets_; }
  const ScriptRegistry& registry() const { return registry_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Prefs& prefs() { return *prefs_; }
  void setPrefs(Prefs* p) { prefs_ = p; }
  Log& log() { return log_; }
  System& system() { return system_; }
  Random& random() { return random_; }
  Mixer& mixer() { return mixer_; }
  // The ad services the app runs with; either may be absent.
  MobileAds* mobileAds() const { return mobileAds_; }
  VideoAds* videoAds() const { return videoAds_; }
  void setAds(MobileAds* mobile, VideoAds* video) {
    mobileAds_ = mobile;
    videoAds_ = video;
  }
  // What the ad services show now: "", "interstitial", "video" or "rewarded"; the banner's box.
  const std::string& adShowing() const { return adShowing_; }
  void setAdShowing(std::string what) { adShowing_ = std::move(what); }
  std::optional<glm::vec4> bannerBox() const { return bannerBox_; }
  void setBannerBox(std::optional<glm::vec4> box) { bannerBox_ = box; }
  // Called at the start of every frame, before input: where outside services deliver events.
  std::function<void()> beforeFrame;
  glm::vec2 screen() const { return screen_; }
  void setScreen(glm::vec2 s) { screen_ = s; }

  // --- objects
  Object create(const std::string& name, Object parent = {});
  Object find(const std::string& name) const;  // active only; empty when none
  Object findTag(const std::string& tag) const;
  std::vector<Object> findAllTag(const std::string& tag) const;
  std::vector<Object> all(bool activeOnly = true) const;
  ObjectData& data(const Object& o) const;  // throws Missing
  bool alive(uint32_t index, uint32_t gen) const;
  // Whether the object at this slot and all above it are switched on.
  bool activeInHierarchy(uint32_t index) const;
  Object handle(uint32_t index) const;
  void destroy(Object o, bool now);
  Script& addScript(Object o, const ScriptType& type);
  void destroyScript(Script& s);
  void setActive(Object o, bool on);
  Object mainCamera() const;

  // --- scripts and chains
  void run(Script& owner, StepChain chain);
  void wait(StepChain::Handle h, double seconds, bool realTime);
  void send(Object target, const std::string& message, std::optional<int> item);
  // Runs f as the named hook of s; a Missing throw becomes a fault.
  void guarded(Script* s, const char* what, const std::function<void()>& f);
  void fault(const std::string& script, const std::string& object, const std::string& what);
  const std::vector<Fault>& faults() const { return faults_; }
  Script* runningScript() const { return running_; }

  // --- tweens
  enum class TweenKind { move, scale, rotate, shake };
  void tween(Object o, TweenKind kind, const Tween& t, bool rotateBy = false);
  void shake(Object o, const Shake& s);
  void pauseTweens(Object o, bool paused);
  void stopTweens(Object o);
  bool tweening(Object o, TweenKind kind) const;
  // Where a move that runs once lands, in the world; where the object stands if none runs.
  glm::vec3 moveLandsAt(Object o) const;

  // --- scenes
  void setSceneBook(SceneBook* book) { book_ = book; }
  SceneBook* sceneBook() const { return book_; }
  void loadScene(const std::string& name);  // after this frame
  void loadScene(int buildIndex);
  void loadSceneInBackground(const std::string& name);  // when ready, this scene running on
  const std::string& sceneName() const { return scene_; }
  bool sceneChangePending() const;
  // Forgets scene changes asked for and not yet made (a developer opening a scene by hand).
  void cancelSceneChanges() {
    pendingScene_.reset();
    backgroundScene_.reset();
  }
  // Replaces every object that is not kept by a freshly built scene (the scene book builds it).
  void replaceScene(const std::string& name, const std::function<void()>& build);
  // Builds objects with their scripts asleep, then wakes them all unless told not to.
  void building(const std::function<void()>& build, bool wake = true);
  void wakeAll();

  // --- time
  void step();  // one frame of 1/60 s
  uint64_t frame() const { return frame_; }
  double time() const { return time_; }
  double realTime() const { return real_; }
  float timeScale = 1;
  // Overlapping pairs now, for tests and the walkthrough checks.
  std::size_t triggerEnters() const { return enters_; }
  // Enters where a carried object met a trigger while no finger held it, nor had let it go
  // since the step before.
  std::size_t unheldEnters() const { return unheldEnters_; }
  Object pressedObject() const { return pressed_; }

  // Pointer picking: the nearest enabled collider under a screen point, at equal depth the one
  // drawn on top; pointer-invisible colliders are passed by.
  struct Hit {
    Object object;
    float distance;
  };
  std::optional<Hit> pick(glm::vec2 screenPoint, bool includeInvisible = false) const;
  // Rays go through the main camera unless another is named.
  std::vector<Hit> rayAll(glm::vec2 screenPoint, Object camera = {}) const;
  // Distance at which a ray through the screen point meets this collider, if it does.
  std::optional<float> ray(Object o, glm::vec2 screenPoint, Object camera = {}) const;
  glm::vec3 screenToWorld(glm::vec2 screenPoint, Object camera = {}) const;
  glm::vec2 worldToScreen(glm::vec3 p) const;
  // World to screen through the main camera as it stands now, for many points at once.
  struct ScreenMap {
    glm::vec2 centre{0};
    float perUnit = 1;
    glm::vec3 at{0};
    bool camera = false;
    glm::vec2 operator()(glm::vec3 w) const {
      if (!camera) return {w.x, w.y};
      return {centre.x + (w.x - at.x) * perUnit, centre.y - (w.y - at.y) * perUnit};
    }
  };
  ScreenMap screenMap() const;
  // The camera's view inside the screen, in pixels.
  void view(glm::vec2& min, glm::vec2& max, Object camera = {}) const;
  // World-space box of a collider: min and max corners.
  void colliderBox(const Object& o, glm::vec3& min, glm::vec3& max) const;
  // The collider's box on the screen, in pixels.
  void colliderScreenBox(const Object& o, glm::vec2& min, glm::vec2& max) const;
  int drawOrder(const Object& o) const;

 private:
  struct Chain;
  struct TweenRun;
  struct Waiting;
  void inputPhase();
  void clickUiButton(Object o);
  void physicsPhase();
  struct TriggerBox;
  std::vector<TriggerBox> triggerBoxes() const;
  std::vector<std::pair<const TriggerBox*, const TriggerBox*>> meetings(
      std::vector<TriggerBox>& boxes) const;
  bool triggerLive(uint32_t index, uint64_t serial) const;
  void tellMeetings(const std::vector<std::pair<uint32_t, uint32_t>>& pairs);
  void tellPartings(const std::vector<std::pair<uint64_t, uint64_t>>& now);
  void startPhase();
  void updatePhase();
  void chainPhase();
  void tweenPhase(double dt);
  void animatorPhase(float dt);
  void particlePhase(float dt);
  void destroyPhase();
  void scenePhase();
  void endChainsOf(const Script* s);
  void endChainsOfObject(uint32_t index);
  void forEachScript(Object o, const std::function<void(Script&)>& f, const char* what);
  void destroyData(uint32_t index);
  void dropTweens(uint32_t index);
  void reapChains();
  void reportChain(Chain& c);

  AssetLibrary& assets_;
  const ScriptRegistry& registry_;
  Input input_;
  Prefs memoryPrefs_;
  Prefs* prefs_ = &memoryPrefs_;
  Log log_;
  System system_;
  Random random_;
  Mixer mixer_;
  glm::vec2 screen_{960, 640};
  MobileAds* mobileAds_ = nullptr;
  VideoAds* videoAds_ = nullptr;
  std::string adShowing_;
  std::optional<glm::vec4> bannerBox_;
  std::vector<ObjectData> objects_;
  std::vector<uint32_t> free_;
  uint64_t serial_ = 0;
  std::vector<Script*> toStart_;
  std::vector<std::unique_ptr<Chain>> chains_;
  std::vector<Waiting> waiting_;
  uint64_t waitSeq_ = 0;
  std::vector<std::unique_ptr<TweenRun>> tweens_;
  std::vector<Fault> faults_;
  Script* running_ = nullptr;
  SceneBook* book_ = nullptr;
  std::string scene_;
  std::optional<std::string> pendingScene_;
  std::optional<std::string> backgroundScene_;
  int backgroundFrames_ = 0;
  uint64_t frame_ = 0;
  double time_ = 0, real_ = 0, physicsClock_ = 0;
  std::vector<std::pair<uint64_t, uint64_t>> overlaps_;  // by serial, sorted
  std::size_t enters_ = 0, unheldEnters_ = 0;
  Object pressed_;
  Object letGo_;  // released since the last trigger step
  bool building_ = false;
  std::vector<std::unique_ptr<Script>> graveyard_;
};

// Script helpers that need the world in full.
template <class T>
T* Object::findScript() const {
  for (auto& s : world().data(*this).scripts)
    if (auto* t = dynamic_cast<T*>(s.get()); t && !s->destroyed()) return t;
  return nullptr;
}
template <class T>
T& Object::script() const {
  if (T* t = findScript<T>()) return *t;
  throw Missing("no script " + std::string(typeid(T).name()) + " on '" + name() + "'");
}
template <class T>
T& Object::addScript() {
  const ScriptType* type = world().registry().of<T>();
  if (!type) throw Missing("script type not registered: " + std::string(typeid(T).name()));
  return static_cast<T&>(world().addScript(*this, *type));
}
template <class T>
void Object::destroyScript() const {
  if (T* t = findScript<T>()) world().destroyScript(*t);
}

}  // namespace sm
