/*
 * Reads the YAML settings into a Settings value and holds the one in use for the whole program.
 * `Settings::read` loads the file, and a Reader walks the nodes, throwing SettingsError at the
 * first thing that does not fit. Reading changes nothing by itself: the result takes effect only
 * when it is handed to `useSettings`, so a bad file leaves the settings in use as they were.
 */
#include "shell/settings.hpp"

#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace sm {
namespace {

struct Reader {
  std::string file;

  [[noreturn]] void fail(const YAML::Node& n, const std::string& what) const {
    const int line = n.Mark().line;
    throw SettingsError(file + ":" + (line >= 0 ? std::to_string(line + 1) : "?") + ": " + what);
  }

  void allowKeys(const YAML::Node& map, const std::string& what,
                 std::initializer_list<const char*> keys) const {
    if (!map.IsMap()) fail(map, what + " must be a map");
    for (auto kv : map) {
      const std::string k = kv.first.as<std::string>();
      if (std::none_of(keys.begin(), keys.end(), [&](const char* a) { return k == a; }))
        fail(kv.first, "unknown key '" + k + "' in " + what);
    }
  }

  YAML::Node need(const YAML::Node& map, const char* key, const std::string& what) const {
    if (!map[key]) fail(map, what + " needs '" + key + "'");
    return map[key];
  }

  std::string text(const YAML::Node& n, const std::string& name) const {
    if (!n.IsScalar() || n.Scalar().empty()) fail(n, "'" + name + "' must be a non-empty text");
    return n.Scalar();
  }

  bool onOff(const YAML::Node& n, const std::string& name) const {
    try {
      // yaml-cpp also takes yes/no and true/false here, not just the words named in the message.
      return n.as<bool>();
    } catch (const YAML::Exception&) {
      fail(n, "'" + name + "' must be on or off");
    }
  }

  // An https address or one of the game's own pages, with no blanks or quotes in it.
  std::string address(const YAML::Node& n, const std::string& name) const {
    std::string a = text(n, "links." + name);
    // Six is the length of `pages/`. So `pages/a.html` passes, while `pages/` alone,
    // `pages/x/a.html` and anything with `..` do not.
    const bool page = a.rfind("pages/", 0) == 0 && a.size() > 6 && a.find('/', 6) == a.npos &&
                      a.find("..") == a.npos;
    const bool web = a.rfind("https://", 0) == 0 && a.size() > 8;
    const bool plain = a.find_first_of(" \t\"'<>\\`") == a.npos;
    if (!(page || web) || !plain)
      fail(n, "link '" + name + "' must be an https address or pages/<file>: '" + a + "'");
    return a;
  }

  AdIds adIds(const YAML::Node& ids) const {
    allowKeys(ids, "ad_ids", {"app", "banner", "interstitial", "rewarded", "video_game"});
    AdIds a;
    a.app = text(need(ids, "app", "ad_ids"), "ad_ids.app");
    a.banner = text(need(ids, "banner", "ad_ids"), "ad_ids.banner");
    a.interstitial = text(need(ids, "interstitial", "ad_ids"), "ad_ids.interstitial");
    a.rewarded = text(need(ids, "rewarded", "ad_ids"), "ad_ids.rewarded");
    a.videoGame = text(need(ids, "video_game", "ad_ids"), "ad_ids.video_game");
    return a;
  }

  // What the file leaves out keeps its default.
  Links links(const YAML::Node& n) const {
    allowKeys(n, "links", {"rate", "rate_food_court_title", "more", "privacy", "games"});
    Links l;
    // A key written without a value still counts as present, so it fails in `text` instead of
    // falling back to the default.
    if (n["rate"]) l.rate = address(n["rate"], "rate");
    if (n["rate_food_court_title"])
      l.rateFoodCourtTitle = address(n["rate_food_court_title"], "rate_food_court_title");
    if (n["more"]) l.more = address(n["more"], "more");
    if (n["privacy"]) l.privacy = address(n["privacy"], "privacy");
    if (const YAML::Node games = n["games"]) {
      if (!games.IsSequence()) fail(games, "'links.games' must be a list");
      // A given list replaces the default games rather than adding to them, and an empty list
      // leaves none.
      l.games.clear();
      for (auto g : games) l.games.push_back(address(g, "games"));
    }
    return l;
  }
};

YAML::Node load(const std::filesystem::path& file) {
  try {
    return YAML::LoadFile(file.string());
  } catch (const YAML::BadFile&) {
    throw SettingsError(file.string() + ": cannot be read");
  } catch (const YAML::ParserException& e) {
    throw SettingsError(file.string() + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
  }
}

// The settings are built with their defaults on the first call. `useSettings` assigns into this
// same object, so a reference from `settings()` shows the new values afterwards.
Settings& current() {
  static Settings s;
  return s;
}

}  // namespace

// Only `ads` must be given; the ids and links that are given must be whole and well formed.
Settings Settings::read(const std::filesystem::path& file) {
  const Reader r{file.string()};
  const YAML::Node root = load(file);
  r.allowKeys(root, "the settings", {"ads", "ad_ids", "links"});
  Settings s;
  s.adsOn = r.onOff(r.need(root, "ads", "the settings"), "ads");
  if (const YAML::Node ids = root["ad_ids"]) s.ads = r.adIds(ids);
  if (const YAML::Node links = root["links"]) s.links = r.links(links);
  return s;
}

const Settings& settings() {
  return current();
}

void useSettings(Settings s) {
  current() = std::move(s);
}

}  // namespace sm
