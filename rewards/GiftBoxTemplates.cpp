/*
 * Builds the object trees of two gift boxes in code and makes their builders known to the template
 * registries. Each builder creates a root, adds the components, and stores the children it makes
 * in the public fields of GiftBox or SelectGiftBox, which later show and animate them. Both take
 * their reward rows from Row, and Dynamite works only on a row that Row has already filled. Parts
 * that belong to a later moment, such as rows, blasts and the open lid, are built inactive.
 * Register has to run before a box can be created by name.
 */
#include "rewards/GiftBoxTemplates.h"

#include <algorithm>
#include <string>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "rewards/GiftBox.h"
#include "rewards/SelectGiftBox.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "ui/framework/templates/TemplateKit.h"

namespace Harrowind::TQV::GiftBoxTemplates {

namespace {

using Engine::Vector2;

constexpr Vector2 kBoxSize{600.0f, 620.0f};
constexpr Vector2 kBodyOffset{0.0f, -150.0f};
constexpr Vector2 kBodySize{360.0f, 300.0f};
constexpr Vector2 kLidOffset{0.0f, 20.0f};
constexpr Vector2 kLidSize{400.0f, 150.0f};
constexpr float kRowsY = 170.0f;
// Distance between the centres of neighbouring cells; five steps, 1025 units, is the width of
// every row.
constexpr float kCellStep = 205.0f;

// A row of `count` cells, hidden until the box shows it.
Engine::GameObject* Row(Engine::Transform* parent, int32_t count) {
  // The row is five steps wide whatever its count, so rows of different counts share one centre
  // and can replace each other in place.
  Engine::RectTransform* row = UISystem::BuildBox(parent, "combo" + std::to_string(count), {}, {kCellStep * 5.0f, 200.0f});
  auto* combo = row->gameObject()->AddComponent<GiftCombo>();
  for (int32_t i = 0; i < count; ++i) {
    // Centres the cells on the row: three cells land at -205, 0 and 205, two at -102.5 and 102.5.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * kCellStep;
    Engine::GameObject* cell = RewardPanelTemplates::BuildRewardCell(row, "Cell" + std::to_string(i), {x, 0.0f});
    // The slot is used unchecked, so BuildRewardCell must return a cell that carries a
    // BundleItemSlot. The combo points at the slot's own image and label, and starts with no
    // special item.
    auto* slot = cell->GetComponent<UI::BundleItemSlot>();
    combo->rewards.push_back({slot->imgBundle, slot->textLabel, nullptr});
  }
  row->gameObject()->SetActive(false);
  return row->gameObject();
}

constexpr Vector2 kPickSize{420.0f, 420.0f};
constexpr Vector2 kPickBodyOffset{0.0f, -70.0f};
constexpr Vector2 kPickBodySize{300.0f, 250.0f};
constexpr Vector2 kPickLidOffset{0.0f, 60.0f};
constexpr Vector2 kPickLidSize{340.0f, 128.0f};
constexpr Vector2 kHandOffset{130.0f, -150.0f};
constexpr Vector2 kPickRowsOffset{0.0f, 330.0f};
constexpr float kPickRowsScale = 0.8f;
constexpr Vector2 kHintsOffset{0.0f, 260.0f};
constexpr float kHintsScale = 0.6f;
constexpr Vector2 kDynamiteSize{110.0f, 132.0f};
constexpr Vector2 kBetterLuckOffset{0.0f, 520.0f};
constexpr Vector2 kBetterLuckSize{460.0f, 90.0f};
constexpr int32_t kQuestionFontSize = 120;
constexpr int32_t kBetterLuckFontSize = 44;

// The bad prize's dynamite in a row's first cell, fused by its own animator.
Engine::GameObject* Dynamite(Engine::GameObject* row) {
  auto* combo = row->GetComponent<GiftCombo>();
  // Null when the row has no GiftCombo, no cells, or no image in its first cell; nothing is built
  // then.
  if (combo == nullptr || combo->rewards.empty() || !combo->rewards.front().giftImage) return nullptr;
  // The dynamite becomes a sibling of the gift image, not its child, so the image can be switched
  // off while the dynamite shows.
  Engine::Transform* cell = combo->rewards.front().giftImage->transform()->parent();
  Engine::Image* stick = UISystem::BuildIcon(cell, "Dynamite", "reward_dynamite", {}, kDynamiteSize);
  stick->gameObject()->AddComponent<Engine::Animator>()->SetController("Dynamite");
  stick->gameObject()->AddComponent<AnimationEvent>();
  stick->gameObject()->SetActive(false);
  combo->rewards.front().specilItem = stick->gameObject();
  return stick->gameObject();
}

// A centred square picture, `size` units on each side, inactive until its blast is due.
Engine::GameObject* Burst(Engine::Transform* parent, const char* name, float size) {
  Engine::GameObject* burst = UISystem::BuildPicture(parent, name, "reward_burst", {}, {size, size})->gameObject();
  burst->SetActive(false);
  return burst;
}

}  // namespace

Engine::GameObject* BuildPickGiftBox() {
  Engine::RectTransform* root = Engine::CreateUiObject("SelectGiftBox");
  root->SetSizeDelta(kPickSize);
  root->gameObject()->AddComponent<Engine::CanvasGroup>();
  // A fully transparent image over the whole root gives the button an area to be touched without
  // covering the box.
  auto* hit = root->gameObject()->AddComponent<Engine::Image>();
  hit->color = {1.0f, 1.0f, 1.0f, 0.0f};
  auto* box = root->gameObject()->AddComponent<SelectGiftBox>();
  box->giftBoxButton = root->gameObject()->AddComponent<Engine::Button>();
  box->giftBoxButton->targetGraphic = hit;
  box->animator = root->gameObject()->AddComponent<Engine::Animator>();
  box->animator->SetController("SelectGiftBox");

  Engine::Image* glow = UISystem::BuildPicture(root, "OpenEffect", "reward_glow", {}, {700.0f, 700.0f});
  glow->gameObject()->SetActive(false);
  box->openEffect = glow->gameObject();
  Engine::Image* body = UISystem::BuildPicture(root, "Box", "reward_giftbox_base", kPickBodyOffset, kPickBodySize);
  // The body and the closed lid are the box pieces; the open lid is left out of that list.
  box->boxPieces.emplace_back(body);
  Engine::RectTransform* lid = UISystem::BuildBox(root, "Lid", kPickLidOffset, kPickLidSize);
  // One fade group on the holder fades both lid pictures together.
  lid->gameObject()->AddComponent<Engine::CanvasGroup>();
  box->boxPieces.emplace_back(UISystem::BuildPicture(lid, "Closed", "reward_giftbox_lid", {}, kPickLidSize));
  UISystem::BuildPicture(lid, "Open", "reward_giftbox_open", {}, kPickLidSize)->gameObject()->SetActive(false);
  // openBg is the holder of both lid pictures, not the "Open" picture inside it.
  box->openBg = lid->gameObject();
  Engine::Text* question =
      UISystem::BuildTintedLabel(root, "QuestionMark", kPickBodyOffset, kPickBodySize, kQuestionFontSize, Engine::Color::white(), "?");
  question->raycastTarget = false;
  box->questionMark = question->gameObject();
  box->handIcon = UISystem::BuildPicture(root, "Hand", "reward_hand", kHandOffset, {110.0f, 110.0f})->gameObject();

  Engine::RectTransform* rows = UISystem::BuildBox(root, "Rows", kPickRowsOffset, {kCellStep * 5.0f, 220.0f});
  // At this scale a full row of 1025 units takes up 820.
  rows->SetLocalScale({kPickRowsScale, kPickRowsScale, 1.0f});
  box->combo1 = Row(rows, 1);
  box->combo2 = Row(rows, 2);
  box->combo3 = Row(rows, 3);
  box->combo4 = Row(rows, 4);
  box->combo5 = Row(rows, 5);
  // A bad prize is a single reward, so the one-cell row and the one-cell hint below are the ones
  // that get a dynamite.
  Dynamite(box->combo1.get());
  // Previews exist for one or two rewards only, hence a holder two steps wide. The rows inside
  // keep their five-step width and stay centred on it.
  Engine::RectTransform* hints = UISystem::BuildBox(root, "Hints", kHintsOffset, {kCellStep * 2.0f, 220.0f});
  hints->SetLocalScale({kHintsScale, kHintsScale, 1.0f});
  box->showHint1 = Row(hints, 1);
  box->showHint2 = Row(hints, 2);
  Dynamite(box->showHint1.get());

  box->smallblastEffect = Burst(root, "SmallBlast", 300.0f);
  box->largeblastEffect = Burst(root, "LargeBlast", 800.0f);
  Engine::Text* luck =
      UISystem::BuildTintedLabel(root, "BetterLuck", kBetterLuckOffset, kBetterLuckSize, kBetterLuckFontSize, Engine::Color::white(),
                                 UISystem::PopupTemplates::Localized("id_reward_betterLuck", "Better luck next time!"));
  luck->raycastTarget = false;
  // Lets a longer translation shrink to fit the label.
  luck->resizeTextForBestFit = true;
  luck->gameObject()->AddComponent<Engine::CanvasGroup>();
  luck->gameObject()->SetActive(false);
  box->betterluckNextimeText = luck->gameObject();
  return root->gameObject();
}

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

  // The container hangs under the rows, so it grows out of the box with them. Its offset of -170
  // cancels the rows' 170, which puts it on the centre of the box once the rows reach full scale.
  Engine::RectTransform* panel = UISystem::BuildBox(rows, "RewardPanel", {0.0f, -kRowsY}, {1000.0f, 700.0f});
  RewardPanelTemplates::BuildStickerGroups(panel);
  panel->gameObject()->SetActive(false);
  box->rewardPanel = panel->gameObject();
  return root->gameObject();
}

// Can be called repeatedly: each box is added only if its own registry lacks the name. The pick
// box goes to the engine's templates, the bonus box into the reward panels' group.
void Register() {
  if (!Engine::Templates::Has(PickGiftBox)) Engine::Templates::Register(PickGiftBox, BuildPickGiftBox);
  const auto group = RewardPanelTemplates::Prefabs();
  if (group->Find(BonusGiftBox) == nullptr) group->m_Prefabs.push_back({BonusGiftBox, {BonusGiftBox, BuildBonusGiftBox}});
}

}  // namespace Harrowind::TQV::GiftBoxTemplates
