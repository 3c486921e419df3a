/*
 * Shows the steps of the collect-objective event as a scrolling list, one slot per row of the
 * reward table, with the current step brought to the middle. Build makes the frame and a single
 * slot that serves as the pattern, and InitializePopup copies it for each reward, sets the states
 * and then scrolls. The info button swaps this popup for the info popup, whose closing opens the
 * list again unless a level start has come up. As in the info popup, a running Easter egg replaces
 * title and theme.
 */
#include "events/popups/CollectObjectiveStepsPopup.h"
#include "platform/engine/ui/UiPlace.h"

#include <utility>

#include "events/engine/RewardHelper.h"
#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVOverrideObjectiveEvent.h"
#include "events/screens/EventScreenParts.h"
#include "events/screens/EventWidgetTemplates.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/CollectObjectivesReward.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/level/start/LevelStartPopup.h"

namespace Harrowind::TQV {

using EventSystem::TQVEventManager;
using EventSystem::TQVEventType;
using UI::CollectObjectiveSlot;

// Moves a clone's references from the template's parts to its own. The slots sit in a vector and
// are remapped one by one.
void CollectObjectiveStepsPopup::RemapReferences(const Engine::CloneMap& map) {
  EventClosingPopup::RemapReferences(map);
  map.Remap(themeImages, titleLoc, progressBar, scrollContext, slotTemplate, infoBtn);
  for (auto& item : listItems) map.Remap(item);
  map.Remap(activedItem, contentPanel);
}

void CollectObjectiveStepsPopup::OnShow() {
  // The sound is added only when the button has none, so showing the popup again does not stack a
  // second one.
  if (infoBtn && infoBtn->GetComponent<UI::ButtonSound>() == nullptr) infoBtn->gameObject()->AddComponent<UI::ButtonSound>();
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  InitializePopup();
}

void CollectObjectiveStepsPopup::OnInfoClick() {
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  // Without a popup manager nothing happens and the list stays open.
  if (popups == nullptr) return;
  auto args = std::make_shared<ArgBundle>();
  // The callback runs after this popup has begun to close, so it captures nothing from it and asks
  // for the current manager anew.
  args->AddListner("OnClose", [](const ArgBundle&) {
    UISystem::UIPopupManager* manager = UISystem::UIPopupManager::Current();
    if (manager == nullptr) return;
    // Play from the info popup went on to a level start: the list stays closed.
    if (dynamic_cast<LevelStartPopup*>(manager->getTopMostPopup(false)) != nullptr) return;
    manager->ShowPopup(Self, nullptr, nullptr, false);
  });
  // The info popup is opened before this one starts its closing animation.
  popups->ShowPopup(InfoPopup, nullptr, std::move(args), false);
  CloseAnimation();
}

void CollectObjectiveStepsPopup::InitializePopup() {
  if (infoBtn) infoBtn->onClick.AddListener([this] { OnInfoClick(); });
  EventSystem::TQVBaseEvent* event = TQVEventManager::Get(TQVEventType::CollectObjective);
  if (event != nullptr && progressBar)
    if (UI::IEventUIFrame* shown = event->RefreshUI(progressBar.get())) shown->ToggleFrame(true);
  if (titleLoc) {
    // Without an event or a title in its row, the id set by the template remains.
    if (event != nullptr && event->Info() != nullptr && event->Info()->title) titleLoc->string_id = *event->Info()->title;
    titleLoc->ChangeText();
  }
  // Runs after the collect event's title was set, so the egg's title replaces it.
  if (TQVEventManager::IsOnPeriod(TQVEventType::EasterEgg))
    if (const auto* egg = TQVEventManager::Get<EventSystem::TQVOverrideObjectiveEvent>(TQVEventType::EasterEgg)) {
      if (titleLoc && egg->Info() != nullptr) {
        titleLoc->string_id = egg->Info()->title.value_or("");
        titleLoc->ChangeText();
      }
      if (themeImages && egg->eventBlockAssets && egg->eventBlockAssets->spriteContainer)
        themeImages->Apply(*egg->eventBlockAssets->spriteContainer);
    }

  // Without an event the list counts as standing at step 0, which makes the first row the active
  // one.
  const int32_t current = event != nullptr ? event->currStep() : 0;
  const auto rewards = TuningData::Instance().Get<CollectObjectivesReward>();
  if (rewards && slotTemplate && scrollContext) {
    for (size_t row = 0; row < rewards->Items.size(); ++row) {
      const CollectObjectivesReward::Data& reward = rewards->Items[row];
      const int32_t i = static_cast<int32_t>(row);
      Engine::GameObject* made = Engine::Object::Instantiate(slotTemplate->gameObject(), scrollContext.get());
      auto* slot = made != nullptr ? made->GetComponent<CollectObjectiveSlot>() : nullptr;
      if (slot == nullptr) continue;
      made->SetActive(true);
      // Each copy goes in front of the earlier ones, so the order ends up reversed: three rows
      // stand as 3, 2, 1, with the first step at the bottom and the way leading upwards.
      made->transform()->SetAsFirstSibling();
      // Rows count from 0 and labels from 1. With current 2, rows 0 and 1 are passed, row 2 is
      // active and shows "3", and row 3 onwards is locked. When current equals the number of rows,
      // all are passed and no slot is active.
      const CollectObjectiveSlot::State state = current < i   ? CollectObjectiveSlot::State::Locked
                                                : i < current ? CollectObjectiveSlot::State::Passed
                                                              : CollectObjectiveSlot::State::Active;
      if (state == CollectObjectiveSlot::State::Active) activedItem = Engine::Ref<CollectObjectiveSlot>(slot);
      slot->Refresh(i + 1, state, RewardHelper::GetBundleByItemId(reward.RewardId.value_or("")), reward.weights);
      const Engine::Ref<CollectObjectiveSlot> held(slot);
      if (slot->button) slot->button->onClick.AddListener([this, held] { OnClickedButton(held.get()); });
      listItems.emplace_back(slot);
    }
  }
  // Hidden only after the copies are made, and before the scrolling below lays out the list, so
  // that the pattern takes no room in it.
  if (slotTemplate) slotTemplate->gameObject()->SetActive(false);
  // Needs activedItem from the loop above.
  AutoScrollToCenter();
  OnClickedButton(nullptr);
}

// Clears the selection on every slot still alive. InitializePopup calls it with null so that the
// list starts with nothing selected.
void CollectObjectiveStepsPopup::OnClickedButton(CollectObjectiveSlot*) {
  for (auto& item : listItems)
    if (item) item->SetIsSelected(false);
}

void CollectObjectiveStepsPopup::AutoScrollToCenter() {
  // No active step, as when every step is passed, leaves the list where it is.
  if (!scrollContext || !activedItem) return;
  contentPanel = scrollContext;
  Engine::ScrollRect* scroll = nullptr;
  // The content lies somewhere below its scroll view, so the parents are climbed until one carries
  // a ScrollRect; the nearest one wins.
  for (Engine::Transform* at = scrollContext->parent(); at != nullptr && scroll == nullptr; at = at->parent())
    scroll = at->gameObject()->GetComponent<Engine::ScrollRect>();
  auto* target = dynamic_cast<Engine::RectTransform*>(activedItem->transform());
  if (scroll == nullptr || target == nullptr) return;
  // Lay the list out first so that the slots stand where they will be drawn.
  Engine::Canvas::ForceUpdateCanvases();
  // A scroll view without a viewport of its own is measured by its own rectangle.
  Engine::RectTransform* viewport = scroll->viewport ? scroll->viewport.get() : dynamic_cast<Engine::RectTransform*>(scroll->transform());
  if (viewport == nullptr) return;
  // The step's centre onto the viewport's middle: the content moves by the distance between them.
  const Engine::Vector3 aim = viewport->InverseTransformPoint(target->position());
  const float middle = viewport->rect().center().y;
  const Engine::Vector2 at = contentPanel->anchoredPosition();
  // With the middle at y 0 and the step at y -300 in the viewport's space, the content moves up by
  // 0 - (-300) = 300, which brings the step to 0. Only y changes; x keeps its value.
  contentPanel->SetAnchoredPosition({at.x, at.y + (middle - aim.y)});
  // Ends movement left over from before, which would carry the list away from the place just set.
  scroll->StopMovement();
}

// ---- the template, in reference pixels of the 1080 x 1920 canvas

namespace {

using UISystem::PopupTemplates::Localized;

constexpr Engine::Vector2 kPopupSize{900.0f, 1400.0f};
constexpr Engine::Vector2 kRailOffset{0.0f, 430.0f};
constexpr Engine::Vector2 kListOffset{0.0f, -120.0f};
constexpr Engine::Vector2 kListSize{760.0f, 860.0f};
// A row of 150 and its gap take 166, so the list's height of 860 shows five full rows (5 * 150 + 4
// * 16 = 814) and the edge of a sixth.
constexpr float kRowSpacing = 16.0f;
constexpr Engine::Vector2 kRowSize{720.0f, 150.0f};
constexpr Engine::UiPlace kNo{{-270.0f, 0.0f}, {110.0f, 110.0f}};
constexpr int32_t kNoFontSize = 48;
constexpr Engine::Vector2 kRewardOffset{60.0f, 0.0f};
constexpr Engine::Vector2 kRewardSize{110.0f, 110.0f};
constexpr Engine::UiPlace kMark{{270.0f, 0.0f}, {80.0f, 80.0f}};
constexpr Engine::Vector2 kStickerOffset{110.0f, -36.0f};
constexpr Engine::Vector2 kStickerSize{50.0f, 50.0f};
constexpr Engine::Vector2 kInfoOffset{-370.0f, 600.0f};
constexpr Engine::Vector2 kInfoSize{80.0f, 80.0f};

// Makes one step's row with all its state pictures in place; Refresh on the copies later receives
// the number, state and reward.
Engine::GameObject* BuildSlot(Engine::Transform* parent) {
  Engine::RectTransform* rect = UISystem::BuildBox(parent, "Slot", {0.0f, 0.0f}, kRowSize);
  Engine::Image* back = UISystem::Sliced(rect->gameObject(), "levelstart_goal_card");
  auto* slot = rect->gameObject()->AddComponent<UI::CollectObjectiveSlot>();
  slot->button = rect->gameObject()->AddComponent<Engine::Button>();
  slot->button->targetGraphic = back;
  // The highlight is 16 larger than the row both ways, 736 by 166, so a rim of 8 shows on each
  // side. As the first sibling it stays behind the row's other pictures.
  slot->Active = UISystem::BuildPicture(rect, "Active", "menu_highlight", {0.0f, 0.0f}, kRowSize + Engine::Vector2{16.0f, 16.0f})->gameObject();
  slot->Active->transform()->SetAsFirstSibling();
  slot->NoBack = UISystem::BuildPicture(rect, "NoBack", "event_step_open", kNo.offset, kNo.size);
  slot->passedSprite = Engine::SpriteCatalog::Find("event_step_passed");
  slot->No =
      UISystem::BuildTintedLabel(rect, "No", kNo.offset, kNo.size - Engine::Vector2{20.0f, 20.0f}, kNoFontSize, Engine::Color::white(), "1");
  Engine::RectTransform* reward = UISystem::BuildBox(rect, "Reward", kRewardOffset, kRewardSize);
  auto* bundle = reward->gameObject()->AddComponent<UI::BundleItemSlot>();
  bundle->RewardIconSprites = {RewardPanelTemplates::RewardSprites()};
  bundle->imgBundle = UISystem::BuildPicture(reward, "Icon", "Icon_Star", {0.0f, 0.0f}, kRewardSize);
  slot->bundleSlot = bundle;
  slot->sticker = UISystem::BuildPicture(reward, "Sticker", "reward_sticker_regular", kStickerOffset, kStickerSize)->gameObject();
  // The tick and the lock share one spot, so only one of them should be visible at a time.
  slot->Passed = UISystem::BuildPicture(rect, "Passed", "dailybonus_tick", kMark.offset, kMark.size)->gameObject();
  slot->Locked = UISystem::BuildPicture(rect, "Locked", "hud_lock", kMark.offset, kMark.size)->gameObject();
  return rect->gameObject();
}

}  // namespace

Engine::GameObject* CollectObjectiveStepsPopup::Build() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("CollectObjectiveStepsPopup", kPopupSize);
  auto* popup = UISystem::AttachPopup<CollectObjectiveStepsPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  Engine::RectTransform* panel = frame.panel;
  if (frame.title) popup->titleLoc = frame.title->gameObject()->AddComponent<GetLocalizeText>("id_event_collect");
  EventScreenParts::FitTitle(frame.title);

  UI::WidgetCollectObjective* rail = UI::EventWidgetTemplates::BuildRailFrame(panel, "Rail", "event_badge_collect");
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(rail->transform())) rect->SetAnchoredPosition(kRailOffset);
  // The rail only displays progress here and takes no taps.
  if (rail->button) rail->button->SetInteractable(false);
  rail->Id = TQVEventType::CollectObjective;
  popup->progressBar = rail;

  Engine::RectTransform* list = UISystem::BuildBox(panel, "Steps", kListOffset, kListSize);
  const UISystem::ScrollList scroll = UISystem::BuildVerticalScrollList(list, kRowSpacing);
  popup->scrollContext = scroll.content;
  // The pattern slot lives inside the scroll content itself, so it is cloned along with the popup
  // and its copies get the same parent.
  popup->slotTemplate = BuildSlot(scroll.content)->GetComponent<UI::CollectObjectiveSlot>();

  auto* theme = frame.root->AddComponent<ThemeImageHandler>();
  popup->themeImages = theme;
  popup->infoBtn = UISystem::BuildButton(panel, "InfoButton", "event_info_button", kInfoOffset, kInfoSize, "");
  // Put last so that the close button is drawn over the list and the rail.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// Hands over the Build function under the popup's name, not a finished object.
void CollectObjectiveStepsPopup::Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, "CollectObjectiveStepsPopup", &CollectObjectiveStepsPopup::Build);
}

}  // namespace Harrowind::TQV
