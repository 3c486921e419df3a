#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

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

// The classes with a role of their own are found by the role bit, not by a cast: on the object
// that made them, on a copy, next to components of other kinds, and no longer once destroyed.
TEST_F(GameObjects, ComponentsWithARoleAreFoundOnOriginalsAndCopies) {
  auto* ui = GameObject::Create("Ui");
  auto* rect = ui->AddComponent<RectTransform>();
  auto* group = ui->AddComponent<CanvasGroup>();
  auto* text = ui->AddComponent<Text>();
  auto* sprite = GameObject::Create("Sprite");
  auto* renderer = sprite->AddComponent<SpriteRenderer>();

  EXPECT_EQ(ui->GetComponent<Transform>(), rect);
  EXPECT_EQ(ui->GetComponent<RectTransform>(), rect);
  EXPECT_EQ(ui->GetComponent<CanvasGroup>(), group);
  EXPECT_EQ(ui->GetComponent<Graphic>(), text);
  EXPECT_EQ(ui->GetComponent<Text>(), text);
  EXPECT_EQ(ui->GetComponent<SpriteRenderer>(), nullptr);
  EXPECT_EQ(sprite->GetComponent<Transform>(), sprite->transform());
  EXPECT_EQ(sprite->GetComponent<RectTransform>(), nullptr);
  EXPECT_EQ(sprite->GetComponent<SpriteRenderer>(), renderer);
  EXPECT_EQ(sprite->GetComponent<Graphic>(), nullptr);
  EXPECT_EQ(ui->GetComponents<Graphic>(), std::vector<Graphic*>{text});

  auto* copy = Object::Instantiate(ui);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Transform>(), copy->transform());
  EXPECT_NE(copy->GetComponent<RectTransform>(), nullptr);
  EXPECT_NE(copy->GetComponent<CanvasGroup>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Graphic>(), copy->GetComponent<Text>());
  EXPECT_NE(copy->GetComponent<Graphic>(), nullptr);

  Object::DestroyImmediate(renderer);
  EXPECT_EQ(sprite->GetComponent<SpriteRenderer>(), nullptr);
  Object::DestroyImmediate(group);
  EXPECT_EQ(ui->GetComponent<CanvasGroup>(), nullptr);
  EXPECT_EQ(ui->GetComponent<Graphic>(), text);
  // A transform stays: it goes only with its object.
  Object::DestroyImmediate(ui->transform());
  EXPECT_EQ(ui->GetComponent<RectTransform>(), rect);
}

// Buttons and toggles, a class derived from Button among them, are found by their bits through a
// branch, inactive children included when asked, and on a copy of the branch.
TEST_F(GameObjects, ButtonsAndTogglesAreFoundThroughABranchAndItsCopy) {
  struct RoundButton : Button {
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RoundButton>(*this); }
  };
  auto* panel = GameObject::Create("Panel");
  auto* plain = GameObject::Create("Plain", panel->transform())->AddComponent<Button>();
  auto* hidden = GameObject::Create("Hidden", panel->transform());
  auto* round = hidden->AddComponent<RoundButton>();
  hidden->SetActive(false);
  auto* toggle = GameObject::Create("Toggle", panel->transform())->AddComponent<Toggle>();

  EXPECT_EQ(panel->GetComponentsInChildren<Button>(true), (std::vector<Button*>{plain, round}));
  EXPECT_EQ(panel->GetComponentsInChildren<Button>(false), std::vector<Button*>{plain});
  EXPECT_EQ(panel->GetComponentsInChildren<Toggle>(true), std::vector<Toggle*>{toggle});
  EXPECT_EQ(hidden->GetComponent<Button>(), round);
  EXPECT_EQ(hidden->GetComponent<Toggle>(), nullptr);
  EXPECT_EQ(toggle->gameObject()->GetComponent<Button>(), nullptr);

  auto* copy = Object::Instantiate(panel);
  ASSERT_NE(copy, nullptr);
  const std::vector<Button*> copied = copy->GetComponentsInChildren<Button>(true);
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_NE(dynamic_cast<RoundButton*>(copied[1]), nullptr);
  EXPECT_EQ(copy->GetComponentsInChildren<Toggle>(true).size(), 1u);
}

}  // namespace
}  // namespace Engine
