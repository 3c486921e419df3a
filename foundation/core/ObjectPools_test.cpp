/*
 * Exercises the pools and prefab spawners side by side, since they differ in what they hand out
 * first and in what they accept back. The two generic pools are tested with plain shared pointers
 * and counters that reveal each creation and clean-up. The object pools, the prefab group and its
 * manager work on a registered "Spark" template with a recognisable pose and marker value.
 * Destruction is followed by a frame of the headless runtime before its effect is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/CoreObjectPool.h"
#include "foundation/core/ObjectPool.h"
#include "foundation/core/Pool.h"
#include "foundation/core/PrefabGroup.h"
#include "foundation/core/PrefabManager.h"
#include "foundation/core/TestLogCapture.h"
#include "foundation/core/UtilObjectPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace Harrowind::Utilities::Testing {
namespace {

struct Item {
  int id = 0;
  int cleaned = 0;
};
using ItemPtr = std::shared_ptr<Item>;

// Supplies the creation and clean-up functions and counts their calls. Both capture `this`, so a
// CountingPool must be declared before the pool it makes and stay in place. Ids start at 1,
// because the counter is raised before it is used.
struct CountingPool {
  int created = 0;
  std::vector<int> cleaned;
  Core::ObjectPool<ItemPtr> Make(int32_t initial, int32_t cap) {
    return Core::ObjectPool<ItemPtr>(
        [this] { return std::make_shared<Item>(Item{++created, 0}); },
        [this](ItemPtr& item) {
          ++item->cleaned;
          cleaned.push_back(item->id);
        },
        initial, cap);
  }
};

TEST(CoreObjectPool, PrefilledPoolCreatesOnlyPastItsStock) {
  CountingPool counts;
  // The cap is the largest int32_t value, so it plays no part in this test.
  auto pool = counts.Make(10, 2147483647);
  EXPECT_EQ(pool.ObjectCount(), 10);
  EXPECT_TRUE(pool.ActiveObjects().empty());
  EXPECT_TRUE(counts.cleaned.empty());  // the stock is not cleaned

  std::vector<ItemPtr> taken;
  for (int i = 0; i < 10; ++i) taken.push_back(pool.RequestObject());
  EXPECT_EQ(counts.created, 10);
  taken.push_back(pool.RequestObject());
  EXPECT_EQ(counts.created, 11);
  EXPECT_EQ(pool.ActiveObjects().front(), taken.front());  // oldest first
  EXPECT_EQ(pool.ActiveObjects().back(), taken.back());

  EXPECT_TRUE(pool.Release(taken.front()));
  EXPECT_FALSE(pool.Exist(taken.front()));
  // The released object is handed out again instead of a twelfth being created, so both counts
  // stay at 11.
  EXPECT_EQ(pool.RequestObject(), taken.front());
  EXPECT_EQ(counts.created, 11);
  EXPECT_EQ(pool.ObjectCount(), 11);
}

TEST(CoreObjectPool, CapDropsReleasedObjectsAndDoubleReleaseIsRefused) {
  CountingPool counts;
  // The cap does not limit requests: three objects go out although it is 2. It decides only
  // whether a released object is kept.
  auto pool = counts.Make(0, 2);
  const ItemPtr a = pool.RequestObject();
  const ItemPtr b = pool.RequestObject();
  const ItemPtr c = pool.RequestObject();

  // Taking `a` out leaves two active and none free, which already reaches the cap of 2. Releasing
  // `b` then leaves one active, so there is room to keep it, and the count is 1 + 1 = 2.
  EXPECT_FALSE(pool.Release(a));  // cleaned, but two are still counted: dropped
  EXPECT_EQ(a->cleaned, 1);
  EXPECT_EQ(pool.ObjectCount(), 2);
  EXPECT_TRUE(pool.Release(b));  // one active + nothing free before: kept
  EXPECT_EQ(pool.ObjectCount(), 2);

  EXPECT_FALSE(pool.Release(b));  // no longer active: nothing happens
  EXPECT_EQ(b->cleaned, 1);
  EXPECT_EQ(pool.RequestObject(), b);
  (void)c;
}

TEST(CoreObjectPool, AddFreeObjectTakesForeignAndActiveObjects) {
  CountingPool counts;
  auto pool = counts.Make(0, 100);
  EXPECT_FALSE(pool.AddFreeObject(nullptr));
  const ItemPtr active = pool.RequestObject();
  EXPECT_TRUE(pool.AddFreeObject(active));  // released
  EXPECT_FALSE(pool.Exist(active));
  const auto foreign = std::make_shared<Item>(Item{99, 0});
  EXPECT_TRUE(pool.AddFreeObject(foreign));
  EXPECT_EQ(foreign->cleaned, 1);
  // The pool created only one object; the foreign one counts too once it is in the free queue.
  EXPECT_EQ(pool.ObjectCount(), 2);
  EXPECT_EQ(pool.RequestObject(), active);  // first in, first out
  EXPECT_EQ(pool.RequestObject(), foreign);
}

TEST(UtilPool, FlagFreeItemQueuesWithoutTestingWhereItCameFrom) {
  int created = 0;
  Pool<std::shared_ptr<int>> pool([&] { return std::make_shared<int>(++created); }, 8);
  EXPECT_EQ(created, 0);  // the size only reserves
  const auto first = pool.GetFreeItem();
  const auto second = pool.GetFreeItem();
  const auto stranger = std::make_shared<int>(42);
  pool.FlagFreeItem(stranger);
  // The stranger matches no handed-out item, so it only joins the free queue, ahead of `first`,
  // which is given back later.
  EXPECT_EQ(pool.Items().size(), 2u);  // unchanged
  pool.FlagFreeItem(first);
  EXPECT_EQ(pool.Items().size(), 1u);
  EXPECT_EQ(pool.Items().front(), second);
  EXPECT_EQ(pool.GetFreeItem(), stranger);  // oldest free first
  EXPECT_EQ(pool.GetFreeItem(), first);
  // Four items were taken, but two of them came from the free queue.
  EXPECT_EQ(created, 2);
  pool.Clear();
  EXPECT_TRUE(pool.Items().empty());
}

// A component with one value, used to show that a spawned copy carries the template's component
// data. Clone goes through the copy constructor, so a field added here is copied as well.
class Marker : public Engine::MonoBehaviour {
 public:
  Marker() = default;
  Marker(const Marker& other) = default;
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Marker>(*this); }
  int value = 0;
};

class PoolsWithObjects : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so the runtime already exists when the
  // template is registered. Position, rotation and scale all differ from the defaults, so a pose
  // that was not restored shows up.
  PoolsWithObjects() {
    Engine::Templates::Register("Spark", [] {
      auto* go = Engine::GameObject::Create("Spark");
      go->transform()->SetLocalPosition({5, 0, 0});
      go->transform()->SetLocalRotation(30.0f);
      go->transform()->SetLocalScale({2, 2, 1});
      go->AddComponent<Marker>()->value = 7;
      return go;
    });
  }
  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
};

// The leading :: picks the global pool, because the enclosing namespace has an ObjectPool of its
// own. The parent stands at x = 100 so that world and local positions cannot be confused.
TEST_F(PoolsWithObjects, GlobalPoolReusesStoredCopiesAtTheTemplatesPlace) {
  auto* parent = Engine::GameObject::Create("Effects");
  parent->transform()->SetLocalPosition({100, 0, 0});
  ::ObjectPool pool(*Engine::Templates::Get("Spark"), 2, parent);
  EXPECT_EQ(pool.poolSize(), 2);
  EXPECT_EQ(parent->transform()->childCount(), 2);
  EXPECT_FALSE(parent->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ(parent->transform()->GetChild(0)->position(), Engine::Vector3(5, 0, 0));  // world place kept

  Engine::GameObject* a = pool.New();
  Engine::GameObject* b = pool.New();
  Engine::GameObject* fresh = pool.New();  // the stack is empty now
  // The two prebuilt copies plus the fresh one make 3. Storing and reusing a copy later does not
  // change the number.
  EXPECT_EQ(pool.poolSize(), 3);
  EXPECT_NE(fresh, a);
  EXPECT_NE(fresh, b);

  // Each part of the pose is changed before the copy is stored, so the checks after New can pass
  // only if all of it is restored.
  a->transform()->SetPosition({-3, 4, 0});
  a->transform()->SetLocalScale({9, 9, 9});
  a->transform()->SetRotation(90.0f);
  pool.Store(a);
  EXPECT_FALSE(a->activeSelf());
  Engine::GameObject* again = pool.New();
  EXPECT_EQ(again, a);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->transform()->position(), Engine::Vector3(5, 0, 0));
  EXPECT_NEAR(again->transform()->rotation(), 30.0f, 1e-4f);
  EXPECT_EQ(again->transform()->localScale(), Engine::Vector3(2, 2, 1));
  EXPECT_EQ(pool.poolSize(), 3);
}

TEST_F(PoolsWithObjects, GlobalPoolSkipsStoredCopiesThatWereDestroyed) {
  ::ObjectPool pool(*Engine::Templates::Get("Spark"), 1, nullptr);
  Engine::GameObject* stored = pool.New();
  pool.Store(stored);
  Engine::Object::Destroy(stored);
  // The frame lets the destruction take effect before New looks at the stored reference.
  runtime.RunFrames(1);
  Engine::GameObject* next = pool.New();
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->IsAlive());
  // New drops the dead entry and builds a replacement. The size counts copies built, not copies
  // alive, so it goes from 1 to 2.
  EXPECT_EQ(pool.poolSize(), 2);
}

// Follows pooled copies through their whole life: the first Spawn on the prefab brings its pool
// into being, ReturnToPool parks a copy there, and a destroyed copy disappears from the waiting
// list.
TEST_F(PoolsWithObjects, PooledCopiesReturnToTheirPoolAndLeaveItWhenDestroyed) {
  auto* templateObject = Engine::Object::Instantiate("Spark");
  templateObject->SetActive(false);
  auto* prefab = templateObject->AddComponent<PooledObject>();

  PooledObject* first = prefab->Spawn();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(prefab->poolInstanceForPrefab);
  ObjectPool* pool = prefab->poolInstanceForPrefab.get();
  EXPECT_EQ(pool->gameObject()->name, "Spark Pool");
  EXPECT_EQ(first->poolHandler.get(), pool);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->transform()->parent(), pool->transform());
  EXPECT_EQ(first->transform()->localPosition(), Engine::Vector3(5, 0, 0));
  EXPECT_EQ(first->GetComponent<Marker>()->value, 7);

  first->ReturnToPool();
  EXPECT_FALSE(first->gameObject()->activeSelf());
  // FindIndex gives the position among the waiting copies, and -1 for one that is handed out.
  EXPECT_EQ(pool->FindIndex(first), 0);
  PooledObject* second = prefab->Spawn();
  EXPECT_EQ(second, first);  // the copy given back last
  EXPECT_EQ(pool->FindIndex(first), -1);

  // `first` is still out, so this must be another copy.
  PooledObject* other = prefab->Spawn();
  other->ReturnToPool();
  first->ReturnToPool();
  // `first` was given back last and would normally be next; asking for `other` by reference takes
  // it from behind. That leaves only `first` waiting, so destroying it empties the list.
  EXPECT_EQ(pool->GetObject(other), other);  // a preferred copy that waits here
  Engine::Object::Destroy(first->gameObject());
  runtime.RunFrames(1);
  EXPECT_TRUE(pool->availableObjects().empty());

  // A copy whose pool is gone destroys itself.
  PooledObject* orphan = prefab->Spawn();
  orphan->poolHandler.reset();
  // The reference must be taken before ReturnToPool, since afterwards the orphan can no longer be
  // asked for its object.
  Engine::Ref<Engine::GameObject> orphanObject(orphan->gameObject());
  orphan->ReturnToPool();
  runtime.RunFrames(1);
  EXPECT_FALSE(orphanObject);
}

TEST_F(PoolsWithObjects, PrefabGroupSpawnsNamedCopiesWithOptions) {
  PrefabGroup group;
  group.name = "Effects";
  group.m_Prefabs.push_back({"spark", *Engine::Templates::Get("Spark")});
  auto* parent = Engine::GameObject::Create("Parent");
  parent->transform()->SetLocalPosition({10, 0, 0});

  EXPECT_EQ(group.Find("Spark"), nullptr);  // labels are case-sensitive
  EXPECT_EQ(group.Spawn("missing", parent->transform(), SpawnOption::None), nullptr);

  Engine::GameObject* kept = group.Spawn("spark", parent->transform(), SpawnOption::None);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->name, "Effects:spark");
  EXPECT_EQ(kept->transform()->parent(), parent->transform());
  // Under a parent at x = 10, the kept local x of 5 puts the copy at world x = 15; the pool above
  // keeps the world position instead.
  EXPECT_EQ(kept->transform()->localPosition(), Engine::Vector3(5, 0, 0));  // the template's values, local

  // The two options are combined as flags, so position and scale are both reset while the marker
  // value is still copied.
  Marker* reset = group.Spawn<Marker>("spark", parent->transform(), SpawnOption::LocalPosZero | SpawnOption::LocalScaleOne);
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->value, 7);
  EXPECT_EQ(reset->transform()->localPosition(), Engine::Vector3(0, 0, 0));
  EXPECT_EQ(reset->transform()->localScale(), Engine::Vector3(1, 1, 1));
  EXPECT_TRUE(reset->gameObject()->activeInHierarchy());

  // A typed spawn of a class the copy lacks answers null; the copy stays.
  EXPECT_EQ(group.Spawn<PooledObject>("spark", nullptr, SpawnOption::None), nullptr);
  // The failed typed spawn above had no parent, and an object of that name can still be found
  // after it.
  EXPECT_NE(Engine::GameObject::Find("Effects:spark"), nullptr);
}

TEST_F(PoolsWithObjects, PrefabManagerSearchesItsGroupsInOrder) {
  auto first = std::make_shared<PrefabGroup>();
  first->name = "First";
  first->m_Prefabs.push_back({"spark", *Engine::Templates::Get("Spark")});
  auto second = std::make_shared<PrefabGroup>();
  second->name = "Second";
  second->m_Prefabs.push_back({"spark", *Engine::Templates::Get("Spark")});
  second->m_Prefabs.push_back({"only", *Engine::Templates::Get("Spark")});

  auto* manager = Engine::GameObject::Create("Prefabs")->AddComponent<PrefabManager>();
  // The null entry in front shows that an empty slot is skipped and does not end the search.
  manager->m_Groups = {nullptr, first, second};
  ASSERT_EQ(PrefabManager::Instance(), manager);

  EXPECT_EQ(manager->FindGroup("spark"), first.get());
  // Both groups have "spark", so the earlier one supplies it, and the name prefix reveals which
  // group was used. "only" is missing from the first group, so the search goes on to the second.
  EXPECT_EQ(manager->Spawn("spark", nullptr, SpawnOption::None)->name, "First:spark");
  EXPECT_EQ(manager->Spawn<Marker>("only", nullptr, SpawnOption::None)->gameObject()->name, "Second:only");
  EXPECT_EQ(manager->FindGameObject("nothing"), nullptr);
  EXPECT_EQ(manager->Spawn("nothing", nullptr, SpawnOption::None), nullptr);
}

}  // namespace
}  // namespace Harrowind::Utilities::Testing
