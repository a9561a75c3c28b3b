// World placement through rotated and scaled parents.

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace kalameh::test {

using platform::Vec3;

class TransformTest : public EngineFixture {};

// The tolerance of 1e-3 absorbs the float rounding that a 90 degree turn leaves, such as a tiny x
// where the exact answer is 0.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

TEST_F(TransformTest, WorldPositionComposesEveryParentsTranslationRotationAndScale) {
  struct Case {
    Vec3 parentPos;
    float parentRot;
    Vec3 parentScale;
    Vec3 childLocal;
    Vec3 expectedWorld;
  };
  // The last row is the one that fixes the order: (10, 0) scales by (2, 1) to (20, 0), turns 90
  // degrees to (0, 20) and moves by (5, 5) to (5, 25). Turning before scaling would give (0, 10)
  // and then (5, 15).
  const Case cases[] = {
      {{0, 0, 0}, 0, {1, 1, 1}, {10, 0, 0}, {10, 0, 0}},
      {{100, 50, 0}, 0, {1, 1, 1}, {10, 20, 0}, {110, 70, 0}},
      {{0, 0, 0}, 90, {1, 1, 1}, {10, 0, 0}, {0, 10, 0}},
      {{0, 0, 0}, 0, {2, 3, 1}, {10, 10, 0}, {20, 30, 0}},
      {{5, 5, 0}, 90, {2, 1, 1}, {10, 0, 0}, {5, 25, 0}},  // scale first, then rotate, then move
  };
  for (const Case& c : cases) {
    auto& parent = engine.CreateObject("P");
    auto& child = engine.CreateObject("C", &parent);
    parent.transform().setLocalPosition(c.parentPos);
    parent.transform().setLocalRotationZ(c.parentRot);
    parent.transform().setLocalScale(c.parentScale);
    child.transform().setLocalPosition(c.childLocal);
    ExpectNear(child.transform().position(), c.expectedWorld);
    // The setter has to undo the parent's move, turn and scale to find a local position. The
    // target lies one unit away from the current place, so a setter that did nothing would fail.
    child.transform().setPosition(c.expectedWorld + Vec3{1, 0, 0});
    ExpectNear(child.transform().position(), c.expectedWorld + Vec3{1, 0, 0});
  }
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalValuesAsAsked) {
  auto& from = engine.CreateObject("From");
  auto& to = engine.CreateObject("To");
  to.transform().setLocalPosition({100, 0, 0});
  to.transform().setLocalRotationZ(90);
  to.transform().setLocalScale({2, 2, 1});
  auto& moved = engine.CreateObject("Moved", &from);
  moved.transform().setLocalPosition({100, 20, 0});
  // With true the local values must change to hold the world ones. Seen from the new parent the
  // offset (0, 20) turns back to (20, 0) and halves to (10, 0), while the turn of 90 and the scale
  // of 2 are cancelled.
  moved.transform().SetParent(&to.transform(), true);
  ExpectNear(moved.transform().position(), {100, 20, 0});
  EXPECT_NEAR(moved.transform().rotationZ(), 0, 1e-3);
  ExpectNear(moved.transform().lossyScale(), {1, 1, 1});

  auto& kept = engine.CreateObject("Kept", &from);
  kept.transform().setLocalPosition({10, 0, 0});
  // With false the local (10, 0, 0) stays and the world place follows the new parent: doubled to
  // (20, 0), turned to (0, 20), moved to (100, 20).
  kept.transform().SetParent(&to.transform(), false);
  ExpectNear(kept.transform().localPosition(), {10, 0, 0});
  ExpectNear(kept.transform().position(), {100, 20, 0});
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnDescendant) {
  auto& a = engine.CreateObject("A");
  auto& b = engine.CreateObject("B", &a);
  // b is already a's child, so obeying this would close a loop in the tree. The call must leave
  // both links as they were.
  a.transform().SetParent(&b.transform());
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST_F(TransformTest, SetAsLastSiblingMovesTheObjectBehindItsSiblingsAndKeepsItsPlacement) {
  auto& parent = engine.CreateObject("Parent");
  parent.transform().setLocalPosition({50, 0, 0});
  auto& first = engine.CreateObject("First", &parent);
  engine.CreateObject("Second", &parent);
  first.transform().setLocalPosition({5, 0, 0});
  first.transform().SetAsLastSibling();
  EXPECT_EQ(first.parent(), &parent);
  EXPECT_EQ(first.siblingIndex(), 1u);
  EXPECT_EQ(parent.child(0).name(), "Second");
  ExpectNear(first.transform().position(), {55, 0, 0});
  // Objects without a parent are ordered in the engine's own list, so the same call is checked
  // there too.
  auto& rootA = engine.CreateObject("RootA");
  engine.CreateObject("RootB");
  rootA.transform().SetAsLastSibling();
  EXPECT_EQ(engine.roots().back(), &rootA);
}

TEST_F(TransformTest, RectHitTestFollowsWorldScaleAndRotation) {
  auto& parent = engine.CreateUIObject("Panel");
  parent.transform().setLocalRotationZ(90);
  parent.transform().setLocalScale({2, 2, 1});
  auto& button = engine.CreateUIObject("Button", &parent);
  // Upright, the button spans 20 units to each side and 100 up and down. (0, 90) and (15, -90)
  // would miss it without the scale, and (90, 0) would hit it without the turn.
  button.rectTransform()->setSizeDelta({100, 20});  // 200 x 40 after scale, turned upright
  EXPECT_TRUE(button.rectTransform()->containsWorldPoint({0, 90}));
  EXPECT_TRUE(button.rectTransform()->containsWorldPoint({15, -90}));
  EXPECT_FALSE(button.rectTransform()->containsWorldPoint({90, 0}));
}

}  // namespace kalameh::test
