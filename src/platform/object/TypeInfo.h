#pragma once
// The description of one component type, registered explicitly by its folder's
// registration function: its name as the game spells it, its operations callable by
// name (no argument or one int), its plain fields (for the dump) and its reference
// fields (for Instantiate's remapping). Scheduled calls, button bindings and the
// headless runner's `call` and `dump` all go through it.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace platform {

class Component;
class RefBase;

// Visits every reference field of a component.
class RefVisitor {
 public:
  virtual ~RefVisitor() = default;
  virtual void visit(RefBase& ref) = 0;
};

struct Operation {
  std::string name;
  bool takesInt = false;
  std::function<void(Component&, int)> call;
};

struct PlainField {
  std::string name;
  std::function<nlohmann::json(const Component&)> read;
  // Sets the field from a value of the form `read` gives; any other form is refused
  // (false) and the field keeps its value. Empty for a computed field, which has no way back.
  std::function<bool(Component&, const nlohmann::json&)> write;
  // An enumeration's names, value by value (the dump shows a value by its name); empty
  // for any other field.
  std::vector<std::string> names;
};

struct TypeInfo {
  std::string name;
  std::type_index type{typeid(void)};
  const TypeInfo* base = nullptr;
  std::function<bool(const Component&)> isInstance;
  // Copies a component with its field values; empty when the type cannot be copied.
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  std::vector<Operation> operations;
  std::vector<PlainField> fields;
  std::vector<std::function<void(Component&, RefVisitor&)>> refVisitors;
  // Adds entries to the dump's record of the object that carries the component
  // (a letter key's "letter", an answer cell's "id", a level button's "levelId").
  std::function<void(const Component&, nlohmann::json& object)> objectDump;

  // Looks in this type, then in its bases.
  const Operation* findOperation(const std::string& opName) const;
  // Fields of the bases first, then this type's own.
  std::vector<const PlainField*> allFields() const;
  // The component's fields as the dump shows them: an object of every field by name
  // (where two fields share a name, the later one shows).
  nlohmann::json dumpFields(const Component& component) const;
  void visitRefs(Component& component, RefVisitor& visitor) const;
  bool isA(const TypeInfo& other) const;
};

}  // namespace platform
