/*
 * Builds the info popups of the events and of the bonus level in code, and registers one builder
 * under each popup's address. A builder makes a popup frame, attaches the popup component, wires
 * the built parts into the component's fields and returns the frame's root. The event popups take
 * their texts and sprites from an InfoType and share BuildInfoFrame for the common parts; the
 * bonus popup is put together on its own. Each builder ends by moving the close button behind its
 * siblings, so new parts belong before that step.
 */
#include <memory>
#include <string>
#include <vector>

#include "events/screens/EventInfoPopups.h"
#include "events/screens/EventScreenParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/UiPlace.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"

namespace Harrowind::TQV {

namespace {

using UISystem::PopupTemplates::Localized;
namespace Parts = EventScreenParts;

// Reference pixels of the 1080 x 1920 canvas.
constexpr Engine::Vector2 kInfoSize{900.0f, 1300.0f};
constexpr Engine::Vector2 kSplashOffset{0.0f, 390.0f};
constexpr Engine::Vector2 kSplashSize{230.0f, 230.0f};
constexpr Engine::Vector2 kTimerOffset{0.0f, 240.0f};
constexpr Engine::UiPlace kDesc{{0.0f, 110.0f}, {780.0f, 170.0f}};
constexpr int32_t kDescFontSize = 36;
// The step text and the steps banners share this one place. They are all built inactive, and
// whoever shows one has to keep the others hidden or they overlap.
constexpr Engine::Vector2 kStepsOffset{0.0f, -40.0f};
constexpr Engine::Vector2 kStepTextSize{700.0f, 70.0f};
constexpr int32_t kStepFontSize = 44;
constexpr Engine::Vector2 kDigsOffset{0.0f, -130.0f};
constexpr Engine::Vector2 kPrizeOffset{0.0f, -250.0f};
constexpr Engine::Vector2 kPlayOffset{0.0f, -500.0f};

// What differs between the event popups. The texts are bare pointers, so they must outlive the
// entry, as string literals do. Each id is paired with its English text in a call to Localized.
struct InfoType {
  const char* address;
  const char* titleId;
  const char* title;
  const char* descId;
  const char* desc;
  std::vector<std::pair<std::string, std::string>> splashes;  // "{Type}_Info" label, sprite
};

// Popup is any component with the fields assigned below; a missing one fails at compile time. The
// frame is handed back through the reference because the caller still needs its panel, close
// button and root after the common parts are in place.
template <typename Popup>
Popup* BuildInfoFrame(const InfoType& type, UISystem::PopupFrame& frame) {
  frame = UISystem::BuildPopupFrame(type.address, kInfoSize);
  auto* popup = UISystem::AttachPopup<Popup>(frame, UISystem::EBackButtonType::CloseCancel);
  popup->title = frame.title;
  if (frame.title) frame.title->text = Localized(type.titleId, type.title);
  Parts::FitTitle(frame.title);
  Engine::Transform* panel = frame.panel;
  // front() on an empty vector is undefined, so an entry without splashes gets an empty sprite
  // name instead.
  const std::string first = type.splashes.empty() ? std::string() : type.splashes.front().second;
  popup->eventSplash = UISystem::BuildPicture(panel, "Splash", first, kSplashOffset, kSplashSize);
  auto group = std::make_shared<SpritesContainer>();
  // The first splash is only the starting picture. The group carries every label with its sprite,
  // in table order, so the trophy entry yields four sprites here.
  for (const auto& [label, sprite] : type.splashes) group->sprites.push_back({label, Engine::SpriteCatalog::Find(sprite), ""});
  popup->splashGroup = group;
  popup->timerPanel = Parts::BuildTimer(panel, kTimerOffset);
  popup->description = Parts::Ink(UISystem::BuildLabel(panel, "Description", kDesc.offset, kDesc.size, kDescFontSize,
                                                        Localized(type.descId, type.desc)));
  popup->eventStepText = Parts::Ink(UISystem::BuildLabel(panel, "StepText", kStepsOffset, kStepTextSize, kStepFontSize));
  popup->eventStepText->gameObject()->SetActive(false);
  popup->prizeBanner = Parts::BuildPrizeBanner(panel, kPrizeOffset, 4);
  popup->playButton = Parts::BuildMainButton(panel, "PlayButton", kPlayOffset, Localized("id_levelstart_play", "Play"));
  return popup;
}

// Adds three step banners on the same spot, for runs of 5, 10 and 15 steps. BuildStepsBanner makes
// one marker fewer than the steps, so they hold 4, 9 and 14 markers; the widest is 14 * 54 = 756
// pixels and fits the 900 pixel panel.
template <typename Popup>
Engine::GameObject* BuildClimbInfo(const InfoType& type) {
  UISystem::PopupFrame frame;
  auto* popup = BuildInfoFrame<Popup>(type, frame);
  Engine::Transform* panel = frame.panel;
  popup->trophyBanner5 = Parts::BuildStepsBanner(panel, "StepsBanner5", kStepsOffset, 5);
  popup->trophyBanner10 = Parts::BuildStepsBanner(panel, "StepsBanner10", kStepsOffset, 10);
  popup->trophyBanner15 = Parts::BuildStepsBanner(panel, "StepsBanner15", kStepsOffset, 15);
  // Has to come after the last part is built: anything added later under the same parent would
  // stand after the button again and be drawn over it.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// These entries hold vectors and so are built during static initialisation. Register reads them
// and must not be called from another file's static initialiser, where they may not exist yet.
const InfoType kTower{"MordquillTowerEventInfoPopup", "id_event_tower", "Mordquill's Tower", "id_event_tower_desc",
                      "Climb the villain's tower level by level and open the jars on the way!",
                      {{"MordquillTower_Info", "event_badge_tower"}}};
// All four labels point to the same sprite, so the picture does not change with the label.
const InfoType kTrophy{"TrophyRoomEventInfoPopup", "id_event_trophyclimb", "Trophy Room", "id_event_trophyclimb_desc",
                       "Win the levels one after another to fill the trophy room and win its chest!",
                       {{"TrophyRoomClimb_Info", "event_badge_trophy"}, {"TrophyRoomClimb2nd_Info", "event_badge_trophy"},
                        {"TrophyRoomReset_Info", "event_badge_trophy"}, {"TrophyRoomReset2nd_Info", "event_badge_trophy"}}};
const InfoType kTravel{"WobbertsFortuneSpringInfo", "id_event_travel", "Wobbert's Spring", "id_event_travel_desc",
                       "Travel from place to place. A lost level sends you back to the start!",
                       {{"TravelEvent_Info", "event_badge_travel"}}};
const InfoType kHunt{"TreasureHuntInfoPopup", "id_event_treasurehunt", "Treasure Hunt", "id_event_treasurehunt_desc",
                     "Every level costs one dig. Dig your way to the treasure!",
                     {{"TreasureHunt_Info", "event_badge_treasure"}}};

// Has one banner of 10 steps, nine markers, in place of the three climb banners, and adds the digs
// badge. The badge reads "0" until its text is set through attemptRemainsText.
Engine::GameObject* BuildTreasureInfo() {
  UISystem::PopupFrame frame;
  auto* popup = BuildInfoFrame<TreasureHuntInfoPopup>(kHunt, frame);
  Engine::Transform* panel = frame.panel;
  popup->treasureBanner = Parts::BuildStepsBanner(panel, "TreasureBanner", kStepsOffset, 10);
  popup->attemptRemainsText = Parts::BuildCountBadge(panel, "Digs", kDigsOffset, "event_badge_treasure");
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

constexpr Engine::Vector2 kBonusSize{900.0f, 1000.0f};

// The bonus level's card: its star, what a bonus level is, and play.
Engine::GameObject* BuildBonusInfo() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("BonusLevelInfoPopup", kBonusSize);
  auto* popup = UISystem::AttachPopup<BonusLevelInfoPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  popup->Title = frame.title;
  if (frame.title) frame.title->text = Localized("id_bonus_level", "Bonus Level");
  Parts::FitTitle(frame.title);
  Engine::Transform* panel = frame.panel;
  UISystem::BuildPicture(panel, "Splash", "Icon_Star", {0.0f, 220.0f}, {260.0f, 260.0f});
  popup->Desc = Parts::Ink(UISystem::BuildLabel(panel, "Description", {0.0f, -60.0f}, {780.0f, 220.0f}, kDescFontSize,
                                                 Localized("id_bonus_level_desc",
                                                           "A special level between the levels. Playing it costs no life!")));
  popup->playButton = Parts::BuildMainButton(panel, "PlayButton", {0.0f, -330.0f}, Localized("id_levelstart_play", "Play"));
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

}  // namespace

namespace EventInfoTemplates {

// The lambdas capture nothing: the entries have static storage, so a builder may run long after
// Register has returned.
void Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, kTower.address, [] { return BuildClimbInfo<MordquillTowerEventInfoPopup>(kTower); });
  UISystem::PopupTemplates::Add(group, kTrophy.address, [] { return BuildClimbInfo<TrophyRoomEventInfoPopup>(kTrophy); });
  UISystem::PopupTemplates::Add(group, kTravel.address, [] { return BuildClimbInfo<WobbertsFortuneSpringInfo>(kTravel); });
  UISystem::PopupTemplates::Add(group, kHunt.address, BuildTreasureInfo);
  // BuildBonusInfo passes the same literal to its frame. The event popups share one string through
  // InfoType::address; here the two must be kept equal by hand.
  UISystem::PopupTemplates::Add(group, "BonusLevelInfoPopup", BuildBonusInfo);
}

}  // namespace EventInfoTemplates

}  // namespace Harrowind::TQV
