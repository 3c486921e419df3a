// The level-start popup's template: banners, goal cards, the three booster slots, the advert
// offer and the play button.
#include "ui/level/start/LevelStartTemplates.h"

#include <string>
#include <utility>

#include "platform/engine/Templates.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/GameManager.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Objectives.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/framework/widgets/TutorialCoordiator.h"
#include "ui/level/start/LevelStartLayout.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/start/LevelStartTutorialKeys.h"
#include "ui/level/start/PreboosterAd.h"
#include "ui/level/start/TargetObjectCard.h"

namespace Harrowind::TQV::LevelStartTemplates {

namespace L = LevelStartLayout;
using UISystem::BuildButton;
using UISystem::BuildLabel;

namespace {

// Makes one hidden difficulty banner with its level number. The popup's three banners share one
// offset, so whoever shows one must keep the other two off.
Engine::GameObject* Banner(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                           Engine::Vector2 offset) {
  Engine::RectTransform* rect = UISystem::BuildBox(parent, name, offset, L::kBannerSize);
  // The picture is only decoration; with raycasts off it does not take taps meant for controls
  // beneath it.
  UISystem::Sliced(rect->gameObject(), sprite)->raycastTarget = false;
  Engine::Text* number = UISystem::KeepOnOneLine(
      UISystem::BuildTintedLabel(rect, "LevelNumber", {0.0f, 0.0f}, UISystem::Inside(L::kBannerSize), L::kBannerFontSize, Engine::Color::white()));
  rect->gameObject()->SetActive(false);
  // Before the component wakes, so that the number is written when the banner first shows.
  rect->gameObject()->AddComponent<TitleBanner>()->levelNumber = number;
  return rect->gameObject();
}

}  // namespace

// Gives the fallback in two cases: there is no GameManager, or its lookup returns no value. The
// result is a plain string, so a label built with the fallback keeps it until someone sets its
// text again.
std::string Localized(const std::string& id, const std::string& fallback) {
  GameManager* app = GameManager::Instance();
  return app != nullptr ? app->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

// The cards come back in order from left to right, and the list index matches the number in the
// object's name, Goal0 first.
std::vector<Engine::Ref<TargetObjectCard>> BuildGoalCards(Engine::Transform* row) {
  std::vector<Engine::Ref<TargetObjectCard>> cards;
  const float step = L::kGoalCardSize.x + L::kGoalCardSpacing;
  for (int32_t i = 0; i < L::kGoalCards; ++i) {
    // Centres the row on its parent. With four cards the factors would be -1.5, -0.5, 0.5 and 1.5,
    // with three -1, 0 and 1. Dividing by 2.0f keeps the half that an even count needs; an integer
    // division would shift the row.
    const float x = (static_cast<float>(i) - (L::kGoalCards - 1) / 2.0f) * step;
    Engine::RectTransform* rect = UISystem::BuildBox(row, "Goal" + std::to_string(i), {x, 0.0f}, L::kGoalCardSize);
    UISystem::Sliced(rect->gameObject(), L::kGoalCardSprite)->raycastTarget = false;
    auto* card = rect->gameObject()->AddComponent<TargetObjectCard>();
    card->Icon = UISystem::BuildPicture(rect, "Icon", "", L::kGoalIcon.offset, L::kGoalIcon.size);
    card->Count = UISystem::BuildTintedLabel(rect, "Count", L::kGoalCount.offset, L::kGoalCount.size, L::kGoalCountFontSize,
                                             Engine::Color{0.2f, 0.2f, 0.2f});
    cards.emplace_back(card);
  }
  return cards;
}

// Builds one slot as a stack of layers over a single tap area: the normal and selected looks, the
// locked and unlocked contents, then the timer and the free badge. BoosterButton gets a reference
// to each layer and switches them; the slot comes back active.
BoosterButton* BuildBoosterButton(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset) {
  Engine::RectTransform* rect = UISystem::BuildBox(parent, name, offset, L::kBoosterSize);
  // A picture with alpha 0 over the whole slot takes the taps as the button's target graphic. The
  // looks built below have raycasts off, so they do not get in its way.
  auto* hit = rect->gameObject()->AddComponent<Engine::Image>();
  hit->color = {1.0f, 1.0f, 1.0f, 0.0f};
  auto* clickable = rect->gameObject()->AddComponent<Engine::Button>();
  clickable->targetGraphic = hit;
  Engine::GameObject* holder = rect->gameObject();
  holder->SetActive(false);  // the button wakes with its looks in place
  auto* button = holder->AddComponent<BoosterButton>();
  button->button = clickable;
  // Makes one full-size layer of the slot. Later siblings draw over earlier ones, so the order of
  // the calls, Normal, Selected, Locked, is also the order of drawing.
  auto look = [&](const std::string& look, const std::string& sprite) {
    Engine::RectTransform* part = UISystem::BuildBox(rect, look, {0.0f, 0.0f}, L::kBoosterSize);
    UISystem::Sliced(part->gameObject(), sprite)->raycastTarget = false;
    return part->gameObject();
  };
  button->normalContainer = look("Normal", L::kBoosterNormal);
  button->selectedContainer = look("Selected", L::kBoosterSelected);
  Engine::GameObject* locked = look("Locked", L::kBoosterLocked);
  button->lockedContainer = locked;
  // A padlock until a locked picture of the booster's own is set.
  button->lockedIcon = UISystem::BuildPicture(locked->transform(), "LockedIcon", L::kLockSprite, {0.0f, 0.0f}, L::kLockIconSize);
  locked->SetActive(false);
  // The icon and the count badge are children of this container, so hiding it for a locked booster
  // hides both at once.
  Engine::GameObject* unlocked = UISystem::BuildBox(rect, "Unlocked", {0.0f, 0.0f}, L::kBoosterSize)->gameObject();
  button->unlockedContainer = unlocked;
  button->icon = UISystem::BuildPicture(unlocked->transform(), "Icon", "", {0.0f, 0.0f}, L::kBoosterIconSize);
  Engine::Image* badge = UISystem::BuildPicture(unlocked->transform(), "Count", L::kCountBadge, L::kCountBadgeOffset, L::kCountBadgeSize);
  button->indicatorContainer = badge->gameObject();
  button->itemCountText = UISystem::BuildTintedLabel(badge->rectTransform(), "Text", {0.0f, 0.0f}, L::kCountBadgeSize, L::kCountFontSize,
                                                     Engine::Color::white());
  // The timer and the free badge hang on the slot itself, not on the unlocked container, so they
  // can be switched without regard to it.
  Engine::Image* timer = UISystem::BuildPicture(rect, "Timer", L::kTimerSprite, L::kTimerOffset, L::kTimerSize);
  button->timerContainer = timer->gameObject();
  button->timerText =
      UISystem::BuildTintedLabel(timer->rectTransform(), "Text", {0.0f, 0.0f}, L::kTimerSize, L::kTimerFontSize, Engine::Color::white());
  Engine::Image* free = UISystem::BuildPicture(rect, "Free", L::kFreeBadge, L::kFree.offset, L::kFree.size);
  BuildLabel(free->rectTransform(), "Text", {0.0f, 0.0f}, L::kFree.size, L::kTimerFontSize,
             Localized("id_levelstart_free", "Free"))
      ->color = Engine::Color::white();
  button->freeContainer = free->gameObject();
  free->gameObject()->SetActive(false);
  // Without a GameManager the field keeps its default, and the slot is still built.
  if (GameManager* app = GameManager::Instance()) button->boosterSprites = app->objectiveSprites;
  // Waking happens here. A reference that the button needs when it wakes has to be set above this
  // line.
  holder->SetActive(true);
  return button;
}

// Builds the offer with two panels over the same area, one to watch a video and one with the
// rewards, and a hint on top. The root is switched off before the component is added and, unlike a
// booster slot, stays off on return, so the owner decides when the offer appears.
PreboosterAd* BuildOffer(Engine::Transform* parent, Engine::Vector2 offset) {
  Engine::RectTransform* rect = UISystem::BuildBox(parent, "PreboosterAd", offset, L::kOfferSize);
  UISystem::Sliced(rect->gameObject(), L::kOfferSprite)->raycastTarget = false;
  rect->gameObject()->SetActive(false);
  auto* offer = rect->gameObject()->AddComponent<PreboosterAd>();

  Engine::GameObject* watch = UISystem::BuildBox(rect, "WatchVideoPanel", {0.0f, 0.0f}, L::kOfferSize)->gameObject();
  offer->WatchVideoPanel = watch;
  BuildLabel(watch->transform(), "Text", L::kOfferText.offset, L::kOfferText.size, L::kOfferFontSize,
             Localized("id_levelstart_offer", "Watch a video and start with a power tile!"))
      ->color = {0.2f, 0.2f, 0.2f};
  offer->watchVideo = BuildButton(watch->transform(), "WatchButton", L::kWatchSprite, L::kWatch.offset, L::kWatch.size,
                                  Localized("id_levelstart_watch", "Watch"));
  // Stands at the watch button's offset, so the countdown shows in the button's place. It starts
  // hidden, with the button in view.
  Engine::Image* timer = UISystem::BuildPicture(watch->transform(), "Timer", L::kTimerSprite, L::kWatch.offset, L::kTimerSize);
  offer->Timer = timer->gameObject();
  offer->timerText = BuildLabel(timer->rectTransform(), "Text", {0.0f, 0.0f}, L::kTimerSize, L::kTimerFontSize);
  timer->gameObject()->SetActive(false);

  // Both rewards and the panel itself start off. To show a reward, the panel and the picture
  // inside it must both be switched on.
  Engine::GameObject* rewards = UISystem::BuildBox(rect, "RewardPanel", {0.0f, 0.0f}, L::kOfferSize)->gameObject();
  offer->rewardPanel = rewards;
  offer->reward1 = UISystem::BuildPicture(rewards->transform(), "Reward1", L::kRewardRowColumn, L::kReward1Offset, L::kRewardSize)->gameObject();
  offer->reward2 = UISystem::BuildPicture(rewards->transform(), "Reward2", L::kRewardBomb, L::kReward2Offset, L::kRewardSize)->gameObject();
  offer->reward1->SetActive(false);
  offer->reward2->SetActive(false);
  rewards->SetActive(false);

  // Built last among the offer's parts, so the hint draws over both panels.
  Engine::RectTransform* hint = UISystem::BuildBox(rect, "TutorialPanel", L::kHintOffset, L::kHintSize);
  // Here the raycast target is left as it is, in contrast to the offer's background: the button
  // added next needs the picture to receive its tap.
  UISystem::Sliced(hint->gameObject(), L::kHintSprite);
  hint->gameObject()->AddComponent<Engine::Button>();
  BuildLabel(hint, "Text", {0.0f, 0.0f}, L::kHintSize, L::kOfferFontSize,
             Localized("id_levelstart_offer_hint", "Stuck? A video gives you a head start."))
      ->color = {0.2f, 0.2f, 0.2f};
  offer->TutorialPanel = hint->gameObject();
  offer->tutorialArrow = UISystem::BuildPicture(hint, "Arrow", L::kWatchSprite, {0.0f, -60.0f}, {40.0f, 40.0f})->gameObject();
  hint->gameObject()->SetActive(false);
  return offer;
}

namespace {

}  // namespace

// The plain popup is the shared layout with LevelStartPopup itself on the root.
Engine::GameObject* BuildLevelStartPopup() {
  return BuildLevelStartPopupWith("LevelStartPopup", [](Engine::GameObject& root) { return root.AddComponent<LevelStartPopup>(); });
}

// Builds the frame, lets addPopup put its component on the root, then fills that component's
// fields part by part. addPopup must return the component it added and not null, since the result
// is used at once. A derived popup gets the same fields, because they are set through the
// LevelStartPopup pointer.
Engine::GameObject* BuildLevelStartPopupWith(const std::string& name,
                                             const std::function<LevelStartPopup*(Engine::GameObject&)>& addPopup) {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame(name, L::kPanelSize);
  frame.banner->SetActive(false);  // the difficulty banners stand in its place
  static_cast<Engine::RectTransform*>(frame.closeButton->transform())->SetAnchoredPosition(L::kCloseOffset);
  LevelStartPopup* popup = addPopup(*frame.root);
  popup->content = frame.content;
  popup->closeButton = frame.closeButton;
  popup->baseAnimator = frame.animator;
  popup->BackButtonType = UISystem::EBackButtonType::CloseCancel;
  Engine::Transform* panel = frame.panel;

  popup->regularLevelBanner = Banner(panel, "RegularBanner", L::kBannerMedium, L::kBannerOffset);
  popup->hardLevelBanner = Banner(panel, "HardBanner", L::kBannerHard, L::kBannerOffset);
  popup->superHardLevelBanner = Banner(panel, "SuperHardBanner", L::kBannerVeryHard, L::kBannerOffset);
  // The banners were added after the close button and would draw over it, so it moves back to the
  // front.
  frame.closeButton->transform()->SetAsLastSibling();

  // The boss and the cat share one place, and both start hidden; the popup should show one of them
  // at most.
  popup->bossIcon = UISystem::BuildPicture(panel, "BossIcon", L::kBossFace, L::kBoss.offset, L::kBoss.size);
  popup->bossIcon->gameObject()->SetActive(false);
  popup->grimpewIcon = UISystem::BuildPicture(panel, "CatIcon", L::kCatFace, L::kBoss.offset, L::kBoss.size);
  popup->grimpewIcon->gameObject()->SetActive(false);
  if (GameManager* app = GameManager::Instance()) popup->bossFaces = app->objectiveSprites;

  // The row is as wide as the panel, so the cards, centred in the row, are centred on the panel
  // too.
  Engine::RectTransform* goals = UISystem::BuildBox(panel, "Goals", L::kGoalRowOffset, {L::kPanelSize.x, L::kGoalCardSize.y});
  popup->goalGroup = goals->gameObject();
  popup->targets = BuildGoalCards(goals);
  // The streak bar's area, in place of the goals; the streak's screens build the bar into it.
  Engine::RectTransform* streak = UISystem::BuildBox(panel, "GroupStreak", L::kGoalRowOffset, {L::kPanelSize.x, L::kGoalCardSize.y});
  streak->gameObject()->SetActive(false);
  popup->groupStreak = streak->gameObject();

  Engine::RectTransform* boosters = UISystem::BuildBox(panel, "Boosters", L::kBoosterRowOffset, {L::kPanelSize.x, L::kBoosterSize.y});
  const float step = L::kBoosterSize.x + L::kBoosterSpacing;
  // The glows are built before the slots and so lie behind them. The factor i - 1 gives -step, 0
  // and step, the same places as the three slots below, so GlowFx[i] belongs to the slot with
  // index i.
  for (int32_t i = 0; i < 3; ++i) {
    Engine::Image* glow = UISystem::BuildPicture(boosters, "Glow" + std::to_string(i), L::kGlowSprite,
                                  {(static_cast<float>(i) - 1.0f) * step, 0.0f}, {300.0f, 300.0f});
    glow->gameObject()->SetActive(false);
    popup->GlowFx.emplace_back(glow->gameObject());
  }
  popup->booster1 = BuildBoosterButton(boosters, "Booster1", {-step, 0.0f});
  popup->booster2 = BuildBoosterButton(boosters, "Booster2", {0.0f, 0.0f});
  popup->booster3 = BuildBoosterButton(boosters, "Booster3", {step, 0.0f});
  const BoosterButton* slots[] = {popup->booster1.get(), popup->booster2.get(), popup->booster3.get()};
  // The index runs from left to right, so booster1 gets "levelstart_booster_0" and booster3 gets
  // "levelstart_booster_2". A changed order here would make the tutorial frame the wrong slot.
  for (int32_t slot = 0; slot < 3; ++slot)
    slots[slot]->gameObject()->AddComponent<TutorialOverlayTransformInfo>()->uid = LevelStartTutorialKeys::Booster(slot);

  popup->preboosterAd = BuildOffer(panel, L::kOfferOffset);

  Engine::Text* caption = nullptr;
  // The button comes with a caption of its own, which is handed out through the last argument only
  // to be switched off: the three captions below take its place.
  popup->playButton = BuildButton(panel, "PlayButton", L::kPlayButtonSprites[0], L::kPlayOffset, L::kPlaySize, "", &caption);
  caption->gameObject()->SetActive(false);
  popup->playButton->gameObject()->AddComponent<TutorialOverlayTransformInfo>()->uid = LevelStartTutorialKeys::Play;
  // The order is a contract: playText is indexed by difficulty, with 0 regular, 1 hard and 2 super
  // hard. A new caption in the middle would shift the later ones.
  const std::pair<const char*, const char*> captions[] = {{"id_levelstart_play", "Play"},
                                                          {"id_levelstart_play_hard", "Play Hard"},
                                                          {"id_levelstart_play_superhard", "Play Super Hard"}};
  for (const auto& [id, fallback] : captions) {
    // All three captions lie on the same spot and are built switched on, so the popup has to leave
    // on just the one that fits. The object name uses the fallback, not the localised text, so it
    // is the same in every language.
    Engine::Text* text = UISystem::BuildTintedLabel(popup->playButton->transform(), std::string("Caption_") + fallback, {0.0f, 0.0f},
                                                    L::kPlaySize, L::kPlayFontSize, Engine::Color::white(), Localized(id, fallback));
    popup->playText.emplace_back(text);
  }
  return frame.root;
}

// Fills a new container with label and sprite pairs. A label is what the code asks for, a name is
// what the sprite catalog knows; for many entries the two are equal, for story characters and goal
// icons they differ.
std::shared_ptr<SpritesContainer> BuildObjectiveSprites() {
  auto sprites = std::make_shared<SpritesContainer>();
  // Appends without looking for the label first, so a label given twice makes two entries.
  auto add = [&](const std::string& label, const std::string& name) {
    sprites->sprites.push_back({label, Engine::SpriteCatalog::Find(name), {}});
  };
  // Each button picture is labelled with its own sprite name, so a difficulty's picture is found
  // by that name.
  for (const char* label : L::kPlayButtonSprites) add(label, label);
  for (const char* label : {"Eldermoss", "Delvick", "Fizzlit", "AreaBombsBooster", "ColorBombBooster",
                            "RowColumnHomingBombsBooster", "Mordquill", "Grimpaw"})
    add(label, label);
  // Here label and name part: a character X is asked for as "Story_X" but its picture is
  // "Dwimble_X".
  for (const char* character : L::kStoryCharacters) add(std::string("Story_") + character, std::string("Dwimble_") + character);
  // The streak's icon for each count, which the give-up warning and the streak bars show.
  for (int32_t count = 0; count <= 5; ++count) add("streak" + std::to_string(count), "streak" + std::to_string(count));
  // Goal icons show the board's picture of the goal's tile.
  if (auto rows = DataTable::FetchItems<Objectives::Data>([](const Objectives::Data&) { return true; })) {
    // Reached only when the objectives sheet yields rows; without it the goal icons are left out
    // and the other entries still go in.
    for (const Objectives::Data& row : rows->ToList()) {
      const std::string block = "Block_" + System::Enum::ToString(row.blockType);
      const std::string coloured = block + "_" + System::Enum::ToString(row.colorType);
      // Takes the most exact picture there is. For block type X and colour Y it tries "Block_X_Y",
      // then "Block_X" for tiles that have no picture per colour, and last the general popup icon,
      // so that a row still gets an entry.
      const std::string name = Engine::SpriteCatalog::Contains(coloured) ? coloured
                               : Engine::SpriteCatalog::Contains(block)  ? block
                                                                         : std::string(UISystem::PopupLayout::kIconSprite);
      // The label is the sheet's icon name, the same string that ObjectiveSprite reads from the
      // row when it looks up the picture.
      add(row.iconName, name);
    }
  }
  // The Easter egg's stand-in for the rail's objective.
  add("icon_EasterEgg", "event_easter_egg");
  // The event info popups' prize row: a sticker and the chest of the last step.
  add("Sticker", "reward_sticker_regular");
  add("ChestPrize", "sticker_chest_closed");
  return sprites;
}

// Hands over the builder functions themselves, not finished objects. The last three are defined in
// OfferTemplates.cpp. The strings are the addresses by which the popups are asked for, so they
// must match what the callers use.
void Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, "LevelStartPopup", BuildLevelStartPopup);
  UISystem::PopupTemplates::Add(group, "PurchaseBoosterPopup", BuildPurchaseBoosterPopup);
  UISystem::PopupTemplates::Add(group, "GetMoreBooster", BuildGetMoreBooster);
  UISystem::PopupTemplates::Add(group, "GoalsToasty", BuildGoalsToasty);
}

}  // namespace Harrowind::TQV::LevelStartTemplates
