/*
 * Builds the win screens' object trees in code. A popup builder makes a frame, adds the popup
 * component to its root, hides what it does not use, creates the pieces under the panel and stores
 * them in the popup's fields, then returns the root. Pieces that depend on the level or the reward
 * start inactive, and action nodes filed under a text label, or the popup through its fields, show
 * them later. Register files the builders under names, so it has to run before a popup or a flying
 * coin is asked for by name.
 */
#include "ui/level/win/WinTemplates.h"

#include <string>

#include "foundation/actions/AnimationEvent.h"
#include "foundation/actions/AnimatorController.h"
#include "foundation/actions/ObjectActions.h"
#include "foundation/actions/Sequence.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/framework/actions/TimedTweenActions.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/framework/widgets/ToastTemplates.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "ui/level/win/EndOfRoundPopups.h"
#include "ui/level/win/FireworkFlash.h"
#include "ui/level/win/LevelCompletePopup.h"
#include "ui/level/win/WinLayout.h"

namespace Harrowind::TQV::WinTemplates {

namespace L = WinLayout;
using LevelStartTemplates::Localized;
using UISystem::BuildButton;
using UISystem::BuildLabel;

namespace {

// Dark grey for text that stands straight on the panel; banner titles and the coin balance, which
// lie on coloured sprites, use white.
const Engine::Color kInk{0.2f, 0.2f, 0.2f};

// The banner comes back inactive, so whoever stores it has to activate it. The title is sized to
// fit inside the sprite and held to one line, which means a long translation must still fit that
// width. Raycasts are off, so the banner does not take presses meant for a button beneath it.
Engine::GameObject* Banner(Engine::Transform* parent, const std::string& name, const std::string& sprite, const std::string& title,
                           Engine::Vector2 offset, Engine::Vector2 size) {
  Engine::RectTransform* rect = UISystem::BuildBox(parent, name, offset, size);
  UISystem::Sliced(rect->gameObject(), sprite)->raycastTarget = false;
  UISystem::KeepOnOneLine(BuildLabel(rect, "Title", {0.0f, 0.0f}, UISystem::Inside(size), L::kTitleFontSize, title))->color = Engine::Color::white();
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

// A chunk that shows the given objects; its node's object.
Engine::GameObject* ShowChunk(ActionNodeContainer& nodes, const std::string& label,
                              std::initializer_list<Engine::GameObject*> objects) {
  // The node gets an object of its own under the container, which lets a caller hang further nodes
  // below the returned object. An empty list is allowed: the label is then still registered, with
  // nothing to show.
  auto* node = Engine::CreateUiObject(label, nodes.transform())->gameObject()->AddComponent<ActionBehaviour::ActiveGameObject>();
  for (Engine::GameObject* object : objects) node->objects.emplace_back(object);
  nodes.AddActionNode(label, node);
  return node->gameObject();
}

// A reward row: its label's parent is the row.
Engine::Text* RewardRow(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset, const std::string& icon) {
  Engine::RectTransform* row = UISystem::BuildBox(parent, name, offset, L::kRowSize);
  UISystem::BuildPicture(row, "Icon", icon, {-100.0f, 0.0f}, {80.0f, 80.0f});
  Engine::Text* label = UISystem::BuildTintedLabel(row, "Label", {50.0f, 0.0f}, {200.0f, 80.0f}, L::kTextFontSize, kInk);
  // The row is what gets hidden, not the label. Setting the label's text is therefore not enough
  // to make a reward appear; its parent has to be activated as well.
  row->gameObject()->SetActive(false);
  return label;
}

// The balances header, by name, beside the popup's own coin balance: only its lives show, as the
// popup counts its coins and stars itself.
void PlaceCurrencyHeader(Engine::Transform* content) {
  // The header is optional: when no template is registered under that name, the popup is built
  // without it.
  if (!Engine::Templates::Has(L::kCurrencyHeader)) return;
  Engine::GameObject* header = Engine::Object::Instantiate(std::string(L::kCurrencyHeader), content);
  header->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(L::kHeaderOffset);
  // A header without one of these pills is accepted, as Find's result is checked before it is
  // used.
  for (const char* hidden : {"Coins", "Stars"})
    if (Engine::Transform* pill = header->transform()->Find(hidden)) pill->gameObject()->SetActive(false);
}

}  // namespace

// The order of creation matters for the look, since siblings added later are drawn over earlier
// ones. Text built without a string here, such as the balance and the reward amount, is left for
// the popup to fill in.
Engine::GameObject* BuildLevelCompletePopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("LevelCompletePopup", L::kCompletePanelSize);
  auto* popup = frame.root->AddComponent<LevelCompletePopup>();
  popup->content = frame.content;
  // The window's opening, with the star landing and counted in the balance.
  frame.animator->SetController(L::kCompleteAnimator);
  popup->baseAnimator = frame.animator;
  popup->BackButtonType = UISystem::EBackButtonType::CloseCancel;
  if (frame.title) frame.title->text = Localized("id_win_title", "Level Complete!");
  // The level-kind ribbon is the title; the frame's banner would sit behind the stars.
  if (frame.banner) frame.banner->SetActive(false);
  // The claim button is the popup's close button; the frame's cross is not offered.
  frame.closeButton->gameObject()->SetActive(false);
  Engine::Transform* panel = frame.panel;
  // Both ribbons take the same place and size and start hidden, so no more than one may be active
  // at a time. The chunks "Toggle Regular" and "Toggle Bonus" below decide which.
  Engine::GameObject* regular = Banner(panel, "RegularRibbon", L::kBannerMedium, Localized("id_win_wellDone", "Well done!"),
                                       L::kRibbon.offset, L::kRibbon.size);
  Engine::GameObject* bonus = Banner(panel, "BonusRibbon", L::kBannerHard, Localized("id_win_bonus", "Bonus level!"),
                                     L::kRibbon.offset, L::kRibbon.size);
  // One box holds all three stars, so hiding that single object removes them together; the bonus
  // chunk relies on this.
  Engine::RectTransform* stars = UISystem::BuildBox(panel, "Stars", L::kStarsOffset, {L::kCompletePanelSize.x, L::kStarSize.y});
  popup->StarObject = stars->gameObject();
  // Running i from -1 to 1 centres the row: i = -1 gives "Star1" at -kStarStep, i = 0 gives
  // "Star2" at 0, and i = 1 gives "Star3" at +kStarStep.
  for (int i = -1; i <= 1; ++i)
    UISystem::BuildPicture(stars, "Star" + std::to_string(i + 2), L::kStarSprite, {static_cast<float>(i) * L::kStarStep, 0.0f}, L::kStarSize);
  // The stars are the one count of stars here: the popup carries no star balance beside them.
  // The balances in one row inside the panel, clear of the level's own counters behind it.
  Engine::RectTransform* coins = UISystem::BuildBox(panel, "CoinsCollector", L::kCoinsBalanceOffset, L::kCoinsBarSize);
  UISystem::Sliced(coins->gameObject(), L::kCoinsSprite)->raycastTarget = false;
  popup->CoinsCollector = coins->gameObject();
  UISystem::BuildPicture(coins, "Icon", L::kCoinIcon, L::kBarIconOffset, L::kBalanceIconSize);
  popup->playerCoinsText =
      UISystem::BuildTintedLabel(coins, "Balance", L::kBarText.offset, L::kBarText.size, L::kTextFontSize, Engine::Color::white());
  PlaceCurrencyHeader(panel);
  Engine::RectTransform* reward = UISystem::BuildBox(panel, "CoinsReward", L::kRewardOffset, L::kRewardSize);
  UISystem::BuildPicture(reward, "Icon", L::kCoinIcon, {-140.0f, 0.0f}, L::kCoinIconSize);
  popup->rewardCoinsText = UISystem::BuildTintedLabel(reward, "Amount", {50.0f, 0.0f}, {300.0f, 110.0f}, L::kTitleFontSize, kInk);
  // The two multipliers share one place as well, so showing x3 requires x2 to be hidden, and the
  // other way round.
  popup->x2Reward = Banner(panel, "x2", L::kBannerHard, "x2", L::kMultiplier.offset, L::kMultiplier.size);
  popup->x3Reward = Banner(panel, "x3", L::kBannerVeryHard, "x3", L::kMultiplier.offset, L::kMultiplier.size);
  // The popup keeps the key row as an object, while for the other two it keeps the label. The step
  // from label to parent works because RewardRow puts the label directly under the row; a wrapper
  // between them would make this store the wrong object. The three rows stand at -kRowStep, 0 and
  // +kRowStep on one height.
  popup->miniGameKeyObject = RewardRow(panel, "KeyRow", {-L::kRowStep, L::kRowsOffset.y}, L::kKeyIcon)->transform()->parent()->gameObject();
  popup->rewardObjectiveText = RewardRow(panel, "ObjectiveRow", {0.0f, L::kRowsOffset.y}, L::kObjectiveIcon);
  popup->spellbooksText = RewardRow(panel, "SpellbookRow", {L::kRowStep, L::kRowsOffset.y}, L::kSpellbookIcon);
  // Where the advert button stands on a bonus level, which has no streak.
  Engine::GameObject* streak = UISystem::BuildBox(panel, "GroupStreak", L::kStreakRow.offset, L::kStreakRow.size)->gameObject();
  streak->SetActive(false);
  popup->groupStreak = streak;
  for (int i = 0; i < 3; ++i) {
    Engine::GameObject* divider = UISystem::BuildPicture(panel, "Divider" + std::to_string(i), "", {0.0f, L::kRowsOffset.y - 60.0f}, {4.0f, 4.0f})->gameObject();
    divider->SetActive(false);
    popup->_rewardDividers.emplace_back(divider);
  }
  Engine::Text* caption = nullptr;
  popup->WatchAdButton = BuildButton(panel, "WatchAdButton", L::kWatchSprite, L::kWatchAd.offset, L::kWatchAd.size,
                                     Localized("id_win_watchAd", "Coins x2"), &caption);
  // The button's press and its doubling flourish; leaving the flourish ends the doubling.
  Engine::GameObject* watch = popup->WatchAdButton->gameObject();
  // This relies on BuildButton having put an Animator on the button, because the result is used
  // without a check.
  auto* watchAnimator = watch->GetComponent<Engine::Animator>();
  watchAnimator->SetController(L::kWatchAnimator);
  auto* doubling = watch->AddComponent<ActionBehaviour::AnimatorController>();
  doubling->m_Animator = watchAnimator;
  doubling->m_ExitAnimationEvents.push_back(std::make_shared<ActionBehaviour::AnimationEvent>("x2", nullptr));
  // The loop reads entries 0 to 2 of both firework arrays, so each needs at least three. The
  // systems are stored in the order they are built, and none plays until told to.
  for (int i = 0; i < 3; ++i)
    popup->fireWorks.emplace_back(BuildFirework(panel, "Firework" + std::to_string(i), L::kFireworkOffsets[static_cast<size_t>(i)],
                                                 L::kFireworkSize, L::kFireworkSprites[static_cast<size_t>(i)]));
  popup->closeButton = BuildButton(panel, "ClaimButton", L::kClaimSprite, L::kClaimOffset, L::kClaimSize, Localized("id_win_claim", "Claim"));
  popup->CharImage = UISystem::BuildPicture(panel, "Character", "levelstart_cat_face", L::kCharacterOffset, L::kCharacterSize)->gameObject();
  // The container sits on the popup's root, and the label given to AddActionNode is the key a
  // chunk is filed under. Renaming a chunk means renaming it wherever it is asked for.
  auto* nodes = frame.root->AddComponent<ActionNodeContainer>();
  ShowChunk(*nodes, "Toggle Regular", {regular});
  // A bonus level gives no star: its ribbon shows and the stars leave.
  auto* bonusChunk = Engine::CreateUiObject("Toggle Bonus", nodes->transform())->gameObject()->AddComponent<ActionBehaviour::Sequence>();
  auto* showRibbon = Engine::CreateUiObject("ShowRibbon", bonusChunk->transform())->gameObject()->AddComponent<ActionBehaviour::ActiveGameObject>();
  showRibbon->objects.emplace_back(bonus);
  auto* hideStar = Engine::CreateUiObject("HideStar", bonusChunk->transform())->gameObject()->AddComponent<ActionBehaviour::InactiveGameObject>();
  hideStar->objects.emplace_back(stars->gameObject());
  // The order in childNodes is the order of the steps: the ribbon is shown first, then the stars
  // are hidden.
  bonusChunk->childNodes.emplace_back(showRibbon);
  bonusChunk->childNodes.emplace_back(hideStar);
  nodes->AddActionNode("Toggle Bonus", bonusChunk);
  // The returned object is kept because the coin count is built as a child of this chunk.
  Engine::GameObject* watchChunk = ShowChunk(*nodes, "Toggle WatchAd-Coins x2", {popup->WatchAdButton->gameObject()});
  // The doubled coins count up from the extra in the reward label.
  Engine::GameObject* counting = Engine::CreateUiObject("CountDoubledCoins", watchChunk->transform())->gameObject();
  auto* count = counting->AddComponent<UINumberTweenAction>();
  count->time = L::kCountSeconds;
  // The tween reports whole numbers, and each one replaces the label's text, so 150 is shown as
  // "150" without separators. The label is held through a Ref and tested, since it may be
  // destroyed while the count is still running.
  count->onNotify.Add([label = Engine::Ref<Engine::Text>(popup->rewardCoinsText)](int32_t coins) {
    if (label) label->text = std::to_string(coins);
  });
  // The sequence sits on the same object as the tween and has it as its one step.
  counting->AddComponent<ActionBehaviour::Sequence>()->childNodes.emplace_back(count);
  // Registered with no objects, so that the label resolves to a node although there is nothing to
  // activate.
  ShowChunk(*nodes, "Click WatchAd", {});
  frame.root->AddComponent<LevelCompleteAnimEvents>()->levelCompletePopup = popup;
  return frame.root;
}

// Starts from the ordinary popup frame to get its content and animator, then switches off the
// parts that make it look like a dialog.
Engine::GameObject* BuildDwimbleMatch() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("DwimbleMatch", L::kBannerSize);
  auto* popup = frame.root->AddComponent<DwimbleMatch>();
  popup->content = frame.content;
  frame.animator->SetController("EndOfRoundBanner");
  popup->baseAnimator = frame.animator;
  // A banner over the board: no dim, no dialog, no close.
  if (auto* dim = frame.content->transform()->Find("Dim")) dim->gameObject()->SetActive(false);
  // Just the panel's image is disabled. Deactivating the panel object would hide the three banners
  // too, because they are its children.
  if (auto* image = frame.panel->gameObject()->GetComponent<Engine::Image>()) image->SetEnabled(false);
  if (frame.banner) frame.banner->SetActive(false);
  frame.closeButton->gameObject()->SetActive(false);
  // The three banners lie exactly on top of one another and start hidden; one of them is meant to
  // be activated for a given level.
  popup->regularLevelBanner = Banner(frame.panel, "RegularBanner", L::kBannerMedium, Localized("id_win_goalsDone", "Level Complete!"),
                                     {0.0f, 0.0f}, L::kBannerSize);
  popup->hardLevelBanner = Banner(frame.panel, "HardBanner", L::kBannerHard, Localized("id_win_hardDone", "Hard Level Complete!"),
                                  {0.0f, 0.0f}, L::kBannerSize);
  popup->superHardLevelBanner = Banner(frame.panel, "SuperHardBanner", L::kBannerVeryHard,
                                       Localized("id_win_superHardDone", "Super Hard Level Complete!"), {0.0f, 0.0f}, L::kBannerSize);
  frame.root->AddComponent<ActionNodeContainer>();
  return frame.root;
}

// Unlike the two popups above, this one leaves the wiring to AttachPopup and keeps the frame's
// cross next to its own button. Name and description are created without text, and the popup holds
// the pointers needed to fill them.
Engine::GameObject* BuildDwimbleRescuedPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("DwimbleRescuedPopup", L::kRescuedPanelSize);
  auto* popup = UISystem::AttachPopup<DwimbleRescuedPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  if (frame.title) frame.title->text = Localized("id_win_rescued", "Rescued!");
  popup->DwimbleIcon = UISystem::BuildPicture(frame.panel, "Portrait", "", L::kPortraitOffset, L::kPortraitSize);
  popup->DwimbleIcon->preserveAspect = true;  // portraits are taller than wide
  popup->dwimbleName = UISystem::BuildTintedLabel(frame.panel, "Name", L::kNameOffset, L::kNameSize, L::kTitleFontSize, kInk);
  popup->description =
      UISystem::BuildTintedLabel(frame.panel, "Description", L::kDescriptionOffset, L::kDescriptionSize, L::kTextFontSize, kInk);
  popup->continueButton = BuildButton(frame.panel, "ContinueButton", L::kClaimSprite, L::kContinueOffset, L::kContinueSize,
                                      Localized("id_win_continue", "Continue"));
  // The pieces above were added after the frame made its cross, so the cross is moved to the end
  // to be drawn over them.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// The root carries just the size, while the visible picture is a child. That way the flight can
// move the root while the child fades and scales on its own.
Engine::GameObject* BuildFlyingCoin() {
  Engine::RectTransform* rect = Engine::CreateUiObject("Icon_Coin");
  rect->SetSizeDelta(L::kFlyingCoinSize);
  // The picture is the first child: it fades and grows in before the coin flies.
  Engine::Image* image = UISystem::BuildPicture(rect, "Image", L::kCoinIcon, {0.0f, 0.0f}, L::kFlyingCoinSize);
  // Fully transparent and scaled to zero in x and y, so a coin that is spawned but not animated
  // stays unseen.
  image->color.a = 0.0f;
  image->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
  return rect->gameObject();
}

// Picture, particle system and FireworkFlash share one object, and the flash is given pointers to
// the other two. The caller gets the particle system, which is what it has to play.
Engine::ParticleSystem* BuildFirework(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset,
                                      Engine::Vector2 size, const char* sprite) {
  Engine::Image* picture = UISystem::BuildPicture(parent, name, sprite, offset, size);
  picture->raycastTarget = false;
  // The image component is disabled rather than the object, because the particle system on the
  // same object could not play while that object is inactive.
  picture->SetEnabled(false);
  auto* burst = picture->gameObject()->AddComponent<Engine::ParticleSystem>();
  burst->main.playOnAwake = false;
  burst->main.loop = false;
  burst->main.duration = L::kFireworkSeconds;
  burst->main.startLifetime = L::kFireworkSeconds;
  // With no continuous rate, the particles come from the single burst: 24 at time 0. Their
  // lifetime equals the system's duration and it does not loop, so the whole effect is over after
  // kFireworkSeconds.
  burst->emission.rateOverTime = 0.0f;
  burst->emission.bursts = {{0.0f, 24}};
  auto* flash = picture->gameObject()->AddComponent<FireworkFlash>();
  flash->burst = burst;
  flash->picture = picture;
  return burst;
}

void Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, "LevelCompletePopup", BuildLevelCompletePopup);
  UISystem::PopupTemplates::Add(group, "DwimbleMatch", BuildDwimbleMatch);
  UISystem::PopupTemplates::Add(group, "DwimbleRescuedPopup", BuildDwimbleRescuedPopup);
  // The check keeps a coin template that is already registered, so calling Register again does not
  // replace it.
  if (!Engine::Templates::Has(FlyingCoin)) Engine::Templates::Register(FlyingCoin, BuildFlyingCoin);
  RewardPanelTemplates::RegisterSmallCircleEffect();
  ToastTemplates::Register();
}

}  // namespace Harrowind::TQV::WinTemplates
