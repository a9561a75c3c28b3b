#pragma once
// The registry of component type descriptions.
//
// Every component type is registered once, explicitly, by its folder's registration
// function (no static initialisers): `TypeRegistry::instance().add<T>("name")` and
// then the builder's operations, fields and references. Registering the same type
// again returns the existing description untouched, so registration functions may run
// more than once (every test calls them).

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/object/FieldJson.h"
#include "platform/object/Ref.h"
#include "platform/object/TypeInfo.h"

namespace platform {

template <class T>
class TypeBuilder;

class TypeRegistry {
 public:
  static TypeRegistry& instance();

  template <class T>
  TypeBuilder<T> add(const std::string& name);

  const TypeInfo* find(std::type_index type) const;
  const TypeInfo* findByName(const std::string& name) const;
  // Every registered type, in registration order.
  const std::vector<const TypeInfo*>& all() const { return order_; }

 private:
  TypeInfo* insert(const std::string& name, std::type_index type, bool& fresh);
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
  std::map<std::string, TypeInfo*> byName_;
  std::vector<const TypeInfo*> order_;
};

template <class T>
class TypeBuilder {
 public:
  TypeBuilder(TypeInfo* info, bool fresh) : info_(info), fresh_(fresh) {}

  // Inherits the base's operations, fields and references (the base must be registered first).
  template <class Base>
  TypeBuilder& base() {
    if (fresh_) info_->base = TypeRegistry::instance().find(typeid(Base));
    return *this;
  }

  TypeBuilder& op(const std::string& name, void (T::*method)()) {
    if (fresh_)
      info_->operations.push_back(
          {name, false, [method](Component& c, int) { (static_cast<T&>(c).*method)(); }});
    return *this;
  }
  // An operation with a result, called by name the way a scene binding calls it: the
  // result is dropped.
  template <class R>
    requires(!std::is_void_v<R>)
  TypeBuilder& op(const std::string& name, R (T::*method)()) {
    if (fresh_)
      info_->operations.push_back(
          {name, false, [method](Component& c, int) { (void)(static_cast<T&>(c).*method)(); }});
    return *this;
  }
  TypeBuilder& op(const std::string& name, void (T::*method)(int)) {
    if (fresh_)
      info_->operations.push_back(
          {name, true, [method](Component& c, int v) { (static_cast<T&>(c).*method)(v); }});
    return *this;
  }

  // A class-wide operation of the type (a static hook), called by name like the others
  // through any live component of the type.
  TypeBuilder& op(const std::string& name, void (*function)()) {
    if (fresh_) info_->operations.push_back({name, false, [function](Component&, int) { function(); }});
    return *this;
  }
  TypeBuilder& op(const std::string& name, void (*function)(int)) {
    if (fresh_) info_->operations.push_back({name, true, [function](Component&, int v) { function(v); }});
    return *this;
  }

  // A plain field, shown through ToFieldJson and set back through FromFieldJson where the
  // member's type has one (a type whose dump form loses something, such as a picture's
  // kind, is shown only).
  template <class M>
  TypeBuilder& field(const std::string& name, M T::*member) {
    if (!fresh_) return *this;
    PlainField f{name, [member](const Component& c) { return ToFieldJson(static_cast<const T&>(c).*member); }, {}, {}};
    if constexpr (requires(const nlohmann::json& j, M& m) {
                    { FromFieldJson(j, m) } -> std::same_as<bool>;
                  })
      f.write = [member](Component& c, const nlohmann::json& j) { return FromFieldJson(j, static_cast<T&>(c).*member); };
    info_->fields.push_back(std::move(f));
    return *this;
  }
  // An enumeration shown by name: names[i] is the name of value i.
  template <class E>
    requires std::is_enum_v<E>
  TypeBuilder& field(const std::string& name, E T::*member, std::vector<std::string> names) {
    if (fresh_)
      info_->fields.push_back({name,
                               [member, names](const Component& c) -> nlohmann::json {
                                 auto v = static_cast<std::size_t>(static_cast<const T&>(c).*member);
                                 if (v < names.size()) return names[v];
                                 return static_cast<long long>(v);
                               },
                               [member, names](Component& c, const nlohmann::json& j) {
                                 return EnumFromFieldJson(j, names, static_cast<T&>(c).*member);
                               },
                               names});
    return *this;
  }
  // A computed field.
  TypeBuilder& field(const std::string& name, std::function<nlohmann::json(const T&)> read) {
    if (fresh_)
      info_->fields.push_back(
          {name, [read](const Component& c) { return read(static_cast<const T&>(c)); }, {}, {}});
    return *this;
  }

  template <class U>
  TypeBuilder& ref(Ref<U> T::*member) {
    if (fresh_)
      info_->refVisitors.push_back(
          [member](Component& c, RefVisitor& v) { v.visit(static_cast<T&>(c).*member); });
    return *this;
  }
  template <class U>
  TypeBuilder& ref(std::vector<Ref<U>> T::*member) {
    if (fresh_)
      info_->refVisitors.push_back([member](Component& c, RefVisitor& v) {
        for (auto& r : static_cast<T&>(c).*member) v.visit(r);
      });
    return *this;
  }
  // References kept in a structure of the type's own (bindings, records).
  TypeBuilder& refs(std::function<void(T&, RefVisitor&)> visit) {
    if (fresh_)
      info_->refVisitors.push_back(
          [visit](Component& c, RefVisitor& v) { visit(static_cast<T&>(c), v); });
    return *this;
  }

  // Entries this component adds to its object's record in the headless dump.
  TypeBuilder& objectDump(std::function<void(const T&, nlohmann::json&)> add) {
    if (fresh_)
      info_->objectDump = [add](const Component& c, nlohmann::json& o) { add(static_cast<const T&>(c), o); };
    return *this;
  }

  const TypeInfo& info() const { return *info_; }

 private:
  // A name of `names`, or a number past them (as the dump shows a value without a name).
  template <class E>
  static bool EnumFromFieldJson(const nlohmann::json& j, const std::vector<std::string>& names, E& out) {
    if (j.is_string()) {
      for (std::size_t i = 0; i < names.size(); ++i)
        if (j.get_ref<const std::string&>() == names[i]) return out = static_cast<E>(i), true;
      return false;
    }
    using Number = std::underlying_type_t<E>;
    Number v{};
    if (!FromFieldJson(j, v)) return false;
    if constexpr (std::is_signed_v<Number>)
      if (v < 0) return false;
    if (static_cast<std::size_t>(v) < names.size()) return false;
    out = static_cast<E>(v);
    return true;
  }

  TypeInfo* info_;
  bool fresh_;
};

template <class T>
TypeBuilder<T> TypeRegistry::add(const std::string& name) {
  bool fresh = false;
  TypeInfo* info = insert(name, typeid(T), fresh);
  if (fresh) {
    info->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    if constexpr (std::is_copy_constructible_v<T>)
      info->clone = [](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(c));
      };
  }
  return TypeBuilder<T>(info, fresh);
}

}  // namespace platform
