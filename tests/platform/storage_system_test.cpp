// Preferences, links and the debug log.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "platform/storage/prefs.hpp"
#include "platform/system/log.hpp"
#include "platform/system/system.hpp"
#include "tests/platform/test_world.hpp"

namespace sm {
namespace {

// Reads in binary so that the bytes compare exactly as they lie on disk. A file that cannot be
// opened gives an empty string, not an error.
std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Counts lines that hold the text, not occurrences: a line with the text in it twice still counts
// once.
int countIn(const Log& log, const std::string& text) {
  return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(), [&](auto& l) {
    return l.find(text) != std::string::npos;
  }));
}

TEST(Prefs, OddKeysRoundTripAndEachChangeReplacesTheFileWhole) {
  testing::TempDir dir;
  const auto file = dir.path() / "saves" / "prefs.txt";
  // The keys hold what could upset a format of one entry per line: line breaks, backslashes, outer
  // spaces, an empty key. The third and fourth differ only if a real line break and a typed
  // backslash with an n are kept apart. The two big values are the ends of a 32-bit int.
  const std::vector<std::pair<std::string, int>> values = {
      {"sound on", 1},       {"a=b; c:d, \"e\"", -7},      {"two\nlines", 2},
      {"back\\slash\\n", 3}, {"tab\there\r", 4},           {"", 5},
      {" spaced ", 6},       {"crème brûlée", 2147483647}, {"\\", -2147483647 - 1},
  };
  {
    Prefs p(file);
    p.setInt("policy", 0);
    // A hard link is a second name for the same file on disk. Writing into that file would show
    // through the link, while renaming a new file over the old name leaves the link with the old
    // text. So "before" must still hold just the first save.
    std::filesystem::create_hard_link(file, dir.path() / "before");
    for (auto& [k, v] : values) p.setInt(k, v);
    EXPECT_EQ(slurp(dir.path() / "before"), "0 policy\n");  // replaced, not written over
  }
  Prefs again(file);
  for (auto& [k, v] : values) {
    EXPECT_TRUE(again.has(k)) << k;
    EXPECT_EQ(again.getInt(k, 99), v) << k;
  }
  // The nine odd keys plus "policy" make ten, so no two keys were merged and none was split in
  // two.
  EXPECT_EQ(again.all().size(), values.size() + 1);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
  EXPECT_EQ(again.getInt("never set", 42), 42);
}

TEST(Prefs, ADamagedFileIsSetAsideKeepingWhatCanBeRead) {
  testing::TempDir dir;
  const auto file = dir.path() / "prefs.txt";
  // Two lines can be read, and the second shows that a key is the rest of its line, spaces
  // included. The others fail in different ways: no number, nothing at all, a number with a letter
  // stuck to it, and an unknown escape.
  const std::string damaged = "3 stars\ngarbage\n\n7 level two\n12x bad number\n5 bad\\q escape\n";
  dir.write("prefs.txt", damaged);
  Log log;
  Prefs p(file, &log);
  EXPECT_EQ(p.all(), (std::map<std::string, int>{{"stars", 3}, {"level two", 7}}));
  EXPECT_EQ(slurp(file.string() + ".damaged"), damaged);
  EXPECT_EQ(countIn(log, "damaged"), 1);
  Prefs again(file, &log);
  EXPECT_EQ(again.all(), p.all());
  EXPECT_EQ(countIn(log, "damaged"), 1);  // the rewritten file reads clean
}

// A game killed at any moment of its saving leaves a whole file: what one save wrote, with no
// value lost that an earlier save kept, and nothing read as damaged.
TEST(Prefs, AKillWhileSavingLeavesTheOldValuesOrTheNew) {
  testing::TempDir dir;
  const auto file = dir.path() / "prefs.txt";
  Prefs(file).setInt("kept", 7);
  // The fixed seed repeats the same delays on each run, though where a kill lands in a save still
  // varies with the scheduler.
  std::mt19937 random(7);
  int before = 0;
  for (int round = 0; round < 25; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child stays in the endless loop until it is killed, so it never runs the parent's
      // checks. It goes on from the saved count, so the count can only grow from round to round.
      Prefs p(file);
      for (int i = p.getInt("count") + 1;; ++i) p.setInt("count", i);
    }
    // Waits from 500 to 20499 microseconds, so kills fall at different points of starting up and
    // saving.
    std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 20000));
    kill(child, SIGKILL);
    // Waiting reaps the child and makes sure that it is gone before the parent opens the same
    // file.
    waitpid(child, nullptr, 0);

    Log log;
    Prefs p(file, &log);
    EXPECT_EQ(p.getInt("kept"), 7);
    // Equal is allowed, since a child killed before its first save leaves the count as it was.
    EXPECT_GE(p.getInt("count"), before);
    EXPECT_EQ(countIn(log, "damaged"), 0);
    before = p.getInt("count");
  }
  EXPECT_GT(before, 0) << "the children never saved";
}

TEST(Prefs, AnUnwritableFolderWarnsOnceAndPlayGoesOn) {
  testing::TempDir dir;
  // A plain file in the folder's place makes the save fail whatever rights the user running the
  // test has.
  dir.write("blocker", "a file where the folder should be");
  Log log;
  Prefs p(dir.path() / "blocker" / "prefs.txt", &log);
  p.setInt("stars", 1);
  p.setInt("stars", 2);
  p.setInt("music", 0);
  EXPECT_EQ(p.getInt("stars"), 2);
  EXPECT_EQ(countIn(log, "cannot save"), 1);
}

TEST(Links, HttpsAndOwnPagesOpenEverythingElseIsRefusedAndLogged) {
  testing::TempDir dir;
  dir.write("pages/privacy.html", "<p>hi</p>");
  dir.write("pages/my page.html", "<p>hi</p>");
  dir.write("secret.html", "<p>no</p>");
  // The link itself lies inside the pages folder but leads to a file outside it, so a check of the
  // name alone would let it through.
  std::filesystem::create_symlink(dir.path() / "secret.html", dir.path() / "pages" / "out.html");
  Log log;
  System sys;
  sys.setLog(&log);
  sys.setPagesDir(dir.path() / "pages");
  std::vector<std::string> sent;
  // Standing in for the real opener, this only notes each address, so the test can compare what
  // was sent with what `opened` reports.
  sys.opener = [&](const std::string& url) { sent.push_back(url); };

  const std::string page = "file://" + (dir.path() / "pages" / "privacy.html").string();
  EXPECT_TRUE(sys.openLink("https://example.org/privacy?lang=en"));
  EXPECT_TRUE(sys.openLink("pages/privacy.html"));
  EXPECT_EQ(sys.opened(), (std::vector<std::string>{"https://example.org/privacy?lang=en", page}));
  EXPECT_EQ(sent, sys.opened());

  // Some of these name files that exist, such as the page with a space in its name, so being there
  // is not enough to be opened.
  const char* refused[] = {
      "http://example.org",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "pages/../secret.html",
      "pages/my page.html",
      "pages/out.html",
      "pages/missing.html",
      "pages/",
      "pages/sub/privacy.html",
      "https://a b",
      "https://",
      "HTTPS://example.org",
      "https://x\n.org",
      "",
      " https://example.org",
  };
  for (const char* url : refused) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(sys.openLink(url));
  }
  EXPECT_EQ(sys.opened().size(), 2u);
  EXPECT_EQ(countIn(log, "link refused"), static_cast<int>(std::size(refused)));
}

TEST(Links, AWorldLogsRefusedLinks) {
  testing::TempDir dir;
  AssetLibrary assets(dir.path());
  ScriptRegistry registry;
  World world(assets, registry);
  EXPECT_FALSE(world.system().openLink("http://example.org"));
  EXPECT_TRUE(world.log().contains("link refused"));
}

TEST(Log, KeepsOnlyItsLastLines) {
  Log log;
  // Numbering starts at 0, so the 100 lines too many are 0 to 99. The oldest one left is 100 and
  // the newest is `kKept` + 99.
  for (std::size_t i = 0; i < Log::kKept + 100; ++i) log.line("line " + std::to_string(i));
  ASSERT_EQ(log.lines().size(), Log::kKept);
  EXPECT_EQ(log.lines().front(), "line 100");
  EXPECT_EQ(log.lines().back(), "line " + std::to_string(Log::kKept + 99));
  // A warning goes into the same list as plain lines and pushes out the oldest one when the list
  // is full.
  log.warn("one warning");
  EXPECT_EQ(log.lines().size(), Log::kKept);
  EXPECT_EQ(log.lines().back(), "one warning");
}

}  // namespace
}  // namespace sm
