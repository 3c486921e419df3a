/*
 * Checks a habitat row against a full bundle and an empty one. Each test builds its own row,
 * initializes it and presses the button by invoking onClick directly.
 */
#include "events/screens/HabitatActionTab.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"

namespace {

// The runtime is a member, so it already exists when the constructor's body creates the objects,
// and it ends together with the row.
struct Row {
  Row() {
    auto* object = Engine::GameObject::Create("Tab");
    tab = object->AddComponent<HabitatActionTab>();
    tab->title = Engine::GameObject::Create("Title")->AddComponent<Engine::Text>();
    tab->cost = Engine::GameObject::Create("Cost")->AddComponent<Engine::Text>();
    tab->doitButton = Engine::GameObject::Create("DoIt")->AddComponent<Engine::Button>();
  }
  Engine::HeadlessRuntime runtime;
  HabitatActionTab* tab = nullptr;
};

TEST(HabitatActionTab, ShowsTheBundleAndCallsItsListenerWithIt) {
  Row row;
  auto bundle = std::make_shared<ArgBundle>();
  bundle->PutString("title", "Build a bench");
  bundle->PutString("cost", "3");
  int calls = 0;
  // Counts a press only if the bundle passed in still holds the cost "3", so one call also proves
  // that the row's arguments arrived.
  bundle->PutListner("onClick", [&](const ArgBundle& args) { calls += args.GetString("cost", "") == "3" ? 1 : 0; });
  row.tab->Initialize(bundle);
  EXPECT_EQ(row.tab->title->text, "Build a bench");
  EXPECT_EQ(row.tab->cost->text, "3");
  row.tab->doitButton->onClick.Invoke();
  EXPECT_EQ(calls, 1);
  // The listener is looked up at the press: once taken out, the press does nothing.
  bundle->Remove("onClick");
  row.tab->doitButton->onClick.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST(HabitatActionTab, MissingKeysLeaveEmptyTextsAndADeadButton) {
  Row row;
  // An old text shows that a missing title is overwritten with an empty one, not left alone.
  row.tab->title->text = "old";
  row.tab->Initialize(std::make_shared<ArgBundle>());
  EXPECT_EQ(row.tab->title->text, "");
  EXPECT_EQ(row.tab->cost->text, "");
  EXPECT_NO_THROW(row.tab->doitButton->onClick.Invoke());
}

}  // namespace
