/*
 * Feeds the settings reader a table of damaged YAML texts through one temporary file and expects a
 * SettingsError that names the file, the line and the reason. A second test reads the file that
 * ships in the assets folder and follows its links to real pages there.
 */
#include "shell/settings.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace sm {
namespace {

namespace fs = std::filesystem;

TEST(Settings, ADamagedFileNamesItsLineAndWhatIsWrong) {
  // The process id in the folder name keeps test runs at the same time from writing over each
  // other's file.
  const fs::path file =
      fs::temp_directory_path() / ("settings-" + std::to_string(getpid())) / "settings.yaml";
  fs::create_directories(file.parent_path());
  struct Case {
    const char* text;
    const char* where;
    const char* what;
  };
  // The place is looked for right behind the file path: an unknown key on the second line must
  // give "settings.yaml:2:". The empty text has no line to blame and gives ":?:".
  const Case cases[] = {
      {"ads: maybe\n", ":1:", "'ads' must be on or off"},
      {"ads: on\ncolour: red\n", ":2:", "unknown key 'colour'"},
      {"links: {}\n", ":1:", "needs 'ads'"},
      {"ads: on\nlinks:\n  privacy: http://example.org\n",
       ":3:", "link 'privacy' must be an https address"},
      {"ads: on\nlinks:\n  privacy: pages/../../etc/passwd\n",
       ":3:", "link 'privacy' must be an https address"},
      {"ads: on\nlinks:\n  privcy: pages/privacy.html\n", ":3:", "unknown key 'privcy' in links"},
      {"ads: on\nlinks:\n  games: pages/games.html\n", ":3:", "'links.games' must be a list"},
      {"ads: on\nlinks:\n  games: [pages/a.html, 'pages/b c.html']\n",
       ":3:", "link 'games' must be an https address or pages/<file>: 'pages/b c.html'"},
      {"ads: on\nad_ids:\n  app: meadow\n", ":3:", "ad_ids needs 'banner'"},
      {"ads: on\nad_ids: {app: a, banner: b, interstitial: c, rewarded: '', video_game: e}\n",
       ":2:", "'ad_ids.rewarded' must be a non-empty text"},
      {"ads: [on\n", ":2:", "end of sequence"},
      {"", ":?:", "the settings must be a map"},
  };
  for (const Case& c : cases) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // read; opening it again replaces the last case.
    std::ofstream(file) << c.text;
    try {
      Settings::read(file);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const SettingsError& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find(file.string() + c.where), std::string::npos) << m;
      EXPECT_NE(m.find(c.what), std::string::npos) << m;
    }
  }
  fs::remove_all(file.parent_path());
  // With its folder gone, the file must fail with the same error type as a damaged one.
  EXPECT_THROW(Settings::read(file), SettingsError);
}

TEST(Settings, TheShippedFileGivesEveryLinkAndItsPagesExist) {
  const fs::path assets = fs::path(SOURCE_DIR) / "assets";
  const Settings s = Settings::read(assets / "settings.yaml");
  EXPECT_TRUE(s.adsOn);
  for (const auto* id :
       {&s.ads.app, &s.ads.banner, &s.ads.interstitial, &s.ads.rewarded, &s.ads.videoGame})
    EXPECT_FALSE(id->empty());
  std::vector<std::string> all{s.links.rate, s.links.rateFoodCourtTitle, s.links.more,
                               s.links.privacy};
  EXPECT_NE(s.links.rateFoodCourtTitle, s.links.rate);
  all.insert(all.end(), s.links.games.begin(), s.links.games.end());
  for (const std::string& link : all) {
    // A result of 0 means that the link starts with "pages/"; a match further in would not do.
    ASSERT_EQ(link.rfind("pages/", 0), 0u) << link;
    EXPECT_TRUE(fs::is_regular_file(assets / link)) << link;
  }
}

}  // namespace
}  // namespace sm
