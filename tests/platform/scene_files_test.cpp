/*
 * Checks how scene files are read and how mistakes in them are reported. Each test writes YAML
 * into a temporary folder, builds a fresh SceneBook over it and opens scene X in the fixture's
 * world. One test looks at the objects that result; the others expect a SceneError, most of them
 * checking that it names the file, the line and the thing at fault. The line numbers expected are
 * counted by hand from the text written, so adding a line to a file's text moves them.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene_book.hpp"
#include "platform/scene/world.hpp"
#include "tests/platform/test_world.hpp"

namespace sm {
namespace {

// A controller that answers one message, and a button that names a message of its target.
struct Controller : Script {
  int opened = 0;
  void open() { ++opened; }
  static void describe(Describe<Controller>& d) { d.message("Open", &Controller::open); }
};
// Stands for a script that is wired up entirely from the file: target becomes a handle to a named
// object, and up the message to send it.
struct PressButton : Script {
  Object target;
  std::string up;
  float speed = 0;
  Color tint{1};
  // Naming "target" in messageField ties the message to the object that must answer it, which lets
  // the loader refuse a message that the target does not know.
  static void describe(Describe<PressButton>& d) {
    d.field("target", &PressButton::target)
        .field("speed", &PressButton::speed)
        .field("tint", &PressButton::tint)
        .messageField("up", &PressButton::up, "target");
  }
};

class SceneFileTest : public testing::WorldTest {
 protected:
  SceneFileTest() {
    registry.add<Controller>("Controller");
    registry.add<PressButton>("PressButton");
    // Lets a file write a button key on an object in place of a scripts entry, with message
    // standing for the field called up.
    registry.alias("button", "PressButton", {{"message", "up"}});
    dir.write("art/food.atlas",
              "cake 0 0 0 64 64 0.5 0.5 1 1\n"
              "cherry 0 64 0 32 32 0.5 0.5 0.5 0.5\n");
    dir.write("sounds/sounds.list", "click effect 0.2\n");
    dir.write("scenes/build.yaml", "scenes:\n  - {name: X, file: x.yaml}\n");
    make();
  }
  // Loads scene X from the files written so far.
  void load() {
    book = std::make_unique<SceneBook>(dir.path() / "scenes", assets, registry);
    world->setSceneBook(book.get());
    book->open(*world, "X");
  }
  // The message of the SceneError that loading X gives, or "" when it loads.
  std::string refusal() {
    try {
      load();
    } catch (const SceneError& e) {
      return e.what();
    }
    return "";
  }
  std::unique_ptr<SceneBook> book;
};

TEST_F(SceneFileTest, IncludesTemplatesAndRepeatsExpand) {
  dir.write("scenes/parts.yaml",
            "templates:\n"
            "  jar:\n"
            "    params: [n, art]\n"
            "    objects:\n"
            "      - {name: 'jar_${n}', sprite: $art, at: [$n, 0]}\n"
            "objects:\n"
            "  - {name: shelf}\n");
  // The lists of a repeat are walked side by side, not combined: i and x give three dots, (1, 0),
  // (2, 1.5) and (3, 3), not nine. A parameter can be a whole value, as $x is, or part of a text,
  // as in 'dot_${i}'.
  dir.write("scenes/x.yaml",
            "include: [parts.yaml]\n"
            "objects:\n"
            "  - use: jar\n"
            "    with: {n: 2, art: food/cherry}\n"
            "  - repeat: {i: [1, 2, 3], x: [0, 1.5, 3]}\n"
            "    objects:\n"
            "      - {name: 'dot_${i}', at: [$x, 1], scripts: [Controller]}\n"
            "  - name: controller\n"
            "    scripts: [Controller]\n"
            "  - name: lid\n"
            "    sprite: {art: food/cake, order: 3, color: '#ff000080'}\n"
            "    collider: {}\n"
            "    button: {target: controller, message: Open}\n");
  load();
  EXPECT_TRUE(world->find("shelf"));
  Object jar = world->find("jar_2");
  ASSERT_TRUE(jar);
  EXPECT_EQ(jar.sprite().sprite, assets.sprite("food/cherry"));
  // The value 2 passed for n serves both the name and the position.
  EXPECT_EQ(jar.position().x, 2);
  for (auto [name, x] : {std::pair{"dot_1", 0.f}, {"dot_2", 1.5f}, {"dot_3", 3.f}}) {
    Object dot = world->find(name);
    ASSERT_TRUE(dot) << name;
    EXPECT_EQ(dot.position(), glm::vec3(x, 1, 0));
  }
  EXPECT_FALSE(world->find("dot_4"));
  Object lid = world->find("lid");
  EXPECT_EQ(lid.collider().size.x, 1);  // sized from its sprite
  // The last two hex digits of the colour are its alpha: 80 is 128 out of 255.
  EXPECT_FLOAT_EQ(lid.sprite().color.a, 128 / 255.f);
  auto& button = lid.script<PressButton>();
  // The file names the target by its object name; loading has turned that into a handle to the
  // controller.
  EXPECT_EQ(button.target, world->find("controller"));
  EXPECT_EQ(button.up, "Open");
  // Sends the loaded message for real, to show that the name read from the file reaches the
  // method.
  button.target.send(button.up);
  EXPECT_EQ(button.target.script<Controller>().opened, 1);
}

TEST_F(SceneFileTest, MistakesAreRefusedWithFileLineAndName) {
  const std::string head = "objects:\n  - name: controller\n    scripts: [Controller]\n";
  struct Case {
    const char* what;
    std::string x;      // scenes/x.yaml, below the controller
    std::string where;  // "file:line" expected in the message
    std::string name;   // and the name it is about
  };
  // The expected name is usually the misspelt word itself, but a bad number and uneven repeat
  // lists are known by a word of the message. The YAML syntax case names the file without fixing a
  // line. '#1g2233' is there because its first digit is valid, so a reader that stops at the first
  // bad one must not let it pass.
  const Case cases[] = {
      {"unknown key", "  - {name: a, colour: red}\n", "scenes/x.yaml:4", "colour"},
      {"unknown key in a collider read after its sprite",
       "  - {name: a, collider: {sise: 2}, sprite: food/cake}\n", "scenes/x.yaml:4", "sise"},
      {"unknown art", "  - name: a\n    sprite: food/pie\n", "scenes/x.yaml:5", "food/pie"},
      {"unknown sheet", "  - {name: a, sprite: drinks/tea}\n", "scenes/x.yaml:4", "drinks/tea"},
      {"unknown sound", "  - {name: a, audio: {clip: boing}}\n", "scenes/x.yaml:4", "boing"},
      {"unknown script", "  - {name: a, scripts: [Controler]}\n", "scenes/x.yaml:4", "Controler"},
      {"unknown field", "  - name: a\n    scripts: [{PressButton: {sped: 2}}]\n", "scenes/x.yaml:5",
       "sped"},
      {"bad field value", "  - name: a\n    scripts: [{PressButton: {speed: fast}}]\n",
       "scenes/x.yaml:5", "number"},
      {"unknown object", "  - {name: a, button: {target: contoller}}\n", "scenes/x.yaml:4",
       "contoller"},
      {"unanswered message", "  - {name: a, button: {target: controller, message: Close}}\n",
       "scenes/x.yaml:4", "Close"},
      {"message with an unknown target", "  - {name: a, button: {target: nobody, up: Open}}\n",
       "scenes/x.yaml:4", "nobody"},
      {"bad colour", "  - {name: a, sprite: {art: food/cake, color: '#12zz45'}}\n",
       "scenes/x.yaml:4", "#12zz45"},
      {"half a bad colour", "  - {name: a, sprite: {art: food/cake, color: '#1g2233'}}\n",
       "scenes/x.yaml:4", "#1g2233"},
      {"bad field colour", "  - name: a\n    scripts: [{PressButton: {tint: pink}}]\n",
       "scenes/x.yaml:5", "pink"},
      {"yaml syntax", "  - {name: a, at: [1, 2}\n", "scenes/x.yaml:", ""},
      {"repeat lists out of step",
       "  - repeat: {i: [1, 2], x: [0]}\n    objects: [{name: 'd_${i}'}]\n", "scenes/x.yaml:4",
       "differ"},
      {"unknown template", "  - {use: shelf}\n", "scenes/x.yaml:4", "shelf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("scenes/x.yaml", head + c.x);
    const std::string error = refusal();
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
    EXPECT_NE(error.find(c.name), std::string::npos) << error;
    // A message must not carry a question mark where the line number belongs, even if the right
    // place also appears in it.
    EXPECT_EQ(error.find(":?"), std::string::npos) << error;
  }
}

TEST_F(SceneFileTest, MistakesInsideTemplatesAndIncludesPointAtTheirLines) {
  dir.write("scenes/parts.yaml",
            "templates:\n"
            "  jar:\n"
            "    params: [art]\n"
            "    objects:\n"
            "      - name: jar\n"
            "        sprite: $art\n"
            "        children:\n"
            "          - {name: lid, sprite: food/lid}\n"
            "  ok_jar:\n"
            "    params: [art]\n"
            "    objects: [{name: jar, sprite: $art}]\n");
  struct Case {
    const char* what;
    std::string x;
    std::string where, name;
  };
  const Case cases[] = {
      // A mistake written in the template stands where the template says it.
      {"in the template",
       "include: [parts.yaml]\nobjects:\n  - {use: jar, with: {art: food/cake}}\n",
       "scenes/parts.yaml:8", "food/lid"},
      // A bad value handed in stands where the template is used.
      {"handed in",
       "include: [parts.yaml]\nobjects:\n  - {name: a}\n  - use: ok_jar\n"
       "    with: {art: food/pie}\n",
       "scenes/x.yaml:4", "food/pie"},
      {"in a repeat",
       "objects:\n  - repeat: {n: [cake, pie]}\n    objects:\n"
       "      - {name: 'j_${n}', sprite: 'food/${n}'}\n",
       "scenes/x.yaml:2", "food/pie"},
      {"unknown parameter",
       "include: [parts.yaml]\nobjects:\n  - use: ok_jar\n"
       "    with: {art: food/cake, size: 2}\n",
       "scenes/x.yaml:4", "size"},
      {"missing include", "include: [shelf.yaml]\n", "scenes/x.yaml:1", "shelf.yaml"},
      {"include cycle", "include: [y.yaml]\n", "scenes/y.yaml:2", "x.yaml"},
  };
  dir.write("scenes/y.yaml", "objects: []\ninclude: [x.yaml]\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("scenes/x.yaml", c.x);
    const std::string error = refusal();
    EXPECT_NE(error.find(c.where + ":"), std::string::npos) << error;
    EXPECT_NE(error.find(c.name), std::string::npos) << error;
  }
}

TEST_F(SceneFileTest, ABadFileNeverThrowsAnythingButASceneError) {
  // Most of these are readable YAML of the wrong shape: a map where a list belongs, a number for a
  // name, a list at the top. Others are not readable at all. A missing check could let the YAML
  // library's own exception through, and that would fail the test.
  const char* files[] = {
      "objects: {name: a}\n",
      "templates: [a, b]\n",
      "clips: {wave: {tracks: []}}\n",
      "clips: {wave: {length: 1, tracks: [{keys: [[0, 1]]}]}}\n",
      "include: parts.yaml\n",
      "objects:\n  - {name: [a, b]}\n",
      "objects:\n  - {name: a, scripts: [{PressButton: 3}]}\n",
      "objects:\n  - {use: 3}\n",
      "objects:\n  - {repeat: [1, 2], objects: []}\n",
      "camera: [1, 2]\n",
      "- just\n- a list\n",
      "{[a]: 1}\n",
      "\t\"\n",
  };
  for (const char* text : files) {
    SCOPED_TRACE(text);
    dir.write("scenes/x.yaml", text);
    EXPECT_THROW(load(), SceneError);
  }
  dir.write("scenes/build.yaml", "scenes:\n  - {name: X}\n");
  EXPECT_THROW(load(), SceneError);
}

namespace kitchen::back {
// The nested namespace, the underscore and the digit are what make this name harder to cut out of
// a full type name.
struct Oven_2 : Script {};
}  // namespace kitchen::back
struct Stand : Script {};

// Scenes name a script by its class: added without a name, a type goes by it, namespaces left out.
TEST(ScriptNames, ATypeGoesByItsClassName) {
  ScriptRegistry registry;
  // Two types are added in one call without names, so each must get its own.
  registry.add<kitchen::back::Oven_2, Stand>();
  ASSERT_NE(registry.find("Oven_2"), nullptr);
  EXPECT_EQ(registry.find("Oven_2")->name, "Oven_2");
  // Looking up by type and by name must give the very same entry, not two equal ones.
  EXPECT_EQ(registry.of<kitchen::back::Oven_2>(), registry.find("Oven_2"));
  EXPECT_NE(registry.find("Stand"), nullptr);
}

}  // namespace
}  // namespace sm
