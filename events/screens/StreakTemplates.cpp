/*
 * Builds the streak's widgets in code and connects them to the running streak event. ShowBar and
 * PlayLose look in the given area for a widget built earlier and build one when there is none, so
 * repeated calls reuse the same bar and the same lose panel. ShowBar initialises the bar and hands
 * it to the event; UpdateBar passes a bar that is already there to the event again. The bar and
 * the lose panel share the slot, fill and icon helpers, while the popup is built through its
 * registered template and places its own step pictures. The Screens methods at the end forward to
 * the helpers of the same name.
 */
#include "events/screens/StreakTemplates.h"
#include "platform/engine/ui/UiPlace.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "events/screens/EventScreenParts.h"
#include "events/engine/TQVEventManager.h"
#include "events/engine/TQVStreakEvent.h"
#include "events/screens/StreakEventPopup.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/framework/widgets/TutorialCoordiator.h"
#include "ui/level/start/LevelStartTemplates.h"

namespace Harrowind::TQV::UI::StreakTemplates {

namespace {

using EventSystem::TQVBaseEvent;
using EventSystem::TQVEventManager;
using EventSystem::TQVEventType;
using EventSystem::TQVStreakEvent;
using LevelStartTemplates::Localized;

// Sets the number of slots in the bar and the lose panel, the number of step pictures in the
// popup, and the highest icon number. The strip widths below are fixed numbers and do not follow
// it.
constexpr int32_t kSteps = TQVStreakEvent::MAX_STREAK;
constexpr Engine::Color kInk{0.2f, 0.2f, 0.2f};
constexpr const char* kCardSprite = "levelstart_goal_card";
constexpr const char* kBarBack = "loading_bar_back";
constexpr const char* kBarFill = "loading_bar_fill";
constexpr const char* kSlotOn = "streak_slot_on";
constexpr const char* kSlotOff = "streak_slot_off";
constexpr const char* kSlotSelected = "streak_slot_selected";

// The bar, in reference pixels.
constexpr Engine::Vector2 kBarSize{700.0f, 160.0f};
constexpr Engine::Vector2 kIconOffset{-280.0f, 0.0f};
constexpr Engine::Vector2 kIconSize{120.0f, 120.0f};
constexpr Engine::Vector2 kSlotSize{70.0f, 70.0f};
constexpr Engine::Vector2 kSelectedSize{86.0f, 86.0f};
constexpr float kSlotStep = 76.0f;
constexpr float kSlotsX = -23.0f;
constexpr float kSlotsY = 22.0f;
constexpr Engine::Vector2 kFillOffset{kSlotsX, -46.0f};
// The width equals 4 * 76 + 70, the span of five slots at kSlotStep, so the strip ends flush with
// a row of five.
constexpr Engine::Vector2 kFillSize{374.0f, 26.0f};
constexpr int32_t kFillFontSize = 20;
constexpr Engine::UiPlace kTotal{{262.0f, 0.0f}, {160.0f, 70.0f}};
constexpr int32_t kTotalFontSize = 30;

// The lose panel.
constexpr Engine::Vector2 kLoseSize{760.0f, 230.0f};
constexpr Engine::UiPlace kLoseTotal{{60.0f, 74.0f}, {520.0f, 60.0f}};
constexpr int32_t kLoseFontSize = 40;
constexpr Engine::Vector2 kLoseIconOffset{-300.0f, 20.0f};
constexpr Engine::UiPlace kLoseDrain{{60.0f, 24.0f}, {480.0f, 26.0f}};
constexpr float kLoseSlotsY = -48.0f;
constexpr float kLoseSlotStep = 96.0f;
constexpr Engine::Vector2 kLoseSlotSize{84.0f, 84.0f};
constexpr Engine::UiPlace kLoseStrip{{60.0f, -98.0f}, {480.0f, 12.0f}};

// The popup.
constexpr Engine::Vector2 kPopupSize{900.0f, 1100.0f};
constexpr Engine::Vector2 kBadgeOffset{0.0f, 250.0f};
constexpr Engine::Vector2 kBadgeSize{240.0f, 240.0f};
constexpr Engine::UiPlace kLevel{{0.0f, 80.0f}, {700.0f, 80.0f}};
constexpr int32_t kLevelFontSize = 52;
constexpr Engine::UiPlace kDesc{{0.0f, -70.0f}, {760.0f, 200.0f}};
constexpr int32_t kDescFontSize = 36;
constexpr float kMarkersY = -240.0f;
constexpr float kMarkerStep = 120.0f;
constexpr Engine::Vector2 kMarkerSize{100.0f, 100.0f};
constexpr Engine::Vector2 kPlayOffset{0.0f, -410.0f};
constexpr Engine::Vector2 kPlaySize{420.0f, 150.0f};
constexpr int32_t kPlayFontSize = 54;

// The streak's icon for each count.
std::vector<std::shared_ptr<SpritesContainer>> IconSprites() {
  auto icons = std::make_shared<SpritesContainer>();
  // The loop includes kSteps because a count of zero has an icon of its own: with five steps it
  // adds streak0 to streak5, six sprites. All of them go into one container, and the label doubles
  // as the catalog name.
  for (int32_t count = 0; count <= kSteps; ++count) {
    const std::string label = "streak" + std::to_string(count);
    icons->sprites.push_back({label, Engine::SpriteCatalog::Find(label), {}});
  }
  return {icons};
}

StreakSlot* Slot(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset, Engine::Vector2 size) {
  Engine::RectTransform* box = UISystem::BuildBox(parent, name, offset, size);
  // The marker keeps its proportion to the slot, 86 / 70 of the size: 86 for the bar's 70 and
  // about 103 for the lose panel's 84. It starts hidden and the slot starts with the open picture,
  // so a slot that nobody touches reads as not reached.
  Engine::Image* selected = UISystem::BuildPicture(box, "Selected", kSlotSelected, {0.0f, 0.0f}, size * (kSelectedSize.x / kSlotSize.x));
  selected->gameObject()->SetActive(false);
  auto* slot = box->gameObject()->AddComponent<StreakSlot>();
  slot->SlotImg = UISystem::BuildPicture(box, "Gift", kSlotOff, {0.0f, 0.0f}, size);
  slot->activespr = Engine::SpriteCatalog::Find(kSlotOn);
  slot->disableSpr = Engine::SpriteCatalog::Find(kSlotOff);
  slot->selected = selected->gameObject();
  return slot;
}

// A back with a picture over it that fills from the left.
Engine::Image* FilledPicture(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset, Engine::Vector2 size) {
  Engine::RectTransform* box = UISystem::BuildBox(parent, name, offset, size);
  UISystem::Sliced(box->gameObject(), kBarBack)->raycastTarget = false;
  Engine::Image* fill = UISystem::BuildPicture(box, "Fill", kBarFill, {0.0f, 0.0f}, size);
  // The fill amount only matters on an image of type Filled. It starts at zero, so the strip is
  // empty until someone sets it.
  fill->type = Engine::Image::Type::Filled;
  fill->fillMethod = Engine::Image::FillMethod::Horizontal;
  fill->SetFillAmount(0.0f);
  // Returns the fill, not the box around it. The helper below relies on the fill's direct parent
  // being that box.
  return fill;
}

FillBar* Fill(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset, Engine::Vector2 size) {
  Engine::Image* fill = FilledPicture(parent, name, offset, size);
  // The component goes on the box and not on the fill, so a child added to the bar's transform,
  // like the count label in BuildBar, is laid out against the whole strip and is not part of the
  // fill.
  auto* bar = fill->transform()->parent()->gameObject()->AddComponent<FillBar>();
  bar->isBarMask = true;
  bar->frameArea = fill->rectTransform();
  bar->indicateBar = fill->rectTransform();
  return bar;
}

// The search includes inactive objects. BuildLosePanel leaves its panel inactive, so without the
// flag PlayLose could miss it and build a second one in the same area.
template <typename T>
T* Find(Engine::GameObject& area) {
  return area.GetComponentInChildren<T>(true);
}

// False means there is no streak event and nothing was built. True means a bar is there, even if
// an earlier call set it up; in that case the new onClick and faded are not passed on.
bool ShowBar(Engine::GameObject& area, std::function<void()> onClick, bool faded) {
  TQVBaseEvent* streak = TQVEventManager::Get(TQVEventType::Streak);
  if (streak == nullptr) return false;
  StreakBarSlot* bar = Find<StreakBarSlot>(area);
  if (bar == nullptr) bar = BuildBar(area);
  if (!bar->IsInitialized()) {
    bar->Initialize(std::move(onClick), faded);
    streak->OnPreUpdate(bar, TQVBaseEvent::Option::None);
  }
  return true;
}

// Builds nothing, unlike ShowBar: without an event or without a bar the call has no effect.
void UpdateBar(Engine::GameObject& area) {
  TQVBaseEvent* streak = TQVEventManager::Get(TQVEventType::Streak);
  if (StreakBarSlot* bar = Find<StreakBarSlot>(area); streak != nullptr && bar != nullptr)
    streak->OnUpdate(bar, TQVBaseEvent::Option::None);
}

// When this returns false, onComplete has not been run and is dropped, so the caller has to carry
// on by itself.
bool PlayLose(Engine::GameObject& area, std::function<void()> onComplete) {
  const TQVStreakEvent* streak = TQVEventManager::Get<TQVStreakEvent>();
  // Only a streak just lost plays; nothing lost, nothing to show.
  if (streak == nullptr || !streak->showloseAnimation || streak->animationStreak < 1) return false;
  StreakLosePopup* panel = Find<StreakLosePopup>(area);
  if (panel == nullptr) panel = BuildLosePanel(area);
  // The callback goes in before the animation is asked for, so it is in place however soon the
  // panel finishes. A reused panel gets the new callback in place of the previous one.
  panel->onComplete = std::move(onComplete);
  panel->ShowNewLoseStreakAnimation();
  panel->Initialize();
  return true;
}

}  // namespace

StreakBarSlot* BuildBar(Engine::GameObject& area) {
  auto* host = dynamic_cast<Engine::RectTransform*>(area.transform());
  Engine::RectTransform* root = UISystem::BuildBox(area.transform(), "StreakBar", {0.0f, 0.0f}, kBarSize);
  // An area whose transform is not a RectTransform has no width to read and counts as wide enough.
  const float width = host != nullptr ? host->rect().width : kBarSize.x;
  // Shrinks but never enlarges: a 560 wide area gives 0.8 on both axes, a 900 wide one leaves the
  // scale at 1. A width of zero is skipped as well, since scaling by it would make the bar vanish.
  if (width > 0.0f && width < kBarSize.x) root->SetLocalScale({width / kBarSize.x, width / kBarSize.x, 1.0f});
  Engine::Image* back = UISystem::Sliced(root->gameObject(), kCardSprite);
  // The card is the button's target graphic and has to receive raycasts for taps on it to reach
  // the button.
  back->raycastTarget = true;
  auto* button = root->gameObject()->AddComponent<Engine::Button>();
  button->targetGraphic = back;

  FillBar* fill = Fill(root, "ProgressBar", kFillOffset, kFillSize);
  fill->textNumber =
      UISystem::BuildTintedLabel(fill->transform(), "Count", {0.0f, 0.0f}, {kFillSize.x, kFillSize.y + 8.0f}, kFillFontSize, kInk);
  fill->textNumber->color = Engine::Color::white();
  fill->imgStart = UISystem::BuildPicture(root, "Icon", "streak0", kIconOffset, kIconSize);

  // The gift's tutorial points at the bar.
  root->gameObject()->AddComponent<TutorialOverlayTransformInfo>()->uid = "LevelStartStreakBar";
  auto* bar = root->gameObject()->AddComponent<StreakBarSlot>();
  bar->Id = TQVEventType::Streak;
  bar->button = button;
  bar->ProgressBar = fill;
  bar->iconSprites = IconSprites();
  for (int32_t i = 0; i < kSteps; ++i) {
    // Puts the middle of the row on kSlotsX. With five steps the first slot lands at -23 - 2 * 76
    // = -175 and the last at 129. Dividing by 2.0f keeps the half that an even number of steps
    // needs.
    const float x = kSlotsX + (static_cast<float>(i) - (kSteps - 1) / 2.0f) * kSlotStep;
    bar->slots.emplace_back(Slot(root, "Slot" + std::to_string(i + 1), {x, kSlotsY}, kSlotSize));
  }
  bar->streaknumber = UISystem::BuildTintedLabel(root, "Total", kTotal.offset, kTotal.size, kTotalFontSize, kInk);
  return bar;
}

StreakLosePopup* BuildLosePanel(Engine::GameObject& area) {
  Engine::RectTransform* root = UISystem::BuildBox(area.transform(), "StreakLosePopup", {0.0f, 0.0f}, kLoseSize);
  UISystem::Sliced(root->gameObject(), kCardSprite)->raycastTarget = false;
  auto* panel = root->gameObject()->AddComponent<StreakLosePopup>();
  panel->canvasGroup = root->gameObject()->AddComponent<Engine::CanvasGroup>();
  panel->iconSprites = IconSprites();
  panel->totalStreakNumber = UISystem::BuildTintedLabel(root, "Total", kLoseTotal.offset, kLoseTotal.size, kLoseFontSize, kInk);
  // This one is a bare image with no FillBar. The strip built next is a separate bar: it becomes
  // ProgressBar and carries the icon.
  panel->bar = FilledPicture(root, "Bar", kLoseDrain.offset, kLoseDrain.size);
  FillBar* strip = Fill(root, "GiftBar", kLoseStrip.offset, kLoseStrip.size);
  strip->imgStart = UISystem::BuildPicture(root, "Icon", "streak0", kLoseIconOffset, kIconSize);
  panel->ProgressBar = strip;
  for (int32_t i = 0; i < kSteps; ++i) {
    // The row is centred on the drain bar's x, not on the panel, to leave room for the icon at the
    // left. With five steps it runs from 60 - 192 = -132 to 252.
    const float x = kLoseDrain.offset.x + (static_cast<float>(i) - (kSteps - 1) / 2.0f) * kLoseSlotStep;
    panel->streakSlots.emplace_back(Slot(root, "Slot" + std::to_string(i + 1), {x, kLoseSlotsY}, kLoseSlotSize));
  }
  root->gameObject()->SetActive(false);
  return panel;
}

Engine::GameObject* BuildStreakEventPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("StreakEventPopup", kPopupSize);
  auto* popup = UISystem::AttachPopup<StreakEventPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  if (frame.title) frame.title->text = Localized("id_event_streak", "Eldermoss's Gift");
  Engine::Transform* panel = frame.panel;
  UISystem::BuildPicture(panel, "Badge", "event_badge_streak", kBadgeOffset, kBadgeSize);
  popup->levelNumber = UISystem::BuildTintedLabel(panel, "LevelNumber", kLevel.offset, kLevel.size, kLevelFontSize, kInk);
  popup->Desc = UISystem::BuildTintedLabel(panel, "Desc", kDesc.offset, kDesc.size, kDescFontSize, kInk);
  for (int32_t i = 0; i < kSteps; ++i) {
    const float x = (static_cast<float>(i) - (kSteps - 1) / 2.0f) * kMarkerStep;
    Engine::Image* open = UISystem::BuildPicture(panel, "Step" + std::to_string(i + 1), kSlotOff, {x, kMarkersY}, kMarkerSize);
    // The reached picture is a child of the open one with the same size, so switching it on covers
    // the open picture. The popup's levels list gets the reached pictures in step order: levels[0]
    // belongs to step 1.
    Engine::Image* reached = UISystem::BuildPicture(open->transform(), "Reached", kSlotOn, {0.0f, 0.0f}, kMarkerSize);
    reached->gameObject()->SetActive(false);
    popup->levels.emplace_back(reached->gameObject());
  }
  popup->playButton =
      EventScreenParts::BuildPlayButton(panel, kPlayOffset, kPlaySize, kPlayFontSize, Localized("id_levelstart_play", "Play"));
  // Moved behind all its siblings in order, so that the pictures and labels added to the panel
  // after the frame was built do not cover the button.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

void Register(PrefabGroup& group) {
  // Hands over the builder function, not its result, so no popup is built here.
  UISystem::PopupTemplates::Add(group, "StreakEventPopup", BuildStreakEventPopup);
}

bool Screens::ShowBar(Engine::GameObject& area, std::function<void()> onClick, bool faded) {
  // The qualified name is needed: inside this method a plain ShowBar would find the method itself
  // and recurse without end. The same goes for the two methods below.
  return UI::StreakTemplates::ShowBar(area, std::move(onClick), faded);
}
void Screens::UpdateBar(Engine::GameObject& area) { UI::StreakTemplates::UpdateBar(area); }
bool Screens::PlayLose(Engine::GameObject& area, std::function<void()> onComplete) {
  return UI::StreakTemplates::PlayLose(area, std::move(onComplete));
}

}  // namespace Harrowind::TQV::UI::StreakTemplates
