/*
 * Reads scene files into plans and builds worlds from them. The constructor loads the list of
 * scenes; open() then reads one scene with its includes into a plan and has the world replace its
 * content with what build() makes. Building takes two passes: instantiate() creates the objects
 * and scripts and notes their fields as bindings, and only then are the fields filled, so that a
 * field may name an object listed later. The members bindings_ and building_ are set only while a
 * scene is being built; when bindings_ is null, instantiate() is making a run-time copy and binds
 * the fields itself.
 */
#include "platform/scene/scene_book.hpp"

#include <algorithm>
#include <functional>
#include <set>

#include "platform/scene/component_readers.hpp"
#include "platform/scene/templates.hpp"
#include "platform/scene/world.hpp"

namespace sm {

// A script that exists already but whose scene fields are still to be read. The script pointer is
// not owned, so the script must live until the binding pass. File and origin are kept so that a
// bad field can be reported at its own place by then.
struct SceneBook::Binding {
  Script* script;
  const ScriptType* type;
  YAML::Node fields;
  std::map<std::string, std::string> renames;
  std::string file;
  std::string origin;
};

// ---------------------------------------------------------------- reading fields

class NodeReader : public FieldReader {
 public:
  // The reader keeps a reference to the name map, so the map must outlive it. The stack starts
  // with the field's whole value; enterItem() and leaveItem() push and pop list items, and each
  // read takes the top, which is how nested lists work.
  NodeReader(const YAML::Node& n, YamlReader in, AssetLibrary& assets, World& world,
             const ScenePlan* scene, const std::map<std::string, Object>& names)
      : in_(std::move(in)), assets_(assets), world_(world), scene_(scene), names_(names) {
    stack_.push_back(n);
  }
  void read(float& v) override { v = in_.as<float>(top(), "number"); }
  void read(int& v) override { v = in_.as<int>(top(), "whole number"); }
  void read(bool& v) override { v = in_.flag(top()); }
  void read(std::string& v) override { v = in_.as<std::string>(top(), "text"); }
  void read(Color& v) override { v = in_.color(top()); }
  void read(glm::vec3& v) override { v = in_.vec(top(), glm::vec3(0)); }
  void read(Object& v) override {
    const std::string path = in_.as<std::string>(top(), "object name");
    v = resolve(path);
    if (!v) in_.fail(top(), "no object '" + path + "' in the scene");
  }
  void read(SpriteRef& v) override { v = input().art(top()); }
  void read(ClipRef& v) override { v = input().sound(top()); }
  void read(const Clip*& v) override { v = input().clip(top()); }
  std::size_t listSize() override {
    if (!top().IsSequence()) in_.fail(top(), "expected a list");
    return top().size();
  }
  void enterItem(std::size_t i) override { stack_.push_back(top()[i]); }
  void leaveItem() override { stack_.pop_back(); }

  // Tries the scene's names first, then the live objects of the world, which is the only source
  // for a run-time copy because its name map is empty. In "a/b/c" only "a" is looked up this way;
  // "b/c" is followed through the children.
  Object resolve(const std::string& path) const {
    const std::size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    Object o;
    if (auto it = names_.find(head); it != names_.end()) o = it->second;
    if (!o) {
      for (Object c : world_.all(false))
        if (c.name() == head) {
          o = c;
          break;
        }
    }
    if (!o || slash == std::string::npos) return o;
    try {
      return o.child(path.substr(slash + 1));
    } catch (const Missing&) {
      // An empty handle lets the caller report the missing object at its line in the scene file,
      // which Missing could not do.
      return {};
    }
  }

 private:
  const YAML::Node& top() const { return stack_.back(); }
  ComponentInput input() const { return {in_, world_, {}, assets_, scene_}; }
  YamlReader in_;
  AssetLibrary& assets_;
  World& world_;
  const ScenePlan* scene_;
  const std::map<std::string, Object>& names_;
  std::vector<YAML::Node> stack_;
};

// ---------------------------------------------------------------- the book

SceneBook::SceneBook(std::filesystem::path scenesDir, AssetLibrary& assets,
                     const ScriptRegistry& registry)
    : dir_(std::move(scenesDir)), assets_(assets), registry_(registry) {
  // The order of the list gives each scene its index, as used by nameAt() and indexOf(). A name
  // may appear once only, because files_ holds a single file per name.
  const YamlReader in("scenes/build.yaml");
  YAML::Node root = loadYaml(dir_ / "build.yaml", in.file());
  in.allowKeys(root, {"scenes"});
  if (!root["scenes"].IsSequence()) in.fail(root, "scenes is a list");
  for (auto entry : root["scenes"]) {
    in.allowKeys(entry, {"name", "file"});
    if (!entry["name"] || !entry["file"]) in.fail(entry, "a scene needs a name and a file");
    const std::string name = in.as<std::string>(entry["name"], "scene name");
    if (files_.count(name)) in.fail(entry, "scene '" + name + "' listed twice");
    order_.push_back(name);
    files_[name] = in.as<std::string>(entry["file"], "file name");
  }
}

// Returns null for an index outside the list, so a caller can ask for the scene after the last
// one. The pointer leads into order_ and is not the caller's to free.
const std::string* SceneBook::nameAt(int i) const {
  if (i < 0 || i >= static_cast<int>(order_.size())) return nullptr;
  return &order_[static_cast<std::size_t>(i)];
}

int SceneBook::indexOf(const std::string& name) const {
  auto it = std::find(order_.begin(), order_.end(), name);
  return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

// What one scene file adds to the plan that is being read, with the files it includes first.
struct SceneBook::Reading {
  ScenePlan& scene;
  Templates templates;
  Expander expander{templates};
  std::set<std::string> open;
  std::map<std::string, YAML::Node> parsed;  // each file parsed once, shared by its includers
};

// Builds a fresh plan on each call, so nothing is cached between reads. The mark counts lines from
// 0, hence the + 1: a mark at 11 is reported as 12.
SceneBook::PlanRef SceneBook::read(const std::string& name) {
  auto f = files_.find(name);
  if (f == files_.end()) throw SceneError("no scene named '" + name + "' in the build");
  auto scene = std::make_unique<ScenePlan>();
  scene->name = name;
  scene->file = f->second;
  Reading reading{*scene};
  try {
    readFile(reading, f->second);
  } catch (const YAML::Exception& e) {
    // Whatever the checks missed is still refused, never thrown on as something else.
    throw SceneError("scenes/" + f->second + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
  }
  return scene;
}

// Adds one file to the plan, includes first, so that its own camera, templates and clips replace
// included ones of the same name. Templates must be stored before the objects are expanded, since
// the expansion looks them up. An empty file counts as an empty map.
void SceneBook::readFile(Reading& r, const std::string& rel) {
  // The set holds just the chain of files now being read, and the name is taken out again at the
  // end. Two files may thus include the same third one, while a file that leads back to itself is
  // caught.
  r.open.insert(rel);
  const YamlReader in("scenes/" + rel);
  auto read = r.parsed.find(rel);
  if (read == r.parsed.end()) read = r.parsed.emplace(rel, loadYaml(dir_ / rel, in.file())).first;
  const YAML::Node root = read->second.IsNull() ? YAML::Node(YAML::NodeType::Map) : read->second;
  in.allowKeys(root, {"camera", "include", "templates", "objects", "clips"});
  auto mapOf = [&](const char* key) {
    if (root[key] && !root[key].IsMap()) in.fail(root[key], std::string(key) + " is a map");
    return root[key];
  };
  readIncludes(r, in, root["include"]);
  if (root["camera"]) r.scene.camera = root["camera"];
  for (auto kv : mapOf("templates")) {
    in.allowKeys(kv.second, {"params", "objects"});
    if (!kv.second["objects"]) in.fail(kv.first, "a template needs objects");
    Template t;
    // The template remembers its file because it may be expanded from another one.
    t.file = in.file();
    for (auto p : kv.second["params"]) t.params.push_back(in.as<std::string>(p, "parameter"));
    t.objects = kv.second["objects"];
    r.templates[in.as<std::string>(kv.first, "template name")] = t;
  }
  for (auto kv : mapOf("clips")) {
    auto clip = readClip(in, kv.first, kv.second, assets_);
    r.scene.clips[clip->name] = std::move(clip);
  }
  if (root["objects"]) r.expander.expand(root["objects"], in, r.scene.objects);
  r.open.erase(rel);
}

void SceneBook::readIncludes(Reading& r, const YamlReader& in, const YAML::Node& list) {
  if (list && !list.IsSequence()) in.fail(list, "include is a list");
  for (auto inc : list) {
    const std::string next = in.as<std::string>(inc, "file name");
    if (r.open.count(next)) in.fail(inc, "'" + next + "' includes itself through this");
    std::error_code ec;
    // With the error code, a path that cannot be examined gives false instead of an exception and
    // ends in the same message at the include entry.
    if (!std::filesystem::is_regular_file(dir_ / next, ec))
      in.fail(inc, "no scene file '" + next + "'");
    readFile(r, next);
  }
}

// The plan is read before the world is touched, so a file that fails to read leaves the present
// scene in place. Sounds start after the build, and a source that is already playing is not
// started again.
void SceneBook::open(World& world, const std::string& name) {
  const PlanRef scene = read(name);
  world.replaceScene(name, [&] { build(world, scene); });
  // Sources that play when they wake.
  for (Object o : world.all(true)) {
    ObjectData& d = world.data(o);
    if (d.audio && d.audio->playOnAwake && d.audio->clip && !d.audio->playing()) d.audio->play();
  }
}

// Builds each scene in a new world, so a name cannot be met by an object left from the scene
// before. The first bad scene ends the check with its exception.
void SceneBook::checkAll() {
  for (const std::string& name : order_) {
    World scratch(assets_, registry_);
    const PlanRef scene = read(name);
    scratch.building([&] { build(scratch, scene); }, false);
  }
}

// On failure both members are cleared, because bindings_ points to a local vector of
// buildObjects() that is gone by then. Left set, it would make the next run-time copy write into
// that vector.
void SceneBook::build(World& world, const PlanRef& scene) {
  try {
    buildObjects(world, scene);
  } catch (const YAML::Exception& e) {
    bindings_ = nullptr;
    building_ = nullptr;
    throw SceneError("scenes/" + scene->file + ":" + std::to_string(e.mark.line + 1) + ": " +
                     e.msg);
  } catch (...) {
    bindings_ = nullptr;
    building_ = nullptr;
    throw;
  }
}

// A scene without camera settings still gets a camera, at z = -10 with the defaults of Camera;
// each key that is given replaces one default.
void SceneBook::placeCamera(World& world, const ScenePlan& scene) {
  const YamlReader in("scenes/" + scene.file);
  Object cam = world.create("Main Camera");
  Camera& c = *(world.data(cam).camera = std::make_unique<Camera>());
  cam.setPosition({0, 0, -10});
  const YAML::Node& n = scene.camera;
  if (!n.IsDefined() || n.IsNull()) return;
  in.allowKeys(n, {"half_height", "aspect", "at", "background"});
  if (n["half_height"]) c.halfHeight = in.as<float>(n["half_height"], "number");
  if (n["aspect"]) c.aspect = in.as<float>(n["aspect"], "number");
  if (n["at"]) cam.setPosition(in.vec(n["at"], {0, 0, -10}));
  if (n["background"]) c.background = in.color(n["background"]);
}

void SceneBook::buildObjects(World& world, const PlanRef& scene) {
  placeCamera(world, *scene);
  std::vector<Binding> bindings;
  bindings_ = &bindings;
  building_ = scene.get();
  std::map<std::string, Object> names;
  // The snapshot tells older objects from those the plan is about to add. It follows
  // placeCamera(), so the new camera is in it too, and a scene object called "Main Camera" takes
  // that name first.
  const std::vector<Object> kept = world.all(false);
  // Each pointer shares ownership of the whole scene plan while pointing at one object's plan. An
  // object that stores it keeps the plan alive for later copies.
  for (auto& o : scene->objects) instantiate(world, {scene, o.get()}, {});
  // A name means the scene's own object first, then one kept from before.
  for (Object o : world.all(false))
    if (std::find(kept.begin(), kept.end(), o) == kept.end() && !names.count(o.name()))
      names[o.name()] = o;
  for (Object o : kept)
    if (!names.count(o.name())) names[o.name()] = o;
  // Starts only when every object and script exists, so fields and message targets may refer to
  // any of them, whatever their order in the file.
  for (Binding& b : bindings) {
    bindFields(world, b, scene.get(), names);
    checkMessages(world, b, *scene, names);
  }
  bindings_ = nullptr;
  building_ = nullptr;
}

// A button must name a message its target answers.
void SceneBook::checkMessages(World& world, const Binding& b, const ScenePlan& scene,
                              const std::map<std::string, Object>& names) {
  const YamlReader in(b.file, b.origin);
  for (auto& [msgField, targetField] : b.type->messageFields) {
    YAML::Node msgNode, targetNode;
    // Works on the file's text rather than on the bound fields, so a problem can be reported at
    // its node. Keys go through the renames first: if `up` stands for the message field, its value
    // is found under the script's own field name.
    for (auto kv : b.fields) {
      std::string key = kv.first.as<std::string>();
      if (auto r = b.renames.find(key); r != b.renames.end()) key = r->second;
      if (key == msgField) msgNode = kv.second;
      if (key == targetField) targetNode = kv.second;
    }
    // An absent or empty message is allowed and leaves nothing to check.
    if (!msgNode || msgNode.Scalar().empty()) continue;
    if (!targetNode) in.fail(msgNode, "'" + msgNode.Scalar() + "' has no target");
    NodeReader reader(b.fields, in, assets_, world, &scene, names);
    Object target = reader.resolve(targetNode.Scalar());
    if (!target) in.fail(targetNode, "no object '" + targetNode.Scalar() + "' in the scene");
    bool answered = false;
    for (Script* s : target.scripts())
      for (auto& [n, t] : registry_.find(s->typeName())->messages)
        if (n == msgNode.Scalar()) answered = true;
    if (!answered)
      in.fail(msgNode,
              "'" + target.name() + "' has no script answering '" + msgNode.Scalar() + "'");
  }
}

// Makes the object, its components and scripts, then its children. During a scene build the
// bindings of the whole tree go into the shared list. In a copy each level has a list of its own,
// so the children are bound before their parent.
Object SceneBook::instantiate(World& world, const std::shared_ptr<const ObjectPlan>& held,
                              Object parent) {
  const ObjectPlan& plan = *held;
  const YamlReader in(plan.file, plan.origin);
  const YAML::Node& n = plan.node;
  if (!n["name"]) in.fail(n, "an object needs a name");
  const std::string name = in.as<std::string>(n["name"], "name");
  std::vector<Binding> local;
  std::vector<Binding>& bindings = bindings_ ? *bindings_ : local;
  Object o = world.create(name, parent);
  // Kept for Object::copy(), which cannot work on an object without a plan.
  world.data(o).plan = held;
  const ComponentInput input{in, world, o, assets_, building_};
  for (auto kv : n) {
    const std::string key = kv.first.as<std::string>();
    if (key == "name" || key == "children") continue;
    // A collider is sized from the sprite, so it waits for a sprite that comes after it.
    if (key == "collider" && n["sprite"] && !world.data(o).sprite) continue;
    if (auto reader = componentReaders().find(key); reader != componentReaders().end())
      reader->second(input, kv.second);
    else
      addScripts(world, in, o, kv, plan, bindings);
  }
  // Picks up a collider that was written above its sprite and skipped in the loop. One that was
  // read in its turn is left alone.
  if (n["collider"] && !world.data(o).collider)
    componentReaders().at("collider")(input, n["collider"]);
  for (auto& child : plan.children) instantiate(world, {held, child.get()}, o);
  if (!bindings_) {
    // A copy made at run time binds its own fields now.
    const std::map<std::string, Object> names;
    for (const Binding& b : local) bindFields(world, b, nullptr, names);
  }
  return o;
}

// `scripts: [Name, {Name: {fields}}]`, or a key that stands for a script with its fields.
void SceneBook::addScripts(World& world, const YamlReader& in, Object o,
                           const std::pair<YAML::Node, YAML::Node>& kv, const ObjectPlan& plan,
                           std::vector<Binding>& bindings) {
  const std::string key = kv.first.as<std::string>();
  const YAML::Node& v = kv.second;
  // The key `scripts` is never treated as an alias, so an alias of that name cannot hide the list.
  if (const ScriptRegistry::Alias* alias = registry_.alias(key); alias && key != "scripts") {
    const ScriptType* t = registry_.find(alias->type);
    if (!t) in.fail(kv.first, "unknown script '" + alias->type + "'");
    Script& made = world.addScript(o, *t);
    // With a value that is not a map, the script is added and keeps its default fields.
    if (v.IsMap()) bindings.push_back({&made, t, v, alias->fields, plan.file, plan.origin});
    return;
  }
  if (key != "scripts") in.fail(kv.first, "unknown key '" + key + "'");
  if (!v.IsSequence()) in.fail(v, "scripts is a list");
  // Both forms may be mixed in one list: `Name` adds a script with its defaults, `{Name:
  // {fields}}` also notes a binding. The one-entry limit on the map keeps it clear which key is
  // the script's name.
  for (auto s : v) {
    std::string type;
    YAML::Node fields;
    if (s.IsScalar()) {
      type = s.Scalar();
    } else if (s.IsMap() && s.size() == 1) {
      type = s.begin()->first.as<std::string>();
      fields = s.begin()->second;
    } else {
      in.fail(s, "a script is a name or {Name: {fields}}");
    }
    const ScriptType* t = registry_.find(type);
    if (!t) in.fail(s, "unknown script '" + type + "'");
    Script& made = world.addScript(o, *t);
    if (fields && !fields.IsNull() && !fields.IsMap())
      in.fail(fields, "the fields of " + type + " are a map");
    if (fields && fields.IsMap())
      bindings.push_back({&made, t, fields, {}, plan.file, plan.origin});
  }
}

// Reads a script's scene-set fields into it; `enabled` switches the script itself.
void SceneBook::bindFields(World& world, const Binding& b, const ScenePlan* scene,
                           const std::map<std::string, Object>& names) {
  const YamlReader in(b.file, b.origin);
  for (auto kv : b.fields) {
    std::string key = kv.first.as<std::string>();
    if (auto r = b.renames.find(key); r != b.renames.end()) key = r->second;
    // Handled before the lookup of the type's fields, so `enabled` works for every script without
    // being described, and a described field of that name is not reached from a scene.
    if (key == "enabled") {
      b.script->setEnabled(in.flag(kv.second));
      continue;
    }
    auto f = b.type->fields.find(key);
    if (f == b.type->fields.end()) in.fail(kv.first, b.type->name + " has no field '" + key + "'");
    // Each field gets its own reader with the value at the bottom of its stack. In a run-time copy
    // the scene is null and names are looked up in the world.
    NodeReader one(kv.second, in, assets_, world, scene, names);
    f->second(*b.script, one);
  }
}

}  // namespace sm
