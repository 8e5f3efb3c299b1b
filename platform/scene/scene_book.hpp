#pragma once
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/animator.hpp"
#include "platform/scene/object.hpp"
#include "platform/scene/yaml_reader.hpp"

namespace sm {

class World;
class AssetLibrary;
class ScriptRegistry;

// One object of a scene, with templates and repeats already expanded.
struct ObjectPlan {
  YAML::Node node;
  std::string file;
  std::string origin;  // "file:line" for what a template or repeat wrote anew
  std::vector<std::unique_ptr<ObjectPlan>> children;
};

struct ScenePlan {
  std::string name;
  std::string file;
  YAML::Node camera;
  std::vector<std::unique_ptr<ObjectPlan>> objects;
  std::map<std::string, std::unique_ptr<Clip>> clips;
};

// The scenes of the build: their order, their files, and how to build them into a world.
// Scene files are written by hand; includes, templates and repeats keep them short.
class SceneBook {
 public:
  // Reads scenes/build.yaml under the data folder; throws SceneError.
  SceneBook(std::filesystem::path scenesDir, AssetLibrary& assets, const ScriptRegistry& registry);

  const std::vector<std::string>& names() const { return order_; }
  const std::string* nameAt(int buildIndex) const;
  int indexOf(const std::string& name) const;

  // Reads the scene's files and replaces the world's scene by it; throws SceneError for a bad
  // file.
  void open(World& world, const std::string& name);
  // Reads every scene and builds it into a scratch world, its scripts asleep, so that a bad file
  // is found at start-up; each goes before the next is read.
  void checkAll();
  // Builds one object (with its children) from its plan under a parent; the object holds the
  // plan, and with it the scene's plan, while it lives.
  Object instantiate(World& world, const std::shared_ptr<const ObjectPlan>& plan, Object parent);

 private:
  struct Reading;
  struct Binding;
  using PlanRef = std::shared_ptr<const ScenePlan>;
  PlanRef read(const std::string& name);
  void readFile(Reading& r, const std::string& rel);
  void readIncludes(Reading& r, const YamlReader& in, const YAML::Node& list);
  void build(World& world, const PlanRef& scene);
  void placeCamera(World& world, const ScenePlan& scene);
  void buildObjects(World& world, const PlanRef& scene);
  void addScripts(World& world, const YamlReader& in, Object o,
                  const std::pair<YAML::Node, YAML::Node>& kv, const ObjectPlan& plan,
                  std::vector<Binding>& bindings);
  void bindFields(World& world, const Binding& b, const ScenePlan* scene,
                  const std::map<std::string, Object>& names);
  void checkMessages(World& world, const Binding& b, const ScenePlan& scene,
                     const std::map<std::string, Object>& names);

  std::filesystem::path dir_;
  AssetLibrary& assets_;
  const ScriptRegistry& registry_;
  std::vector<std::string> order_;
  std::map<std::string, std::string> files_;
  const ScenePlan* building_ = nullptr;
  std::vector<Binding>* bindings_ = nullptr;
};

}  // namespace sm
