#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"

namespace Engine {
namespace {

class Transforms : public ::testing::Test {
 protected:
  void SetUp() override { Debug::SetConsoleOutput(false); }
  HeadlessRuntime runtime;
};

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
  ExpectNear(child->transform()->position(), {10, 2, 0});
  EXPECT_FLOAT_EQ(child->transform()->rotation(), 90.0f);
  ExpectNear(child->transform()->lossyScale(), {2, 2, 1});
  child->transform()->SetPosition({10, 4, 0});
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
  ExpectNear(b->transform()->localPosition(), {-4, -4, 0});
  b->transform()->SetParent(nullptr, false);
  ExpectNear(b->transform()->position(), {-4, -4, 0});
  // A parent below itself is refused.
  b->transform()->SetParent(a->transform());
  a->transform()->SetParent(b->transform());
  EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(Transforms, SiblingOrderAmongChildrenAndRoots) {
  auto* p = GameObject::Create("P");
  auto* c0 = GameObject::Create("c0", p->transform());
  auto* c1 = GameObject::Create("c1", p->transform());
  auto* c2 = GameObject::Create("c2", p->transform());
  c2->transform()->SetAsFirstSibling();
  EXPECT_EQ(p->transform()->GetChild(0), c2->transform());
  EXPECT_EQ(c0->transform()->GetSiblingIndex(), 1);
  c2->transform()->SetSiblingIndex(99);
  EXPECT_EQ(c2->transform()->GetSiblingIndex(), 2);
  EXPECT_EQ(p->transform()->GetChild(3), nullptr);
  (void)c1;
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
  EXPECT_TRUE(item->activeSelf());
  EXPECT_EQ(count->disables, 1);
  item->transform()->SetParent(nullptr);
  EXPECT_EQ(count->enables, 2);
}

}  // namespace
}  // namespace Engine
