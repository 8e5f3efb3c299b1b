#pragma once
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "platform/scene/components.hpp"

namespace sm {

// A scene file that cannot be used: the message gives file, line and name.
struct SceneError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the nodes of one scene file and refuses a bad one with its file and line. A node that a
// template or a repeat wrote anew has no line of its own: it is told by `origin`, the "file:line"
// where the template was used.
class YamlReader {
 public:
  explicit YamlReader(std::string file, std::string origin = "")
      : file_(std::move(file)), origin_(std::move(origin)) {}

  const std::string& file() const { return file_; }
  const std::string& origin() const { return origin_; }

  std::string where(const YAML::Node& n) const;
  [[noreturn]] void fail(const YAML::Node& n, const std::string& what) const;
  void allowKeys(const YAML::Node& map, std::initializer_list<const char*> keys) const;
  template <class T>
  T as(const YAML::Node& n, const char* what) const {
    if (!n.IsDefined()) fail(n, std::string("missing ") + what);
    try {
      return n.as<T>();
    } catch (const YAML::Exception&) {
      fail(n, std::string("bad ") + what);
    }
  }
  bool flag(const YAML::Node& n) const { return as<bool>(n, "true or false"); }
  Color color(const YAML::Node& n) const;
  glm::vec3 vec(const YAML::Node& n, glm::vec3 fallback) const;

 private:
  std::string file_;
  std::string origin_;
};

// Parses a file; `shown` names it in messages ("scenes/x.yaml").
YAML::Node loadYaml(const std::filesystem::path& path, const std::string& shown);

}  // namespace sm
