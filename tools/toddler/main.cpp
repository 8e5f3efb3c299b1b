// Plays many seeds of the toddler over walkthroughs; one line per failure, then the count.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/toddler.hpp"

namespace {

void usage() {
  std::puts(
      "usage: toddler [--seeds A-B] [--walk FILE...] [--verbose]\n"
      "--verbose: every run, and the touches of each failure.\n"
      "Plays seeds A to B (default 1-50) over each walkthrough (default: all of the game's).");
}

// A directory iterator gives its entries in no specified order; sorting makes the runs and their
// output come in the same order each time.
std::vector<std::filesystem::path> allWalks() {
  std::vector<std::filesystem::path> walks;
  for (const auto& e : std::filesystem::directory_iterator(WALKS_DIR))
    if (e.path().extension() == ".walk") walks.push_back(e.path());
  std::sort(walks.begin(), walks.end());
  return walks;
}

// Reads one seed or a range: "7" sets both ends to 7, "3-9" gives 3 and 9, and "9-3" is refused. A
// refusal may leave a and b changed, but main then exits without playing them.
bool seeds(const std::string& s, uint32_t& a, uint32_t& b) {
  char* end = nullptr;
  a = static_cast<uint32_t>(std::strtoul(s.c_str(), &end, 10));
  if (*end == 0) return (b = a), true;
  if (*end != '-') return false;
  b = static_cast<uint32_t>(std::strtoul(end + 1, &end, 10));
  return *end == 0 && a <= b;
}

}  // namespace

// Exits with 0 when no run failed, 1 when at least one did, and 2 on a bad option.
int main(int argc, char** argv) {
  sm::GameOptions options;
  options.dataDir = sm::findDataDir(argv[0]);
  uint32_t first = 1, last = 50;
  bool verbose = false;
  // Filled by --walk, which takes arguments until one starts with a dash. If it is still empty
  // after parsing, allWalks supplies the list.
  std::vector<std::filesystem::path> walks;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seeds" && i + 1 < argc && seeds(argv[i + 1], first, last)) {
      ++i;
    } else if (a == "--walk") {
      while (i + 1 < argc && argv[i + 1][0] != '-') walks.emplace_back(argv[++i]);
    } else if (a == "--verbose") {
      verbose = true;
    } else {
      usage();
      return a == "--help" ? 0 : 2;
    }
  }
  if (walks.empty()) walks = allWalks();
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each failure as it comes
  int passed = 0, failed = 0, left = 0;
  std::map<std::string, int> reasons;
  for (const auto& walk : walks)
    for (uint32_t seed = first; seed <= last; ++seed) {
      sm::ToddlerResult r;
      try {
        r = sm::playToddler(options, walk, seed);
      } catch (const std::exception& e) {
        // An exception counts as a failure of this one run, with its text as the reason, and the
        // remaining seeds still play.
        r = {false, false, e.what(), ""};
      }
      const std::string name = walk.stem().string();
      if (!r.ok)
        std::printf("%s seed %u: %s (%s)\n", name.c_str(), seed, r.reason.c_str(),
                    r.played.c_str());
      // The else below pairs with this test, so with --verbose a failure lists its touches and a
      // pass gets a line of its own.
      if (!r.ok && verbose)
        for (const std::string& t : r.touches) std::printf("  %s\n", t.c_str());
      else if (verbose)
        std::printf("%s seed %u: %s%s\n", name.c_str(), seed, r.played.c_str(),
                    r.left ? ", left the walk's scenes" : "");
      r.ok ? ++passed : ++failed;
      // The key leaves out the seed: the same failure on seeds 3 and 8 of one walk becomes one
      // line with a count of 2.
      if (!r.ok) ++reasons[name + ": " + r.reason];
      left += r.ok && r.left;
    }
  if (!reasons.empty()) std::printf("failures by reason:\n");
  for (const auto& [reason, count] : reasons) std::printf("%6d  %s\n", count, reason.c_str());
  if (left) std::printf("%d of the passes left the walk's scenes by a control\n", left);
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed ? 1 : 0;
}
