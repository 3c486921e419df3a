/*
 * Exercises the helpers that need live scene objects, inside a headless engine runtime. One test
 * builds a small tree with an inactive branch and compares how layer setting and name search treat
 * it. The other sends a transform through its JSON form and back. Each test makes its own runtime
 * and objects, so neither depends on the other.
 */
#include <gtest/gtest.h>

#include "foundation/data/Facade.h"
#include "foundation/data/SerializationUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Transform.h"

namespace {

using Harrowind::Utilities::Facade;

TEST(Facade, ObjectTrees) {
  Engine::HeadlessRuntime runtime;
  Engine::GameObject* root = Engine::GameObject::Create("Root");
  Engine::GameObject* a = Engine::GameObject::Create("A", root->transform());
  Engine::GameObject* b = Engine::GameObject::Create("Target", a->transform());
  Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", root->transform());
  Engine::GameObject* below = Engine::GameObject::Create("Deep", hidden->transform());
  // From here Hidden and Deep are out of reach for the search but not for the layer walk.
  hidden->SetActive(false);
  Facade::SetLayerRecursively(root, 5);
  EXPECT_EQ(b->layer, 5);
  EXPECT_EQ(below->layer, 5);
  Facade::SetLayerRecursively(root, -1);
  // The layer of 5 from the first call survives the refused -1.
  EXPECT_EQ(b->layer, 5);
  Facade::SetLayerRecursively(nullptr, 3);
  EXPECT_EQ(Facade::FindGameObjectInChildren(root, "Target"), b);
  EXPECT_EQ(Facade::FindGameObjectInChildren(root, "Root"), root);
  EXPECT_EQ(Facade::FindGameObjectInChildren(root, "Deep"), nullptr);  // below an inactive object
  // Names are compared with letter case.
  EXPECT_EQ(Facade::FindGameObjectInChildren(root, "target"), nullptr);
  EXPECT_EQ(Facade::FindGameObjectInChildren(nullptr, "Target"), nullptr);
}

TEST(SerializationUtils, TransformForm) {
  using Harrowind::Serialization::SerializationUtils;
  Engine::HeadlessRuntime runtime;
  Engine::GameObject* from = Engine::GameObject::Create("From");
  from->transform()->SetLocalPosition(Engine::Vector3(1, 2, 3));
  from->transform()->SetLocalRotation(-90);
  from->transform()->SetLocalScale(Engine::Vector3(2, 2, 1));
  System::Json map = System::Json::object();
  map["t"] = SerializationUtils::SerializeTransform(*from->transform());
  // The angle is written in the 0 to 360 range, so -90 is stored as 270.
  EXPECT_FLOAT_EQ(map["t"]["rot"]["z"].get<float>(), 270.0f);
  Engine::GameObject* to = Engine::GameObject::Create("To");
  SerializationUtils::DeserializeTransform(map, *to->transform(), "t");
  EXPECT_FLOAT_EQ(to->transform()->localPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(to->transform()->localScale().x, 2.0f);
  map["t"].erase("scale");
  SerializationUtils::DeserializeTransform(map, *to->transform(), "t");
  // The target already had scale 2, so 0 shows that a missing scale is read as zeros rather than
  // leaving the old value in place.
  EXPECT_FLOAT_EQ(to->transform()->localScale().x, 0.0f);
}

}  // namespace
