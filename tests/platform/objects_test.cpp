/*
 * Checks the life of objects in a world: their place under a parent, lookup by name and tag,
 * destruction, messages, and what survives a change of scene. Tests hold objects through handles,
 * which can outlive what they name, and step the world to let deferred work happen. Destruction by
 * destroy() and scene loads both wait for the end of the frame, so many checks come in pairs,
 * before and after a step. The scene tests write small scene files and read back a log that their
 * scripts share.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene_book.hpp"
#include "platform/scene/world.hpp"
#include "tests/platform/test_world.hpp"

namespace sm {
namespace {

// Compares component by component with room for rounding. Angles are compared as plain numbers, so
// 0 and 360 would count as different.
void expectNear(glm::vec3 a, glm::vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

using ObjectTest = testing::WorldTest;

TEST_F(ObjectTest, ReparentingKeepsTheWorldPlace) {
  make();
  Object a = world->create("tray");
  a.setPosition({1, 2, 0});
  a.setScale({2, 2, 1});
  Object b = world->create("shelf");
  b.setPosition({-1, 0, 0});
  b.setScale({0.5f, 0.5f, 1});
  b.setAngles({0, 0, 90});
  Object cup = world->create("cup", a);
  cup.setPosition({1, 0.5f, 0});
  cup.setAngles({0, 0, 10});
  const glm::vec3 place = cup.worldPosition(), turn = cup.worldAngles();
  // The tray's scale applies to the cup's offset: 1 + 2 * 1 = 3 across and 2 + 2 * 0.5 = 3 up.
  expectNear(place, {3, 3, 0});
  // Goes to a turned and shrunken parent, to none, and back to the first. Under the shelf, for
  // instance, the cup's own scale must become 4, as 4 * 0.5 is the 2 it had under the tray.
  for (Object to : {b, Object(), a}) {
    cup.setParent(to);
    expectNear(cup.worldPosition(), place);
    expectNear(cup.worldAngles(), turn);
    // Multiplying the two scales is enough because no parent here has a parent of its own.
    const glm::vec3 lossy = cup.scale() * (to ? to.scale() : glm::vec3(1));
    expectNear(lossy, {2, 2, 1});
  }
  // The cup has been under the tray twice but must be listed once.
  EXPECT_EQ(a.children(), std::vector<Object>{cup});
  EXPECT_TRUE(b.children().empty());
}

TEST_F(ObjectTest, FindSeesActiveObjectsOnly) {
  make();
  Object tray = world->create("tray");
  Object first = world->create("cup", tray);
  first.setTag("dish");
  Object second = world->create("cup");
  second.setTag("dish");
  EXPECT_EQ(world->find("cup"), first);  // the earliest made
  // The first cup is not switched off itself; it drops out of the lookups because its parent is
  // inactive.
  tray.setActive(false);
  EXPECT_EQ(world->find("cup"), second);
  EXPECT_EQ(world->findAllTag("dish"), std::vector<Object>{second});
  second.setActive(false);
  EXPECT_FALSE(world->find("cup"));
  EXPECT_FALSE(world->findTag("dish"));
  tray.setActive(true);
  EXPECT_EQ(world->findTag("dish"), first);
  // The handle would still work until the frame ends, but lookups already pass the object over.
  first.destroy();
  EXPECT_FALSE(world->find("cup"));  // on its way out
}

TEST_F(ObjectTest, DestroyAtFrameEndOrAtOnce) {
  make();
  Object later = world->create("later");
  Object laterChild = world->create("child", later);
  Object now = world->create("now");
  Object nowChild = world->create("child", now);
  later.destroy();
  now.destroyNow();
  EXPECT_FALSE(now.alive());
  EXPECT_FALSE(nowChild.alive());
  // A dead handle can be asked whether it is alive; using it for anything on the object throws.
  EXPECT_THROW(now.position(), Missing);
  EXPECT_TRUE(later.alive());
  later.setPosition({1, 0, 0});  // still usable in this frame
  steps(1);
  EXPECT_FALSE(later.alive());
  EXPECT_FALSE(laterChild.alive());
  // Handles stay dead when their slots are used again.
  Object fresh = world->create("fresh");
  // Creating a new object must not bring an old handle back to life, so a handle has to tell apart
  // successive users of one slot.
  EXPECT_FALSE(later.alive() || now.alive() || nowChild.alive());
  EXPECT_TRUE(fresh.alive());
}

struct Listener : Script {
  int heard = 0, item = -1;
  void hear(int i) {
    ++heard;
    item = i;
  }
  // Sends a message that no listener answers, and only once a target is set, so the other
  // listeners in the test stay quiet.
  void update() override {
    if (!target.empty()) world().find(target).send("Whistle");
  }
  std::string target;
  // The name given here is what send() matches, so it may differ from the method's own name.
  static void describe(Describe<Listener>& d) { d.message("Hear", &Listener::hear); }
};

TEST_F(ObjectTest, MessagesReachEveryScriptAndAMissingAnswerIsAFault) {
  registry.add<Listener>("Listener");
  make();
  Object dog = world->create("dog");
  auto& awake = dog.addScript<Listener>();
  auto& asleep = dog.addScript<Listener>();
  // A disabled script gets no updates but still receives messages, as the counts below show.
  asleep.setEnabled(false);
  dog.send("Hear", 3);
  EXPECT_EQ(awake.heard, 1);
  EXPECT_EQ(asleep.heard, 1);
  EXPECT_EQ(asleep.item, 3);

  auto& caller = world->create("owner").addScript<Listener>();
  caller.target = "dog";
  // The failed send happens inside the owner's update, so the world records it as a fault of the
  // sender, not of the dog.
  steps(1);
  auto faults = takeFaults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].script, "Listener");
  EXPECT_EQ(faults[0].object, "owner");
  EXPECT_NE(faults[0].what.find("Whistle"), std::string::npos);
  caller.target.clear();

  dog.destroyNow();
  // Here the test itself makes the call, outside any script hook, so the exception reaches it
  // directly.
  EXPECT_THROW(dog.send("Hear"), Missing);
}

// Writes what happens to a shared log.
struct Witness : Script {
  // The scene loader creates these scripts, so a test cannot set them up one by one; static
  // settings reach them all.
  static inline std::vector<std::string>* log = nullptr;
  static inline std::string loadFrom, loadTo;
  static inline bool background = false;
  void awake() override { log->push_back("awake " + object().name()); }
  void start() override { log->push_back("start " + object().name()); }
  void update() override {
    // Only the named object asks, and it stops asking while a change is pending or once the new
    // scene is in. Without the pending check it would ask again in each frame of a background
    // load.
    if (object().name() == loadFrom && world().sceneName() != loadTo &&
        !world().sceneChangePending()) {
      if (background)
        world().loadSceneInBackground(loadTo);
      else
        world().loadScene(loadTo);
      log->push_back("asked for " + loadTo);
    }
    // Runs after the request too, so the scene name logged here shows whether the load has waited.
    log->push_back("update " + object().name() + " in " + world().sceneName());
  }
};

class SceneLoadTest : public testing::WorldTest {
 protected:
  SceneLoadTest() {
    Witness::log = &log;
    // Static members outlast a test, so each one starts by clearing what the last may have left.
    Witness::loadFrom = Witness::loadTo = "";
    Witness::background = false;
    registry.add<Witness>("Witness");
    dir.write("scenes/build.yaml",
              "scenes:\n  - {name: Meadow, file: meadow.yaml}\n"
              "  - {name: Kitchen, file: kitchen.yaml}\n");
    dir.write("scenes/meadow.yaml",
              "objects:\n"
              "  - {name: cow, scripts: [Witness]}\n"
              "  - {name: bee, scripts: [Witness]}\n"
              "  - {name: music, keep: true, scripts: [Witness]}\n");
    dir.write("scenes/kitchen.yaml", "objects:\n  - {name: oven, scripts: [Witness]}\n");
    // The fixture owns the book; the world is given only a plain pointer to it.
    book = std::make_unique<SceneBook>(dir.path() / "scenes", assets, registry);
    make().setSceneBook(book.get());
  }
  int count(const std::string& line) const { return std::count(log.begin(), log.end(), line); }
  std::unique_ptr<SceneBook> book;
  std::vector<std::string> log;
};

TEST_F(SceneLoadTest, AllWakeBeforeAnyStarts) {
  book->open(*world, "Meadow");
  steps(1);
  // Only the first six lines are compared, since the updates of the same frame follow them.
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 6),
            (std::vector<std::string>{"awake cow", "awake bee", "awake music", "start cow",
                                      "start bee", "start music"}));
}

TEST_F(SceneLoadTest, ALoadWaitsForTheFrameToEndAndKeepsKeptObjects) {
  book->open(*world, "Meadow");
  Witness::loadFrom = "cow";
  Witness::loadTo = "Kitchen";
  Object music = world->find("music");
  steps(1);
  // The cow asked first; the rest of the frame still ran in the old scene.
  EXPECT_EQ(count("asked for Kitchen"), 1);
  EXPECT_EQ(count("update bee in Meadow"), 1);
  EXPECT_EQ(world->sceneName(), "Kitchen");
  EXPECT_FALSE(world->find("cow"));
  EXPECT_TRUE(world->find("oven"));
  // An equal handle together with a single awake below shows that the object was carried over, not
  // built anew.
  EXPECT_EQ(world->find("music"), music);
  steps(1);
  EXPECT_EQ(count("awake music"), 1);
  EXPECT_EQ(count("update music in Kitchen"), 1);
}

TEST_F(SceneLoadTest, ABackgroundLoadLetsTheOldSceneRunUntilReady) {
  book->open(*world, "Meadow");
  Witness::loadFrom = "cow";
  Witness::loadTo = "Kitchen";
  Witness::background = true;
  int frames = 0;
  // The cap keeps a load that never finishes from hanging the test; the scene name check below
  // then fails instead.
  while (world->sceneName() == "Meadow" && frames < 10) {
    steps(1);
    ++frames;
  }
  EXPECT_EQ(world->sceneName(), "Kitchen");
  // More than one update of the bee in the old scene means that the load did not finish in the
  // frame that asked for it.
  EXPECT_GT(count("update bee in Meadow"), 1);
  EXPECT_EQ(count("asked for Kitchen"), 1);
  EXPECT_TRUE(world->find("oven"));
  EXPECT_TRUE(world->find("music"));
}

}  // namespace
}  // namespace sm
