/*
 * Exercises Transform on real objects inside a HeadlessRuntime, which the fixture builds anew for
 * each test. The early tests compare worked-out positions within a small tolerance, and check
 * order and activity through indexes and callback counts. The last test compares exactly: it makes
 * the same change to two equal trees, one of which has already cached its world values, and
 * expects identical numbers.
 */
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine {
namespace {

class Transforms : public ::testing::Test {
 protected:
  // Keeps the error logged by the refused SetParent below off the console.
  void SetUp() override { Debug::SetConsoleOutput(false); }
  HeadlessRuntime runtime;
};

// The tolerance is needed because the cosine of 90 degrees does not come out as exactly 0 in
// floats.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Transforms, WorldValuesFollowParentPositionRotationAndScale) {
  auto* parent = GameObject::Create("P");
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalRotation(90.0f);
  parent->transform()->SetLocalScale({2, 2, 1});
  auto* child = GameObject::Create("C", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});
  // (1, 0) doubled is (2, 0), turned by 90 degrees it is (0, 2), and the parent's (10, 0) is
  // added.
  ExpectNear(child->transform()->position(), {10, 2, 0});
  EXPECT_FLOAT_EQ(child->transform()->rotation(), 90.0f);
  ExpectNear(child->transform()->lossyScale(), {2, 2, 1});
  child->transform()->SetPosition({10, 4, 0});
  // The way back: (10, 4) less (10, 0) is (0, 4), turned back it is (4, 0), and halved it is (2,
  // 0).
  ExpectNear(child->transform()->localPosition(), {2, 0, 0});
  ExpectNear(parent->transform()->InverseTransformPoint(parent->transform()->TransformPoint({3, -1, 0})), {3, -1, 0});
}

TEST_F(Transforms, SetParentKeepsWorldValuesOrLocalOnes) {
  auto* a = GameObject::Create("A");
  a->transform()->SetLocalPosition({5, 5, 0});
  auto* b = GameObject::Create("B");
  b->transform()->SetLocalPosition({1, 1, 0});
  b->transform()->SetParent(a->transform());
  ExpectNear(b->transform()->position(), {1, 1, 0});
  // To stay at world (1, 1) under a parent at (5, 5), the local position has to become (-4, -4).
  ExpectNear(b->transform()->localPosition(), {-4, -4, 0});
  b->transform()->SetParent(nullptr, false);
  // With false the local (-4, -4) is kept and, without a parent, becomes the world position.
  ExpectNear(b->transform()->position(), {-4, -4, 0});
  // A parent below itself is refused.
  b->transform()->SetParent(a->transform());
  a->transform()->SetParent(b->transform());
  // b already hangs below a, so the call must leave a as a root.
  EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(Transforms, SiblingOrderAmongChildrenAndRoots) {
  auto* p = GameObject::Create("P");
  auto* c0 = GameObject::Create("c0", p->transform());
  auto* c1 = GameObject::Create("c1", p->transform());
  auto* c2 = GameObject::Create("c2", p->transform());
  c2->transform()->SetAsFirstSibling();
  EXPECT_EQ(p->transform()->GetChild(0), c2->transform());
  // The order is now c2, c0, c1.
  EXPECT_EQ(c0->transform()->GetSiblingIndex(), 1);
  c2->transform()->SetSiblingIndex(99);
  // 99 is clamped to the last of three places.
  EXPECT_EQ(c2->transform()->GetSiblingIndex(), 2);
  EXPECT_EQ(p->transform()->GetChild(3), nullptr);
  (void)c1;
  // Q is created after P, so being at the front of the roots shows that the move worked on the
  // scene's list too.
  auto* q = GameObject::Create("Q");
  q->transform()->SetAsFirstSibling();
  EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().front(), q);
}

TEST_F(Transforms, ReparentingUnderInactiveParentDeactivates) {
  struct Count : Component {
    int enables = 0;
    int disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
  };
  auto* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  auto* item = GameObject::Create("Item");
  auto* count = item->AddComponent<Count>();
  item->transform()->SetParent(hidden->transform());
  EXPECT_FALSE(item->activeInHierarchy());
  // Only the parent's state hides the item; its own flag must survive the move.
  EXPECT_TRUE(item->activeSelf());
  EXPECT_EQ(count->disables, 1);
  item->transform()->SetParent(nullptr);
  // The first enable came while the item was still active on its own, the second from leaving the
  // hidden parent.
  EXPECT_EQ(count->enables, 2);
}

// World values are kept between changes, so every change above an object that has read its own
// must reach it; the kept value is the very number a fresh object works out.
TEST_F(Transforms, KeptWorldValuesFollowEveryChangeAbove) {
  struct Chain {
    GameObject* top;
    GameObject* middle;
    GameObject* leaf;
    GameObject* other;
  };
  // Gives equal numbers on each call, so two chains can differ only in what was read before the
  // change.
  const auto build = [] {
    Chain c{GameObject::Create("Top"), nullptr, nullptr, GameObject::Create("Other")};
    c.top->transform()->SetLocalPosition({3.3f, -1.7f, 0.5f});
    c.top->transform()->SetLocalScale({1.5f, 0.75f, 2.0f});
    c.middle = GameObject::Create("Middle", c.top->transform());
    c.middle->transform()->SetLocalPosition({0.1f, 2.9f, 1.0f});
    c.middle->transform()->SetLocalRotation(30.0f);
    c.leaf = GameObject::Create("Leaf", c.middle->transform());
    c.leaf->transform()->SetLocalPosition({1.3f, 0.7f, -0.25f});
    c.other->transform()->SetLocalPosition({-8.0f, 4.0f, 0.0f});
    c.other->transform()->SetLocalRotation(-45.0f);
    return c;
  };
  const struct {
    const char* change;
    void (*apply)(Chain&);
  } cases[] = {
      {"top moved", [](Chain& c) { c.top->transform()->SetLocalPosition({-2.0f, 6.5f, 0.0f}); }},
      {"top turned", [](Chain& c) { c.top->transform()->SetLocalRotation(12.5f); }},
      {"top scaled", [](Chain& c) { c.top->transform()->SetLocalScale({0.5f, 3.0f, 1.0f}); }},
      {"middle moved twice", [](Chain& c) {
         // The first move dirties the chain and the read cleans it again. The second move must
         // then mark it once more, or the leaf would keep the value of the first.
         c.middle->transform()->SetLocalPosition({4.0f, 4.0f, 0.0f});
         (void)c.leaf->transform()->position();
         c.middle->transform()->SetLocalPosition({-4.0f, 1.0f, 0.0f});
       }},
      {"middle put under another, world kept", [](Chain& c) { c.middle->transform()->SetParent(c.other->transform()); }},
      {"middle put under another, local kept", [](Chain& c) { c.middle->transform()->SetParent(c.other->transform(), false); }},
      {"leaf made a root", [](Chain& c) { c.leaf->transform()->SetParent(nullptr, false); }},
      {"middle given a rect transform, then moved", [](Chain& c) {
         // The leaf has to follow the middle object's transform even after the component is added
         // in between.
         c.middle->AddComponent<RectTransform>();
         c.middle->transform()->SetLocalPosition({7.0f, -3.0f, 0.0f});
       }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.change);
    Chain seen = build();
    (void)seen.leaf->transform()->position();  // read (and kept) before the change
    test.apply(seen);
    // This leaf has not been read before the change is applied, so it is the reference for the
    // kept value.
    Chain fresh = build();
    test.apply(fresh);
    const Vector3 a = seen.leaf->transform()->position();
    const Vector3 b = fresh.leaf->transform()->position();
    // Exact on purpose: both leaves should go through the same float operations in the same order,
    // so even a difference in the last bit counts as a failure.
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
    // Also covers the path that combines the kept matrix with lossyScale.
    const Vector3 p = seen.leaf->transform()->TransformPoint({1.0f, 1.0f, 0.0f});
    const Vector3 q = fresh.leaf->transform()->TransformPoint({1.0f, 1.0f, 0.0f});
    EXPECT_EQ(p.x, q.x);
    EXPECT_EQ(p.y, q.y);
  }
}

}  // namespace
}  // namespace Engine
