// The baked sounds: every clip a scene may ask for is listed, audible, unclipped, and the
// music loops without a click.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSounds = fs::path(SPRINKLE_DATA_DIR) / "sounds";

// Returns what the command printed. The exit status is not looked at: a command that cannot run
// gives empty or unparsable text, and the callers' checks on levels or sample counts fail on that.
std::string run(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  return out;
}

struct Clip {
  std::string kind;
  double duration = 0;
};

// Reads name, kind and duration triples split by whitespace, stopping at the first one that does
// not parse. A missing list gives an empty map.
std::map<std::string, Clip> readList() {
  std::map<std::string, Clip> clips;
  std::ifstream in(kSounds / "sounds.list");
  std::string name;
  Clip c;
  while (in >> name >> c.kind >> c.duration) clips[name] = c;
  return clips;
}

fs::path fileOf(const std::string& name) {
  return kSounds / (name + ".ogg");
}

// Peak and RMS level in dBFS, as sox measures them.
std::pair<double, double> levels(const fs::path& file) {
  // The stat effect reports on stderr, hence the redirect into the pipe; -n means no audio is
  // written.
  std::istringstream stat(run("sox -V1 '" + file.string() + "' -n stat 2>&1"));
  double maxAmp = 0, minAmp = 0, rms = 0;
  std::string line;
  while (std::getline(stat, line)) {
    double v;
    // A space in the format matches any run of blanks, so sox's column padding does not matter.
    if (std::sscanf(line.c_str(), "Maximum amplitude: %lf", &v) == 1) maxAmp = v;
    if (std::sscanf(line.c_str(), "Minimum amplitude: %lf", &v) == 1) minAmp = v;
    if (std::sscanf(line.c_str(), "RMS amplitude: %lf", &v) == 1) rms = v;
  }
  // The floor keeps log10 away from zero: silence, or no output from sox, comes out as -180 dB and
  // fails the loudness check.
  auto db = [](double a) { return 20 * std::log10(std::max(a, 1e-9)); };
  // The wave may swing further down than up, so the peak is the larger of the two sides: 0.4 and
  // -0.5 give 0.5, about -6 dB.
  return {db(std::max(maxAmp, -minAmp)), db(rms)};
}

// Samples of the first channel, decoded as the game will hear them.
std::vector<double> samples(const fs::path& file, const std::string& trim) {
  std::istringstream dat(run("sox -V1 '" + file.string() + "' -t dat - " + trim));
  std::vector<double> out;
  std::string line;
  while (std::getline(dat, line)) {
    // Lines starting with ';' are the header of sox's dat format; the rest hold a time and then
    // one value per channel.
    if (line.empty() || line[0] == ';') continue;
    std::istringstream fields(line);
    double t, left;
    if (fields >> t >> left) out.push_back(left);
  }
  return out;
}

TEST(Sounds, ManifestListsEveryCommonClip) {
  auto clips = readList();
  const std::vector<std::string> effects = {"click1",  "click2",  "click3", "drop",      "stars",
                                            "run",     "walks",   "pop",    "dragsound", "praise1",
                                            "praise2", "praise3", "praise4"};
  for (const std::string& name : effects) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(clips.count(name));
    EXPECT_EQ(clips[name].kind, "effect");
    EXPECT_GT(clips[name].duration, 0.0);
    EXPECT_LT(clips[name].duration, 4.0);
  }
  ASSERT_TRUE(clips.count("music/menu"));
  EXPECT_EQ(clips["music/menu"].kind, "music");
  EXPECT_GE(clips["music/menu"].duration, 30.0);

  for (const auto& [name, clip] : clips) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::exists(fileOf(name)));
    // Kind and folder must agree both ways: music lies under music/ and nothing else does.
    EXPECT_EQ(clip.kind == "music", name.rfind("music/", 0) == 0);
  }
  EXPECT_TRUE(fs::exists(fs::path(SPRINKLE_DATA_DIR) / "fonts/CherryBomb-Regular.otf"));
}

TEST(Sounds, LevelsAreAudibleUnclippedAndMusicSitsUnderEffects) {
  std::vector<double> effectRms, musicRms;
  for (const auto& [name, clip] : readList()) {
    SCOPED_TRACE(name);
    auto [peak, rms] = levels(fileOf(name));
    EXPECT_LT(peak, -3.0);
    EXPECT_GT(rms, -40.0) << "nearly silent";
    (clip.kind == "music" ? musicRms : effectRms).push_back(rms);
  }
  // Also guards the median below, which indexes into the list.
  ASSERT_FALSE(effectRms.empty());
  std::sort(effectRms.begin(), effectRms.end());
  // The median keeps one very loud or very soft effect from moving the band for music. With a
  // typical effect at -20 dB, music must lie between -36 and -26.
  const double typical = effectRms[effectRms.size() / 2];
  for (double m : musicRms) {
    EXPECT_LT(m, typical - 6);
    EXPECT_GT(m, typical - 16);
  }
}

TEST(Sounds, MusicLoopsWithoutAClick) {
  for (const auto& [name, clip] : readList()) {
    if (clip.kind != "music") continue;
    SCOPED_TRACE(name);
    std::vector<double> head = samples(fileOf(name), "trim 0 400s");
    // A negative trim position counts back from the end, so this gives the last 400 samples.
    std::vector<double> tail = samples(fileOf(name), "trim -400s");
    ASSERT_EQ(head.size(), 400u);
    ASSERT_EQ(tail.size(), 400u);
    // The jump from the last sample back to the first is no bigger than steps inside the music.
    double step = 0;
    // Finds the largest step between neighbouring samples near the seam, the yardstick for the
    // jump: with a largest step of 0.02, the seam may jump by 0.03.
    for (std::size_t i = 1; i < head.size(); ++i)
      step = std::max(step, std::abs(head[i] - head[i - 1]));
    for (std::size_t i = 1; i < tail.size(); ++i)
      step = std::max(step, std::abs(tail[i] - tail[i - 1]));
    EXPECT_LE(std::abs(head.front() - tail.back()), step * 1.5);
    // And neither side is silence: no gap at the seam.
    auto energy = [](const std::vector<double>& v) {
      double e = 0;
      for (double x : v) e += x * x;
      return std::sqrt(e / v.size());
    };
    EXPECT_GT(energy(head), 1e-3);
    EXPECT_GT(energy(tail), 1e-3);
  }
}

}  // namespace
