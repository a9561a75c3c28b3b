// Copies: field values, references remapped into the copy, unique names, and finding.

#include <gtest/gtest.h>

#include "LifecycleProbe.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

using platform::GameObject;
using platform::Ref;

// Copies small object trees with Instantiate and looks at the results: field values, references,
// names and visibility. It also checks how finding treats hidden objects and what a reference
// reads after a scene change. SetUp registers the probe type first, since that registration names
// the two references to be remapped. Destruction and scene loads are only requested by a call, so
// tests use Step to let them happen.
class InstantiateTest : public EngineFixture {
 protected:
  void SetUp() override { RegisterLifecycleProbe(); }
  Journal journal;
};

TEST_F(InstantiateTest, CopyKeepsFieldValuesAndRemapsReferencesInsideTheTreeOnly) {
  auto& outside = engine.CreateObject("Outside");
  auto& templ = engine.CreateObject("Cell");
  auto& inner = engine.CreateObject("Fill", &templ);
  auto& root = templ.AddComponent<LifecycleProbe>();
  auto& child = inner.AddComponent<LifecycleProbe>();
  // The tree holds one of each case: a plain value, a reference to an object inside, one to a
  // component inside, and one to an object outside.
  root.builderValue = 42;
  root.buddy = inner;       // inside the copied tree
  root.other = child;       // inside, a component
  child.buddy = outside;    // outside: stays as it is

  GameObject& copy = engine.Instantiate(templ, nullptr);
  auto* copyRoot = copy.GetComponent<LifecycleProbe>();
  auto* copyChild = copy.FindChild("Fill")->GetComponent<LifecycleProbe>();
  ASSERT_NE(copyRoot, nullptr);
  ASSERT_NE(copyChild, nullptr);
  EXPECT_EQ(copyRoot->builderValue, 42);
  // Must be the copy's own child. Pointing at the template's child would tie the two trees
  // together.
  EXPECT_EQ(copyRoot->buddy.get(), copy.FindChild("Fill"));
  EXPECT_EQ(copyRoot->other.get(), copyChild);
  EXPECT_EQ(copyChild->buddy.get(), &outside);
  EXPECT_EQ(root.buddy.get(), &inner);  // the template is untouched
}

TEST_F(InstantiateTest, CopiesAreNamedWithTheSmallestFreeNumberEvenWhileOlderCopiesAwaitDestruction) {
  auto& grid = engine.CreateObject("Grid");
  auto& templ = engine.CreateObject("Cell");
  GameObject& first = engine.Instantiate(templ, &grid);
  GameObject& second = engine.Instantiate(templ, &grid);
  EXPECT_EQ(first.name(), "Cell (1)");
  EXPECT_EQ(second.name(), "Cell (2)");
  engine.Destroy(first);
  EXPECT_EQ(engine.Instantiate(templ, &grid).name(), "Cell (3)");  // (1) is not destroyed yet
  // Ends the frame and with it the first copy, which frees number 1 while 2 and 3 are still taken.
  engine.Step(0.1);
  EXPECT_EQ(engine.Instantiate(templ, &grid).name(), "Cell (1)");
  EXPECT_NE(engine.FindPath("Grid/Cell (3)"), nullptr);
}

TEST_F(InstantiateTest, CopyOfAHiddenTemplateStaysHiddenAndAsleep) {
  auto& templ = engine.CreateObject("Coin");
  auto& p = templ.AddComponent<LifecycleProbe>();
  templ.SetActive(false);
  // Attached only after hiding, so nothing the template did earlier is recorded.
  p.journal = &journal;
  p.label = "coin";
  journal.lines.clear();
  // The copy takes over the journal and the label too, although neither is a registered field.
  // That is why its calls appear as "coin.".
  GameObject& copy = engine.Instantiate(templ, nullptr);
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_TRUE(journal.lines.empty());
  // The first showing runs Awake and then OnEnable, both inside this call.
  copy.SetActive(true);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"coin.Awake", "coin.OnEnable"}));
}

TEST_F(InstantiateTest, FindingSkipsHiddenObjectsAndFollowsCreationOrder) {
  auto& a = engine.CreateObject("A");
  auto& b = engine.CreateObject("B");
  auto& c = engine.CreateObject("C", &a);
  // Creation order is A, B, C, with C placed under A. Each label repeats the object's name so that
  // results can be told apart.
  for (GameObject* o : {&a, &b, &c}) {
    o->setTag("key");
    o->AddComponent<LifecycleProbe>().label = o->name();
  }
  b.SetActive(false);
  std::vector<std::string> tagged;
  for (GameObject* o : engine.FindGameObjectsWithTag("key")) tagged.push_back(o->name());
  // B is missing because it is hidden itself; C is still shown through its parent.
  EXPECT_EQ(tagged, (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(engine.FindObjectOfType<LifecycleProbe>()->label, "A");
  a.SetActive(false);
  EXPECT_EQ(engine.FindObjectOfType<LifecycleProbe>(), nullptr);  // C is hidden with its parent
  EXPECT_EQ(engine.FindObjectsOfType<LifecycleProbe>().size(), 0u);
  EXPECT_EQ(engine.FindComponentsByTypeName("LifecycleProbe").size(), 3u);  // live, shown or not
}

TEST_F(InstantiateTest, ReferenceHeldAcrossASceneLoadReadsAsNone) {
  engine.scenes().registerScene("menu", [](platform::Engine& e) { e.CreateObject("Button"); });
  engine.scenes().registerScene("game", [](platform::Engine& e) { e.CreateObject("Board"); });
  engine.LoadSceneImmediately("menu");
  Ref<GameObject> button(engine.FindPath("Button"));
  ASSERT_TRUE(button);
  // Only asks for the load. The old scene goes at the end of the frame run below.
  engine.scenes().LoadScene("game");
  engine.Step(0.1);
  // The reference notices by itself that its object is gone, and no pointer to the destroyed
  // button remains.
  EXPECT_FALSE(button);
  EXPECT_EQ(button.get(), nullptr);
}

}  // namespace kalameh::test
