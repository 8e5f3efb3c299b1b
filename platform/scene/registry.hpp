#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/scene/script.hpp"

namespace sm {

struct Clip;
class FieldReader;

// What a scene may set on a script, and the messages a script answers.
struct ScriptType {
  std::string name;
  std::function<std::unique_ptr<Script>()> make;
  // Reads one scene-set field into the script; false when the type has no such field.
  std::map<std::string, std::function<void(Script&, FieldReader&)>> fields;
  // Fields naming a message that the object in another field must answer.
  std::vector<std::pair<std::string, std::string>> messageFields;  // (message field, target field)
  std::map<std::string, std::function<void(Script&, std::optional<int>)>> messages;
  bool answers(const std::string& message) const { return messages.count(message) > 0; }
};

// Reads scene values of the field types that scripts use. The scene loader implements it.
class FieldReader {
 public:
  virtual ~FieldReader() = default;
  virtual void read(float& v) = 0;
  virtual void read(int& v) = 0;
  virtual void read(bool& v) = 0;
  virtual void read(std::string& v) = 0;
  virtual void read(Object& v) = 0;
  virtual void read(Color& v) = 0;
  virtual void read(glm::vec3& v) = 0;
  virtual void read(SpriteRef& v) = 0;
  virtual void read(ClipRef& v) = 0;
  virtual void read(const Clip*& v) = 0;
  virtual std::size_t listSize() = 0;
  virtual void enterItem(std::size_t i) = 0;
  virtual void leaveItem() = 0;
  template <class T>
  void read(std::vector<T>& list) {
    list.resize(listSize());
    for (std::size_t i = 0; i < list.size(); ++i) {
      enterItem(i);
      read(list[i]);
      leaveItem();
    }
  }
};

// Fills a ScriptType from a script class's `describe` function:
//   static void describe(Describe<GlintButton>& d) { d.field("itemNumber",
//   &GlintButton::itemNumber); }
template <class T>
class Describe {
 public:
  explicit Describe(ScriptType& t) : t_(t) {}

  template <class M>
  Describe& field(const std::string& name, M T::*member) {
    t_.fields[name] = [member](Script& s, FieldReader& r) { r.read(static_cast<T&>(s).*member); };
    return *this;
  }
  // A string field that names a message of the object in `targetField`.
  Describe& messageField(const std::string& name, std::string T::*member,
                         const std::string& targetField) {
    field(name, member);
    t_.messageFields.emplace_back(name, targetField);
    return *this;
  }
  template <class R>
  Describe& message(const std::string& name, R (T::*fn)()) {
    t_.messages[name] = [fn](Script& s, std::optional<int>) {
      call(s, [&] { return (static_cast<T&>(s).*fn)(); });
    };
    return *this;
  }
  template <class R>
  Describe& message(const std::string& name, R (T::*fn)(int)) {
    t_.messages[name] = [fn](Script& s, std::optional<int> item) {
      call(s, [&] { return (static_cast<T&>(s).*fn)(item.value_or(0)); });
    };
    return *this;
  }

 private:
  template <class F>
  static void call(Script& s, F&& f) {
    if constexpr (std::is_same_v<decltype(f()), StepChain>) {
      s.run(f());
    } else {
      f();
    }
  }
  ScriptType& t_;
};

// Every script type that scenes may name.
class ScriptRegistry {
 public:
  template <class T>
  void add(const std::string& name) {
    auto t = std::make_unique<ScriptType>();
    t->name = name;
    t->make = [] { return std::make_unique<T>(); };
    if constexpr (requires(Describe<T> & d) { T::describe(d); }) {
      Describe<T> d(*t);
      T::describe(d);
    }
    byName_[name] = t.get();
    byType_[typeid(T).name()] = t.get();
    types_.push_back(std::move(t));
  }
  // Adds each type under its class's own name, the one that scenes write.
  template <class... Ts>
  void add() {
    (add<Ts>(className(typeid(Ts))), ...);
  }
  // The class's name without its namespaces.
  static std::string className(const std::type_info& type);
  // Lets an object key stand for a script with renamed fields, e.g. `button: {up: Next}`.
  void alias(const std::string& key, const std::string& type,
             std::map<std::string, std::string> fieldNames) {
    aliases_[key] = {type, std::move(fieldNames)};
  }
  const ScriptType* find(const std::string& name) const;
  template <class T>
  const ScriptType* of() const {
    auto it = byType_.find(typeid(T).name());
    return it == byType_.end() ? nullptr : it->second;
  }
  struct Alias {
    std::string type;
    std::map<std::string, std::string> fields;
  };
  const Alias* alias(const std::string& key) const;

 private:
  std::vector<std::unique_ptr<ScriptType>> types_;
  std::map<std::string, const ScriptType*> byName_;
  std::map<std::string, const ScriptType*> byType_;
  std::map<std::string, Alias> aliases_;
};

}  // namespace sm
