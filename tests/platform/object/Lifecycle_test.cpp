// Lifecycle order: built scenes, mid-frame copies, hidden objects shown later, destroys.

#include <gtest/gtest.h>

#include "LifecycleProbe.h"
#include "platform/object/TypeRegistry.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

using platform::Engine;
using platform::GameObject;
using platform::Ref;
using Lines = std::vector<std::string>;

// Registers the probe so that its value and its two references are known to the engine, then the
// tests follow lifecycle calls through frames. Each test builds objects whose probes share one
// journal, steps the engine and compares the lines collected since the last take. Scene builders,
// copies made during a frame, hidden objects, destruction and scene loads each get their own order
// of calls. Calls that come before a probe has its journal leave no line.
void RegisterLifecycleProbe() {
  platform::TypeRegistry::instance()
      .add<LifecycleProbe>("LifecycleProbe")
      .field("builderValue", &LifecycleProbe::builderValue)
      .ref(&LifecycleProbe::buddy)
      .ref(&LifecycleProbe::other);
}

class LifecycleTest : public EngineFixture {
 protected:
  void SetUp() override { RegisterLifecycleProbe(); }

  LifecycleProbe& probe(GameObject& object, const std::string& label) {
    auto& p = object.AddComponent<LifecycleProbe>();
    // Outside a scene builder, Awake and OnEnable of a shown object run inside AddComponent,
    // before this line, and so go unrecorded. Inside a builder they wait until it returns and are
    // recorded.
    p.journal = &journal;
    p.label = label;
    return p;
  }
  // Hands over the lines and leaves the journal empty, so the next comparison sees only newer
  // calls.
  Lines take() { return std::exchange(journal.lines, {}); }

  Journal journal;
};

TEST_F(LifecycleTest, BuiltSceneGetsAwakeThenOnEnableAfterTheBuilderInBuildOrderAndStartInTheFirstFrame) {
  engine.scenes().registerScene("s", [this](Engine& e) {
    auto& a = e.CreateObject("A");
    probe(a, "a").builderValue = 7;  // set after AddComponent: Awake must still see it
    probe(e.CreateObject("B", &a), "b");
    journal.lines.push_back("builder returns");
  });
  engine.LoadSceneImmediately("s");
  // Each component gets its Awake and OnEnable as a pair, parent first, before the next component
  // wakes.
  EXPECT_EQ(take(), (Lines{"builder returns", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  EXPECT_EQ(engine.FindObjectOfType<LifecycleProbe>()->seenInAwake, 7);
  engine.Step(1.0 / 60);
  // All Starts come before the first Update, so an Update can count on every component of the
  // built scene having started.
  EXPECT_EQ(take(), (Lines{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, CopyMadeDuringAFrameAwakesInsideInstantiateAndStartsInTheNextFrame) {
  auto& templ = engine.CreateObject("Template");
  // Hidden before the child is added, so the template's own probe never wakes and adds no lines.
  templ.SetActive(false);
  probe(engine.CreateObject("Body", &templ), "copy");
  struct Spawn : platform::Component {
    std::function<void()> onUpdate;
    void Update() override {
      // Clears the function before calling it, so it runs in one frame only. The exchanged value
      // keeps it alive during the call.
      if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
  };
  auto& s = engine.CreateObject("Spawner").AddComponent<Spawn>();
  // Captures locals by reference; it runs inside the first Step below, while they still exist.
  s.onUpdate = [&] {
    GameObject& copy = engine.Instantiate(templ, nullptr);
    journal.lines.push_back("copy made");
    copy.SetActive(true);
    journal.lines.push_back("copy shown");
  };
  engine.Step(0.1);
  // The copy of a hidden template is itself hidden, so Awake comes from SetActive and not from
  // Instantiate. Start and Update are missing because the copy joined in the middle of a frame.
  EXPECT_EQ(take(), (Lines{"copy made", "copy.Awake", "copy.OnEnable", "copy shown"}));
  engine.Step(0.1);
  EXPECT_EQ(take(), (Lines{"copy.Start", "copy.Update"}));
}

TEST_F(LifecycleTest, HiddenObjectAwakesOnlyWhenFirstShownAndTogglesEnableEveryTime) {
  auto& panel = engine.CreateObject("Panel");
  panel.SetActive(false);
  probe(engine.CreateObject("Child", &panel), "c");
  engine.Step(0.1);
  EXPECT_TRUE(take().empty());
  panel.SetActive(true);
  EXPECT_EQ(take(), (Lines{"c.Awake", "c.OnEnable"}));
  engine.Step(0.1);
  EXPECT_EQ(take(), (Lines{"c.Start", "c.Update"}));
  panel.SetActive(false);
  panel.SetActive(true);
  // Hiding and showing again repeats only OnDisable and OnEnable; Awake and Start belong to the
  // first showing.
  EXPECT_EQ(take(), (Lines{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndRefsReadNoneAfterwards) {
  auto& victim = engine.CreateObject("Victim");
  auto& p = probe(victim, "v");
  probe(engine.CreateObject("Kid", &victim), "k");
  Ref<GameObject> objectRef(victim);
  Ref<LifecycleProbe> componentRef(p);
  engine.Step(0.1);
  // Throws away the first frame's lines, so the list below covers the destruction only.
  take();
  engine.Destroy(victim);
  EXPECT_TRUE(objectRef);  // still there until the frame ends
  engine.Step(0.1);
  // The frame still updates both objects first. Then the whole tree is disabled, parent first,
  // before any OnDestroy runs.
  EXPECT_EQ(take(), (Lines{"v.Update", "k.Update", "v.OnDisable", "k.OnDisable", "v.OnDestroy", "k.OnDestroy"}));
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(engine.FindPath("Victim"), nullptr);
}

TEST_F(LifecycleTest, ComponentDestroyedByAnotherComponentsUpdateInTheSameFrameStillFinishesTheFrameSafely) {
  struct Killer : platform::Component {
    Ref<GameObject> target;
    void Update() override {
      // The check matters from the second frame on, when the target no longer exists and
      // dereferencing would fail.
      if (target) engine().Destroy(*target);
    }
  };
  auto& killer = engine.CreateObject("Killer").AddComponent<Killer>();
  auto& target = engine.CreateObject("Target");
  probe(target, "t");
  killer.target = target;
  Ref<LifecycleProbe> ref(*target.GetComponent<LifecycleProbe>());
  engine.Step(0.1);
  // The killer was created first, yet the target still starts and updates in this frame, because
  // destruction waits until the frame ends.
  EXPECT_EQ(take(), (Lines{"t.Start", "t.Update", "t.OnDisable", "t.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(killer.target);
  engine.Step(0.1);  // the killer's reference now reads as none: nothing happens
  EXPECT_TRUE(take().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentAloneKeepsItsObject) {
  auto& holder = engine.CreateObject("Holder");
  auto& p = probe(holder, "p");
  // Given a component instead of an object, so only the probe goes and its holder can still be
  // found.
  engine.Destroy(p);
  engine.Step(0.1);
  EXPECT_EQ(take(), (Lines{"p.Start", "p.Update", "p.OnDisable", "p.OnDestroy"}));
  EXPECT_EQ(holder.GetComponent<LifecycleProbe>(), nullptr);
  EXPECT_EQ(engine.FindPath("Holder"), &holder);
}

TEST_F(LifecycleTest, SceneLoadDestroysAllButSurvivorsAndBuildsTheNewScene) {
  engine.scenes().registerScene("one", [this](Engine& e) {
    probe(e.CreateObject("Music"), "music");
    probe(e.CreateObject("Menu"), "menu");
  });
  engine.scenes().registerScene("two", [this](Engine& e) { probe(e.CreateObject("Play"), "play"); });
  engine.LoadSceneImmediately("one");
  GameObject* music = engine.FindPath("Music");
  // Exempts the object from the scene change, so it is still found after "two" is built.
  engine.DontDestroyOnLoad(*music);
  Ref<GameObject> menu(engine.FindPath("Menu"));
  take();
  engine.scenes().LoadScene("two");
  EXPECT_TRUE(menu);  // a load waits for the end of the frame
  engine.Step(0.1);
  EXPECT_FALSE(menu);
  EXPECT_EQ(engine.scenes().activeSceneName(), "two");
  ASSERT_NE(engine.FindPath("Music"), nullptr);
  EXPECT_NE(engine.FindPath("Play"), nullptr);
  Lines lines = take();
  // The frame's Start and Update lines for music and menu come first, so only the last four, those
  // of the change itself, are compared. At least four lines must exist.
  Lines tail(lines.end() - 4, lines.end());
  // The old scene is fully destroyed before the new one wakes. The survivor gets no OnDisable or
  // OnDestroy here.
  EXPECT_EQ(tail, (Lines{"menu.OnDisable", "menu.OnDestroy", "play.Awake", "play.OnEnable"}));
}

TEST_F(LifecycleTest, StepCalledFromInsideAFrameIsRefused) {
  struct Reenter : platform::Component {
    // Asks for another frame while one is running.
    void Update() override { engine().Step(1); }
  };
  engine.CreateObject("R").AddComponent<Reenter>();
  engine.Step(0.5);
  // One frame and half a second: a nested step that went through would give two frames and 1.5
  // seconds.
  EXPECT_EQ(engine.time().frameCount, 1u);
  EXPECT_DOUBLE_EQ(engine.time().time, 0.5);
}

}  // namespace kalameh::test
