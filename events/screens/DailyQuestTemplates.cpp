/*
 * Builds the object trees of the daily quest popup, the skip confirmation and the inside of the
 * menu widget in code, and hands each part to the field its screen reads. Register puts the two
 * popup builders into a prefab group under the names they are later shown by. The widget is not
 * registered: FillWidget completes an object that its caller has already made. Bars, columns and
 * slots come from shared helpers, so the popup and the widget differ mainly in sizes and in which
 * slot fields they fill. Parts that depend on a quest's state or on an offer start hidden, and
 * child order matters, because banners are picked and slots sorted by it.
 */
#include "events/screens/DailyQuestTemplates.h"
#include "platform/engine/ui/UiPlace.h"

#include <string>
#include <utility>

#include "events/screens/SkipQuestConfirmationPopup.h"
#include "foundation/actions/ActionNode.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/level/start/LevelStartTemplates.h"

namespace Harrowind::TQV::UI::DailyQuestTemplates {

namespace {

using LevelStartTemplates::Localized;

constexpr Engine::Color kInk{0.2f, 0.2f, 0.2f};
constexpr const char* kCardSprite = "levelstart_goal_card";
constexpr const char* kBarBack = "loading_bar_back";
constexpr const char* kBarFill = "loading_bar_fill";
constexpr const char* kCheckSprite = "hud_check";
// Used for the skip button and the buy button; the Easy banner names the same sprite.
constexpr const char* kSkipSprite = "Medium_Button";
constexpr const char* kWatchSprite = "levelstart_watch_button";
constexpr const char* kGiftSprite = "Block_FizzlitGiftBox";
constexpr const char* kTimerSprite = "levelstart_timer";
// The difficulty banners: Easy, Mid, Hard.
constexpr const char* kBanners[] = {"Medium_Button", "levelstart_banner_medium", "levelstart_banner_hard"};
// Runs in step with kBanners, index by index, so an added banner needs a row here too. The second
// text also names the banner's object.
constexpr const char* kBannerTexts[][2] = {{"id_dailyquest_easy", "Easy"}, {"id_dailyquest_mid", "Medium"}, {"id_dailyquest_hard", "Hard"}};

// The popup, in reference pixels of the 1080 x 1920 canvas.
constexpr Engine::Vector2 kPopupSize{940.0f, 1300.0f};
constexpr Engine::Vector2 kTimerOffset{0.0f, 490.0f};
constexpr Engine::Vector2 kTimerSize{300.0f, 70.0f};
// Spans x from -370 to 250, which leaves 15 pixels before the gift starts at 330 - 65 = 265.
constexpr Engine::UiPlace kMainBar{{-60.0f, 380.0f}, {620.0f, 56.0f}};
constexpr Engine::UiPlace kGift{{330.0f, 385.0f}, {130.0f, 130.0f}};
constexpr Engine::Vector2 kSlotsOffset{0.0f, -150.0f};
// The height is exactly three slots and two gaps: 3 * 270 + 2 * 30 = 870. Change the slot size,
// the spacing or this value together, or the slots no longer fit the column.
constexpr Engine::Vector2 kSlotsSize{860.0f, 870.0f};
constexpr Engine::Vector2 kSlotSize{860.0f, 270.0f};
constexpr float kSlotSpacing = 30.0f;
constexpr Engine::Vector2 kBannerOffset{-290.0f, 100.0f};
constexpr Engine::Vector2 kBannerSize{240.0f, 60.0f};
constexpr Engine::Vector2 kIconOffset{-320.0f, -20.0f};
constexpr Engine::Vector2 kIconSize{140.0f, 140.0f};
constexpr Engine::UiPlace kDesc{{-10.0f, 20.0f}, {420.0f, 110.0f}};
constexpr Engine::Vector2 kBarOffset{-10.0f, -70.0f};
constexpr Engine::Vector2 kBarSize{420.0f, 44.0f};
constexpr Engine::Vector2 kSkipOffset{310.0f, -20.0f};
constexpr Engine::Vector2 kSkipSize{200.0f, 96.0f};
// The same place as the skip button: a finished quest shows the mark where an open one shows the
// button, so the two should not be on together.
constexpr Engine::Vector2 kCheckOffset{310.0f, -20.0f};
constexpr Engine::Vector2 kCheckSize{110.0f, 110.0f};
constexpr int32_t kDescFontSize = 36;
constexpr int32_t kCountFontSize = 28;
constexpr int32_t kBannerFontSize = 30;
constexpr int32_t kMainFontSize = 36;

// The skip confirmation.
constexpr Engine::Vector2 kSkipPopupSize{860.0f, 760.0f};
constexpr Engine::UiPlace kSkipMessage{{0.0f, 150.0f}, {720.0f, 180.0f}};
constexpr Engine::UiPlace kBuy{{0.0f, -40.0f}, {380.0f, 130.0f}};
constexpr Engine::Vector2 kCoinOffset{-110.0f, 0.0f};
constexpr Engine::Vector2 kCoinSize{80.0f, 80.0f};
// Starts at 40 - 100 = -60, to the right of the coin, which ends at -110 + 40 = -70.
constexpr Engine::UiPlace kCost{{40.0f, 0.0f}, {200.0f, 90.0f}};
constexpr Engine::UiPlace kAd{{0.0f, -220.0f}, {380.0f, 130.0f}};
constexpr int32_t kMessageFontSize = 40;
constexpr int32_t kButtonFontSize = 46;

// The widget: mini bars under the badge and the slide-out panel beside it.
constexpr Engine::Vector2 kMiniOffset{0.0f, -28.0f};
constexpr Engine::Vector2 kMiniBarSize{130.0f, 10.0f};
// Distance from one mini bar to the next: 10 pixels of bar and 3 of gap.
constexpr float kMiniStep = 13.0f;
constexpr Engine::Vector2 kPanelOffset{330.0f, 20.0f};
constexpr Engine::Vector2 kPanelSize{440.0f, 330.0f};
constexpr Engine::Vector2 kRowSize{420.0f, 96.0f};
// Three rows take 3 * 96 + 2 * 8 = 304 of the panel's 330 pixels.
constexpr float kRowSpacing = 8.0f;
constexpr Engine::Vector2 kRowIconSize{76.0f, 76.0f};
constexpr Engine::UiPlace kRowText{{40.0f, 18.0f}, {300.0f, 46.0f}};
constexpr Engine::UiPlace kRowBar{{40.0f, -26.0f}, {300.0f, 20.0f}};
constexpr Engine::Vector2 kRowCheckSize{56.0f, 56.0f};
constexpr int32_t kRowFontSize = 26;

// A bar filled from the left over its back; the caller adds what it writes over it.
template <typename Bar>
Bar* BuildBar(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset, Engine::Vector2 size) {
  // The outer box holds the back image and the bar component; a child of the same size holds the
  // fill. Labels added later to the outer box come after the fill and so are drawn over it.
  Engine::RectTransform* area = UISystem::BuildBox(parent, name, offset, size);
  // Bars are for display only, so they let taps through to what lies beneath.
  UISystem::Sliced(area->gameObject(), kBarBack)->raycastTarget = false;
  Engine::RectTransform* fill = UISystem::BuildBox(area, "Fill", {0.0f, 0.0f}, size);
  Engine::Image* image = UISystem::Sliced(fill->gameObject(), kBarFill);
  image->raycastTarget = false;
  // Set after Sliced has returned the image, so that Filled is the type that stays. The fill
  // amount has an effect only with this type.
  image->type = Engine::Image::Type::Filled;
  image->fillMethod = Engine::Image::FillMethod::Horizontal;
  // The origin is a plain integer because its meaning depends on the fill method; for a horizontal
  // fill, Left makes the bar grow to the right.
  image->fillOrigin = static_cast<int>(Engine::Image::OriginHorizontal::Left);
  auto* bar = area->gameObject()->AddComponent<Bar>();
  bar->isBarMask = true;
  // Must point to the fill and not to the outer box: the bar's progress is read from the image on
  // this object.
  bar->frameArea = fill;
  return bar;
}

Engine::GameObject* Banners(Engine::Transform* parent) {
  // Stacks the three banners in one spot, and the slot shows one of them by its child index.
  // Reordering the table would therefore give quests the wrong banner.
  Engine::RectTransform* holder = UISystem::BuildBox(parent, "DifficultyBanner", kBannerOffset, kBannerSize);
  for (size_t i = 0; i < std::size(kBanners); ++i) {
    Engine::Image* banner = UISystem::BuildPicture(holder, kBannerTexts[i][1], kBanners[i], {0.0f, 0.0f}, kBannerSize);
    UISystem::Sliced(banner->gameObject(), kBanners[i]);
    UISystem::BuildTintedLabel(banner->transform(), "Text", {0.0f, 0.0f}, kBannerSize - Engine::Vector2{20.0f, 8.0f}, kBannerFontSize,
                               Engine::Color::white(), Localized(kBannerTexts[i][0], kBannerTexts[i][1]));
    // Left off until the slot knows its quest; otherwise the three would cover one another.
    banner->gameObject()->SetActive(false);
  }
  return holder->gameObject();
}

DailyQuestSlot* BuildPopupSlot(Engine::Transform* parent, int32_t index) {
  // The index counts from 0 and the name from 1, so index 0 becomes "Slot1". The offset is zero
  // because the column's layout places the slot.
  Engine::RectTransform* rect = UISystem::BuildBox(parent, "Slot" + std::to_string(index + 1), {0.0f, 0.0f}, kSlotSize);
  UISystem::Sliced(rect->gameObject(), kCardSprite)->raycastTarget = false;
  auto* slot = rect->gameObject()->AddComponent<DailyQuestSlot>();
  slot->difficultyBanner = Banners(rect);
  slot->objectiveImage = UISystem::BuildPicture(rect, "Icon", "Icon_Star", kIconOffset, kIconSize);
  slot->questDescription = UISystem::BuildTintedLabel(rect, "Description", kDesc.offset, kDesc.size, kDescFontSize, kInk);
  auto* bar = BuildBar<ImageProgressBar>(rect, "Bar", kBarOffset, kBarSize);
  slot->progressBar = bar;
  // A child of the bar, so it moves with it. It is a little smaller than the bar, 404 by 40
  // pixels, to keep the text off the edges.
  Engine::Text* count = UISystem::BuildTintedLabel(bar->transform(), "Count", {0.0f, 0.0f}, kBarSize - Engine::Vector2{16.0f, 4.0f},
                                                   kCountFontSize, Engine::Color::white());
  slot->currentCount = count;
  // Filled in by BuildButton when it creates a caption. It stays null otherwise, hence the check
  // before the font size is raised from 28 to 36.
  Engine::Text* caption = nullptr;
  slot->skipButton = UISystem::BuildButton(rect, "SkipButton", kSkipSprite, kSkipOffset, kSkipSize,
                                           Localized("id_dailyquest_skip", "Skip"), &caption);
  if (caption) caption->fontSize = kCountFontSize + 8;
  slot->checkmark = UISystem::BuildPicture(rect, "Checkmark", kCheckSprite, kCheckOffset, kCheckSize)->gameObject();
  slot->checkmark->SetActive(false);
  return slot;
}

DailyQuestSlot* BuildRow(Engine::Transform* parent, int32_t index) {
  // Uses the same slot component as the popup but sets fewer fields: there is no banner, skip
  // button, count or long description. Code shared by both kinds of slot has to allow for those
  // being null.
  Engine::RectTransform* rect = UISystem::BuildBox(parent, "Row" + std::to_string(index + 1), {0.0f, 0.0f}, kRowSize);
  UISystem::Sliced(rect->gameObject(), kCardSprite)->raycastTarget = false;
  auto* slot = rect->gameObject()->AddComponent<DailyQuestSlot>();
  // Measured from the row's left edge: -420 / 2 + 48 = -162. The check mark below is measured from
  // the right edge in the same way, 210 - 30 = 180.
  slot->objectiveImage = UISystem::BuildPicture(rect, "Icon", "Icon_Star", {-kRowSize.x / 2.0f + 48.0f, 0.0f}, kRowIconSize);
  slot->questDescriptionShort = UISystem::BuildTintedLabel(rect, "Description", kRowText.offset, kRowText.size, kRowFontSize, kInk);
  slot->progressBar = BuildBar<ImageProgressBar>(rect, "Bar", kRowBar.offset, kRowBar.size);
  slot->checkmark = UISystem::BuildPicture(rect, "Checkmark", kCheckSprite, {kRowSize.x / 2.0f - 30.0f, 20.0f}, kRowCheckSize)->gameObject();
  slot->checkmark->SetActive(false);
  return slot;
}

Engine::RectTransform* Column(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset, Engine::Vector2 size,
                              float spacing) {
  // The layout places children by their sibling index, so a screen can sort its slots by changing
  // that index, without moving them itself.
  Engine::RectTransform* column = UISystem::BuildBox(parent, name, offset, size);
  auto* layout = column->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  layout->spacing = spacing;
  layout->childAlignment = Engine::TextAnchor::UpperCenter;
  // The children keep the sizes they were built with. With control or forced expansion on, the
  // layout would stretch them or widen the gaps.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  return column;
}

}  // namespace

std::shared_ptr<SpritesContainer> QuestSprites() {
  // Each call makes a new container, so a caller may change its copy without touching another's.
  auto icons = std::make_shared<SpritesContainer>();
  // Maps a quest's label to a sprite name. The two do not always agree: OrangeTile shows the red
  // tile and PinkTile the purple one, so a sprite name cannot be derived from its label.
  const std::pair<const char*, const char*> labels[] = {
      {"BlueTile", "Block_RegularTile_Blue"},        {"GreenTile", "Block_RegularTile_Green"},
      {"OrangeTile", "Block_RegularTile_Red"},       {"PinkTile", "Block_RegularTile_Purple"},
      {"WhiteTile", "Block_RegularTile_White"},      {"YellowTile", "Block_RegularTile_Yellow"},
      {"RocketVertical", "Block_PowerTileVertical"}, {"HomingBomb", "Block_PowerTileHomingBomb"},
      {"SmallBomb", "Block_PowerTileSmallBomb"},     {"BigBomb", "Block_PowerTileBigBomb"},
      {"RainbowBomb", "Block_PowerTileRainbowBomb"}, {"CreateSpellbooks", "Block_PowerTileSpellbook"},
      {"Special", "Block_Rubble"},                   {"Any", "Icon_Star"},
      {"NoFail", "Icon_Heart"},                      {"Coins", "Icon_Coin"}};
  for (const auto& [label, sprite] : labels) icons->sprites.push_back({label, Engine::SpriteCatalog::Find(sprite), ""});
  return icons;
}

Engine::GameObject* BuildDailyQuestPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("DailyQuestPopup", kPopupSize);
  auto* popup = UISystem::AttachPopup<DailyQuestPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  if (frame.title) frame.title->text = Localized("id_dailyquest_title", "Daily Quests");
  Engine::Transform* panel = frame.panel;
  // The time left, shown once the popup knows its event.
  Engine::RectTransform* timer = UISystem::BuildBox(panel, "Timer", kTimerOffset, kTimerSize);
  auto* timerPanel = timer->gameObject()->AddComponent<TimerPanel>();
  // The banner is a child of the timer, so the panel component can switch it separately from the
  // object it sits on.
  Engine::RectTransform* timerBanner = UISystem::BuildBox(timer, "Banner", {0.0f, 0.0f}, kTimerSize);
  UISystem::Sliced(timerBanner->gameObject(), kTimerSprite)->raycastTarget = false;
  Engine::Text* time = UISystem::BuildTintedLabel(timerBanner, "Time", {0.0f, 0.0f}, kTimerSize - Engine::Vector2{24.0f, 8.0f},
                                                  kCountFontSize + 6, Engine::Color::white());
  timerPanel->timerBanner = timerBanner->gameObject();
  timerPanel->timerText = time;
  timer->gameObject()->SetActive(false);
  popup->timerPanel = timerPanel;
  // A FillBar and not an ImageProgressBar, because the main bar also carries the text of finished
  // quests in textNumber.
  auto* main = BuildBar<FillBar>(panel, "MainBar", kMainBar.offset, kMainBar.size);
  Engine::Text* done = UISystem::BuildTintedLabel(main->transform(), "Count", {0.0f, 0.0f}, kMainBar.size - Engine::Vector2{20.0f, 6.0f},
                                                  kMainFontSize, Engine::Color::white(), "0/3");
  main->textNumber = done;
  popup->mainFillBar = main;
  popup->dailyRewardInfo = UISystem::BuildButton(panel, "RewardInfo", kGiftSprite, kGift.offset, kGift.size, "");
  Engine::RectTransform* slots = Column(panel, "Slots", kSlotsOffset, kSlotsSize, kSlotSpacing);
  // The position in this list stays fixed even after the slots are sorted on screen, so slots[0]
  // need not be the top one.
  for (int32_t i = 0; i < 3; ++i) popup->slots.emplace_back(BuildPopupSlot(slots, i));
  // Done after the content is built, so that the close button is drawn above its siblings and gets
  // the tap first where they overlap.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

Engine::GameObject* BuildSkipQuestConfirmationPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("SkipQuestConfirmationPopup", kSkipPopupSize);
  auto* popup = UISystem::AttachPopup<SkipQuestConfirmationPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  if (frame.title) frame.title->text = Localized("id_skipquest_title", "Skip Quest?");
  Engine::Transform* panel = frame.panel;
  UISystem::BuildTintedLabel(panel, "Message", kSkipMessage.offset, kSkipMessage.size, kMessageFontSize, kInk,
                             Localized("id_skipquest_message", "Finish this quest right away?"));
  // The caption is empty because the coin picture and the cost are added as the button's own
  // children.
  popup->buyButton = UISystem::BuildButton(panel, "BuyButton", kSkipSprite, kBuy.offset, kBuy.size, "");
  UISystem::BuildPicture(popup->buyButton->transform(), "Coin", "Icon_Coin", kCoinOffset, kCoinSize);
  Engine::Text* cost = UISystem::BuildTintedLabel(popup->buyButton->transform(), "Cost", kCost.offset, kCost.size, kButtonFontSize,
                                                  Engine::Color::white(), "0");
  popup->coinsText = cost;
  // The advert button has its own box, so the offer can be shown or hidden as one piece. It starts
  // hidden and appears only when the popup decides to offer it.
  Engine::RectTransform* ad = UISystem::BuildBox(panel, "WatchAd", kAd.offset, kAd.size);
  popup->watchAdContainer = ad->gameObject();
  popup->watchAdButton = UISystem::BuildButton(ad, "WatchAdButton", kWatchSprite, {0.0f, 0.0f}, kAd.size,
                                               Localized("id_skipquest_watch", "Watch"));
  ad->gameObject()->SetActive(false);
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

void FillWidget(WidgetDailyQuest& widget) {
  // Call once per widget: the slots are appended, so a second call would leave six of each kind.
  // The caller sets the id and the tap button, which are not touched here.
  Engine::Transform* rect = widget.transform();
  Engine::RectTransform* mini = UISystem::BuildBox(rect, "BarValues", kMiniOffset, {kMiniBarSize.x, kMiniStep * 3.0f});
  widget.barValues = mini->gameObject();
  for (int32_t i = 0; i < 3; ++i) {
    // Lays the bars from top to bottom around the middle: the factor 1 - i gives offsets of 13, 0
    // and -13.
    auto* bar = BuildBar<ImageProgressBar>(mini, "Mini" + std::to_string(i + 1), {0.0f, kMiniStep * (1.0f - i)}, kMiniBarSize);
    // Bar and slot share one object, and the bar is the only field set; a mini slot has no texts,
    // icon or check mark.
    auto* slot = bar->gameObject()->AddComponent<DailyQuestSlot>();
    slot->progressBar = bar;
    widget.minislots.emplace_back(slot);
  }
  // The slide-out list over the other widgets while it shows.
  // It grows out of the badge's right side; its rows keep the order the quests' difficulty gives.
  Engine::RectTransform* panel = Column(rect, "SlidePanel", kPanelOffset, kPanelSize, kRowSpacing);
  // With the pivot on the left edge, scaling makes the panel grow to the right. The position then
  // means that edge, so half the width is taken off: 330 - 440 / 2 = 110, which leaves the panel
  // where it was.
  panel->SetPivot({0.0f, 0.5f});
  panel->SetAnchoredPosition({kPanelOffset.x - kPanelSize.x / 2.0f, kPanelOffset.y});
  UISystem::Sliced(panel->gameObject(), "popup_panel")->raycastTarget = false;
  for (int32_t i = 0; i < 3; ++i) widget.slots.emplace_back(BuildRow(panel, i));
  // Hidden last, after its rows are in, and stays so until the widget slides it out.
  panel->gameObject()->SetActive(false);
  // The node that runs when the closing clip ends its slide; the widget counts as slid out until
  // then.
  widget.actionClosed = rect->gameObject()->AddComponent<ActionBehaviour::ActionNode>();
  widget.container = rect->gameObject()->AddComponent<ActionNodeContainer>();
  widget.animator = rect->gameObject()->AddComponent<Engine::Animator>();
  widget.animator->SetController("DailyQuestWidget");
}

void Register(PrefabGroup& group) {
  // Passes the builders themselves and does not run them, so registering creates no popup. It has
  // to happen before the first attempt to show either one, and the names must match those used
  // there.
  UISystem::PopupTemplates::Add(group, "DailyQuestPopup", BuildDailyQuestPopup);
  UISystem::PopupTemplates::Add(group, "SkipQuestConfirmationPopup", BuildSkipQuestConfirmationPopup);
}

}  // namespace Harrowind::TQV::UI::DailyQuestTemplates
