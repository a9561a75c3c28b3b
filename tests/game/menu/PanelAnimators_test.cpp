// The update prompt and the small panel animators that other parts fire by name.

#include <gtest/gtest.h>

#include "game/menu/MenuFixture.h"
#include "game/menu/alarmAnim.h"
#include "game/menu/animCloseAds.h"
#include "game/menu/animads.h"
#include "game/menu/animemtiyazStart.h"
#include "game/menu/animhelpMenu.h"
#include "game/menu/animinternet.h"
#include "game/menu/animseting.h"
#include "game/menu/update.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorRecord.h"
#include "platform/object/TypeInfo.h"
#include "platform/object/TypeRegistry.h"

namespace kalameh::test {

namespace {
using Value = std::variant<std::monostate, int, bool>;

// How a component reaches its controller: EveryCall keeps no reference between calls, Held keeps
// one that its registration lists.
enum class Lookup { EveryCall, Held };

// One expected result: running operation on a component of type must record the single animator
// call with this name and value. An empty value means that the call carries none, as with Play and
// SetTrigger.
struct Case {
  const char* type;
  const char* operation;
  const char* call;
  const char* name;
  Value value;
  Lookup lookup;
};

// The tests that loop over this table build a new object for each row, so a type with two
// operations, such as animseting, is set up twice.
const Case kCases[] = {
    {"alarmAnim", "alarmAnimation", "Play", "alarm", {}, Lookup::EveryCall},
    {"animads", "playAnimAds", "Play", "animads", {}, Lookup::Held},
    {"animCloseAds", "playAnimAds", "Play", "closeAds", {}, Lookup::Held},
    {"animemtiyazStart", "playStartEmtiyaz", "SetInteger", "do", 1, Lookup::Held},
    {"animemtiyazStart", "playcloseEmtiyaz", "SetInteger", "do", 2, Lookup::Held},
    {"animhelpMenu", "helpClick", "SetTrigger", "help1", {}, Lookup::EveryCall},
    {"animhelpMenu", "helpclose", "SetTrigger", "help2", {}, Lookup::EveryCall},
    {"animinternet", "playAnimAds", "Play", "internet", {}, Lookup::Held},
    {"animseting", "settingClick", "SetTrigger", "settingstart", {}, Lookup::EveryCall},
    {"animseting", "settingclose", "SetTrigger", "settingclose", {}, Lookup::EveryCall},
    {"update", "playAnimupdate", "SetBool", "update", true, Lookup::Held},
};

// Declares the states and parameters named in kCases on one controller, so the same set-up serves
// each row. A name added to the table must be added here too, since the first test expects no
// error lines.
void Declare(platform::Animator& a) {
  for (const char* state : {"alarm", "animads", "closeAds", "internet"}) a.addState(state);
  a.addInteger("do");
  for (const char* trigger : {"help1", "help2", "settingstart", "settingclose"}) a.addTrigger(trigger);
  a.addBool("update");
}

// Adds the component of the registered type `type` to the object.
platform::Component& AddByName(platform::GameObject& object, const std::string& type) {
  if (type == "alarmAnim") return object.AddComponent<alarmAnim>();
  if (type == "animads") return object.AddComponent<animads>();
  if (type == "animCloseAds") return object.AddComponent<animCloseAds>();
  if (type == "animemtiyazStart") return object.AddComponent<animemtiyazStart>();
  if (type == "animhelpMenu") return object.AddComponent<animhelpMenu>();
  if (type == "animinternet") return object.AddComponent<animinternet>();
  if (type == "animseting") return object.AddComponent<animseting>();
  // A name not matched above ends up here, so a new type in the table needs its own branch. The
  // type name check in the first test catches a forgotten one.
  return object.AddComponent<update>();
}

// Reaches the operation through the type's registration, as a caller that knows only the name
// would, and passes 0 as its argument. ASSERT_NE needs a function that returns void, and on
// failure it leaves only this helper, not the calling test.
void CallByName(platform::Component& c, const std::string& operation) {
  const platform::Operation* op = c.typeInfo()->findOperation(operation);
  ASSERT_NE(op, nullptr) << operation;
  op->call(c, 0);
}

// The object's component of the registered type `type`.
platform::Component* Find(platform::GameObject& object, const std::string& type) {
  // A component may have no type information, so that is checked before the name is read.
  for (const auto& c : object.components())
    if (c->typeInfo() && c->typeInfo()->name == type) return c.get();
  return nullptr;
}

// What the component's registration names as its references (what a copy remaps).
std::vector<platform::Object*> NamedReferences(platform::Component& c) {
  struct Collect : platform::RefVisitor {
    std::vector<platform::Object*> found;
    // Each reference visited adds one entry, so a component that registers none gives an empty
    // list.
    void visit(platform::RefBase& ref) override { found.push_back(ref.object()); }
  } collect;
  c.typeInfo()->visitRefs(c, collect);
  return collect.found;
}
}  // namespace

class PanelAnimatorsTest : public MenuFixture {
 protected:
  platform::AnimatorRecord& record() { return engine.system<platform::AnimatorRecord>(); }
};

TEST_F(PanelAnimatorsTest, EachOperationMakesItsOneCallOnTheControllerOfItsOwnObject) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.type) + "." + c.operation);
    auto& object = engine.CreateUIObject(std::string("Panel ") + c.operation);
    Declare(object.AddComponent<platform::Animator>());
    platform::Component& animator = AddByName(object, c.type);
    ASSERT_EQ(animator.typeInfo()->name, c.type);
    Frames();
    // Drops whatever the set-up and the first frame recorded, so the count below covers the
    // operation alone.
    record().clear();
    CallByName(animator, c.operation);
    std::vector<platform::AnimatorCall> calls = record().take();
    ASSERT_EQ(calls.size(), 1u);
    // For the playcloseEmtiyaz row this is the object's path, "SetInteger", "do" and 2. The path
    // proves that the component drove the controller beside it.
    EXPECT_EQ(calls[0], (platform::AnimatorCall{object.path(), c.call, c.name, c.value}));
    EXPECT_TRUE(LogLines(platform::LogLevel::Error).empty()) << "the call names a declared state or parameter";
  }
}

TEST_F(PanelAnimatorsTest, WithoutAControllerEveryOperationDoesNothing) {
  for (const Case& c : kCases) {
    auto& object = engine.CreateUIObject(std::string("Bare ") + c.operation);
    // No Animator is added to the object, so the operation has to cope with finding no controller.
    platform::Component& animator = AddByName(object, c.type);
    Frames();
    CallByName(animator, c.operation);
  }
  EXPECT_TRUE(record().calls().empty());
}

TEST_F(PanelAnimatorsTest, ACallBeforeTheAnimatorsFirstFrameStillReachesItsController) {
  auto& object = engine.CreateUIObject("Coins");
  Declare(object.AddComponent<platform::Animator>());
  // No frame runs between adding the component and calling it. If it looked for its controller
  // only in its first frame, "do" would not become 1.
  auto& notice = object.AddComponent<animemtiyazStart>();
  notice.playStartEmtiyaz();  // another component's Start of the same frame may come first
  EXPECT_EQ(object.GetComponent<platform::Animator>()->GetInteger("do"), 1);
}

TEST_F(PanelAnimatorsTest, AHeldControllerIsTakenBeforeTheFirstFrameAndTheOthersHoldNone) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.type) + "." + c.operation);
    // Three types share the operation name playAnimAds, so the type in the name keeps the objects
    // apart.
    auto& object = engine.CreateUIObject(std::string("Held ") + c.type + " " + c.operation);
    auto& controller = object.AddComponent<platform::Animator>();
    platform::Component& animator = AddByName(object, c.type);
    Frames();
    std::vector<platform::Object*> held;
    // The whole list is compared, so a Held type must register exactly this controller and an
    // EveryCall type nothing. The animads row expects one entry, the alarmAnim row an empty list.
    if (c.lookup == Lookup::Held) held.push_back(&controller);
    EXPECT_EQ(NamedReferences(animator), held);
  }
}

TEST_F(PanelAnimatorsTest, ACopyOfAnAnimatorDrivesTheControllerOfTheCopy) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.type) + "." + c.operation);
    auto& original = engine.CreateUIObject(std::string("Original ") + c.type + " " + c.operation);
    Declare(original.AddComponent<platform::Animator>());
    AddByName(original, c.type);
    Frames();  // the original has looked its controller up
    // The copy is made after the original's first frame, when a Held component already has its
    // reference. That reference has to be remapped to the copy's own controller, or the call below
    // would be recorded under the original's path.
    auto& copy = engine.Instantiate(original, nullptr);
    platform::Component* animator = Find(copy, c.type);
    ASSERT_NE(animator, nullptr);
    record().clear();
    CallByName(*animator, c.operation);
    std::vector<platform::AnimatorCall> calls = record().take();
    ASSERT_EQ(calls.size(), 1u);
    // Only the target matters here; the first test covers the call's name and value.
    EXPECT_EQ(calls[0].object, copy.path());
  }
}

TEST_F(PanelAnimatorsTest, TheUpdatePromptStaysRaisedAndASecondCallChangesNothing) {
  auto& object = engine.CreateUIObject("Update");
  auto& controller = object.AddComponent<platform::Animator>();
  Declare(controller);
  int shown = 0;
  // Counts how often the controller reacts to "update" turning true. The second call sets a value
  // that is already true, so it must not count again.
  controller.onBool("update", true, [&shown](platform::Animator&) { ++shown; });
  auto& prompt = object.AddComponent<update>();
  Frames();
  prompt.playAnimupdate();
  prompt.playAnimupdate();
  // Thirty more frames give anything that would lower the value time to do so before it is read.
  Frames(30);
  EXPECT_TRUE(controller.GetBool("update"));
  EXPECT_EQ(shown, 1) << "the prompt's clip plays once";
}

}  // namespace kalameh::test
