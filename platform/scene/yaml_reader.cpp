/*
 * Checks yaml-cpp nodes, converts them to colours and vectors, and reports bad ones as a
 * SceneError that tells the place. loadYaml parses the file first; YamlReader then works on single
 * nodes, and its own refusals go through fail, which takes the place from where and throws.
 */
#include "platform/scene/yaml_reader.hpp"

#include <algorithm>
#include <cctype>

namespace sm {
namespace {

// Lines count from 0 here, and -1 means the node has none; where adds the 1 for readers.
int lineOf(const YAML::Node& n) {
  try {
    return n.IsDefined() ? n.Mark().line : -1;
  } catch (const YAML::Exception&) {
    return -1;
  }
}

}  // namespace

std::string YamlReader::where(const YAML::Node& n) const {
  const int line = lineOf(n);
  if (line >= 0) return file_ + ":" + std::to_string(line + 1);
  return origin_.empty() ? file_ + ":?" : origin_;
}

void YamlReader::fail(const YAML::Node& n, const std::string& what) const {
  throw SceneError(where(n) + ": " + what);
}

void YamlReader::allowKeys(const YAML::Node& map, std::initializer_list<const char*> keys) const {
  if (!map.IsMap()) fail(map, "expected a map");
  for (auto kv : map) {
    // Failing on the key's own node makes the message point at the key's line, not the map's.
    const std::string k = kv.first.as<std::string>();
    if (std::none_of(keys.begin(), keys.end(), [&](const char* a) { return k == a; }))
      fail(kv.first, "unknown key '" + k + "'");
  }
}

Color YamlReader::color(const YAML::Node& n) const {
  if (n.IsSequence()) {
    // Channels left out stay 1, and entries past the fourth are ignored.
    Color c(1);
    for (std::size_t i = 0; i < n.size() && i < 4; ++i)
      c[static_cast<int>(i)] = as<float>(n[i], "colour");
    return c;
  }
  const std::string s = as<std::string>(n, "colour");
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') fail(n, "bad colour '" + s + "'");
  // Checked beforehand because stoi would quietly stop at a bad second digit.
  if (!std::all_of(s.begin() + 1, s.end(), [](unsigned char ch) { return std::isxdigit(ch); }))
    fail(n, "bad colour '" + s + "'");
  Color c(1);
  // Two digits a channel: "#ff8000" gives 1, 0.502 and 0, and the fourth stays 1 unless nine
  // characters are given.
  for (int i = 0; i < static_cast<int>(s.size() - 1) / 2; ++i)
    c[i] = static_cast<float>(std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16)) / 255.f;
  return c;
}

glm::vec3 YamlReader::vec(const YAML::Node& n, glm::vec3 fallback) const {
  if (n.IsScalar()) {
    const float v = as<float>(n, "number");
    // A single number sets x and y only: 2 with a fallback z of 1 gives (2, 2, 1).
    return {v, v, fallback.z};
  }
  if (!n.IsSequence() || n.size() < 2 || n.size() > 3) fail(n, "expected [x, y] or [x, y, z]");
  glm::vec3 v = fallback;
  for (std::size_t i = 0; i < n.size(); ++i) v[static_cast<int>(i)] = as<float>(n[i], "number");
  return v;
}

YAML::Node loadYaml(const std::filesystem::path& path, const std::string& shown) {
  try {
    return YAML::LoadFile(path.string());
  } catch (const YAML::BadFile&) {
    throw SceneError(shown + ": cannot be read");
  } catch (const YAML::ParserException& e) {
    throw SceneError(shown + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
  }
}

}  // namespace sm
