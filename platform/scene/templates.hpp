#pragma once
#include <yaml-cpp/yaml.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/yaml_reader.hpp"

namespace sm {

struct ObjectPlan;

// A list of objects written once with parameters, put in with `use:` and `with:`.
struct Template {
  std::vector<std::string> params;
  YAML::Node objects;  // a list
  std::string file;
};
using Templates = std::map<std::string, Template>;

// Turns a list of object entries (objects, `use:` and `repeat:`) into plans. The nodes that it
// makes anew share one memory pool, so that one that takes in a file's node joins the file's
// pool once, not every time; the plans keep them after the expander has gone.
class Expander {
 public:
  explicit Expander(const Templates& templates) : templates_(templates) {}
  void expand(const YAML::Node& list, const YamlReader& in,
              std::vector<std::unique_ptr<ObjectPlan>>& out, int depth = 0);

 private:
  void use(const YAML::Node& entry, const YamlReader& in,
           std::vector<std::unique_ptr<ObjectPlan>>& out, int depth);
  void repeat(const YAML::Node& entry, const YamlReader& in,
              std::vector<std::unique_ptr<ObjectPlan>>& out, int depth);
  YAML::Node substitute(const YAML::Node& n, const std::map<std::string, YAML::Node>& vars);
  YAML::Node pooled(YAML::NodeType::value type);
  const Templates& templates_;
  YAML::Node pool_{YAML::NodeType::Sequence};
};

}  // namespace sm
