/*
 * Steps a headless runtime frame by frame and checks which lifecycle callbacks run and in what
 * order. Test components append lines to one shared journal, and the tests compare it whole, so an
 * extra or missing callback fails as surely as a misplaced one. Other tests check that references
 * read as absent after a destroy and that lookups respect inactive objects. The fixture supplies a
 * fresh runtime and an empty journal for each test.
 */
#include "platform/engine/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Engine {
namespace {

std::vector<std::string> journal;

// Writes "label.Callback" for each callback it overrides. The order passed in is what UpdateOrder
// reports, so a test can place it before or after others.
class Recorder : public Component {
 public:
  explicit Recorder(std::string label = "r", int order = 0) : label_(std::move(label)), order_(order) {}
  int UpdateOrder() const override { return order_; }
  std::function<void()> onUpdate;

 protected:
  void Awake() override { journal.push_back(label_ + ".Awake"); }
  void OnEnable() override { journal.push_back(label_ + ".OnEnable"); }
  void Start() override { journal.push_back(label_ + ".Start"); }
  void Update() override {
    journal.push_back(label_ + ".Update");
    // Runs after the journal line, so whatever the hook causes is listed after this component's
    // own ".Update".
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { journal.push_back(label_ + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(label_ + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(label_ + ".OnDestroy"); }
  void OnApplicationQuit() override { journal.push_back(label_ + ".Quit"); }
  void OnApplicationPause(bool p) override { journal.push_back(label_ + (p ? ".Pause" : ".Resume")); }

 private:
  std::string label_;
  int order_;
};

class Plain : public Component {};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleOutput(false);
    // Cleared at the start of a test, not at its end, so any lines written while the previous
    // test's runtime was torn down are dropped.
    journal.clear();
  }
  HeadlessRuntime runtime;
};

using Lines = std::vector<std::string>;

TEST_F(Lifecycle, AwakeAndEnableInsideAddStartBeforeFirstUpdate) {
  auto* go = GameObject::Create("A");
  go->AddComponent<Recorder>("a");
  // Checked before a frame has run: Awake and OnEnable happen inside AddComponent itself. Start
  // then appears once over the two frames that follow.
  EXPECT_EQ(journal, (Lines{"a.Awake", "a.OnEnable"}));
  runtime.RunFrames(2);
  EXPECT_EQ(journal, (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                            "a.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentAddedDuringFrameUpdatesFromNextFrame) {
  auto* go = GameObject::Create("A");
  auto* a = go->AddComponent<Recorder>("a");
  runtime.RunFrames(1);
  journal.clear();
  a->onUpdate = [&] {
    // One frame has already run, so this is true in the first of the next two and b is added just
    // once. In that frame b wakes but gets no LateUpdate; in the next its Start comes ahead of a's
    // Update.
    if (Time::frameCount() == 2) go->AddComponent<Recorder>("b");
  };
  runtime.RunFrames(2);
  EXPECT_EQ(journal, (Lines{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate", "b.Start", "a.Update", "b.Update",
                            "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
  auto* go = GameObject::Create("A");
  go->SetActive(false);
  go->AddComponent<Recorder>("a");
  runtime.RunFrames(1);
  EXPECT_TRUE(journal.empty());
  go->SetActive(true);
  EXPECT_EQ(journal, (Lines{"a.Awake", "a.OnEnable"}));
  // Switching off and on again repeats OnDisable and OnEnable but not Awake. No frame runs after
  // the object wakes, so Start is absent.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(journal, (Lines{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(Lifecycle, ChildOfInactiveParentFollowsHierarchy) {
  auto* parent = GameObject::Create("P");
  auto* child = GameObject::Create("C", parent->transform());
  child->AddComponent<Recorder>("c");
  // The child was active when its component was added, so it has already woken; switching off the
  // parent disables it while its own activeSelf stays true. The frame run meanwhile adds no lines,
  // and Start waits for the first frame with the parent active again.
  parent->SetActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  runtime.RunFrames(1);
  parent->SetActive(true);
  runtime.RunFrames(1);
  EXPECT_EQ(journal, (Lines{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.Start", "c.Update",
                            "c.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdateAndStartsWhenEnabled) {
  auto* go = GameObject::Create("A");
  auto* a = go->AddComponent<Recorder>("a");
  // Disabled before a frame has run, so Start is still owed; it comes after the second OnEnable,
  // not with the first.
  a->SetEnabled(false);
  runtime.RunFrames(2);
  EXPECT_EQ(journal, (Lines{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  a->SetEnabled(true);
  runtime.RunFrames(1);
  EXPECT_EQ(journal, (Lines{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update",
                            "a.LateUpdate"}));
}

TEST_F(Lifecycle, UpdateOrderLowerFirstThenEnablingOrder) {
  auto* go = GameObject::Create("A");
  // Added first but with order 10, so it must still run last. "second" and "third" share order 0
  // and keep the order in which they were added.
  go->AddComponent<Recorder>("late", 10);
  go->AddComponent<Recorder>("first", -5);
  go->AddComponent<Recorder>("second", 0);
  go->AddComponent<Recorder>("third", 0);
  runtime.RunFrames(1);
  // Drops the lines for waking, starting and the first frame, leaving one plain frame to compare.
  journal.clear();
  runtime.RunFrames(1);
  EXPECT_EQ(journal, (Lines{"first.Update", "second.Update", "third.Update", "late.Update", "first.LateUpdate",
                            "second.LateUpdate", "third.LateUpdate", "late.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrame) {
  auto* go = GameObject::Create("A");
  auto* a = go->AddComponent<Recorder>("a");
  Ref<GameObject> ref = go;
  Ref<Recorder> comp = a;
  a->onUpdate = [&] {
    // Destroys the object from inside its own component's Update. The LateUpdate of that frame
    // still runs, and OnDisable and OnDestroy follow when the frame ends.
    Object::Destroy(go);
    EXPECT_TRUE(ref);  // still present until the frame ends
  };
  runtime.RunFrames(1);
  EXPECT_EQ(journal, (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable",
                            "a.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == nullptr);
  // Only the object was destroyed, yet the reference to its component reads null too.
  EXPECT_EQ(comp.get(), nullptr);
}

TEST_F(Lifecycle, DestroyWithDelayWaitsGameTime) {
  auto* go = GameObject::Create("A");
  Ref<GameObject> ref = go;
  Object::Destroy(go, 0.5f);
  // The counts fit a step of 1/60 s: 29 frames make about 0.483 s, short of the 0.5 s delay, and
  // the 30th reaches it.
  runtime.RunFrames(29);
  EXPECT_TRUE(ref);
  runtime.RunFrames(1);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyedObjectReadsAbsentThroughEveryRef) {
  auto* root = GameObject::Create("Root");
  auto* child = GameObject::Create("Child", root->transform());
  auto* grandchild = GameObject::Create("Grand", child->transform());
  // References of several kinds are taken at three depths: to objects, a transform, a component,
  // the same component as its base class, and a copy. Destroying just the root must empty them
  // all, at once and without a frame.
  Ref<GameObject> refs[] = {root, child, grandchild};
  Ref<Transform> childTransform = child->transform();
  Ref<Plain> plain = grandchild->AddComponent<Plain>();
  Ref<Component> asBase = plain;
  Ref<Plain> copy = plain;
  Object::DestroyImmediate(root);
  for (const auto& r : refs) {
    EXPECT_FALSE(r);
    EXPECT_TRUE(r == nullptr);
  }
  EXPECT_FALSE(childTransform);
  EXPECT_FALSE(plain);
  EXPECT_FALSE(asBase);
  EXPECT_FALSE(copy);
  // Using an emptied reference throws instead of reaching into the destroyed component.
  EXPECT_THROW(plain->enabled(), MissingReferenceException);
  EXPECT_EQ(Object::FindObjectOfType<Plain>(), nullptr);
  EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(Lifecycle, DestroyComponentAlone) {
  auto* go = GameObject::Create("A");
  auto* a = go->AddComponent<Recorder>("a");
  Ref<Recorder> ref = a;
  Object::Destroy(a);
  // The destroy is only queued, so the component can still be found until the frame ends. The
  // object outlives it and can be queried afterwards.
  EXPECT_EQ(go->GetComponent<Recorder>(), a);
  runtime.RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(journal.back(), "a.OnDestroy");
}

// LateUpdate visits a kept list of slots: it must follow components as slots are emptied,
// compacted and merged.
class UpdateOnly : public Component {
 protected:
  // Overrides Update alone, so these components take up slots but add nothing to the LateUpdate
  // journal.
  void Update() override {}
};
class LateOnly : public Component {
 public:
  explicit LateOnly(std::string label, int order = 0) : label_(std::move(label)), order_(order) {}
  int UpdateOrder() const override { return order_; }
  std::function<void()> onLate;

 protected:
  void LateUpdate() override {
    journal.push_back(label_);
    if (onLate) onLate();
  }

 private:
  std::string label_;
  int order_;
};

TEST_F(Lifecycle, LateUpdateFollowsSlotsAsTheyMove) {
  auto* a = GameObject::Create("A")->AddComponent<LateOnly>("a");
  std::vector<GameObject*> fillers;
  // The fillers sit between a and b: removing them leaves 2 live components out of 42, with b far
  // from its final place.
  for (int i = 0; i < 40; ++i) {
    fillers.push_back(GameObject::Create("F"));
    fillers.back()->AddComponent<UpdateOnly>();
  }
  auto* bObject = GameObject::Create("B");
  bObject->AddComponent<LateOnly>("b");
  runtime.RunFrames(1);
  EXPECT_EQ(journal, (Lines{"a", "b"}));

  for (GameObject* f : fillers) Object::DestroyImmediate(f);  // enough holes to compact
  runtime.RunFrames(1);
  // Order -1 must put c ahead of both older components, although it is added last.
  GameObject::Create("C")->AddComponent<LateOnly>("c", -1);
  runtime.RunFrames(2);
  // Four frames in a row: "a b" with the fillers, "a b" after their removal, then "c a b" twice.
  EXPECT_EQ(journal, (Lines{"a", "b", "a", "b", "c", "a", "b", "c", "a", "b"}));

  journal.clear();
  Ref<GameObject> b = bObject;
  a->onLate = [&] {
    // Destroys b in the middle of the LateUpdate pass that would reach it next, so b must be
    // skipped in that same pass. In the second frame the reference is already empty and nothing is
    // destroyed twice.
    if (b) Object::DestroyImmediate(b.get());
  };
  runtime.RunFrames(2);
  EXPECT_EQ(journal, (Lines{"c", "a", "c", "a"}));
}

TEST_F(Lifecycle, PauseFocusAndQuitReachEveryLiveComponent) {
  auto* active = GameObject::Create("A");
  active->AddComponent<Recorder>("a");
  auto* inactive = GameObject::Create("B");
  inactive->SetActive(false);
  // Added to an inactive object, so b has never woken, yet it must still hear of the pause and the
  // quit.
  inactive->AddComponent<Recorder>("b");
  journal.clear();
  runtime.SetPaused(true);
  // Repeating the same state must add no lines; only a change is reported.
  runtime.SetPaused(true);
  runtime.Quit();
  EXPECT_EQ(journal, (Lines{"a.Pause", "b.Pause", "a.Quit", "b.Quit"}));
}

TEST_F(Lifecycle, ComponentQueries) {
  auto* root = GameObject::Create("Root");
  auto* child = GameObject::Create("Child", root->transform());
  auto* hidden = GameObject::Create("Hidden", root->transform());
  hidden->SetActive(false);
  auto* p1 = child->AddComponent<Plain>();
  auto* p2 = hidden->AddComponent<Plain>();
  auto* r = root->AddComponent<Recorder>("r");
  // The search passes over the hidden child. Counting in Root's branch gives 1 by default and 2
  // when inactive objects are included.
  EXPECT_EQ(root->GetComponentInChildren<Plain>(), p1);
  EXPECT_EQ(root->GetComponentsInChildren<Plain>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Plain>(true).size(), 2u);
  EXPECT_EQ(p1->GetComponentInParent<Recorder>(), r);
  EXPECT_EQ(child->GetComponents<Component>().size(), 2u);  // Transform and Plain
  EXPECT_EQ(Object::FindObjectOfType<Plain>(), p1);
  EXPECT_EQ(Object::FindObjectsOfType<Plain>(true).size(), 2u);
  EXPECT_EQ(GameObject::Find("Root/Child"), child);
  // GameObject::Find does not return an inactive object, while Transform::Find, checked below,
  // does reach the hidden child.
  EXPECT_EQ(GameObject::Find("Root/Hidden"), nullptr);
  EXPECT_EQ(root->transform()->Find("Hidden")->gameObject(), hidden);
  (void)p2;
}

}  // namespace
}  // namespace Engine
