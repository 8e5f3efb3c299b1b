#include "platform/scene/scene_book.hpp"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include "platform/scene/world.hpp"

namespace sm {
namespace {

// Where a node made by a template or a repeat came from ("file:line"), for nodes that the
// expansion wrote anew and that so have no line of their own.
thread_local const std::string* g_origin = nullptr;

struct Origin {
  explicit Origin(const std::string& at) : was_(g_origin) {
    if (!at.empty()) g_origin = &at;
  }
  ~Origin() { g_origin = was_; }
  Origin(const Origin&) = delete;
  const std::string* was_;
};

// The scene being read keeps one memory pool for the nodes that its templates and repeats make,
// so that a new node that takes in a file's node joins the file's pool once, not every time.
thread_local YAML::Node* g_pool = nullptr;

struct Pool {
  Pool() : was_(g_pool) { g_pool = &pool_; }
  ~Pool() { g_pool = was_; }
  Pool(const Pool&) = delete;
  YAML::Node pool_{YAML::NodeType::Sequence};
  YAML::Node* was_;
};

YAML::Node pooled(YAML::NodeType::value type) {
  YAML::Node n(type);
  if (g_pool) g_pool->push_back(n);
  return n;
}

int lineOf(const YAML::Node& n) {
  try {
    return n.IsDefined() ? n.Mark().line : -1;
  } catch (const YAML::Exception&) {
    return -1;
  }
}

std::string where(const std::string& file, const YAML::Node& n) {
  const int line = lineOf(n);
  if (line >= 0) return file + ":" + std::to_string(line + 1);
  return g_origin ? *g_origin : file + ":?";
}

[[noreturn]] void fail(const std::string& file, const YAML::Node& n, const std::string& what) {
  throw SceneError(where(file, n) + ": " + what);
}

void allowKeys(const std::string& file, const YAML::Node& map,
               std::initializer_list<const char*> keys) {
  if (!map.IsMap()) fail(file, map, "expected a map");
  for (auto kv : map) {
    const std::string k = kv.first.as<std::string>();
    if (std::none_of(keys.begin(), keys.end(), [&](const char* a) { return k == a; }))
      fail(file, kv.first, "unknown key '" + k + "'");
  }
}

template <class T>
T as(const std::string& file, const YAML::Node& n, const char* what) {
  if (!n.IsDefined()) fail(file, n, std::string("missing ") + what);
  try {
    return n.as<T>();
  } catch (const YAML::Exception&) {
    fail(file, n, std::string("bad ") + what);
  }
}

// `shown` names the file in messages ("scenes/x.yaml").
YAML::Node loadFile(const std::filesystem::path& path, const std::string& shown) {
  try {
    return YAML::LoadFile(path.string());
  } catch (const YAML::BadFile&) {
    throw SceneError(shown + ": cannot be read");
  } catch (const YAML::ParserException& e) {
    throw SceneError(shown + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
  }
}

// A copy with no lines: a value given at a template's use stands where that use is.
YAML::Node plainCopy(const YAML::Node& n) {
  if (n.IsScalar()) return YAML::Node(n.Scalar());
  if (n.IsSequence()) {
    YAML::Node out(YAML::NodeType::Sequence);
    for (auto item : n) out.push_back(plainCopy(item));
    return out;
  }
  if (n.IsMap()) {
    YAML::Node out(YAML::NodeType::Map);
    for (auto kv : n) out.force_insert(plainCopy(kv.first), plainCopy(kv.second));
    return out;
  }
  return YAML::Node(n.Type());
}

// Puts template values in for ${name} and whole-scalar $name. What does not change is shared
// with the file, not copied, so that it keeps its line.
YAML::Node substitute(const YAML::Node& n, const std::map<std::string, YAML::Node>& vars) {
  if (n.IsScalar()) {
    const std::string& s = n.Scalar();
    if (s.size() > 1 && s[0] == '$' && s[1] != '{') {
      auto it = vars.find(s.substr(1));
      if (it != vars.end()) return plainCopy(it->second);
    }
    std::string out;
    bool changed = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '{') {
        const std::size_t end = s.find('}', i);
        auto it = end == std::string::npos ? vars.end() : vars.find(s.substr(i + 2, end - i - 2));
        if (it != vars.end() && it->second.IsScalar()) {
          out += it->second.Scalar();
          i = end;
          changed = true;
          continue;
        }
      }
      out += s[i];
    }
    if (!changed) return n;
    return YAML::Node(out);
  }
  if (n.IsSequence()) {
    YAML::Node out = pooled(YAML::NodeType::Sequence);
    bool changed = false;
    for (auto item : n) {
      YAML::Node made = substitute(item, vars);
      changed = changed || !made.is(item);
      out.push_back(made);
    }
    return changed ? out : n;
  }
  if (n.IsMap()) {
    YAML::Node out = pooled(YAML::NodeType::Map);
    bool changed = false;
    for (auto kv : n) {
      YAML::Node made = substitute(kv.second, vars);
      changed = changed || !made.is(kv.second);
      out.force_insert(kv.first, made);
    }
    return changed ? out : n;
  }
  return n;
}

struct Template {
  std::vector<std::string> params;
  YAML::Node objects;  // a list
  std::string file;
  int line = -1;
};

using Templates = std::map<std::string, Template>;

// Turns a list of object entries (objects, `use:` and `repeat:`) into plans. `origin` is where
// the list was written out from, for what the expansion made anew.
void expand(const YAML::Node& list, const std::string& file, const Templates& templates,
            std::vector<std::unique_ptr<ObjectPlan>>& out, const std::string& origin,
            int depth = 0) {
  Origin at(origin);
  if (depth > 16) fail(file, list, "templates nest too deep");
  if (!list.IsSequence()) fail(file, list, "expected a list of objects");
  for (auto entry : list) {
    if (!entry.IsMap()) fail(file, entry, "expected an object");
    if (entry["use"]) {
      allowKeys(file, entry, {"use", "with"});
      const std::string name = as<std::string>(file, entry["use"], "template name");
      auto it = templates.find(name);
      if (it == templates.end()) fail(file, entry["use"], "unknown template '" + name + "'");
      const Template& t = it->second;
      std::map<std::string, YAML::Node> vars;
      if (entry["with"]) {
        if (!entry["with"].IsMap()) fail(file, entry["with"], "with is a map");
        for (auto kv : entry["with"]) {
          const std::string p = as<std::string>(file, kv.first, "parameter");
          if (std::find(t.params.begin(), t.params.end(), p) == t.params.end())
            fail(file, kv.first, "template '" + name + "' has no parameter '" + p + "'");
          vars[p] = kv.second;
        }
      }
      for (const auto& p : t.params)
        if (!vars.count(p)) fail(file, entry, "template '" + name + "' needs '" + p + "'");
      // Lines inside stand in the template's file; values put in stand where it is used.
      expand(substitute(t.objects, vars), t.file, templates, out, where(file, entry), depth + 1);
      continue;
    }
    if (entry["repeat"]) {
      // repeat: {i: [1, 2, 3], x: [0, 1, 2]} with objects: [...] -- the lists go in step.
      allowKeys(file, entry, {"repeat", "objects"});
      const YAML::Node vars = entry["repeat"];
      if (!vars.IsMap() || vars.size() == 0) fail(file, vars, "repeat needs lists of values");
      if (!entry["objects"]) fail(file, entry, "repeat needs objects");
      std::size_t count = SIZE_MAX;
      for (auto kv : vars) {
        if (!kv.second.IsSequence()) fail(file, kv.second, "repeat values must be lists");
        if (count != SIZE_MAX && kv.second.size() != count)
          fail(file, kv.first, "repeat lists differ in length");
        count = kv.second.size();
      }
      for (std::size_t i = 0; i < count; ++i) {
        std::map<std::string, YAML::Node> one;
        for (auto kv : vars) one[kv.first.as<std::string>()] = kv.second[i];
        expand(substitute(entry["objects"], one), file, templates, out, where(file, entry),
               depth + 1);
      }
      continue;
    }
    auto plan = std::make_unique<ObjectPlan>();
    plan->node = static_cast<YAML::Node>(entry);
    plan->file = file;
    plan->origin = g_origin ? *g_origin : where(file, entry);
    if (entry["children"])
      expand(entry["children"], file, templates, plan->children, origin, depth);
    out.push_back(std::move(plan));
  }
}

Color color(const std::string& file, const YAML::Node& n) {
  if (n.IsSequence()) {
    Color c(1);
    for (std::size_t i = 0; i < n.size() && i < 4; ++i)
      c[static_cast<int>(i)] = as<float>(file, n[i], "colour");
    return c;
  }
  const std::string s = as<std::string>(file, n, "colour");
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') fail(file, n, "bad colour '" + s + "'");
  if (!std::all_of(s.begin() + 1, s.end(), [](unsigned char ch) { return std::isxdigit(ch); }))
    fail(file, n, "bad colour '" + s + "'");
  Color c(1);
  for (int i = 0; i < static_cast<int>(s.size() - 1) / 2; ++i)
    c[i] = static_cast<float>(std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16)) / 255.f;
  return c;
}

glm::vec3 vec(const std::string& file, const YAML::Node& n, glm::vec3 fallback) {
  if (n.IsScalar()) {
    const float v = as<float>(file, n, "number");
    return {v, v, fallback.z};
  }
  if (!n.IsSequence() || n.size() < 2 || n.size() > 3)
    fail(file, n, "expected [x, y] or [x, y, z]");
  glm::vec3 v = fallback;
  for (std::size_t i = 0; i < n.size(); ++i)
    v[static_cast<int>(i)] = as<float>(file, n[i], "number");
  return v;
}

const std::map<std::string, Property>& propertyNames() {
  static const std::map<std::string, Property> names = {{"x", Property::x},
                                                        {"y", Property::y},
                                                        {"z", Property::z},
                                                        {"angle", Property::angle},
                                                        {"scale_x", Property::scaleX},
                                                        {"scale_y", Property::scaleY},
                                                        {"red", Property::red},
                                                        {"green", Property::green},
                                                        {"blue", Property::blue},
                                                        {"alpha", Property::alpha},
                                                        {"sprite", Property::sprite},
                                                        {"active", Property::active},
                                                        {"sprite_on", Property::spriteOn},
                                                        {"collider_on", Property::colliderOn}};
  return names;
}

}  // namespace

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
  NodeReader(const YAML::Node& n, std::string file, AssetLibrary& assets, World& world,
             const ScenePlan* scene, const std::map<std::string, Object>& names)
      : file_(std::move(file)), assets_(assets), world_(world), scene_(scene), names_(names) {
    stack_.push_back(n);
  }
  void read(float& v) override { v = as<float>(file_, top(), "number"); }
  void read(int& v) override { v = as<int>(file_, top(), "whole number"); }
  void read(bool& v) override { v = as<bool>(file_, top(), "true or false"); }
  void read(std::string& v) override { v = as<std::string>(file_, top(), "text"); }
  void read(Color& v) override { v = color(file_, top()); }
  void read(glm::vec3& v) override { v = vec(file_, top(), glm::vec3(0)); }
  void read(Object& v) override {
    const std::string path = as<std::string>(file_, top(), "object name");
    v = resolve(path);
    if (!v) fail(file_, top(), "no object '" + path + "' in the scene");
  }
  void read(SpriteRef& v) override {
    const std::string name = as<std::string>(file_, top(), "art name");
    v = assets_.sprite(name);
    if (!v) fail(file_, top(), "unknown art '" + name + "'");
  }
  void read(ClipRef& v) override {
    const std::string name = as<std::string>(file_, top(), "sound name");
    v = assets_.clip(name);
    if (!v) fail(file_, top(), "unknown sound '" + name + "'");
  }
  void read(const Clip*& v) override {
    const std::string name = as<std::string>(file_, top(), "clip name");
    auto it = scene_ ? scene_->clips.find(name) : decltype(scene_->clips.end()){};
    if (!scene_ || it == scene_->clips.end()) fail(file_, top(), "unknown clip '" + name + "'");
    v = it->second.get();
  }
  std::size_t listSize() override {
    if (!top().IsSequence()) fail(file_, top(), "expected a list");
    return top().size();
  }
  void enterItem(std::size_t i) override { stack_.push_back(top()[i]); }
  void leaveItem() override { stack_.pop_back(); }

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
      return {};
    }
  }

 private:
  const YAML::Node& top() const { return stack_.back(); }
  std::string file_;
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
  const std::string file = "scenes/build.yaml";
  YAML::Node root = loadFile(dir_ / "build.yaml", file);
  allowKeys(file, root, {"scenes"});
  if (!root["scenes"].IsSequence()) fail(file, root, "scenes is a list");
  for (auto entry : root["scenes"]) {
    allowKeys(file, entry, {"name", "file"});
    if (!entry["name"] || !entry["file"]) fail(file, entry, "a scene needs a name and a file");
    const std::string name = as<std::string>(file, entry["name"], "scene name");
    if (files_.count(name)) fail(file, entry, "scene '" + name + "' listed twice");
    order_.push_back(name);
    files_[name] = as<std::string>(file, entry["file"], "file name");
  }
}

const std::string* SceneBook::nameAt(int i) const {
  if (i < 0 || i >= static_cast<int>(order_.size())) return nullptr;
  return &order_[static_cast<std::size_t>(i)];
}

int SceneBook::indexOf(const std::string& name) const {
  auto it = std::find(order_.begin(), order_.end(), name);
  return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

const ScenePlan& SceneBook::plan(const std::string& name) {
  if (auto it = plans_.find(name); it != plans_.end()) return *it->second;
  auto f = files_.find(name);
  if (f == files_.end()) throw SceneError("no scene named '" + name + "' in the build");
  auto scene = std::make_unique<ScenePlan>();
  scene->name = name;
  scene->file = f->second;
  Templates templates;
  std::set<std::string> open;
  Pool pool;
  std::function<void(const std::string&)> readFile = [&](const std::string& rel) {
    open.insert(rel);
    const std::string file = "scenes/" + rel;
    auto read = parsed_.find(rel);
    if (read == parsed_.end()) read = parsed_.emplace(rel, loadFile(dir_ / rel, file)).first;
    const YAML::Node root = read->second.IsNull() ? YAML::Node(YAML::NodeType::Map) : read->second;
    allowKeys(file, root, {"camera", "include", "templates", "objects", "clips"});
    auto mapOf = [&](const char* key) {
      if (root[key] && !root[key].IsMap()) fail(file, root[key], std::string(key) + " is a map");
      return root[key];
    };
    if (root["include"] && !root["include"].IsSequence())
      fail(file, root["include"], "include is a list");
    for (auto inc : root["include"]) {
      const std::string next = as<std::string>(file, inc, "file name");
      if (open.count(next)) fail(file, inc, "'" + next + "' includes itself through this");
      std::error_code ec;
      if (!std::filesystem::is_regular_file(dir_ / next, ec))
        fail(file, inc, "no scene file '" + next + "'");
      readFile(next);
    }
    if (root["camera"]) scene->camera = root["camera"];
    for (auto kv : mapOf("templates")) {
      allowKeys(file, kv.second, {"params", "objects"});
      if (!kv.second["objects"]) fail(file, kv.first, "a template needs objects");
      Template t;
      t.file = file;
      for (auto p : kv.second["params"]) t.params.push_back(as<std::string>(file, p, "parameter"));
      t.objects = kv.second["objects"];
      templates[as<std::string>(file, kv.first, "template name")] = t;
    }
    for (auto kv : mapOf("clips")) {
      allowKeys(file, kv.second, {"length", "loop", "tracks"});
      if (!kv.second["length"]) fail(file, kv.first, "a clip needs a length");
      auto clip = std::make_unique<Clip>();
      clip->name = as<std::string>(file, kv.first, "clip name");
      clip->length = as<float>(file, kv.second["length"], "clip length");
      clip->loop = kv.second["loop"] && as<bool>(file, kv.second["loop"], "loop");
      for (auto tn : kv.second["tracks"]) {
        allowKeys(file, tn, {"path", "prop", "keys"});
        if (!tn["prop"]) fail(file, tn, "a track needs a prop");
        Track t;
        if (tn["path"]) t.path = as<std::string>(file, tn["path"], "path");
        const std::string prop = as<std::string>(file, tn["prop"], "property");
        auto p = propertyNames().find(prop);
        if (p == propertyNames().end()) fail(file, tn["prop"], "unknown property '" + prop + "'");
        t.property = p->second;
        for (auto k : tn["keys"]) {
          if (!k.IsSequence() || k.size() != 2) fail(file, k, "a key is [time, value]");
          Key key;
          key.time = as<float>(file, k[0], "time");
          if (t.property == Property::sprite) {
            const std::string art = as<std::string>(file, k[1], "art name");
            key.sprite = assets_.sprite(art);
            if (!key.sprite) fail(file, k[1], "unknown art '" + art + "'");
          } else if (k[1].IsScalar() && (k[1].Scalar() == "true" || k[1].Scalar() == "false")) {
            key.value = k[1].as<bool>() ? 1.f : 0.f;
          } else {
            key.value = as<float>(file, k[1], "number");
          }
          t.keys.push_back(key);
        }
        if (t.keys.empty()) fail(file, tn, "a track needs keys");
        clip->tracks.push_back(std::move(t));
      }
      scene->clips[clip->name] = std::move(clip);
    }
    if (root["objects"]) expand(root["objects"], file, templates, scene->objects, "");
    open.erase(rel);
  };
  try {
    readFile(f->second);
  } catch (const YAML::Exception& e) {
    // Whatever the checks above missed is still refused, never thrown on as something else.
    throw SceneError("scenes/" + f->second + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
  }
  auto* raw = scene.get();
  plans_[name] = std::move(scene);
  return *raw;
}

void SceneBook::open(World& world, const std::string& name) {
  const ScenePlan& scene = plan(name);
  world.replaceScene(name, [&] { build(world, scene); });
  // Sources that play when they wake.
  for (Object o : world.all(true)) {
    ObjectData& d = world.data(o);
    if (d.audio && d.audio->playOnAwake && d.audio->clip && !d.audio->playing()) d.audio->play();
  }
}

void SceneBook::checkAll() {
  for (const std::string& name : order_) {
    World scratch(assets_, registry_);
    const ScenePlan& scene = plan(name);
    scratch.building([&] { build(scratch, scene); }, false);
  }
}

void SceneBook::build(World& world, const ScenePlan& scene) {
  try {
    buildObjects(world, scene);
  } catch (const YAML::Exception& e) {
    bindings_ = nullptr;
    building_ = nullptr;
    throw SceneError("scenes/" + scene.file + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
  } catch (...) {
    bindings_ = nullptr;
    building_ = nullptr;
    throw;
  }
}

void SceneBook::buildObjects(World& world, const ScenePlan& scene) {
  const std::string file = "scenes/" + scene.file;
  Object cam = world.create("Main Camera");
  Camera& c = *(world.data(cam).camera = std::make_unique<Camera>());
  cam.setPosition({0, 0, -10});
  if (scene.camera.IsDefined() && !scene.camera.IsNull()) {
    allowKeys(file, scene.camera, {"half_height", "aspect", "at", "background"});
    if (scene.camera["half_height"])
      c.halfHeight = as<float>(file, scene.camera["half_height"], "number");
    if (scene.camera["aspect"]) c.aspect = as<float>(file, scene.camera["aspect"], "number");
    if (scene.camera["at"]) cam.setPosition(vec(file, scene.camera["at"], {0, 0, -10}));
    if (scene.camera["background"]) c.background = color(file, scene.camera["background"]);
  }
  std::vector<Binding> bindings;
  bindings_ = &bindings;
  building_ = &scene;
  std::map<std::string, Object> names;
  const std::vector<Object> kept = world.all(false);
  for (auto& o : scene.objects) instantiate(world, *o, {});
  // A name means the scene's own object first, then one kept from before.
  for (Object o : world.all(false))
    if (std::find(kept.begin(), kept.end(), o) == kept.end() && !names.count(o.name()))
      names[o.name()] = o;
  for (Object o : kept)
    if (!names.count(o.name())) names[o.name()] = o;
  for (Binding& b : bindings) {
    Origin at(b.origin);
    NodeReader reader(b.fields, b.file, assets_, world, &scene, names);
    bindFields(world, b, &scene, names);
    // A button must name a message its target answers.
    for (auto& [msgField, targetField] : b.type->messageFields) {
      YAML::Node msgNode, targetNode;
      for (auto kv : b.fields) {
        std::string key = kv.first.as<std::string>();
        if (auto r = b.renames.find(key); r != b.renames.end()) key = r->second;
        if (key == msgField) msgNode = kv.second;
        if (key == targetField) targetNode = kv.second;
      }
      if (!msgNode || msgNode.Scalar().empty()) continue;
      if (!targetNode) fail(b.file, msgNode, "'" + msgNode.Scalar() + "' has no target");
      Object target = reader.resolve(targetNode.Scalar());
      if (!target) fail(b.file, targetNode, "no object '" + targetNode.Scalar() + "' in the scene");
      bool answered = false;
      for (Script* s : target.scripts())
        for (auto& [n, t] : registry_.find(s->typeName())->messages)
          if (n == msgNode.Scalar()) answered = true;
      if (!answered)
        fail(b.file, msgNode,
             "'" + target.name() + "' has no script answering '" + msgNode.Scalar() + "'");
    }
  }
  bindings_ = nullptr;
  building_ = nullptr;
}

Object SceneBook::instantiate(World& world, const ObjectPlan& plan, Object parent) {
  const std::string& file = plan.file;
  const YAML::Node& n = plan.node;
  if (!n["name"]) fail(file, n, "an object needs a name");
  const std::string name = as<std::string>(file, n["name"], "name");
  std::vector<Binding> local;
  std::vector<Binding>& bindings = bindings_ ? *bindings_ : local;
  Origin at(plan.origin);
  Object o = world.create(name, parent);
  ObjectData& d = world.data(o);
  d.plan = &plan;
  auto readCollider = [&](const YAML::Node& v) {
    BoxCollider& c = o.addCollider();
    if (!v.IsMap()) return;
    allowKeys(file, v, {"size", "center", "enabled", "pointer"});
    if (v["size"]) c.size = vec(file, v["size"], {1, 1, 0.2f});
    if (v["center"]) c.center = vec(file, v["center"], {0, 0, 0});
    if (v["enabled"]) c.enabled = as<bool>(file, v["enabled"], "true or false");
    if (v["pointer"]) c.pointer = as<bool>(file, v["pointer"], "true or false");
  };
  for (auto kv : n) {
    const std::string key = kv.first.as<std::string>();
    const YAML::Node v = kv.second;
    auto art = [&](const YAML::Node& a) {
      const std::string ref = as<std::string>(file, a, "art name");
      SpriteRef s = assets_.sprite(ref);
      if (!s) fail(file, a, "unknown art '" + ref + "'");
      return s;
    };
    auto sound = [&](const YAML::Node& a) {
      const std::string ref = as<std::string>(file, a, "sound name");
      ClipRef c = assets_.clip(ref);
      if (!c) fail(file, a, "unknown sound '" + ref + "'");
      return c;
    };
    if (key == "name" || key == "children") continue;
    if (key == "tag") {
      world.data(o).tag = as<std::string>(file, v, "tag");
    } else if (key == "at") {
      o.setPosition(vec(file, v, {0, 0, 0}));
    } else if (key == "angle") {
      o.setAngles(v.IsScalar() ? glm::vec3(0, 0, as<float>(file, v, "angle"))
                               : vec(file, v, {0, 0, 0}));
    } else if (key == "scale") {
      o.setScale(vec(file, v, {1, 1, 1}));
    } else if (key == "active") {
      world.data(o).activeSelf = as<bool>(file, v, "true or false");
    } else if (key == "keep") {
      world.data(o).keep = as<bool>(file, v, "true or false");
    } else if (key == "sprite") {
      auto s = std::make_unique<SpriteRenderer>();
      if (v.IsScalar()) {
        s->sprite = art(v);
      } else {
        allowKeys(file, v, {"art", "order", "color", "shown", "flip", "maskable"});
        if (v["art"]) s->sprite = art(v["art"]);
        if (v["order"]) s->order = as<int>(file, v["order"], "order");
        if (v["color"]) s->color = color(file, v["color"]);
        if (v["shown"]) s->enabled = as<bool>(file, v["shown"], "true or false");
        if (v["flip"]) s->flipX = as<bool>(file, v["flip"], "true or false");
        if (v["maskable"]) s->maskable = as<bool>(file, v["maskable"], "true or false");
      }
      world.data(o).sprite = std::move(s);
    } else if (key == "collider") {
      // Sized from the sprite unless given; a sprite is read first whatever the key order.
      if (n["sprite"] && !world.data(o).sprite) continue;
      readCollider(v);
    } else if (key == "animator") {
      auto a = std::make_unique<Animator>();
      auto clip = [&](const YAML::Node& c) -> const Clip* {
        const std::string cn = as<std::string>(file, c, "clip name");
        auto it = building_ ? building_->clips.find(cn) : decltype(building_->clips.end()){};
        if (!building_ || it == building_->clips.end()) fail(file, c, "unknown clip '" + cn + "'");
        return it->second.get();
      };
      if (v.IsScalar()) {
        a->states["default"] = clip(v);
        a->initialState = "default";
      } else {
        allowKeys(file, v, {"states", "start", "next", "enabled"});
        for (auto s : v["states"]) a->states[s.first.as<std::string>()] = clip(s.second);
        for (auto s : v["next"]) a->next[s.first.as<std::string>()] = s.second.as<std::string>();
        a->initialState = v["start"] ? as<std::string>(file, v["start"], "state")
                                     : (a->states.empty() ? "" : a->states.begin()->first);
        if (v["enabled"]) a->enabled = as<bool>(file, v["enabled"], "true or false");
      }
      world.data(o).animator = std::move(a);
    } else if (key == "particles") {
      auto p = std::make_unique<ParticleSystem>();
      auto& s = p->settings;
      allowKeys(file, v,
                {"art", "rate", "burst", "duration", "loop", "lifetime", "speed", "speed_jitter",
                 "direction", "spread", "gravity", "area", "size", "spin", "color", "order", "play",
                 "max"});
      if (v["art"]) s.sprite = art(v["art"]);
      if (v["rate"]) s.rate = as<float>(file, v["rate"], "number");
      if (v["burst"]) s.burst = as<int>(file, v["burst"], "whole number");
      if (v["duration"]) s.duration = as<float>(file, v["duration"], "number");
      if (v["loop"]) s.loop = as<bool>(file, v["loop"], "true or false");
      if (v["lifetime"]) s.lifetime = as<float>(file, v["lifetime"], "number");
      if (v["speed"]) s.speed = as<float>(file, v["speed"], "number");
      if (v["speed_jitter"]) s.speedJitter = as<float>(file, v["speed_jitter"], "number");
      if (v["direction"]) s.direction = as<float>(file, v["direction"], "number");
      if (v["spread"]) s.spread = as<float>(file, v["spread"], "number");
      if (v["gravity"]) s.gravity = glm::vec2(vec(file, v["gravity"], {0, 0, 0}));
      if (v["area"]) s.area = glm::vec2(vec(file, v["area"], {0, 0, 0}));
      if (v["size"]) {
        glm::vec3 sz = vec(file, v["size"], {0, 0, 0});
        s.sizeStart = sz.x;
        s.sizeEnd = sz.y;
      }
      if (v["spin"]) s.spin = as<float>(file, v["spin"], "number");
      if (v["color"]) {
        if (!v["color"].IsSequence() || v["color"].size() != 2)
          fail(file, v["color"], "color is [start, end]");
        s.colorStart = color(file, v["color"][0]);
        s.colorEnd = color(file, v["color"][1]);
      }
      if (v["order"]) s.order = as<int>(file, v["order"], "order");
      if (v["play"]) s.playOnAwake = as<bool>(file, v["play"], "true or false");
      if (v["max"]) s.maxParticles = as<int>(file, v["max"], "whole number");
      if (s.playOnAwake) p->play();
      world.data(o).particles = std::move(p);
    } else if (key == "audio") {
      AudioSource& a = o.addAudio();
      if (v.IsScalar()) {
        a.clip = sound(v);
      } else {
        allowKeys(file, v, {"clip", "loop", "volume", "play"});
        if (v["clip"]) a.clip = sound(v["clip"]);
        if (v["loop"]) a.loop = as<bool>(file, v["loop"], "true or false");
        if (v["volume"]) a.volume = as<float>(file, v["volume"], "number");
        if (v["play"]) a.playOnAwake = as<bool>(file, v["play"], "true or false");
      }
    } else if (key == "image") {
      auto im = std::make_unique<UiImage>();
      allowKeys(file, v, {"art", "color", "fill", "order", "shown"});
      if (v["art"]) im->sprite = art(v["art"]);
      if (v["color"]) im->color = color(file, v["color"]);
      if (v["fill"]) im->fill = as<float>(file, v["fill"], "number");
      if (v["order"]) im->order = as<int>(file, v["order"], "order");
      if (v["shown"]) im->enabled = as<bool>(file, v["shown"], "true or false");
      world.data(o).image = std::move(im);
    } else if (key == "text") {
      auto t = std::make_unique<UiText>();
      if (v.IsScalar()) {
        t->text = v.Scalar();
      } else {
        allowKeys(file, v, {"text", "size", "color", "order", "shown"});
        if (v["text"]) t->text = as<std::string>(file, v["text"], "text");
        if (v["size"]) t->size = as<float>(file, v["size"], "number");
        if (v["color"]) t->color = color(file, v["color"]);
        if (v["order"]) t->order = as<int>(file, v["order"], "order");
        if (v["shown"]) t->enabled = as<bool>(file, v["shown"], "true or false");
      }
      world.data(o).text = std::move(t);
    } else if (key == "ui_button") {
      auto b = std::make_unique<UiButton>();
      if (v.IsMap()) {
        allowKeys(file, v, {"interactable"});
        if (v["interactable"]) b->interactable = as<bool>(file, v["interactable"], "true or false");
      }
      world.data(o).uiButton = std::move(b);
    } else if (key == "mask") {
      auto m = std::make_unique<SpriteMask>();
      allowKeys(file, v, {"art", "from", "to", "shown"});
      if (v["art"]) m->shape = art(v["art"]);
      if (v["from"]) m->fromOrder = as<int>(file, v["from"], "order");
      if (v["to"]) m->toOrder = as<int>(file, v["to"], "order");
      if (v["shown"]) m->enabled = as<bool>(file, v["shown"], "true or false");
      world.data(o).mask = std::move(m);
    } else if (key == "scripts") {
      if (!v.IsSequence()) fail(file, v, "scripts is a list");
      for (auto s : v) {
        std::string type;
        YAML::Node fields;
        if (s.IsScalar()) {
          type = s.Scalar();
        } else if (s.IsMap() && s.size() == 1) {
          type = s.begin()->first.as<std::string>();
          fields = s.begin()->second;
        } else {
          fail(file, s, "a script is a name or {Name: {fields}}");
        }
        const ScriptType* t = registry_.find(type);
        if (!t) fail(file, s, "unknown script '" + type + "'");
        Script& made = world.addScript(o, *t);
        if (fields && !fields.IsNull() && !fields.IsMap())
          fail(file, fields, "the fields of " + type + " are a map");
        if (fields && fields.IsMap()) bindings.push_back({&made, t, fields, {}, file, plan.origin});
      }
    } else if (const ScriptRegistry::Alias* alias = registry_.alias(key)) {
      const ScriptType* t = registry_.find(alias->type);
      if (!t) fail(file, kv.first, "unknown script '" + alias->type + "'");
      Script& made = world.addScript(o, *t);
      if (v.IsMap()) bindings.push_back({&made, t, v, alias->fields, file, plan.origin});
    } else {
      fail(file, kv.first, "unknown key '" + key + "'");
    }
  }
  if (n["collider"] && !world.data(o).collider) readCollider(n["collider"]);
  for (auto& child : plan.children) instantiate(world, *child, o);
  if (!bindings_) {
    // A copy made at run time binds its own fields now.
    const std::map<std::string, Object> names;
    for (const Binding& b : local) bindFields(world, b, nullptr, names);
  }
  return o;
}

// Reads a script's scene-set fields into it; `enabled` switches the script itself.
void SceneBook::bindFields(World& world, const Binding& b, const ScenePlan* scene,
                           const std::map<std::string, Object>& names) {
  for (auto kv : b.fields) {
    std::string key = kv.first.as<std::string>();
    if (auto r = b.renames.find(key); r != b.renames.end()) key = r->second;
    if (key == "enabled") {
      b.script->setEnabled(as<bool>(b.file, kv.second, "true or false"));
      continue;
    }
    auto f = b.type->fields.find(key);
    if (f == b.type->fields.end())
      fail(b.file, kv.first, b.type->name + " has no field '" + key + "'");
    NodeReader one(kv.second, b.file, assets_, world, scene, names);
    f->second(*b.script, one);
  }
}

}  // namespace sm
