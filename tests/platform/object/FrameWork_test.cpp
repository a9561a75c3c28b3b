// What a frame's Start and Update steps walk: a still scene of many objects costs a look
// at the few components that have an Update, not a walk of every object nor of those
// waiting hidden to start; the lists they walk follow components that come and go, in
// the tree's order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LifecycleProbe.h"
#include "support/EngineFixture.h"

namespace kalameh::test {
namespace {

using platform::GameObject;

// A component with no Update of its own, as most of a page's buttons have.
class Plain : public platform::Component {
 public:
  void Start() override { ++started; }
  int started = 0;
};

class Counting : public platform::Component {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

// Its Update is its base's: it must still run.
class CountingToo : public Counting {};

class FrameWorkTest : public EngineFixture {
 protected:
  Journal journal;  // a member: the probes still write to it as the fixture destroys them
};

TEST_F(FrameWorkTest, AStillFrameLooksOnlyAtTheComponentsThatUpdate) {
  GameObject& page = engine.CreateUIObject("Page");
  std::vector<Plain*> plain;
  for (int i = 0; i < 500; ++i) {
    GameObject& button = engine.CreateUIObject("Button " + std::to_string(i), &page);
    plain.push_back(&button.AddComponent<Plain>());
    engine.CreateUIObject("Label", &button).AddComponent<Plain>();
  }
  GameObject& panel = engine.CreateUIObject("Panel", &page);  // hidden: its buttons wait to start
  std::vector<Plain*> waiting;
  for (int i = 0; i < 200; ++i)
    waiting.push_back(&engine.CreateUIObject("Choice " + std::to_string(i), &panel).AddComponent<Plain>());
  panel.SetActive(false);
  Counting& first = engine.CreateUIObject("First", &page).AddComponent<Counting>();
  Counting& second = engine.CreateUIObject("Second", &page).AddComponent<CountingToo>();
  engine.Step(1.0 / 60);  // the first frame starts everything and takes the lists
  EXPECT_EQ(engine.lastStepWork().listsTaken, 1);
  EXPECT_EQ(plain.front()->started + plain.back()->started, 2);

  for (int frame = 0; frame < 100; ++frame) {
    engine.Step(1.0 / 60);
    const platform::Engine::StepWork& work = engine.lastStepWork();
    ASSERT_EQ(work.listsTaken, 0) << "frame " << frame;
    ASSERT_EQ(work.componentsExamined, 2u) << "frame " << frame;
    ASSERT_EQ(work.updatesRun, 2u) << "frame " << frame;
  }
  EXPECT_EQ(first.updates, 101);
  EXPECT_EQ(second.updates, 101);

  panel.SetActive(true);
  engine.Step(1.0 / 60);
  EXPECT_EQ(waiting.front()->started + waiting.back()->started, 2);
  EXPECT_EQ(engine.lastStepWork().listsTaken, 0);
  engine.Step(1.0 / 60);
  EXPECT_EQ(engine.lastStepWork().componentsExamined, 2u);
}

TEST_F(FrameWorkTest, TheListsFollowComponentsThatComeAndGoInTreeOrder) {
  RegisterLifecycleProbe();
  auto probe = [&](GameObject& object, const std::string& label) -> LifecycleProbe& {
    auto& p = object.AddComponent<LifecycleProbe>();
    p.journal = &journal;
    p.label = label;
    return p;
  };
  auto frame = [&] {
    journal.lines.clear();
    engine.Step(1.0 / 60);
    std::vector<std::string> calls;
    for (const std::string& line : journal.lines)
      if (line.ends_with(".Start") || line.ends_with(".Update")) calls.push_back(line);
    return calls;
  };
  GameObject& a = engine.CreateObject("A");
  GameObject& b = engine.CreateObject("B");
  probe(a, "a");
  probe(b, "b");
  GameObject& hidden = engine.CreateObject("Hidden");
  probe(hidden, "h");
  hidden.SetActive(false);
  using Lines = std::vector<std::string>;
  EXPECT_EQ(frame(), (Lines{"a.Start", "b.Start", "a.Update", "b.Update"}));

  probe(a, "a2");  // made after B's, walked before it: A's components come first
  EXPECT_EQ(frame(), (Lines{"a2.Start", "a.Update", "a2.Update", "b.Update"}));

  hidden.SetActive(true);  // shown: it starts, though the lists were taken while it hid
  EXPECT_EQ(frame(), (Lines{"h.Start", "a.Update", "a2.Update", "b.Update", "h.Update"}));

  engine.Destroy(*b.GetComponent<LifecycleProbe>());
  EXPECT_EQ(frame(), (Lines{"a.Update", "a2.Update", "b.Update", "h.Update"}));  // gone at the frame's end
  EXPECT_EQ(frame(), (Lines{"a.Update", "a2.Update", "h.Update"}));
  engine.Destroy(a);
  frame();
  EXPECT_EQ(frame(), (Lines{"h.Update"}));
  EXPECT_EQ(engine.lastStepWork().listsTaken, 1);  // taken again once after the change
  frame();
  EXPECT_EQ(engine.lastStepWork().listsTaken, 0);
}

}  // namespace
}  // namespace kalameh::test
