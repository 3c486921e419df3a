/*
 * Builds the live events' share of the main menu from code and wires it into a WidgetManager.
 * Build makes an inactive root, fills its two columns from kLeftColumn and kRightColumn, and
 * switches the root on once everything is in place. BuildFrame lays out a badge button with a
 * countdown under it, and the rail, loop and seasonal builders add their own parts to its result.
 * Parts meant to be found by name are registered as nodes of an ActionNodeContainer. The builders
 * keep no state between calls; only the icon collector goes into the engine's template registry.
 */
#include "events/screens/EventWidgetTemplates.h"
#include "platform/engine/ui/UiPlace.h"

#include <array>
#include <string>
#include <utility>

#include "events/screens/DailyQuestTemplates.h"
#include "events/screens/EventProgressBar.h"
#include "events/screens/WidgetClimbEvents.h"
#include "events/screens/WidgetCollectObjective.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/framework/widgets/TimerPanel.h"
#include "events/screens/WidgetGoldCart.h"
#include "events/screens/WidgetKeyCollect.h"
#include "events/screens/WidgetSeasonalEvent.h"
#include "events/screens/WidgetStreaks.h"
#include "events/screens/WidgetWeekendSale.h"
#include "foundation/actions/ActionNode.h"
#include "foundation/actions/ObjectActions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/Templates.h"
#include "ui/framework/actions/ObjectActionNodes.h"
#include "ui/framework/popups/PopupFrame.h"
#include "events/screens/WidgetEndGameLoop.h"

namespace Harrowind::TQV::UI::EventWidgetTemplates {

namespace {

using EventSystem::TQVEventType;

// Reference pixels of the 1080 x 1920 canvas, offsets from its centre.
constexpr Engine::Vector2 kColumnSize{210.0f, 960.0f};
// The columns mirror each other at -430 and 430. A column 210 wide then reaches from 325 to 535,
// just inside the canvas's half width of 540, so a wider column or a larger offset would run off
// the side.
constexpr float kColumnX = 430.0f;
constexpr float kColumnY = 230.0f;
// Four frames take 4 x 220 + 3 x 14 = 922 of the column's 960 pixels. A fifth one showing would
// need 1156 and hang below the column's foot.
constexpr float kColumnSpacing = 14.0f;
constexpr Engine::Vector2 kFrameSize{200.0f, 220.0f};
// Within a frame reaching from -110 to 110, the badge covers -45 to 105 and the countdown -109 to
// -51, which leaves 6 pixels between them. Moving or growing one of the two has to respect the
// other.
constexpr Engine::Vector2 kBadgeOffset{0.0f, 30.0f};
constexpr Engine::Vector2 kBadgeSize{150.0f, 150.0f};
constexpr Engine::Vector2 kTimerOffset{0.0f, -80.0f};
constexpr Engine::Vector2 kTimerSize{196.0f, 58.0f};
constexpr int32_t kTimerFontSize = 34;
constexpr const char* kTimerSprite = "levelstart_timer";

constexpr Engine::Vector2 kResultSize{360.0f, 360.0f};
constexpr int32_t kResultFontSize = 72;

constexpr Engine::Vector2 kBarOffset{0.0f, 650.0f};
constexpr Engine::Vector2 kBarSize{560.0f, 40.0f};
constexpr Engine::Vector2 kMarkerSize{80.0f, 80.0f};
constexpr Engine::Vector2 kMarkerIconSize{64.0f, 64.0f};
// The label covers -78 to -38 from the marker's centre, so it starts 6 pixels below the icon,
// whose foot is at -32.
constexpr Engine::UiPlace kMarkerLabel{{0.0f, -58.0f}, {90.0f, 40.0f}};
constexpr int32_t kMarkerFontSize = 30;
// Dark, to read on the sky of the habitats.
constexpr Engine::Color kMarkerInk{0.22f, 0.12f, 0.36f};

// One row makes one frame in Build. A new row gets the plain IEventUIFrame unless its type also
// has a case in BuildKindFrame or in Build's own choice.
struct FrameKind {
  TQVEventType type;
  const char* badge;
};
// Build adds the frames in the order of the rows, after the key widget, so this is also their
// order down the column.
constexpr std::array<FrameKind, 8> kLeftColumn{{{TQVEventType::Streak, "event_badge_streak"},
                                                {TQVEventType::CollectObjective, "event_badge_collect"},
                                                {TQVEventType::DailyQuest, "event_badge_quest"},
                                                {TQVEventType::EndGameLoop, "event_badge_endgame"},
                                                {TQVEventType::WeekendSale, "event_badge_sale"},
                                                {TQVEventType::TreasureHunt, "event_badge_treasure"},
                                                {TQVEventType::Halloween, "event_badge_halloween"},
                                                {TQVEventType::Christmas, "event_badge_christmas"}}};
// The four trophy-room types share a badge and a widget class, yet each has its own frame with its
// own Id.
constexpr std::array<FrameKind, 8> kRightColumn{{{TQVEventType::TrophyRoomClimb, "event_badge_trophy"},
                                                 {TQVEventType::TrophyRoomClimb2nd, "event_badge_trophy"},
                                                 {TQVEventType::TrophyRoomReset, "event_badge_trophy"},
                                                 {TQVEventType::TrophyRoomReset2nd, "event_badge_trophy"},
                                                 {TQVEventType::TravelEvent, "event_badge_travel"},
                                                 {TQVEventType::DudavOrur, "event_badge_dudav"},
                                                 {TQVEventType::MordquillTower, "event_badge_tower"},
                                                 {TQVEventType::DwimbleLagoon, "event_badge_lagoon"}}};

// The layout group places the children, which is why the builders of column frames pass a zero
// offset.
Engine::RectTransform* Column(Engine::Transform* parent, const char* name, float x) {
  Engine::RectTransform* column = UISystem::BuildBox(parent, name, {x, kColumnY}, kColumnSize);
  auto* layout = column->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  layout->spacing = kColumnSpacing;
  layout->childAlignment = Engine::TextAnchor::UpperCenter;
  // The group only positions its children: they keep the size they were built with, and spare
  // height is not shared out among them, so they stay packed at the top.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  return column;
}

// The countdown banner under a badge; it shows only while it counts.
TimerPanel* BuildTimer(Engine::Transform* rect) {
  Engine::RectTransform* timer = UISystem::BuildBox(rect, "Timer", kTimerOffset, kTimerSize);
  auto* panel = timer->gameObject()->AddComponent<TimerPanel>();
  // The banner is a child of the box that carries the panel. It can be switched off while the
  // panel's own object stays active; with both on one object, hiding the banner would also switch
  // off the panel.
  Engine::RectTransform* banner = UISystem::BuildBox(timer, "Banner", {0.0f, 0.0f}, kTimerSize);
  UISystem::Sliced(banner->gameObject(), kTimerSprite)->raycastTarget = false;
  Engine::Text* time = UISystem::BuildTintedLabel(banner, "Time", {0.0f, 0.0f}, kTimerSize - Engine::Vector2{24.0f, 8.0f}, kTimerFontSize,
                                                  Engine::Color::white());
  panel->timerBanner = banner->gameObject();
  panel->timerText = time;
  return panel;
}

// A bar filled from the left over its back, with its count written across it.
FillBar* BuildCountBar(Engine::Transform* parent, const char* name, Engine::Vector2 offset, Engine::Vector2 size,
                       Engine::Vector2 countOffset, Engine::Vector2 countSize, int32_t fontSize) {
  Engine::RectTransform* area = UISystem::BuildBox(parent, name, offset, size);
  UISystem::Sliced(area->gameObject(), "loading_bar_back")->raycastTarget = false;
  Engine::RectTransform* fill = UISystem::BuildBox(area, "Fill", {0.0f, 0.0f}, size);
  Engine::Image* fillImage = UISystem::Sliced(fill->gameObject(), "loading_bar_fill");
  fillImage->raycastTarget = false;
  // This replaces whatever image type Sliced left, so it has to come after that call. A filled
  // image is cut off at its fill amount instead of being squeezed, so the ends of the sprite keep
  // their shape.
  fillImage->type = Engine::Image::Type::Filled;
  fillImage->fillMethod = Engine::Image::FillMethod::Horizontal;
  fillImage->fillOrigin = static_cast<int>(Engine::Image::OriginHorizontal::Left);
  auto* bar = area->gameObject()->AddComponent<FillBar>();
  bar->isBarMask = true;
  bar->frameArea = fill;
  // Created after the fill, so the count is drawn over it.
  Engine::Text* count = UISystem::BuildTintedLabel(area, "Count", countOffset, countSize, fontSize, Engine::Color::white());
  bar->textNumber = count;
  return bar;
}

// A badge to tap with its countdown banner under it.
template <typename Frame>
Frame* BuildFrame(Engine::Transform* column, const std::string& name, const char* badge) {
  // Frame can be any component with a `button` and a `timerPanel` field; those two are all that is
  // set here. The Id is left to the caller, as are the extra fields of the richer widgets.
  Engine::RectTransform* rect = UISystem::BuildBox(column, name, {0.0f, 0.0f}, kFrameSize);
  Engine::Image* picture = UISystem::BuildPicture(rect, "Badge", badge, kBadgeOffset, kBadgeSize);
  // Only the badge picture is made the tap target. The countdown's banner lets touches through, so
  // a tap on it does not press the button.
  picture->raycastTarget = true;
  auto* button = picture->gameObject()->AddComponent<Engine::Button>();
  button->targetGraphic = picture;
  TimerPanel* panel = BuildTimer(rect);
  auto* frame = rect->gameObject()->AddComponent<Frame>();
  frame->button = button;
  frame->timerPanel = panel;
  return frame;
}

// The collect-objective event's progress effect: its "number" and its "result".
Engine::GameObject* BuildResultPanel(Engine::Transform* parent) {
  // The two nodes let the holder of the container reach the parts by name: "number" sits on the
  // text's own object, so the text can be fetched from the node, while "result" sits on the panel
  // as a whole. The panel is handed over hidden.
  Engine::RectTransform* rect = UISystem::BuildBox(parent, "ResultEffectPanel", {0.0f, 0.0f}, kResultSize);
  auto* nodes = rect->gameObject()->AddComponent<ActionNodeContainer>();
  UISystem::BuildPicture(rect, "Glow", "reward_glow", {0.0f, 0.0f}, kResultSize);
  UISystem::BuildPicture(rect, "Icon", "Icon_Star", {0.0f, 30.0f}, kBadgeSize);
  Engine::Text* number =
      UISystem::BuildTintedLabel(rect, "Number", {0.0f, -110.0f}, {300.0f, 100.0f}, kResultFontSize, Engine::Color::white(), "+0");
  nodes->AddActionNode("number", number->gameObject()->AddComponent<ActionBehaviour::ActionNode>());
  nodes->AddActionNode("result", rect->gameObject()->AddComponent<ActionBehaviour::ActionNode>());
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

// A marker: child 0 its picture, child 1 its level under it.
Engine::GameObject* Marker(Engine::Transform* parent, const char* name, const char* sprite, Engine::Vector2 offset) {
  Engine::RectTransform* rect = UISystem::BuildBox(parent, name, offset, kMarkerSize);
  UISystem::BuildPicture(rect, "Icon", sprite, {0.0f, 0.0f}, kMarkerIconSize);
  UISystem::BuildTintedLabel(rect, "Level", kMarkerLabel.offset, kMarkerLabel.size, kMarkerFontSize, kMarkerInk);
  // Both markers of the seasonal bar are handed over hidden, with their level text still to be
  // written.
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

// Reshapes an object the menu already owns instead of making a new one. An object without a
// RectTransform is left untouched, with no bar added. The same component set is added on each
// call, so it is meant to run once per holder.
void BuildSeasonalProgressBar(Engine::GameObject* holder) {
  auto* root = dynamic_cast<Engine::RectTransform*>(holder->transform());
  if (root == nullptr) return;
  root->SetSizeDelta(kBarSize);
  root->SetAnchoredPosition(kBarOffset);
  auto* bar = holder->AddComponent<EventProgressBar>();
  Engine::RectTransform* back = UISystem::BuildBox(root, "Back", {0.0f, 0.0f}, kBarSize);
  UISystem::Sliced(back->gameObject(), "loading_bar_back")->raycastTarget = false;
  Engine::RectTransform* area = UISystem::BuildBox(root, "Mask", {0.0f, 0.0f}, kBarSize);
  auto* mask = area->gameObject()->AddComponent<Engine::Image>();
  // The mask's image is fully transparent and ignores touches; the view is given it as its mask.
  // No field here names the fill: it is tied to the view only by being this area's child.
  mask->color = {0.0f, 0.0f, 0.0f, 0.0f};
  mask->raycastTarget = false;
  Engine::RectTransform* fill = Engine::CreateUiObject("Fill", area);
  // Anchors and pivot all sit at the middle of the left edge, so a change of width moves only the
  // right end. With a centred pivot the bar would grow both ways.
  fill->SetAnchorMin({0.0f, 0.5f});
  fill->SetAnchorMax({0.0f, 0.5f});
  fill->SetPivot({0.0f, 0.5f});
  // The fill starts as a 40 x 40 square, as wide as the bar is high. The view's barBorderSize is
  // the same 40, so the two should change together.
  fill->SetSizeDelta({kBarSize.y, kBarSize.y});
  UISystem::Sliced(fill->gameObject(), "loading_bar_fill")->raycastTarget = false;
  auto* view = holder->AddComponent<ProgressBarView>();
  view->mask = mask;
  view->barBorderSize = kBarSize.y;
  bar->progressBarView = view;
  bar->progressBarContainer = area->gameObject();
  Engine::RectTransform* milestones = UISystem::BuildBox(root, "Milestones", {0.0f, 0.0f}, kBarSize);
  bar->milestoneContainer = milestones->gameObject();
  bar->milestone = Marker(root, "Milestone", "event_milestone_locked", {0.0f, 0.0f});
  // The centre is at 560 / 2 + 80 / 2 = 320, which puts the marker's left edge at 280, exactly on
  // the bar's right end.
  bar->lastMilestone = Marker(root, "LastMilestone", "event_badge_trophy", {kBarSize.x / 2.0f + kMarkerSize.x / 2.0f, 0.0f});
  bar->unlockedSprite = Engine::SpriteCatalog::Find("event_milestone_unlocked");
  // The same sprite the milestone marker was built with, so a fresh marker already looks locked.
  bar->lockedSprite = Engine::SpriteCatalog::Find("event_milestone_locked");
  holder->SetActive(false);
}

// The rail's bar across the foot of its badge, the step's icon at its start and the next reward
// in the badge's corner.
constexpr Engine::UiPlace kRailBar{{8.0f, -38.0f}, {150.0f, 34.0f}};
// The icon is centred on the bar's left end, 75 + 26 = 101 pixels left of the bar's centre. The
// bar's own shift of 8 brings that to 93, inside the frame's half width of 100.
constexpr Engine::Vector2 kRailIconSize{52.0f, 52.0f};
constexpr int32_t kRailFontSize = 24;
// The reward reaches up to 92 + 32 = 124, which is 14 above the frame's top at 110. That is the
// column's spacing, so it touches the frame above without covering it.
constexpr Engine::UiPlace kRailReward{{66.0f, 92.0f}, {64.0f, 64.0f}};
constexpr Engine::Vector2 kRailStickerSize{30.0f, 30.0f};

// The mini-game's key widget: the key, the keys held over a bar and the window's time left.
constexpr Engine::Vector2 kKeyIconOffset{0.0f, 46.0f};
// The key covers -14 to 106 and the bar -46 to -6, so the bar overlaps the key's foot by 8 pixels
// and stays 5 above the countdown.
constexpr Engine::Vector2 kKeyIconSize{120.0f, 120.0f};
constexpr Engine::UiPlace kKeyBar{{0.0f, -26.0f}, {170.0f, 40.0f}};
constexpr int32_t kKeyFontSize = 30;

// Two nested boxes: the outer one is the slot in the column and is what the caller gets, the inner
// one carries the widget. The widget can therefore hide its own object without taking the slot
// away, and it has to be looked for in the returned object's child, not on the object itself.
Engine::GameObject* BuildKeyWidget(Engine::Transform* column) {
  Engine::RectTransform* place = UISystem::BuildBox(column, "KeyCollectWidget", {0.0f, 0.0f}, kFrameSize);
  Engine::RectTransform* rect = UISystem::BuildBox(place, "Keys", {0.0f, 0.0f}, kFrameSize);
  UISystem::BuildPicture(rect, "Key", "Icon_Key", kKeyIconOffset, kKeyIconSize);
  FillBar* bar = BuildCountBar(rect, "KeyBar", kKeyBar.offset, kKeyBar.size, {0.0f, 0.0f},
                               kKeyBar.size - Engine::Vector2{16.0f, 2.0f}, kKeyFontSize);
  TimerPanel* panel = BuildTimer(rect);
  auto* widget = rect->gameObject()->AddComponent<WidgetKeyCollect>();
  // The widget and the bar share one label, so a text written through either replaces the other's.
  widget->keyCountText = bar->textNumber;
  widget->timePanel = panel;
  widget->fillBar = bar;
  return place->gameObject();
}

// The small bar under a frame's countdown, its count written over it and a picture at its start.
FillBar* BuildFrameBar(Engine::Transform* rect, const char* name, const char* startSprite) {
  // The count is moved 8 pixels right and narrowed to 150 - 28 = 122, so its box starts at -53,
  // beside the icon, whose right edge is at -49. Centred, it would start at -61, further under the
  // icon.
  FillBar* bar = BuildCountBar(rect, name, kRailBar.offset, kRailBar.size, {8.0f, 0.0f},
                               kRailBar.size - Engine::Vector2{28.0f, 2.0f}, kRailFontSize);
  // The picture is the bar's last child, so it covers the start of both the back and the fill.
  bar->imgStart = UISystem::BuildPicture(bar->transform(), "Start", startSprite, {-kRailBar.size.x / 2.0f, 0.0f}, kRailIconSize);
  return bar;
}

}  // namespace

// Extends the common frame with the fields of WidgetCollectObjective. The Id is not set here:
// Build does it for its own frames, and another caller has to do it itself.
WidgetCollectObjective* BuildRailFrame(Engine::Transform* column, const std::string& name, const char* badge) {
  auto* frame = BuildFrame<WidgetCollectObjective>(column, name, badge);
  Engine::Transform* rect = frame->transform();
  frame->ProgressBar = BuildFrameBar(rect, "RailBar", "Icon_Star");
  Engine::RectTransform* reward = UISystem::BuildBox(rect, "NextReward", kRailReward.offset, kRailReward.size);
  auto* slot = reward->gameObject()->AddComponent<BundleItemSlot>();
  slot->imgBundle = UISystem::BuildPicture(reward, "Icon", "Icon_Star", {0.0f, 0.0f}, kRailReward.size);
  frame->rewardSlot = slot;
  // Set 24 right and 24 down in a slot of half size 32, the 30-pixel sticker sticks out of the
  // corner by 7 pixels. It stays hidden until there is something to mark.
  frame->sticker = UISystem::BuildPicture(reward, "Sticker", "reward_sticker_regular", {24.0f, -24.0f}, kRailStickerSize)->gameObject();
  frame->sticker->SetActive(false);
  frame->container = rect->gameObject()->AddComponent<ActionNodeContainer>();
  return frame;
}

namespace {

// Inside its habitat the seasonal widget is the way home ("show exit"): the badge shows the
// character of the habitat to return to over a plate, with a back arrow in its corner. Its own
// canvas lifts it over the menu, under the popups, while it flies out ("canvas override").
constexpr Engine::UiPlace kExitArrow{{-52.0f, -48.0f}, {64.0f, 64.0f}};
// Well below the 500 of the FX canvas, so an arrival shown there covers a widget in flight.
constexpr int32_t kFlyOutSortingOrder = 50;

// Widget needs `habitat`, `buttonIcon` and `container` besides what BuildFrame asks for. The frame
// is built in its plain look, as the way into the event; the exit look and the lift are prepared
// as two named nodes, and nothing here runs them.
template <typename Widget>
Widget* BuildSeasonalFrame(Engine::Transform* column, const std::string& name, const char* badge, const char* groupId) {
  auto* frame = BuildFrame<Widget>(column, name, badge);
  frame->habitat.GroupId = groupId;
  Engine::Transform* rect = frame->transform();
  // BuildFrame puts the button on the badge picture's own object, so the picture is found there.
  // The word `template` is required because the type of `frame` depends on Widget.
  auto* picture = frame->button->template GetComponent<Engine::Image>();
  picture->preserveAspect = true;  // the characters stand taller than the badges
  frame->buttonIcon = picture;
  Engine::Image* plate = UISystem::BuildPicture(rect, "ExitPlate", "event_exit_plate", kBadgeOffset, kBadgeSize);
  plate->raycastTarget = false;
  // The plate has the badge's exact place and size and was created after it, so without this it
  // would be drawn over the badge and hide the character.
  plate->transform()->SetAsFirstSibling();
  plate->gameObject()->SetActive(false);
  // A child of the badge rather than of the frame, so it follows the badge's movement and scale
  // and is drawn on top of it.
  Engine::Image* arrow = UISystem::BuildPicture(picture->transform(), "ExitArrow", "event_exit_arrow", kExitArrow.offset, kExitArrow.size);
  arrow->raycastTarget = false;
  arrow->gameObject()->SetActive(false);
  auto* container = rect->gameObject()->AddComponent<ActionNodeContainer>();
  auto* exit = Engine::CreateUiObject("ShowExit", rect)->gameObject()->AddComponent<ActionBehaviour::ActiveGameObject>();
  // One node holds both parts, so the plate and the arrow are handled together.
  exit->objects = {plate->gameObject(), arrow->gameObject()};
  container->AddActionNode("show exit", exit);
  auto* canvas = rect->gameObject()->AddComponent<Engine::Canvas>();
  auto* lift = Engine::CreateUiObject("CanvasOverride", rect)->gameObject()->AddComponent<CanvasOverrideAction>();
  // The sorting values are stored on the action, not on the canvas. The canvas keeps its ordinary
  // place in the menu until the node is run.
  lift->canvas = canvas;
  lift->overrideSorting = true;
  lift->sortingOrder = kFlyOutSortingOrder;
  container->AddActionNode("canvas override", lift);
  frame->container = container;
  return frame;
}

// The kinds with a widget class of their own; the others take the plain frame.
IEventUIFrame* BuildKindFrame(Engine::Transform* column, const std::string& name, const FrameKind& kind) {
  switch (kind.type) {
    case TQVEventType::MordquillTower: return BuildFrame<WidgetMordquillTower>(column, name, kind.badge);
    case TQVEventType::TravelEvent: return BuildFrame<WidgetTravelEvent>(column, name, kind.badge);
    case TQVEventType::TreasureHunt: return BuildFrame<WidgetTreasureHunt>(column, name, kind.badge);
    case TQVEventType::TrophyRoomClimb:
    case TQVEventType::TrophyRoomClimb2nd:
    case TQVEventType::TrophyRoomReset:
    case TQVEventType::TrophyRoomReset2nd: return BuildFrame<WidgetTrophyRoom>(column, name, kind.badge);
    case TQVEventType::Halloween: return BuildSeasonalFrame<WidgetHalloween>(column, name, kind.badge, "Halloween");
    case TQVEventType::Christmas: return BuildSeasonalFrame<WidgetChristmas>(column, name, kind.badge, "Christmas");
    case TQVEventType::DudavOrur: return BuildSeasonalFrame<WidgetDudavOrur>(column, name, kind.badge, "DudavOrur");
    case TQVEventType::DwimbleLagoon: return BuildSeasonalFrame<WidgetDwimbleLagoon>(column, name, kind.badge, "DwimbleLagoon");
    case TQVEventType::DailyQuest: {
      auto* quests = BuildFrame<WidgetDailyQuest>(column, name, kind.badge);
      // Runs on the finished frame, since the quest parts are added to its existing badge and
      // countdown.
      DailyQuestTemplates::FillWidget(*quests);
      return quests;
    }
    case TQVEventType::WeekendSale: return BuildFrame<WidgetWeekendSale>(column, name, kind.badge);
    // Each type of the two tables has its case above or is picked out earlier: Build takes Streak,
    // CollectObjective and EndGameLoop before calling this, and they would end up here otherwise.
    // The default catches a type newly added to a table.
    default: return BuildFrame<IEventUIFrame>(column, name, kind.badge);
  }
}

// Where the seasonal widgets fly out to: the menu's episode spot at the foot of the screen, over the
// lock panel's own pixels (it has no scaler), so its place is a share of the screen.
Engine::GameObject* BuildIconCollectorHolder() {
  Engine::RectTransform* root = Engine::CreateUiObject(WidgetSeasonalEvent::IconCollectorHolder);
  root->Stretch();
  auto* nodes = root->gameObject()->AddComponent<ActionNodeContainer>();
  // Both names stand for the same spot, so a widget can ask for either. Equal minimum and maximum
  // anchors make a point: on a 1080 x 1920 screen it lies at x 540 and 192 pixels above the
  // bottom, and it moves along with other screen sizes.
  for (const auto& [label, place] : {std::pair{"episode", Engine::Vector2{0.5f, 0.1f}}, std::pair{"LevelButton", Engine::Vector2{0.5f, 0.1f}}}) {
    Engine::RectTransform* spot = Engine::CreateUiObject(label, root);
    spot->SetAnchorMin(place);
    spot->SetAnchorMax(place);
    spot->SetSizeDelta({10.0f, 10.0f});
    // The node makes the spot available by its label; its list of objects is left empty.
    nodes->AddActionNode(label, spot->gameObject()->AddComponent<ActionBehaviour::ActiveGameObject>());
  }
  return root->gameObject();
}

}  // namespace

// The check makes repeated calls harmless: Build calls this for each menu it builds, and the first
// registration stays.
void RegisterIconCollectorHolder() {
  if (!Engine::Templates::Has(WidgetSeasonalEvent::IconCollectorHolder))
    Engine::Templates::Register(WidgetSeasonalEvent::IconCollectorHolder, BuildIconCollectorHolder);
}

// The loop's badge with its serum bar under the countdown and the way out of its habitat.
WidgetEndGameLoop* BuildLoopFrame(Engine::Transform* column, const std::string& name, const char* badge) {
  auto* frame = BuildFrame<WidgetEndGameLoop>(column, name, badge);
  Engine::Transform* rect = frame->transform();
  frame->ProgressBar = BuildFrameBar(rect, "SerumBar", "leaderboard_serum");
  // Takes the corner that the rail frame gives to the next reward, which this frame does not have.
  frame->exitButton = UISystem::BuildButton(rect, "ExitButton", "popup_close", kRailReward.offset, kRailReward.size, "");
  frame->container = rect->gameObject()->AddComponent<ActionNodeContainer>();
  return frame;
}

namespace {

constexpr Engine::Vector2 kLoopBarSize{560.0f, 56.0f};
constexpr Engine::Vector2 kLoopBarIconSize{84.0f, 84.0f};
constexpr int32_t kLoopBarFontSize = 34;

}  // namespace

// Gives the same widget class as BuildLoopFrame but without going through BuildFrame, so `button`,
// `timerPanel`, `exitButton` and `container` are not filled in. Code that handles both forms must
// allow for that.
WidgetEndGameLoop* BuildLoopBar(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset) {
  Engine::RectTransform* rect = UISystem::BuildBox(parent, name, offset, kLoopBarSize);
  auto* frame = rect->gameObject()->AddComponent<WidgetEndGameLoop>();
  // Set here because this bar does not pass through Build's loop, where the other frames get
  // theirs.
  frame->Id = TQVEventType::EndGameLoop;
  FillBar* bar = BuildCountBar(rect, "SerumBar", {0.0f, 0.0f}, kLoopBarSize, {0.0f, 0.0f}, kLoopBarSize - Engine::Vector2{40.0f, 4.0f},
                               kLoopBarFontSize);
  // Centred on the bar's left end, the icon sticks out 42 pixels to the left and 14 above and
  // below, so the bar needs that much free room around it.
  bar->imgStart = UISystem::BuildPicture(bar->transform(), "Start", "leaderboard_serum", {-kLoopBarSize.x / 2.0f, 0.0f}, kLoopBarIconSize);
  frame->ProgressBar = bar;
  return frame;
}

// Expects a canvas to build under and returns the manager, which sits on the new root and holds
// the pointers to all the parts.
WidgetManager* Build(MainMenuPopup& menu, Engine::Transform* canvas) {
  RegisterIconCollectorHolder();
  Engine::RectTransform* root = Engine::CreateUiObject("EventWidgets", canvas);
  root->Stretch();
  // While the root is inactive, nothing below it runs as an active object, so no component meets
  // fields that are still empty.
  root->gameObject()->SetActive(false);
  auto* manager = root->gameObject()->AddComponent<WidgetManager>();
  Engine::RectTransform* left = Column(root, "LeftEvents", -kColumnX);
  Engine::RectTransform* right = Column(root, "RightEvents", kColumnX);
  // Built before the loop so that it comes first in the right column. It is not an event frame: it
  // gets no Id, stays out of eventFrames and is reached only through the manager's icon field.
  auto* cart = BuildFrame<WidgetGoldCart>(right, "GoldCartWidget", "event_goldcart");
  cart->gameObject()->SetActive(false);
  manager->goldCartWidgetIocn = cart->gameObject();
  manager->WidgetKeyCollect = BuildKeyWidget(left);
  for (const auto& [column, kinds] : {std::pair{left, kLeftColumn}, std::pair{right, kRightColumn}})
    for (const FrameKind& kind : kinds) {
      const std::string name = "Widget" + EventSystem::TQVBaseEvent::TypeName(kind.type);
      // The arms build different classes and meet as IEventUIFrame*, the type the list stores. A
      // type named here never reaches BuildKindFrame.
      IEventUIFrame* frame = kind.type == TQVEventType::CollectObjective
                                 ? static_cast<IEventUIFrame*>(BuildRailFrame(column, name, kind.badge))
                             : kind.type == TQVEventType::EndGameLoop ? static_cast<IEventUIFrame*>(BuildLoopFrame(column, name, kind.badge))
                             : kind.type == TQVEventType::Streak ? BuildFrame<WidgetStreaks>(column, name, kind.badge)
                                                                 : BuildKindFrame(column, name, kind);
      // The builders called above leave the Id alone, so this line is what ties a frame to its
      // event.
      frame->Id = kind.type;
      manager->eventFrames.emplace_back(frame);
    }
  manager->updateList = {left->gameObject(), right->gameObject()};
  // The panel is already inactive at this point; the manager keeps its container, through which
  // the number and the result are found.
  manager->resultEffectPanel = BuildResultPanel(root)->GetComponent<ActionNodeContainer>();
  // Over everything of the menu, under the popups' own canvas.
  Engine::RectTransform* blocker = Engine::CreateUiObject("ClickBlocker", root);
  // Stretched over the whole root and created last, it lies over the columns and the result panel.
  // A fully transparent image still takes touches while raycastTarget is on, so it blocks without
  // being seen.
  blocker->Stretch();
  auto* image = blocker->gameObject()->AddComponent<Engine::Image>();
  image->color = {0.0f, 0.0f, 0.0f, 0.0f};
  image->raycastTarget = true;
  manager->clickBlocker = image;
  // The bar is optional: a menu without that object simply gets none. It lives on the menu's
  // object, outside this root, so switching the root on does not show it.
  if (menu.seasonalProgressBar) BuildSeasonalProgressBar(menu.seasonalProgressBar.get());
  // Has to stay after the last piece of wiring.
  root->gameObject()->SetActive(true);
  return manager;
}

}  // namespace Harrowind::TQV::UI::EventWidgetTemplates
