// Every registered component type, as the game's scenes use it: a copy made the way
// Instantiate makes one holds no reference into the copied tree that the type's
// description leaves out, so none can keep pointing at the template after the copy.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "app/headless/HeadlessRunner.h"
#include "platform/object/ClassValues.h"
#include "platform/object/Engine.h"
#include "platform/object/Ref.h"
#include "platform/object/TypeRegistry.h"
#include "scenes/GameScenes.h"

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

TEST(TypeRegistrationTest, EveryReferenceACopyTakesIntoItsOwnTreeIsNamedInItsTypesDescription) {
  platform::ClassValues::instance().ResetAll();
  std::ostringstream out, err;
  headless::HeadlessRunner runner(out, err);
  RegisterGameScenes(runner.engine().scenes());
  headless::RunnerOptions options;
  options.seed = 7;
  options.clock = "2026-12-22 12:00:00";
  ASSERT_TRUE(runner.configure(options)) << err.str();
  ASSERT_EQ(runner.run({}), 0) << err.str();
  platform::Engine& engine = runner.engine();
  std::set<std::string> examined;
  for (const char* scene : {"start", "level", "level2", "level3", "game", "game2", "game3"}) {
    SCOPED_TRACE(scene);
    engine.scenes().LoadScene(scene);
    engine.RunFrames(3);
    for (const auto& [type, where] : UnnamedReferences(engine, examined))
      ADD_FAILURE() << type << " (at " << where.second << "): " << where.first
                    << " reference(s) into its own tree that its description does not name";
  }
  // The walk reached every kind of scene: the menu's, the level pages' and both play controllers'.
  for (const char* type : {"DailyMissionManager", "DailyRewardManager", "levelBtns", "gamemaneger", "gamemaneger3",
                           "TxtBtn", "btns", "btns3", "WinPanelAnimation"})
    EXPECT_TRUE(examined.contains(type)) << type;
}

}  // namespace
}  // namespace kalameh::test
