// The event level-start popups stand on the regular level-start layout: the event's strip (splash,
// step text or step banner, countdown) sits between the title banner and the goals, and the
// tower's drawing takes the place of the advert offer, which these popups never show.
#include "events/popups/EventLevelStartTemplates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/popups/EventLevelStartPopups.h"
#include "events/popups/EventLevelWinPopups.h"
#include "events/popups/MordquillTowerLevelStartPopup.h"
#include "events/screens/EventWidgetTemplates.h"
#include "events/screens/MordquillTowerTemplates.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/framework/widgets/TimerPanel.h"
#include "ui/level/start/LevelStartTemplates.h"

namespace Harrowind::TQV::EventLevelStartTemplates {

namespace {

using UISystem::BuildBox;
using UISystem::BuildLabel;
using UISystem::BuildPicture;
using Engine::Vector2;

// EventFrame moves the goals here to clear the event's strip. The splash, centred at 468 and 120
// high, reaches down to 408, so raising this value eats into the room between the two.
constexpr Vector2 kGoalRowOffset{0.0f, 290.0f};
constexpr Vector2 kSplashOffset{-360.0f, 468.0f};
constexpr Vector2 kSplashSize{120.0f, 120.0f};
constexpr Vector2 kLoopBarOffset{0.0f, -270.0f};
// The step line and the countdown have centres 60 apart. Half of 56 plus half of 52 takes 54 of
// that and leaves a gap of 6, so growing either box means moving the other.
constexpr Vector2 kStepOffset{70.0f, 496.0f};
constexpr Vector2 kStepSize{560.0f, 56.0f};
constexpr int32_t kStepFontSize = 40;
constexpr Vector2 kTimerOffset{70.0f, 436.0f};
constexpr Vector2 kTimerSize{240.0f, 52.0f};
constexpr int32_t kTimerFontSize = 32;
constexpr float kStepItemSize = 34.0f;
// Mirrors the splash: the same height of 468 and the same distance of 360, on the other side of
// the panel's centre.
constexpr Vector2 kInfoOffset{360.0f, 468.0f};
constexpr Vector2 kInfoSize{90.0f, 90.0f};
// The tower's window.
constexpr Vector2 kTowerOffset{0.0f, -285.0f};
// With its centre at -285, the window covers heights from -135 down to -435 on the panel.
constexpr Vector2 kTowerSize{780.0f, 300.0f};

// Builds the lookup from label to badge that lets a popup swap its splash for the running event's.
// A label is the event type's name plus a suffix, such as "_LevelStart" in the tower popup's
// ShowSplash call, so a label changed here no longer matches the one asked for. The four
// trophy-room labels share one badge. Each call makes a fresh container holding the whole list,
// whichever popup it is for.
std::shared_ptr<SpritesContainer> Splashes() {
  auto sprites = std::make_shared<SpritesContainer>();
  const std::pair<const char*, const char*> splashes[] = {
      {"MordquillTower_LevelStart", "event_badge_tower"},   {"TravelEvent_LevelStart", "event_badge_travel"},
      {"TrophyRoomClimb_LevelStart", "event_badge_trophy"}, {"TrophyRoomClimb2nd_LevelStart", "event_badge_trophy"},
      {"TrophyRoomReset_LevelStart", "event_badge_trophy"}, {"TrophyRoomReset2nd_LevelStart", "event_badge_trophy"},
      {"TreasureHunt_LevelStart", "event_badge_treasure"},  {"Halloween_Info", "event_badge_halloween"},
      {"Christmas_Info", "event_badge_christmas"},          {"DudavOrur_Info", "event_badge_dudav"},
      {"DwimbleLagoon_Info", "event_badge_lagoon"}};
  for (const auto& [label, name] : splashes) sprites->sprites.push_back({label, Engine::SpriteCatalog::Find(name), {}});
  return sprites;
}

// The label sits at the same offset and size as the rows StepBanner builds, so a climb popup has
// room for either its text or one row, not both.
Engine::Text* StepText(Engine::Transform* panel) {
  Engine::Text* text =
      UISystem::BuildTintedLabel(panel, "EventStep", kStepOffset, kStepSize, kStepFontSize, Engine::Color{0.25f, 0.2f, 0.35f});
  return text;
}

// The TimerPanel component sits on the outer box and its banner is a child. Switching off
// timerBanner therefore leaves the component's own object active, while switching off the outer
// box hides everything.
UI::TimerPanel* Timer(Engine::Transform* panel) {
  Engine::RectTransform* timer = BuildBox(panel, "Timer", kTimerOffset, kTimerSize);
  auto* timerPanel = timer->gameObject()->AddComponent<UI::TimerPanel>();
  Engine::RectTransform* banner = BuildBox(timer, "Banner", {0.0f, 0.0f}, kTimerSize);
  // The banner is decoration: without this it would take taps meant for whatever lies under it.
  UISystem::Sliced(banner->gameObject(), "levelstart_timer")->raycastTarget = false;
  // The text box is 240 - 24 = 216 wide and 52 - 8 = 44 high, which keeps the digits 12 away from
  // the banner's sides and 4 from its top and bottom.
  Engine::Text* time =
      UISystem::BuildTintedLabel(banner, "Time", {0.0f, 0.0f}, kTimerSize - Vector2{24.0f, 8.0f}, kTimerFontSize, Engine::Color::white());
  timerPanel->timerBanner = banner->gameObject();
  timerPanel->timerText = time;
  return timerPanel;
}

// A row of steps - 1 markers: a tick for a won step, a lit marker for the next, a dim one ahead.
EventLevelStart::StepBanner StepBanner(Engine::Transform* panel, int32_t steps) {
  EventLevelStart::StepBanner banner;
  const int32_t items = steps - 1;
  // Each marker gets an even share of the row's width: 5 steps give 4 markers 140 apart, and 15
  // steps give 14 markers 40 apart. steps must be at least 2, or there is no marker to divide the
  // width by.
  const float spacing = kStepSize.x / static_cast<float>(items);
  Engine::RectTransform* row = BuildBox(panel, "TrophyBanner" + std::to_string(steps), kStepOffset, kStepSize);
  banner.root = row->gameObject();
  for (int32_t i = 0; i < items; ++i) {
    // Centres the markers on the row's middle. With 4 markers 140 apart, i = 0 lands at (0 - 1.5)
    // * 140 = -210 and i = 3 at 210.
    const Vector2 at{(static_cast<float>(i) - static_cast<float>(items - 1) / 2.0f) * spacing, 0.0f};
    Engine::RectTransform* item = BuildBox(row, "Step" + std::to_string(i), at, {kStepItemSize, kStepItemSize});
    EventLevelStart::StepBanner::Item marks;
    // The three pictures lie on the same spot at the same size, so a marker's state is a matter of
    // which of them is active.
    marks.incomplete = BuildPicture(item, "StepInComplete", "event_milestone_locked", {0.0f, 0.0f}, {kStepItemSize, kStepItemSize})->gameObject();
    marks.next = BuildPicture(item, "NextStep", "event_milestone_unlocked", {0.0f, 0.0f}, {kStepItemSize, kStepItemSize})->gameObject();
    marks.complete = BuildPicture(item, "StepComplete", "hud_check", {0.0f, 0.0f}, {kStepItemSize, kStepItemSize})->gameObject();
    // A fresh marker shows only its dim picture, as if no step had been won yet.
    marks.next->SetActive(false);
    marks.complete->SetActive(false);
    // Items are stored from left to right, so an index into stepItems is also the marker's place
    // in the row.
    banner.stepItems.push_back(marks);
  }
  // The row starts hidden because a climb popup stacks several rows of different lengths on this
  // one spot; two active at once would draw over each other.
  row->gameObject()->SetActive(false);
  return banner;
}

// Builds the regular level-start layout around a popup of the given class. The layout builder
// calls the lambda with the object that is to carry the component, and the lambda keeps the typed
// pointer, which the returned root alone would not give. The capture is by reference and popup is
// used right after the call, so the lambda has to run before the builder returns.
template <typename Popup>
Popup* EventFrame(const std::string& name, Engine::GameObject*& root) {
  Popup* popup = nullptr;
  root = LevelStartTemplates::BuildLevelStartPopupWith(name, [&popup](Engine::GameObject& at) {
    popup = at.AddComponent<Popup>();
    return popup;
  });
  // The goal row and the streak row are both moved to the same spot, so whichever one a level
  // shows stands clear of the strip. A group the layout did not make is skipped. The casts are
  // unchecked: both groups must be UI objects with a RectTransform.
  if (popup->goalGroup)
    static_cast<Engine::RectTransform*>(popup->goalGroup->transform())->SetAnchoredPosition(kGoalRowOffset);
  if (popup->groupStreak)
    static_cast<Engine::RectTransform*>(popup->groupStreak->transform())->SetAnchoredPosition(kGoalRowOffset);
  return popup;
}

// Never returns null. If the layout has no "Content/Panel", the pieces hang on the root instead,
// and their offsets then count from the root rather than from the panel.
Engine::Transform* PanelOf(Engine::GameObject* root) {
  Engine::Transform* panel = root->transform()->Find("Content/Panel");
  return panel != nullptr ? panel : root->transform();
}

// The frame with its event's splash badge over the panel, which the caller fills further.
template <typename Popup>
Popup* SplashFrame(const std::string& name, const std::string& badge, Engine::GameObject*& root, Engine::Transform*& panel) {
  // EventFrame fills in root, which PanelOf reads on the next line, so this order has to stay.
  auto* popup = EventFrame<Popup>(name, root);
  panel = PanelOf(root);
  popup->eventSplash = BuildPicture(panel, "Splash", badge, kSplashOffset, kSplashSize);
  // The badge built above is the starting picture; with this group at hand the popup can replace
  // it by label once it knows its event.
  popup->splashGroup = Splashes();
  return popup;
}

// The tower popup gets neither step text nor marker rows, since its drawing already shows the
// climber's step.
Engine::GameObject* BuildTowerPopup() {
  Engine::GameObject* root = nullptr;
  Engine::Transform* panel = nullptr;
  auto* popup = SplashFrame<MordquillTowerLevelStartPopup>("MordquillTowerLevelStartPopup", "event_badge_tower", root, panel);
  popup->timerPanel = Timer(panel);
  popup->towerView = MordquillTowerTemplates::BuildTowerView(panel, kTowerOffset, kTowerSize);
  return root;
}

// Popup has to offer eventStepText, the three trophyBanner fields and timerPanel on top of what
// SplashFrame fills, or the template does not compile.
template <typename Popup>
Engine::GameObject* BuildClimbPopup(const std::string& name, const std::string& badge) {
  Engine::GameObject* root = nullptr;
  Engine::Transform* panel = nullptr;
  auto* popup = SplashFrame<Popup>(name, badge, root, panel);
  popup->eventStepText = StepText(panel);
  // The rows hold 4, 9 and 14 markers. At 14 the spacing is 40 for markers 34 wide, so 6 is left
  // between neighbours; from 17 markers on (560 / 17 is about 33) they would overlap.
  popup->trophyBanner5 = StepBanner(panel, 5);
  popup->trophyBanner10 = StepBanner(panel, 10);
  popup->trophyBanner15 = StepBanner(panel, 15);
  popup->timerPanel = Timer(panel);
  return root;
}

Engine::GameObject* BuildTreasureHuntPopup() {
  Engine::GameObject* root = nullptr;
  Engine::Transform* panel = nullptr;
  auto* popup = SplashFrame<TreasureHuntLevelStartPopup>("TreasureHuntLevelStartPopup", "event_badge_treasure", root, panel);
  popup->timerPanel = Timer(panel);
  // The digs left, on a shovel badge beside the play button.
  Engine::Image* digs = BuildPicture(panel, "Digs", "levelstart_count_badge", {330.0f, -520.0f}, {110.0f, 110.0f});
  // The count is a child of the badge, so it moves and scales along when the badge's animator
  // plays.
  popup->attemptRemainsText =
      UISystem::BuildTintedLabel(digs->rectTransform(), "Count", {0.0f, 0.0f}, {100.0f, 80.0f}, 52, Engine::Color::white());
  auto* animator = digs->gameObject()->AddComponent<Engine::Animator>();
  animator->SetController("TreasureHuntDig");
  popup->digAniController = animator;
  return root;
}

// The seasonal forms show a step text but no countdown and no marker rows, so Popup needs only
// eventStepText beyond the splash fields.
template <typename Popup>
Engine::GameObject* BuildSeasonalPopup(const std::string& name, const std::string& badge) {
  Engine::GameObject* root = nullptr;
  Engine::Transform* panel = nullptr;
  auto* popup = SplashFrame<Popup>(name, badge, root, panel);
  popup->eventStepText = StepText(panel);
  return root;
}

Engine::GameObject* BuildEndGameLoopPopup() {
  Engine::GameObject* root = nullptr;
  auto* popup = EventFrame<EndGameLoopLevelStartPopup>("EndGameLoopLevelStartPopup", root);
  Engine::Transform* panel = PanelOf(root);
  // This goes through EventFrame rather than SplashFrame, so no splash group is set and there is
  // no list of badges to swap this picture from.
  popup->eventSplash = BuildPicture(panel, "Splash", "event_egl_mushroom", kSplashOffset, kSplashSize);
  popup->eventStepText = StepText(panel);
  // The serums toward the next tier, between the boosters and the play button.
  popup->progressBar = UI::EventWidgetTemplates::BuildLoopBar(panel, "SerumProgress", kLoopBarOffset);
  return root;
}

Engine::GameObject* BuildBonusPopup() {
  Engine::GameObject* root = nullptr;
  auto* popup = EventFrame<BonusLevelStartPopup>("BonusLevelStartPopup", root);
  Engine::Transform* panel = PanelOf(root);
  // The star is not handed to the popup, which therefore has no field to change it through.
  BuildPicture(panel, "Splash", "Icon_Star", kSplashOffset, kSplashSize);
  popup->infoBtn = UISystem::BuildButton(panel, "InfoButton", "event_info_button", kInfoOffset, kInfoSize, "");
  return root;
}

// ---- the level-win popups

constexpr Vector2 kWinPanelSize{860.0f, 900.0f};
// Two counters of width 300, centred at -170 and 170, cover -320 to -20 and 20 to 320. That leaves
// 40 between them and stays inside the 860 wide panel.
constexpr Vector2 kCounterSize{300.0f, 220.0f};

// Returns the label, not the frame. The win popup hides an empty counter by switching off the
// label's parent, so the label must stay a direct child of the frame; with another box between
// them, the frame and its icon would remain on screen.
Engine::Text* Counter(Engine::Transform* panel, const std::string& name, const std::string& sprite, float x) {
  Engine::RectTransform* frame = BuildBox(panel, name, {x, 40.0f}, kCounterSize);
  UISystem::Sliced(frame->gameObject(), "popup_item_frame")->raycastTarget = false;
  BuildPicture(frame, "Icon", sprite, {0.0f, 30.0f}, {130.0f, 130.0f});
  Engine::Text* count = UISystem::BuildTintedLabel(frame, "Count", {0.0f, -75.0f}, {260.0f, 60.0f}, 48, Engine::Color::white());
  return count;
}

// Popup must be TrophyRoomLevelWinPopup or derive from it, since both counter labels are stored in
// that class's fields. The title is localized here, while the template is being built.
template <typename Popup>
Engine::GameObject* BuildWinPopup(const std::string& name, const std::string& titleId, const std::string& title,
                                  const std::string& badge) {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame(name, kWinPanelSize);
  auto* popup = UISystem::AttachPopup<Popup>(frame, UISystem::EBackButtonType::CloseCancel);
  if (frame.title) frame.title->text = EventLevelStart::Localized(titleId, title);
  Engine::Transform* panel = frame.panel;
  BuildPicture(panel, "Splash", badge, {0.0f, 260.0f}, {200.0f, 200.0f});
  popup->rewardObjectiveText = Counter(panel, "Moons", "event_easter_egg", -170.0f);
  popup->spellbookCountText = Counter(panel, "SpellBooks", "Icon_Star", 170.0f);
  Engine::Button* button = UISystem::BuildButton(panel, "Continue", "popup_button_yes", {0.0f, -300.0f}, {420.0f, 140.0f},
                                                 EventLevelStart::Localized("id_ending_continue", "Continue"));
  button->onClick.AddListener([popup] { popup->CloseAnimation(); });
  return frame.root;
}

// The failed climb reports only a step, so this frame has a single label in place of the win
// popups' two counters.
Engine::GameObject* BuildTrophyRoomFailPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("TrophyRoomLevelFailPopup", {760.0f, 560.0f});
  auto* popup = UISystem::AttachPopup<TrophyRoomLevelFailPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  if (frame.title) frame.title->text = EventLevelStart::Localized("id_event_trophyreset", "Trophy Dash");
  BuildPicture(frame.panel, "Splash", "event_badge_trophy", {0.0f, 90.0f}, {170.0f, 170.0f});
  popup->eventStepText =
      UISystem::BuildTintedLabel(frame.panel, "EventStep", {0.0f, -100.0f}, {440.0f, 70.0f}, 44, Engine::Color{0.25f, 0.2f, 0.35f});
  return frame.root;
}

}  // namespace

// Pairs each popup's address with the function that builds it. The address is repeated as the
// built root's name, so the two should be changed together.
void Register(PrefabGroup& group) {
  using UISystem::PopupTemplates::Add;
  Add(group, "TrophyRoomLevelFailPopup", BuildTrophyRoomFailPopup);
  Add(group, "MordquillTowerLevelStartPopup", BuildTowerPopup);
  // Add is given builders without parameters; the lambda is what fixes the popup class, name and
  // badge for a builder that needs them.
  Add(group, "TravelEventLevelStartPopup",
      [] { return BuildClimbPopup<TravelEventLevelStartPopup>("TravelEventLevelStartPopup", "event_badge_travel"); });
  Add(group, "TrophyRoomLevelStartPopup",
      [] { return BuildClimbPopup<TrophyRoomLevelStartPopup>("TrophyRoomLevelStartPopup", "event_badge_trophy"); });
  Add(group, "TreasureHuntLevelStartPopup", BuildTreasureHuntPopup);
  Add(group, "SeasonalEventLevelStartPopup",
      [] { return BuildSeasonalPopup<SeasonalEventLevelStartPopup>("SeasonalEventLevelStartPopup", "event_badge_dudav"); });
  Add(group, "HalloweenLevelStartPopup",
      [] { return BuildSeasonalPopup<HalloweenLevelStartPopup>("HalloweenLevelStartPopup", "event_badge_halloween"); });
  Add(group, "ChristmasLevelStartPopup",
      [] { return BuildSeasonalPopup<ChristmasLevelStartPopup>("ChristmasLevelStartPopup", "event_badge_christmas"); });
  Add(group, "ZelvadorDudavOrurLevelStartPopup",
      [] { return BuildSeasonalPopup<ZelvadorDudavOrurLevelStartPopup>("ZelvadorDudavOrurLevelStartPopup", "event_badge_dudav"); });
  Add(group, "DwimbleLagoonLevelStartPopup",
      [] { return BuildSeasonalPopup<DwimbleLagoonLevelStartPopup>("DwimbleLagoonLevelStartPopup", "event_badge_lagoon"); });
  Add(group, "EndGameLoopLevelStartPopup", BuildEndGameLoopPopup);
  Add(group, "BonusLevelStartPopup", BuildBonusPopup);
  Add(group, "TrophyRoomLevelWinPopup", [] {
    return BuildWinPopup<TrophyRoomLevelWinPopup>("TrophyRoomLevelWinPopup", "id_event_levelwin_title", "Climb Complete!",
                                                  "event_badge_trophy");
  });
  // Same title, badge and layout as the entry above. Only the class differs, and with it the
  // trigger that OpenPanel sets: "Victory" instead of "Open".
  Add(group, "TrophyClimb15LevelWinPopup", [] {
    return BuildWinPopup<TrophyClimb15LevelWinPopup>("TrophyClimb15LevelWinPopup", "id_event_levelwin_title",
                                                     "Climb Complete!", "event_badge_trophy");
  });
  Add(group, "TreasureHuntLevelWinPopup", [] {
    return BuildWinPopup<TreasureHuntLevelWinPopup>("TreasureHuntLevelWinPopup", "id_event_levelwin_treasure",
                                                    "Treasure Found!", "event_badge_treasure");
  });
}

}  // namespace Harrowind::TQV::EventLevelStartTemplates
