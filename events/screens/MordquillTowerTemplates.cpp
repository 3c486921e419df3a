/*
 * Builds the tower view and the floor template that it holds. BuildTowerView makes a scroll list
 * that stacks ground, door and top from the foot upwards, then the climber's icon, and hands the
 * parts to the MordquillTowerView. BuildFloor wires each part to the MordquillTowerStep field that
 * later changes it, and leaves the floor inactive as a template. The constants tie the bar, the
 * track and the climber together, so a change to one moves the others.
 */
#include "events/screens/MordquillTowerTemplates.h"
#include "platform/engine/ui/UiPlace.h"

#include <string>

#include "events/screens/EventScreenParts.h"
#include "events/screens/PrizeBanner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Shadow.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/templates/TemplateKit.h"

namespace Harrowind::TQV::MordquillTowerTemplates {

namespace {

// Reference pixels of the 1080 x 1920 canvas. The tower's art is squashed to floors low enough
// that the popup's window shows the climber's floor with the one below it.
constexpr Engine::Vector2 kFloorSize{400.0f, 100.0f};
// A dark ledge along each floor's foot tells the floors apart.
constexpr Engine::Vector2 kLedgeSize{420.0f, 10.0f};
constexpr Engine::Color kLedgeColor{0.2f, 0.15f, 0.27f, 1.0f};
constexpr Engine::Vector2 kGroundSize{520.0f, 30.0f};
constexpr Engine::Vector2 kBaseSize{400.0f, 140.0f};
constexpr Engine::Vector2 kTopSize{400.0f, 220.0f};
constexpr Engine::Color kGroundColor{0.36f, 0.6f, 0.28f, 1.0f};
// The climber's column stands 740 to the right of its track's origin, beside the bar.
constexpr float kClimberX = 740.0f;
constexpr Engine::Vector2 kClimberSize{60.0f, 60.0f};
constexpr float kBarFloorX = 160.0f;
constexpr Engine::Vector2 kBarSize{20.0f, 80.0f};
// Puts the climber's left edge on the bar's right edge: 160 + 10 + 30 - 740 = -540. A climber at
// 740 on the track then stands at 200 on the floor, covering 170 to 230, while the bar ends at
// 170.
constexpr Engine::Vector2 kTrackOffset{kBarFloorX + kBarSize.x / 2.0f + kClimberSize.x / 2.0f - kClimberX, 0.0f};
// Takes the track's shift out again: 160 + 540 = 700 on the track is 160 on the floor.
constexpr float kBarX = kBarFloorX - kTrackOffset.x;
constexpr Engine::UiPlace kWindow{{-118.0f, 10.0f}, {48.0f, 48.0f}};
constexpr Engine::UiPlace kMilestone{{-166.0f, -26.0f}, {40.0f, 40.0f}};
constexpr int32_t kMilestoneFontSize = 26;
// Outlined, so that the number reads over the badge's star or lock.
constexpr Engine::Color kMilestoneOutline{0.25f, 0.15f, 0.05f, 1.0f};
constexpr Engine::UiPlace kJar{{-40.0f, 0.0f}, {52.0f, 60.0f}};
// The jar's items stand in a row to its right.
constexpr Engine::Vector2 kRewardsOffset{60.0f, 0.0f};
constexpr Engine::Vector2 kRewardSize{36.0f, 36.0f};
constexpr Engine::UiPlace kRewardCount{{0.0f, -27.0f}, {50.0f, 22.0f}};
constexpr int32_t kRewardFontSize = 18;

MordquillTowerStep* BuildFloor(Engine::Transform* parent) {
  Engine::RectTransform* rect = UISystem::BuildBox(parent, "Mordquill_Tower", {0.0f, 0.0f}, kFloorSize);
  UISystem::Sliced(rect->gameObject(), "event_tower_floor")->raycastTarget = false;
  auto* floor = rect->gameObject()->AddComponent<MordquillTowerStep>();
  // Offsets run from centre to centre, so (10 - 100) / 2 = -45 lays the ledge along the floor's
  // lower edge, from -50 to -40.
  UISystem::BuildPicture(rect, "Ledge", "loading_bar_back", {0.0f, (kLedgeSize.y - kFloorSize.y) / 2.0f}, kLedgeSize)->color = kLedgeColor;
  Engine::Image* window = UISystem::BuildPicture(rect, "Window", "Habitat_th_window", kWindow.offset, kWindow.size);
  window->color = {0.55f, 0.55f, 0.7f, 1.0f};
  floor->windowObject = window->gameObject();
  floor->windowSuccessSprite = Engine::SpriteCatalog::Find("Habitat_th_window");

  Engine::Image* milestone = UISystem::BuildPicture(rect, "MileStone", "event_milestone_locked", kMilestone.offset, kMilestone.size);
  // Must stay the milestone's first child, because SetMileStonePoint writes the number into child
  // 0. The label is 14 wider than the badge, which leaves room for longer numbers.
  Engine::Text* number =
      UISystem::BuildTintedLabel(milestone->transform(), "Number", {0.0f, 0.0f}, kMilestone.size + Engine::Vector2{14.0f, 0.0f},
                                 kMilestoneFontSize, Engine::Color::white(), "0");
  number->fontStyle = Engine::TextFontStyle::Bold;
  auto* outline = number->gameObject()->AddComponent<Engine::Outline>();
  outline->effectColor = kMilestoneOutline;
  outline->effectDistance = {2.0f, -2.0f};
  // Hidden until SetMileStonePoint gets a base of at least 1, so a floor with a lower base shows
  // no milestone.
  milestone->gameObject()->SetActive(false);
  floor->mileStonePoint = milestone->gameObject();
  floor->MileStoneSuccesSprite = Engine::SpriteCatalog::Find("event_milestone_unlocked");

  Engine::RectTransform* jar = UISystem::BuildBox(rect, "RewardJar", kJar.offset, kJar.size);
  floor->JarImage = UISystem::BuildPicture(jar, "Jar", "event_tower_jar", {0.0f, 0.0f}, kJar.size);
  floor->jarOpenSprite = Engine::SpriteCatalog::Find("event_tower_jar_open");
  Engine::Image* glow = UISystem::BuildPicture(jar, "Open", "levelstart_glow", {0.0f, 0.0f}, kJar.size + Engine::Vector2{40.0f, 40.0f});
  // Moved behind the jar's picture, where it stands out by 20 on each side. It is the
  // jarRewardContainer, switched on when the jar opens.
  glow->transform()->SetAsFirstSibling();
  glow->gameObject()->SetActive(false);
  floor->jarRewardContainer = glow->transform();
  floor->rewardJar = jar->gameObject();
  // The jar is the parent, so its own offset is taken off: 60 + 40 = 100 from the jar is 60 on the
  // floor. The box is 108 wide, enough for three icons side by side.
  Engine::RectTransform* rewards = UISystem::BuildBox(jar, "Rewards", kRewardsOffset - kJar.offset, {kRewardSize.x * 3.0f, kRewardSize.y});
  auto* row = rewards->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  row->childAlignment = Engine::TextAnchor::MiddleCenter;
  // The layout only places the items: they keep their own size and are not spread over the row's
  // width.
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  floor->rewardContainerBase = rewards;
  Engine::RectTransform* item = UISystem::BuildBox(rewards, "Reward", {0.0f, 0.0f}, kRewardSize);
  auto* prize = item->gameObject()->AddComponent<PrizeItem>();
  prize->item = UISystem::BuildPicture(item, "Icon", "Icon_Coin", {0.0f, 0.0f}, kRewardSize);
  prize->itemCount =
      UISystem::BuildTintedLabel(item, "Count", kRewardCount.offset, kRewardCount.size, kRewardFontSize, Engine::Color::white());
  // The template stands in the row itself; being inactive, it takes up no place among the clones
  // that SetupRewardJar adds.
  item->gameObject()->SetActive(false);
  floor->rewardPrefab = item;

  // A box without size, used as the origin for both bar pictures and for the climber's column.
  Engine::RectTransform* track = UISystem::BuildBox(rect, "Track", kTrackOffset, {0.0f, 0.0f});
  Engine::RectTransform* back = UISystem::BuildBox(track, "BarBack", {kBarX, 0.0f}, kBarSize);
  UISystem::Sliced(back->gameObject(), "loading_bar_back")->raycastTarget = false;
  // Set at -40 and pivoted at its foot, the fill covers the back from -40 to 40.
  Engine::RectTransform* fill = UISystem::BuildBox(track, "Bar", {kBarX, -kBarSize.y / 2.0f}, kBarSize);
  fill->SetPivot({0.5f, 0.0f});
  Engine::Image* bar = UISystem::Sliced(fill->gameObject(), "event_tower_bar_fill");
  bar->raycastTarget = false;
  // SetFillAmount has a visible effect only on a filled image. Growing from the bottom, one level
  // of five uncovers 16 of the 80 pixels.
  bar->type = Engine::Image::Type::Filled;
  bar->fillMethod = Engine::Image::FillMethod::Vertical;
  bar->fillOrigin = static_cast<int>(Engine::Image::OriginVertical::Bottom);
  bar->SetFillAmount(0.0f);
  floor->progressBar = bar;
  // The floor stays inactive as a template, so a clone of it must be activated to be seen.
  rect->gameObject()->SetActive(false);
  return floor;
}

}  // namespace

MordquillTowerView* BuildTowerView(Engine::Transform* parent, Engine::Vector2 offset, Engine::Vector2 size) {
  Engine::RectTransform* owner = UISystem::BuildBox(parent, "TowerView", offset, size);
  // The panel takes the presses; the floor's body and bars have their raycast target off and let
  // them through.
  UISystem::Sliced(owner->gameObject(), "levelstart_offer_panel")->raycastTarget = true;
  auto* view = owner->gameObject()->AddComponent<MordquillTowerView>();
  const UISystem::ScrollList list = UISystem::BuildVerticalScrollList(owner, 0.0f);
  // The tower grows upwards: its first children stand at the foot.
  if (auto* layout = list.content->gameObject()->GetComponent<Engine::VerticalLayoutGroup>()) {
    layout->reverseArrangement = true;
    layout->childAlignment = Engine::TextAnchor::LowerCenter;
  }
  view->scrollRect = list.scroll;
  view->Tower = list.content;
  // With the arrangement reversed, the order of the children is the order from the foot up: a
  // floor belongs after the door and before the top.
  UISystem::BuildPicture(list.content, "Ground", "loading_bar_back", {0.0f, 0.0f}, kGroundSize)->color = kGroundColor;
  UISystem::BuildPicture(list.content, "Door", "event_tower_base", {0.0f, 0.0f}, kBaseSize);
  view->towerEnd = UISystem::BuildPicture(list.content, "Top", "event_tower_top", {0.0f, 0.0f}, kTopSize)->transform();
  // Built under the panel and not under the list's content, so the template is no part of the
  // stack.
  view->towerChild = BuildFloor(owner);
  // Inside the viewport, clipped with the tower; it moves onto a floor's track.
  Engine::RectTransform* climber = UISystem::BuildBox(list.viewport, "Climber", {0.0f, 0.0f}, kClimberSize);
  UISystem::BuildPicture(climber, "Dwimble", "Dwimble_dwimblette", {0.0f, 0.0f}, kClimberSize);
  climber->gameObject()->AddComponent<Engine::Animator>();
  view->dwimbleIcon = climber;
  return view;
}

}  // namespace Harrowind::TQV::MordquillTowerTemplates
