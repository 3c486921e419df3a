#include "rewards/GiftBoxTemplates.h"

#include <algorithm>
#include <string>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "rewards/GiftBox.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/framework/rewards/RewardPanelTemplates.h"
#include "ui/framework/rewards/RewardSlots.h"

namespace Harrowind::TQV::GiftBoxTemplates {

namespace {

using Engine::Vector2;

constexpr Vector2 kBoxSize{600.0f, 620.0f};
constexpr Vector2 kBodyOffset{0.0f, -150.0f};
constexpr Vector2 kBodySize{360.0f, 300.0f};
constexpr Vector2 kLidOffset{0.0f, 20.0f};
constexpr Vector2 kLidSize{400.0f, 150.0f};
constexpr float kRowsY = 170.0f;
constexpr float kCellStep = 205.0f;

// A row of `count` cells, hidden until the box shows it.
Engine::GameObject* Row(Engine::Transform* parent, int32_t count) {
  Engine::RectTransform* row = UISystem::BuildBox(parent, "combo" + std::to_string(count), {}, {kCellStep * 5.0f, 200.0f});
  auto* combo = row->gameObject()->AddComponent<GiftCombo>();
  for (int32_t i = 0; i < count; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * kCellStep;
    Engine::GameObject* cell = RewardPanelTemplates::BuildRewardCell(row, "Cell" + std::to_string(i), {x, 0.0f});
    auto* slot = cell->GetComponent<UI::BundleItemSlot>();
    combo->rewards.push_back({slot->imgBundle, slot->textLabel, nullptr});
  }
  row->gameObject()->SetActive(false);
  return row->gameObject();
}

}  // namespace

Engine::GameObject* BuildBonusGiftBox() {
  Engine::RectTransform* root = Engine::CreateUiObject("BonusGiftBox");
  root->SetSizeDelta(kBoxSize);
  auto* box = root->gameObject()->AddComponent<GiftBox>();
  box->animator = root->gameObject()->AddComponent<Engine::Animator>();
  box->animator->SetController("GiftBox");
  root->gameObject()->AddComponent<ActionNodeContainer>();

  UISystem::BuildPicture(root, "Box", "reward_giftbox_base", kBodyOffset, kBodySize);
  Engine::Image* lid = UISystem::BuildPicture(root, "Lid", "reward_giftbox_lid", kLidOffset, kLidSize);
  lid->gameObject()->AddComponent<Engine::CanvasGroup>();

  Engine::RectTransform* rows = UISystem::BuildBox(root, "Rows", {0.0f, kRowsY}, {kCellStep * 5.0f, 220.0f});
  // The rewards come out of the box as it opens.
  rows->SetLocalScale({0.0f, 0.0f, 1.0f});
  box->combo1 = Row(rows, 1);
  box->combo2 = Row(rows, 2);
  box->combo3 = Row(rows, 3);
  box->combo4 = Row(rows, 4);
  box->combo5 = Row(rows, 5);

  Engine::RectTransform* panel = UISystem::BuildBox(rows, "RewardPanel", {0.0f, -kRowsY}, {1000.0f, 700.0f});
  RewardPanelTemplates::BuildStickerGroups(panel);
  panel->gameObject()->SetActive(false);
  box->rewardPanel = panel->gameObject();
  return root->gameObject();
}

void Register() {
  const auto group = RewardPanelTemplates::Prefabs();
  if (group->Find(BonusGiftBox) == nullptr) group->m_Prefabs.push_back({BonusGiftBox, {BonusGiftBox, BuildBonusGiftBox}});
}

}  // namespace Harrowind::TQV::GiftBoxTemplates
