/*
 * Follows one list from the scene component into the name map, with a listener collecting the
 * logged errors. The list holds a nameless entry, a repeated name and an item without a registered
 * template, so a single waking covers these cases together.
 */
#include "session/hub/VantorItemsData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Templates.h"

namespace {

TEST(VantorItemsData, TheSceneListIsReadOnceByNameAndTheFirstOfTwoNamesStays) {
  Engine::HeadlessRuntime runtime;
  std::vector<std::string> errors;
  const auto listen = Engine::Application::logMessageReceived.Add(
      [&](const std::string& message, const std::string&, Engine::LogType type) {
        if (type == Engine::LogType::Error) errors.push_back(message);
      });
  Engine::Templates::Register("Prefabs/Vantor Items/Hat", [] { return Engine::GameObject::Create("Hat"); });

  // As a scene sets it: the list is on the component before its object wakes.
  Engine::GameObject* object = Engine::GameObject::Create("VantorItems");
  // On an active object AddComponent would wake the component with its list still empty.
  object->SetActive(false);
  auto* items = object->AddComponent<VantorItemsData>();
  items->VantorItemList = {{"Hat", EMountType::Head}, {"", EMountType::Edible}, {"Apple", EMountType::Edible},
                           {"Hat", EMountType::RightHand}};
  object->SetActive(true);
  Engine::Application::logMessageReceived.Remove(listen);

  EXPECT_TRUE(items->VantorItemList.empty());
  // Four entries leave two: the nameless one is skipped and the second Hat is refused.
  EXPECT_EQ(items->Data.size(), 2u);
  EXPECT_EQ(items->GetItemMount("Hat"), EMountType::Head);
  EXPECT_EQ(items->GetItemMount("Apple"), EMountType::Edible);
  EXPECT_EQ(items->GetItemMount("Scarf"), EMountType::Ground);
  ASSERT_EQ(errors.size(), 1u);
  // The position counts from zero and includes the nameless entry, so the second Hat is 3.
  EXPECT_NE(errors[0].find("3"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("Hat"), std::string::npos) << errors[0];

  // A template only for a listed item that has one.
  EXPECT_NE(items->GetItemPrefab("Hat"), nullptr);
  // Apple is listed but has no template registered; Scarf is not in the list at all.
  EXPECT_EQ(items->GetItemPrefab("Apple"), nullptr);
  EXPECT_EQ(items->GetItemPrefab("Scarf"), nullptr);
  Engine::Object::DestroyImmediate(object);
}

}  // namespace
