#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace Engine {
namespace {

class GameObjects : public ::testing::Test {
 protected:
  void SetUp() override { Debug::SetConsoleOutput(false); }
  HeadlessRuntime runtime;
};

// activeInHierarchy is kept between changes: every object below a change, read before it, must
// read the new answer, as a fresh walk up the parents gives it.
TEST_F(GameObjects, KeptActiveInHierarchyFollowsEveryChangeAbove) {
  auto* top = GameObject::Create("Top");
  auto* mid = GameObject::Create("Mid", top->transform());
  auto* leaf = GameObject::Create("Leaf", mid->transform());
  auto* other = GameObject::Create("Other");
  const auto walk = [](const GameObject* go) {
    for (const Transform* t = go->transform(); t != nullptr; t = t->parent()) {
      if (!t->gameObject()->activeSelf()) return false;
    }
    return true;
  };
  const std::vector<GameObject*> all{top, mid, leaf, other};
  const auto expectAll = [&](const char* step) {
    for (GameObject* go : all) EXPECT_EQ(go->activeInHierarchy(), walk(go)) << step << ": " << go->name;
  };

  expectAll("start");
  top->SetActive(false);
  expectAll("top off");
  mid->SetActive(false);
  top->SetActive(true);
  expectAll("mid off, top on");
  mid->SetActive(true);
  expectAll("mid on");
  other->SetActive(false);
  mid->transform()->SetParent(other->transform());  // under an inactive parent
  expectAll("moved under other");
  mid->SetActive(false);
  mid->transform()->SetParent(top->transform());  // an inactive object out of an inactive parent
  expectAll("moved back, mid off");
  mid->SetActive(true);
  other->SetActive(true);
  leaf->transform()->SetParent(other->transform());
  expectAll("leaf under other");
  other->SetActive(false);
  expectAll("other off");
}

TEST_F(GameObjects, CopiesStartFromTheOriginalsFlags) {
  auto* original = GameObject::Create("Original");
  auto* child = GameObject::Create("Child", original->transform());
  child->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  auto* copy = Object::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  Transform* copiedChild = copy->transform()->Find("Child");
  ASSERT_NE(copiedChild, nullptr);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_FALSE(copiedChild->gameObject()->activeInHierarchy());
  copiedChild->gameObject()->SetActive(true);
  EXPECT_TRUE(copiedChild->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace Engine
