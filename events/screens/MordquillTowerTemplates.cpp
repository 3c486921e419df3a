#include "events/screens/MordquillTowerTemplates.h"

#include <string>

#include "events/screens/EventScreenParts.h"
#include "events/screens/PrizeBanner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/PopupFrame.h"

namespace Harrowind::TQV::MordquillTowerTemplates {

namespace {

// Reference pixels of the 1080 x 1920 canvas.
constexpr Engine::Vector2 kFloorSize{400.0f, 300.0f};
constexpr Engine::Vector2 kGroundSize{520.0f, 40.0f};
constexpr Engine::Vector2 kBaseSize{400.0f, 200.0f};
constexpr Engine::Vector2 kTopSize{400.0f, 300.0f};
// The climber's column stands 740 to the right of its track's origin, beside the bar.
constexpr float kClimberX = 740.0f;
constexpr Engine::Vector2 kTrackOffset{-555.0f, 0.0f};
constexpr float kBarX = kClimberX - 45.0f;
constexpr Engine::Vector2 kBarSize{26.0f, 260.0f};
constexpr Engine::Vector2 kClimberSize{90.0f, 90.0f};
constexpr Engine::Vector2 kWindowOffset{-90.0f, 50.0f};
constexpr Engine::Vector2 kWindowSize{100.0f, 100.0f};
constexpr Engine::Vector2 kMilestoneOffset{-150.0f, -110.0f};
constexpr Engine::Vector2 kMilestoneSize{76.0f, 76.0f};
constexpr int32_t kMilestoneFontSize = 34;
constexpr Engine::Vector2 kJarOffset{50.0f, -40.0f};
constexpr Engine::Vector2 kJarSize{96.0f, 112.0f};
constexpr Engine::Vector2 kRewardsOffset{50.0f, 80.0f};
constexpr Engine::Vector2 kRewardSize{60.0f, 60.0f};
constexpr Engine::Vector2 kRewardCountOffset{0.0f, -38.0f};
constexpr Engine::Vector2 kRewardCountSize{70.0f, 30.0f};
constexpr int32_t kRewardFontSize = 24;

MordquillTowerStep* BuildFloor(Engine::Transform* parent) {
  Engine::RectTransform* rect = UISystem::BuildBox(parent, "Mordquill_Tower", {0.0f, 0.0f}, kFloorSize);
  UISystem::Sliced(rect->gameObject(), "event_tower_floor")->raycastTarget = false;
  auto* floor = rect->gameObject()->AddComponent<MordquillTowerStep>();
  Engine::Image* window = UISystem::BuildPicture(rect, "Window", "Habitat_th_window", kWindowOffset, kWindowSize);
  window->color = {0.55f, 0.55f, 0.7f, 1.0f};
  floor->windowObject = window->gameObject();
  floor->windowSuccessSprite = Engine::SpriteCatalog::Find("Habitat_th_window");

  Engine::Image* milestone = UISystem::BuildPicture(rect, "MileStone", "event_milestone_locked", kMilestoneOffset, kMilestoneSize);
  Engine::Text* number = UISystem::BuildLabel(milestone->transform(), "Number", {0.0f, 0.0f}, kMilestoneSize - Engine::Vector2{10.0f, 10.0f},
                                              kMilestoneFontSize, "0");
  number->color = Engine::Color::white();
  milestone->gameObject()->SetActive(false);
  floor->mileStonePoint = milestone->gameObject();
  floor->MileStoneSuccesSprite = Engine::SpriteCatalog::Find("event_milestone_unlocked");

  Engine::RectTransform* jar = UISystem::BuildBox(rect, "RewardJar", kJarOffset, kJarSize);
  floor->JarImage = UISystem::BuildPicture(jar, "Jar", "event_tower_jar", {0.0f, 0.0f}, kJarSize);
  floor->jarOpenSprite = Engine::SpriteCatalog::Find("event_tower_jar_open");
  Engine::Image* glow = UISystem::BuildPicture(jar, "Open", "levelstart_glow", {0.0f, 0.0f}, kJarSize + Engine::Vector2{40.0f, 40.0f});
  glow->transform()->SetAsFirstSibling();
  glow->gameObject()->SetActive(false);
  floor->jarRewardContainer = glow->transform();
  floor->rewardJar = jar->gameObject();
  Engine::RectTransform* rewards = UISystem::BuildBox(jar, "Rewards", kRewardsOffset - kJarOffset + Engine::Vector2{0.0f, 0.0f},
                                                      {kRewardSize.x * 3.0f, kRewardSize.y});
  auto* row = rewards->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  row->childAlignment = Engine::TextAnchor::MiddleCenter;
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  floor->rewardContainerBase = rewards;
  Engine::RectTransform* item = UISystem::BuildBox(rewards, "Reward", {0.0f, 0.0f}, kRewardSize);
  auto* prize = item->gameObject()->AddComponent<PrizeItem>();
  prize->item = UISystem::BuildPicture(item, "Icon", "Icon_Coin", {0.0f, 0.0f}, kRewardSize);
  prize->itemCount = UISystem::BuildLabel(item, "Count", kRewardCountOffset, kRewardCountSize, kRewardFontSize);
  prize->itemCount->color = Engine::Color::white();
  item->gameObject()->SetActive(false);
  floor->rewardPrefab = item;

  Engine::RectTransform* track = UISystem::BuildBox(rect, "Track", kTrackOffset, {0.0f, 0.0f});
  Engine::RectTransform* back = UISystem::BuildBox(track, "BarBack", {kBarX, 0.0f}, kBarSize);
  UISystem::Sliced(back->gameObject(), "loading_bar_back")->raycastTarget = false;
  Engine::RectTransform* fill = UISystem::BuildBox(track, "Bar", {kBarX, -kBarSize.y / 2.0f}, kBarSize);
  fill->SetPivot({0.5f, 0.0f});
  Engine::Image* bar = UISystem::Sliced(fill->gameObject(), "loading_bar_fill");
  bar->raycastTarget = false;
  bar->type = Engine::Image::Type::Filled;
  bar->fillMethod = Engine::Image::FillMethod::Vertical;
  bar->fillOrigin = static_cast<int>(Engine::Image::OriginVertical::Bottom);
  bar->SetFillAmount(0.0f);
  floor->progressBar = bar;
  rect->gameObject()->SetActive(false);
  return floor;
}

}  // namespace

MordquillTowerView* BuildTowerView(Engine::Transform* parent, Engine::Vector2 offset, Engine::Vector2 size) {
  Engine::RectTransform* owner = UISystem::BuildBox(parent, "TowerView", offset, size);
  auto* view = owner->gameObject()->AddComponent<MordquillTowerView>();
  const UISystem::ScrollList list = UISystem::BuildVerticalScrollList(owner, 0.0f);
  // The tower grows upwards: its first children stand at the foot.
  if (auto* layout = list.content->gameObject()->GetComponent<Engine::VerticalLayoutGroup>()) {
    layout->reverseArrangement = true;
    layout->childAlignment = Engine::TextAnchor::LowerCenter;
  }
  view->scrollRect = list.scroll;
  view->Tower = list.content;
  UISystem::BuildPicture(list.content, "Ground", "loading_bar_back", {0.0f, 0.0f}, kGroundSize)->color = {0.36f, 0.6f, 0.28f, 1.0f};
  UISystem::BuildPicture(list.content, "Door", "event_tower_base", {0.0f, 0.0f}, kBaseSize);
  view->towerEnd = UISystem::BuildPicture(list.content, "Top", "event_tower_top", {0.0f, 0.0f}, kTopSize)->transform();
  view->towerChild = BuildFloor(owner);
  Engine::RectTransform* climber = UISystem::BuildBox(owner, "Climber", {0.0f, 0.0f}, kClimberSize);
  UISystem::BuildPicture(climber, "Dwimble", "Dwimble_dwimblette", {0.0f, 0.0f}, kClimberSize);
  climber->gameObject()->AddComponent<Engine::Animator>();
  view->dwimbleIcon = climber;
  return view;
}

}  // namespace Harrowind::TQV::MordquillTowerTemplates
