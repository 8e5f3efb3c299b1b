// The art baker: atlas lines, pixels, pages, and the errors a sheet author sees.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "bake.h"

namespace fs = std::filesystem;

namespace {

// One atlas line: the page index, the sprite's rectangle in page pixels, the pivot as a fraction
// of the sprite's size, and that size in units of 100 viewBox units.
struct Entry {
  int page, px, py, pw, ph;
  double pivotX, pivotY, width, height;
};

class BakeTest : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // The process id and test name keep tests that run at the same time in separate processes out
    // of each other's folders.
    dir = fs::temp_directory_path() /
          ("bake-test-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids get reused, so leftovers of an interrupted run are cleared first; an old output
    // file could otherwise satisfy a check.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path write(const std::string& name, const std::string& body) {
    fs::path file = dir / name;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // baker opens the file.
    std::ofstream(file) << body;
    return file;
  }

  // Parses the atlas by sprite name, skipping blank and '#' lines. A file that cannot be opened
  // gives an empty map, which the callers' size, count or page checks then catch; a repeated name
  // keeps its last line.
  std::map<std::string, Entry> readAtlas(const fs::path& file) {
    std::map<std::string, Entry> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::string name;
      Entry e;
      fields >> name >> e.page >> e.px >> e.py >> e.pw >> e.ph >> e.pivotX >> e.pivotY >> e.width >>
          e.height;
      // The stream fails if a field is missing or not a number, and the offending line is printed.
      EXPECT_TRUE(fields) << line;
      out[name] = e;
    }
    return out;
  }
};

// The sheet's density of 2 pixels per unit holds for square and odd, while post overrides it with
// 1. So square's 100 units become 200 pixels and post's 100 stay 100.
const char* kFixture = R"(<svg xmlns="http://www.w3.org/2000/svg" data-density="2">
  <symbol id="square" viewBox="-50 -50 100 100"><rect x="-50" y="-50" width="100" height="100" fill="#ff0000"/></symbol>
  <symbol id="post" viewBox="-10 -100 20 100" data-density="1"><rect x="-10" y="-100" width="20" height="100" fill="#00ff00"/></symbol>
  <symbol id="odd" viewBox="0 0 33.3 10"><rect width="33.3" height="10" fill="#0000ff"/></symbol>
</svg>
)";

TEST_F(BakeTest, FixtureSheetGivesSizesPivotsAndPixels) {
  bake::bakeSheet(write("props.svg", kFixture), dir / "out");
  auto atlas = readAtlas(dir / "out/props.atlas");
  ASSERT_EQ(atlas.size(), 3u);

  struct Want {
    const char* name;
    int pw, ph;
    double pivotX, pivotY, width, height;
  };
  // The pivot is where the viewBox's point (0, 0) falls: for post, 10 of 20 across and 100 of 100
  // down give 0.5 and 1.0. The width follows the rounded-up pixels, not the viewBox: odd has 67 /
  // 2 / 100 = 0.335, not 0.333.
  const Want wants[] = {
      {"square", 200, 200, 0.5, 0.5, 1.0, 1.0},
      {"post", 20, 100, 0.5, 1.0, 0.2, 1.0},  // own density, pivot at the foot
      {"odd", 67, 20, 0.0, 0.0, 0.335, 0.1},  // 66.6 pixels round up to 67
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(w.name);
    // Without this stop, the operator[] below would insert an entry for a missing name and the
    // checks would compare meaningless numbers.
    ASSERT_TRUE(atlas.count(w.name));
    const Entry& e = atlas[w.name];
    EXPECT_EQ(e.page, 0);
    EXPECT_EQ(e.pw, w.pw);
    EXPECT_EQ(e.ph, w.ph);
    EXPECT_NEAR(e.pivotX, w.pivotX, 1e-4);
    EXPECT_NEAR(e.pivotY, w.pivotY, 1e-4);
    EXPECT_NEAR(e.width, w.width, 1e-4);
    EXPECT_NEAR(e.height, w.height, 1e-4);
  }

  // Each rect holds its own colour, surrounded by 2 clear pixels that carry the edge colour.
  bake::Image page = bake::readPng(dir / "out/props.png");
  const std::map<std::string, std::array<int, 3>> colours = {
      {"square", {255, 0, 0}}, {"post", {0, 255, 0}}, {"odd", {0, 0, 255}}};
  for (const auto& [name, rgb] : colours) {
    SCOPED_TRACE(name);
    const Entry& e = atlas[name];
    // These four bounds must hold before the pixels are read: the probes below reach two pixels
    // outside the rectangle and would otherwise leave the page.
    ASSERT_GE(e.px, 2);
    ASSERT_GE(e.py, 2);
    ASSERT_LE(e.px + e.pw + 2, page.width);
    ASSERT_LE(e.py + e.ph + 2, page.height);
    const std::uint8_t* inside = page.at(e.px + e.pw / 2, e.py + e.ph / 2);
    EXPECT_EQ(inside[3], 255);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(inside[c], rgb[c]);
    // Probes the padding on the left, right and top and at the far corner, at both one and two
    // pixels out. Clear pixels still need the edge colour because linear filtering mixes
    // neighbours, and another colour there would show as a fringe.
    for (auto [x, y] : {std::pair{e.px - 1, e.py + e.ph / 2},
                        {e.px + e.pw, e.py},
                        {e.px + e.pw / 2, e.py - 2},
                        {e.px + e.pw + 1, e.py + e.ph + 1}}) {
      const std::uint8_t* pad = page.at(x, y);
      EXPECT_EQ(pad[3], 0) << x << "," << y;
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(pad[c], rgb[c], 1) << x << "," << y;
    }
  }
}

TEST_F(BakeTest, BigSpritesSpillOntoMorePagesAndStalePagesGo) {
  std::string sheet = R"(<svg xmlns="http://www.w3.org/2000/svg" data-density="1">)";
  // At density 1 each sprite is 1100 pixels square. Two side by side need 2200, over the 2048
  // limit checked below, so three sprites take three pages.
  for (const char* id : {"a", "b", "c"})
    sheet +=
        std::string("<symbol id=\"") + id +
        R"(" viewBox="0 0 1100 1100"><circle cx="550" cy="550" r="500" fill="#fc8"/></symbol>)";
  sheet += "</svg>";
  bake::bakeSheet(write("big.svg", sheet), dir / "out");
  auto atlas = readAtlas(dir / "out/big.atlas");
  std::set<int> pages;
  for (const auto& [name, e] : atlas) pages.insert(e.page);
  EXPECT_EQ(pages, (std::set<int>{0, 1, 2}));
  // Page 0 carries the plain sheet name; later pages add their index.
  for (const char* f : {"big.png", "big-1.png", "big-2.png"}) {
    bake::Image img = bake::readPng(dir / "out" / f);
    EXPECT_LE(img.width, 2048);
    EXPECT_LE(img.height, 2048);
  }

  // Baking a sheet of the same name into the same folder now needs a single page, so pages 1 and 2
  // of the first bake must be deleted, not left beside the new atlas.
  bake::bakeSheet(write("big.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
    <symbol id="a" viewBox="0 0 10 10"/></svg>)"),
                  dir / "out");
  EXPECT_TRUE(fs::exists(dir / "out/big.png"));
  EXPECT_FALSE(fs::exists(dir / "out/big-1.png"));
  EXPECT_FALSE(fs::exists(dir / "out/big-2.png"));
}

TEST_F(BakeTest, BrokenSheetsNameFileAndSprite) {
  const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg">)";
  const std::string good = R"(<symbol id="fine" viewBox="0 0 10 10"/>)";
  // A sheet with one fault, the sprite the error must name, and a piece of text that tells this
  // fault from the others.
  struct Case {
    const char* what;
    std::string body;
    const char* sprite;
    const char* says;
  };
  // Where a valid sprite stands first, the error must still pick out the broken one. The spill
  // case draws 30 units wide in a box of 10.
  const Case cases[] = {
      {"malformed", head + good + "\n<symbol id=\"torn\" viewBox=\"0 0 1 1\"><rect></symbol></svg>",
       "torn", "malformed"},
      {"duplicate id", head + good + "\n<symbol id=\"fine\" viewBox=\"0 0 5 5\"/></svg>", "fine",
       "duplicate id"},
      {"missing viewBox", head + good + "\n<symbol id=\"boxless\"/></svg>", "boxless",
       "missing viewBox"},
      {"empty viewBox", head + "<symbol id=\"flat\" viewBox=\"0 0 10 0\"/></svg>", "flat",
       "viewBox"},
      {"bad density", head + "<symbol id=\"dense\" viewBox=\"0 0 1 1\" data-density=\"-2\"/></svg>",
       "dense", "data-density"},
      {"spill",
       head + "<symbol id=\"wide\" viewBox=\"0 0 10 10\"><rect width=\"30\" height=\"10\"/>"
              "</symbol></svg>",
       "wide", "spills"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::path file = write("broken.svg", c.body);
    try {
      bake::bakeSheet(file, dir / "out");
      // Reached only if the bake returns normally. An exception of another type is not caught here
      // and fails the test through gtest.
      ADD_FAILURE() << "baked without complaint";
    } catch (const bake::Error& e) {
      std::string msg = e.what();
      EXPECT_NE(msg.find(file.string()), std::string::npos) << msg;
      // The quotes are part of the search, so the bare word elsewhere in the message, such as in
      // the path, does not count.
      EXPECT_NE(msg.find(std::string("'") + c.sprite + "'"), std::string::npos) << msg;
      EXPECT_NE(msg.find(c.says), std::string::npos) << msg;
    }
  }

  // The command line turns the error into one line on stderr and a non-zero exit.
  fs::path file =
      write("broken.svg", head + good + "<symbol id=\"fine\" viewBox=\"0 0 5 5\"/></svg>");
  // The shell sends stderr to a file, whose first line must hold both the sheet and the sprite.
  std::string cmd = std::string(SPRINKLE_BAKE) + " sheet " + file.string() + " " +
                    (dir / "out").string() + " 2>" + (dir / "err.txt").string();
  EXPECT_NE(std::system(cmd.c_str()), 0);
  std::ifstream err(dir / "err.txt");
  std::string line;
  std::getline(err, line);
  EXPECT_NE(line.find("broken.svg"), std::string::npos) << line;
  EXPECT_NE(line.find("'fine'"), std::string::npos) << line;
  // The cases above used the same sheet name and output folder, so this also shows that none of
  // them left an atlas behind.
  EXPECT_FALSE(fs::exists(dir / "out/broken.atlas"));
}

}  // namespace
