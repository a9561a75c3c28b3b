// Every registered component type, as the game's scenes use it: a copy made the way
// Instantiate makes one holds no reference into the copied tree that the type's
// description leaves out, so none can keep pointing at the template after the copy; and
// every plain field the dump shows takes back what it shows: set through the registry,
// the dump shows exactly the value set.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "app/headless/HeadlessRunner.h"
#include "platform/object/ClassValues.h"
#include "platform/object/Engine.h"
#include "platform/object/Ref.h"
#include "platform/object/TypeRegistry.h"
#include "game/scenes/GameScenes.h"

namespace kalameh::test {
namespace {

// Whether the object (or the component's object) lies in the tree below root.
bool InTree(const platform::Object* target, const platform::GameObject& root) {
  const platform::GameObject* object = dynamic_cast<const platform::GameObject*>(target);
  if (const auto* component = dynamic_cast<const platform::Component*>(target)) object = &component->gameObject();
  for (; object; object = object->parent())
    if (object == &root) return true;
  return false;
}

class IntoTree : public platform::RefCopyProbe, public platform::RefVisitor {
 public:
  explicit IntoTree(const platform::GameObject& root) : root_(root) {}
  int count = 0;
  void copied(const platform::RefBase& ref) override { count += InTree(ref.object(), root_); }
  void visit(platform::RefBase& ref) override { count += InTree(ref.object(), root_); }

 private:
  const platform::GameObject& root_;
};

void Walk(platform::GameObject& object, std::vector<platform::GameObject*>& out) {
  out.push_back(&object);
  for (std::size_t i = 0; i < object.childCount(); ++i) Walk(object.child(i), out);
}

// Per type: the largest count of references into the tree that a copy held but the
// description did not name, with the object where it was seen.
std::map<std::string, std::pair<int, std::string>> UnnamedReferences(platform::Engine& engine,
                                                                     std::set<std::string>& examined) {
  std::map<std::string, std::pair<int, std::string>> found;
  std::vector<platform::GameObject*> objects;
  for (platform::GameObject* root : engine.roots()) Walk(*root, objects);
  for (platform::GameObject* object : objects) {
    for (const auto& component : object->components()) {
      const platform::Component& original = *component;
      const platform::TypeInfo* info = platform::TypeRegistry::instance().find(typeid(original));
      if (!info || !info->clone) continue;
      examined.insert(info->name);
      IntoTree copiedRefs(*object), namedRefs(*object);
      platform::RefCopyProbe::installed = &copiedRefs;
      std::unique_ptr<platform::Component> copy = info->clone(original);
      platform::RefCopyProbe::installed = nullptr;
      info->visitRefs(*copy, namedRefs);
      const int unnamed = copiedRefs.count - namedRefs.count;
      if (unnamed > 0 && unnamed > found[info->name].first) found[info->name] = {unnamed, object->path()};
    }
  }
  return found;
}

// Values of the same form as `shown` and (mostly) other than it: what a field of any type
// that dumps as `shown` could be set to. A type refuses those it cannot hold (a fraction
// for a whole number, two letters for a character, a third coordinate for a position).
std::vector<nlohmann::json> OtherValues(const nlohmann::json& shown) {
  using nlohmann::json;
  if (shown.is_boolean()) return {!shown.get<bool>()};
  if (shown.is_number_integer())
    return {shown.get<long long>() + 7, shown.get<long long>() - 7, 2147483647, -2147483647 - 1, 1099511627776LL};
  // A third is exact in a float; a tenth only in a double.
  if (shown.is_number_float()) return {shown.get<double>() + 0.25, 0.3333333432674408, 0.1, -1e10};
  if (shown.is_string()) return {json(""), json("\u0628"), json(shown.get<std::string>() + "\u06a9"), json("xyz")};
  if (!shown.is_array()) return {};
  if (shown.empty())
    return {json::array({3}), json::array({0.5}), json::array({true}), json::array({"\u0628"}),
            json::array({json::array({0.5, 0.25})})};
  std::vector<json> out = {json(shown), json(shown)};
  out[0].erase(out[0].size() - 1);
  out[1].push_back(shown.back());
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (const json& element : OtherValues(shown[i])) {
      out.push_back(shown);
      out.back()[i] = element;
    }
  return out;
}

// What goes wrong with one field: empty when every value it took showed as set.
std::string RoundTripFault(platform::Component& component, const platform::TypeInfo& info,
                           const platform::PlainField& field) {
  const nlohmann::json shown = info.dumpFields(component)[field.name];
  if (!field.write(component, shown)) return "refuses its own dump " + shown.dump();
  std::string fault;
  bool tookAnother = false;
  std::vector<nlohmann::json> values = OtherValues(shown);
  // An enumeration takes each of its names, and a number past them.
  values.insert(values.end(), field.names.begin(), field.names.end());
  if (!field.names.empty()) values.push_back(field.names.size());
  for (const nlohmann::json& value : values) {
    if (!field.write(component, value)) continue;
    tookAnother = tookAnother || value != shown;
    const nlohmann::json after = info.dumpFields(component)[field.name];
    if (after != value) fault = "set to " + value.dump() + ", the dump shows " + after.dump();
    if (!fault.empty()) break;
  }
  if (!field.write(component, shown)) fault += "; cannot be put back to " + shown.dump();
  if (fault.empty() && !tookAnother) fault = "takes no value but " + shown.dump();
  return fault;
}

// Per type and field, the first fault seen; `examined` gets every field that has a way back.
std::map<std::string, std::string> RoundTripFaults(platform::Engine& engine, std::set<std::string>& examined) {
  std::map<std::string, std::string> faults;
  std::vector<platform::GameObject*> objects;
  for (platform::GameObject* root : engine.roots()) Walk(*root, objects);
  for (platform::GameObject* object : objects) {
    for (const auto& component : object->components()) {
      const platform::TypeInfo* info = component->typeInfo();
      if (!info) continue;
      for (const platform::PlainField* field : info->allFields()) {
        const std::string name = info->name + "." + field->name;
        if (!field->write || faults.contains(name)) continue;
        examined.insert(name);
        if (std::string fault = RoundTripFault(*component, *info, *field); !fault.empty())
          faults[name] = fault + " (at " + object->path() + ")";
      }
    }
  }
  return faults;
}

class TypeRegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ClassValues::instance().ResetAll();
    RegisterGameScenes(runner_.engine().scenes());
    headless::RunnerOptions options;
    options.seed = 7;
    options.clock = "2026-12-22 12:00:00";
    ASSERT_TRUE(runner_.configure(options)) << err_.str();
    ASSERT_EQ(runner_.run({}), 0) << err_.str();
  }
  // Loads every game scene in turn and hands each to `check`.
  template <class Check>
  void ForEachScene(Check check) {
    platform::Engine& engine = runner_.engine();
    for (const char* scene : {"start", "level", "level2", "level3", "game", "game2", "game3"}) {
      SCOPED_TRACE(scene);
      engine.scenes().LoadScene(scene);
      engine.RunFrames(3);
      check(engine);
    }
  }

 private:
  std::ostringstream out_, err_;
  headless::HeadlessRunner runner_{out_, err_};
};

TEST_F(TypeRegistrationTest, EveryReferenceACopyTakesIntoItsOwnTreeIsNamedInItsTypesDescription) {
  std::set<std::string> examined;
  ForEachScene([&](platform::Engine& engine) {
    for (const auto& [type, where] : UnnamedReferences(engine, examined))
      ADD_FAILURE() << type << " (at " << where.second << "): " << where.first
                    << " reference(s) into its own tree that its description does not name";
  });
  // The walk reached every kind of scene: the menu's, the level pages' and both play controllers'.
  for (const char* type : {"DailyMissionManager", "DailyRewardManager", "levelBtns", "gamemaneger", "gamemaneger3",
                           "TxtBtn", "btns", "btns3", "WinPanelAnimation"})
    EXPECT_TRUE(examined.contains(type)) << type;
}

TEST_F(TypeRegistrationTest, EveryPlainFieldShowsInTheDumpExactlyWhatIsSetThroughTheRegistry) {
  std::set<std::string> examined;
  ForEachScene([&](platform::Engine& engine) {
    for (const auto& [field, fault] : RoundTripFaults(engine, examined)) ADD_FAILURE() << field << ": " << fault;
  });
  // Fields of every kind were set: numbers, enumerations, letters, lists of words, letters
  // and flags, sounds, positions.
  for (const char* field : {"gamemaneger.Level", "WinPanelAnimation.panelDuration", "gamemaneger.CurrenState",
                            "btns.Character", "gamemaneger.Answer", "gamemaneger.GetAnswer", "gamemaneger3.helpLocked",
                            "gamemaneger.btnclickaudio", "gamemaneger.initialPosition"})
    EXPECT_TRUE(examined.contains(field)) << field;
}

}  // namespace
}  // namespace kalameh::test
