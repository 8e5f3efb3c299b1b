/*
 * Checks the bites taken out of a dish, first by calling AddMask with chosen points, then by mouse
 * presses that reach EatScript through the world's input. SetUp writes a complete data folder and
 * loads its one scene, so the scripts run on objects read from a scene file. Each bite is a new
 * object named like the scene's own mask, and the tests find bites by that name and their
 * position.
 */
#include "shell/ads/eat_mask.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/scene/scene_book.hpp"
#include "platform/scene/world.hpp"
#include "shell/ads/register_ads.hpp"

namespace sm {
namespace {

namespace fs = std::filesystem;

// A finished dish that can be eaten, with its bite mask and crunch.
struct EatMask : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("eat-" + std::to_string(getpid()));
  // Members are destroyed in reverse order, so the world goes first, then the scene book, the
  // registry and the library that it was given.
  std::unique_ptr<AssetLibrary> assets;
  ScriptRegistry registry;
  std::unique_ptr<SceneBook> book;
  std::unique_ptr<World> world;

  void SetUp() override {
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "art");
    fs::create_directories(dir / "sounds");
    std::ofstream(dir / "art/t.atlas")
        << "cake 0 0 0 10 10 0.5 0.5 6 3\nbite 0 0 0 4 4 0.5 0.5 1 1\n";
    std::ofstream(dir / "sounds/sounds.list") << "crunch effect 0.4\n";
    std::ofstream(dir / "scenes/build.yaml") << "scenes: [{name: Dish, file: dish.yaml}]\n";
    std::ofstream(dir / "scenes/dish.yaml") << R"(camera: {half_height: 3.2}
objects:
  - {name: cake, at: [0, -1], sprite: {art: t/cake, maskable: true}, collider: {}, scripts: [EatScript]}
  - {name: DepthMask, at: [9, 9], mask: {art: t/bite}}
  - {name: eatingsound, audio: crunch}
)";
    assets = std::make_unique<AssetLibrary>(dir);
    registerAds(registry);
    book = std::make_unique<SceneBook>(dir / "scenes", *assets, registry);
    world = std::make_unique<World>(*assets, registry);
    world->setSceneBook(book.get());
    world->loadScene("Dish");
    world->step();
  }
  void TearDown() override {
    EXPECT_TRUE(world->faults().empty());
    fs::remove_all(dir);
  }
  std::vector<glm::vec3> bites() const {
    std::vector<glm::vec3> at;
    // The scene's own mask waits at x = 9, so a DepthMask with another x is a bite. A test must
    // not bite at x = 9.
    for (Object o : world->all())
      if (o.name() == "DepthMask" && o.worldPosition().x != 9) at.push_back(o.worldPosition());
    return at;
  }
  void click(glm::vec2 screen) {
    world->input().mouseMove(screen);
    // Press and release get a frame each, so two clicks in a row are seen as two presses.
    world->input().mouseButton(true);
    world->step();
    world->input().mouseButton(false);
    world->step();
  }
};

TEST_F(EatMask, ABiteGoesOnlyInsideTheRectangleWithItsBoundsLeftOut) {
  struct Case {
    float x, y;
    bool bitten;
  };
  // Sideways, 2.39 bites and 2.4 does not, the same on the left. Upwards, -0.01 bites and 0 does
  // not; downwards, -1.9 still bites and -1.91 does not.
  const Case cases[] = {{0, -1, true},         {2.39f, -1.9f, true}, {2.4f, -1, false},
                        {-2.4f, -1, false},    {0, 0, false},        {0, -1.91f, false},
                        {-2.39f, -0.01f, true}};
  FinalScene placer;
  std::size_t expected = 0;
  for (const Case& c : cases) {
    // An empty log for each case lets the check below compare all the lines exactly.
    world->log() = {};
    placer.AddMask(*world, c.x, c.y);
    // The flag adds 1 or 0, so this is a running total that ends at 3 for the seven cases.
    expected += c.bitten;
    ASSERT_EQ(bites().size(), expected) << c.x << ", " << c.y;
    if (c.bitten) {
      EXPECT_EQ(bites().back(), glm::vec3(c.x, c.y, 0));
    }
    const std::deque<std::string> inside{"Rect Start", "In To The Rect Start", "Rect End"};
    const std::deque<std::string> outside{"Rect Start", "Rect End"};
    EXPECT_EQ(world->log().lines(), c.bitten ? inside : outside) << c.x << ", " << c.y;
  }
  EXPECT_TRUE(world->find("eatingsound").audio().playing());
}

TEST_F(EatMask, EachPressBitesWhereItLandsAndTheCursorComesBackWhenTheMouseMoves) {
  int heard = 0;
  world->find("cake").script<EatScript>().ActionDownEvent = [&heard] { ++heard; };
  // The cake sits at (0, -1), a point that the cases above show to be inside the bite area.
  const glm::vec2 middle = world->worldToScreen({0, -1, 0});
  click(middle);
  click(middle);
  ASSERT_EQ(bites().size(), 2u);
  EXPECT_EQ(heard, 2);
  // The point went from world to screen and back, so it is compared with a small tolerance.
  EXPECT_NEAR(bites()[1].x, 0, 1e-4);
  EXPECT_NEAR(bites()[1].y, -1, 1e-4);
  // An earlier bite does not block another at the same spot.
  EXPECT_EQ(bites()[0], bites()[1]);
  EXPECT_FALSE(world->system().cursorVisible);
  world->input().mouseMove(middle + glm::vec2(5, 0));
  world->step();
  EXPECT_TRUE(world->system().cursorVisible);
}

}  // namespace
}  // namespace sm
