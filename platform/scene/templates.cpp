/*
 * Turns the short forms of a scene file into one plan per object. expand() walks a list and makes
 * the plans, handing use and repeat entries to methods that fill in values through substitute()
 * and call expand() again on the result, so the two can nest. Plans land in the caller's list in
 * file order, children in their parent's plan. Nodes that substitution leaves alone stay shared
 * with the file's tree, so a change to a plan's node could show up elsewhere.
 */
#include "platform/scene/templates.hpp"

#include <algorithm>

#include "platform/scene/scene_book.hpp"

namespace sm {
namespace {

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

// The scalar with ${name} put in, or nothing when none is there.
std::optional<std::string> filledIn(const std::string& s,
                                    const std::map<std::string, YAML::Node>& vars) {
  std::string out;
  bool changed = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '{') {
      // For Door${i} with i as 3: the $ is at 4, end is 7, the name is the one character at 6, and
      // the loop goes on after the brace with Door3. An unknown name, a value that is not a scalar
      // or a missing brace leaves the text as it stands.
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
  if (!changed) return std::nullopt;
  return out;
}

}  // namespace

YAML::Node Expander::pooled(YAML::NodeType::value type) {
  YAML::Node n(type);
  pool_.push_back(n);
  return n;
}

// Puts template values in for ${name} and whole-scalar $name. What does not change is shared
// with the file, not copied, so that it keeps its line.
YAML::Node Expander::substitute(const YAML::Node& n,
                                const std::map<std::string, YAML::Node>& vars) {
  if (n.IsScalar()) {
    const std::string& s = n.Scalar();
    // The whole scalar can become a list or a map this way, which ${name} cannot. An unknown name
    // keeps its text.
    if (s.size() > 1 && s[0] == '$' && s[1] != '{') {
      auto it = vars.find(s.substr(1));
      if (it != vars.end()) return plainCopy(it->second);
    }
    const auto filled = filledIn(s, vars);
    return filled ? YAML::Node(*filled) : n;
  }
  if (n.IsSequence()) {
    YAML::Node out = pooled(YAML::NodeType::Sequence);
    bool changed = false;
    for (auto item : n) {
      YAML::Node made = substitute(item, vars);
      // is() compares identity, not content: substitute hands back the same node when nothing
      // inside changed.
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

void Expander::expand(const YAML::Node& list, const YamlReader& in,
                      std::vector<std::unique_ptr<ObjectPlan>>& out, int depth) {
  // use and repeat add one level and children add none, so levels 0 to 16 pass; a template that
  // uses itself ends up here.
  if (depth > 16) in.fail(list, "templates nest too deep");
  if (!list.IsSequence()) in.fail(list, "expected a list of objects");
  for (auto entry : list) {
    if (!entry.IsMap()) in.fail(entry, "expected an object");
    if (entry["use"]) {
      use(entry, in, out, depth);
      continue;
    }
    if (entry["repeat"]) {
      repeat(entry, in, out, depth);
      continue;
    }
    auto plan = std::make_unique<ObjectPlan>();
    plan->node = static_cast<YAML::Node>(entry);
    plan->file = in.file();
    // A reader made by use or repeat carries the place of that entry, which then stands for the
    // plans made under it.
    plan->origin = in.origin().empty() ? in.where(entry) : in.origin();
    if (entry["children"]) expand(entry["children"], in, plan->children, depth);
    out.push_back(std::move(plan));
  }
}

// use: NAME with: {param: value}. Lines inside stand in the template's file; values put in
// stand where it is used.
void Expander::use(const YAML::Node& entry, const YamlReader& in,
                   std::vector<std::unique_ptr<ObjectPlan>>& out, int depth) {
  in.allowKeys(entry, {"use", "with"});
  const std::string name = in.as<std::string>(entry["use"], "template name");
  auto it = templates_.find(name);
  if (it == templates_.end()) in.fail(entry["use"], "unknown template '" + name + "'");
  const Template& t = it->second;
  std::map<std::string, YAML::Node> vars;
  if (entry["with"]) {
    if (!entry["with"].IsMap()) in.fail(entry["with"], "with is a map");
    for (auto kv : entry["with"]) {
      const std::string p = in.as<std::string>(kv.first, "parameter");
      if (std::find(t.params.begin(), t.params.end(), p) == t.params.end())
        in.fail(kv.first, "template '" + name + "' has no parameter '" + p + "'");
      vars[p] = kv.second;
    }
  }
  for (const auto& p : t.params)
    if (!vars.count(p)) in.fail(entry, "template '" + name + "' needs '" + p + "'");
  // The whole body is filled in before its own use and repeat entries are expanded, so a parameter
  // can feed an inner with or repeat, and wins over an inner repeat variable of the same name.
  expand(substitute(t.objects, vars), YamlReader(t.file, in.where(entry)), out, depth + 1);
}

// repeat: {i: [1, 2, 3], x: [0, 1, 2]} with objects: [...] -- the lists go in step.
void Expander::repeat(const YAML::Node& entry, const YamlReader& in,
                      std::vector<std::unique_ptr<ObjectPlan>>& out, int depth) {
  in.allowKeys(entry, {"repeat", "objects"});
  const YAML::Node vars = entry["repeat"];
  if (!vars.IsMap() || vars.size() == 0) in.fail(vars, "repeat needs lists of values");
  if (!entry["objects"]) in.fail(entry, "repeat needs objects");
  // SIZE_MAX stands for no list seen yet. With i: [1, 2, 3] and x: [0, 1, 2] count is 3, and the
  // second turn has i as 2 and x as 1; empty lists make no objects.
  std::size_t count = SIZE_MAX;
  for (auto kv : vars) {
    if (!kv.second.IsSequence()) in.fail(kv.second, "repeat values must be lists");
    if (count != SIZE_MAX && kv.second.size() != count)
      in.fail(kv.first, "repeat lists differ in length");
    count = kv.second.size();
  }
  for (std::size_t i = 0; i < count; ++i) {
    std::map<std::string, YAML::Node> one;
    for (auto kv : vars) one[kv.first.as<std::string>()] = kv.second[i];
    expand(substitute(entry["objects"], one), YamlReader(in.file(), in.where(entry)), out,
           depth + 1);
  }
}

}  // namespace sm
