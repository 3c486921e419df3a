/*
 * Builds in code the object trees of the memory-match game: its scene, the host and music
 * templates, the popups around it and the prize wheel. Register and RegisterScene are the way in;
 * they hand builder functions to the registries under fixed names. A popup builder makes a frame,
 * attaches the popup component, fills that component's reference fields with the widgets it lays
 * out and returns the frame's root. Here layout, wiring and starting visibility are decided, while
 * behaviour lives in the attached components. The scene fetches its host by template name, so
 * RegisterScene's templates must be registered before the scene is built.
 */
#include "collectibles/MiniGameTemplates.h"

#include <array>
#include <cmath>
#include <string>

#include "collectibles/KeyCollectionPopup.h"
#include "collectibles/MemoryGame.h"
#include "collectibles/MiniGamePopups.h"
#include "collectibles/PrizeWheel.h"
#include "foundation/assets/MusicContainer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/anim/Animation.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "rewards/CurrencyHeader.h"
#include "rewards/CurrencyHeaderTemplates.h"
#include "rewards/DailyBonusWheel.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/presentation/AnimationComponents.h"
#include "ui/framework/presentation/CharacterAnimation.h"
#include "ui/framework/presentation/SimpleMusicManager.h"
#include "ui/framework/rewardpanels/RewardObjects.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/framework/widgets/TimerPanel.h"
#include "ui/mainmenu/MenuTemplateKit.h"
#include "ui/mainmenu/MenuTexts.h"

namespace Harrowind::TQV::MiniGameTemplates {

namespace {

using Engine::Vector2;

// Template keys used on both sides: RegisterScene registers under kMusicTrack and kHostModel, and
// the scene's music manager and BuildHost refer to the same constants.
constexpr const char* kMusicTrack = "Prefabs/MiniGameMusicTrack";
constexpr const char* kHostModel = "Prefabs/MiniGameHost";
constexpr const char* kHostSprite = "Dwimble_glimmet";
constexpr const char* kHostClips = "DwimblePuppet";
constexpr Vector2 kHostSize{150.0f, 170.0f};
constexpr Vector2 kHostAt{-360.0f, -790.0f};
// The host's mount bones, by mount type.
constexpr std::array<const char*, 6> kHostMounts{"Ground", "Head", "Neck", "RightHand", "Header", "Edible"};
// Card size and steps belong together: the steps leave gaps of 30 across and 22 down. The largest
// grid, four columns by six rows, takes 3 * 230 + 200 = 890 by 5 * 262 + 240 = 1550, which fits
// the 960 by 1600 board box.
constexpr Vector2 kCardSize{200.0f, 240.0f};
constexpr float kCardStepX = 230.0f;
constexpr float kCardStepY = 262.0f;
constexpr float kBoardY = -130.0f;
// Must stay below the 320 step that BuildTiers uses, or neighbouring tiers overlap; 300 leaves a
// gap of 20.
constexpr Vector2 kTierSize{300.0f, 250.0f};
constexpr Vector2 kChestSize{170.0f, 150.0f};
constexpr Vector2 kTierTextSize{290.0f, 60.0f};
constexpr Vector2 kButtonSize{400.0f, 130.0f};
constexpr int32_t kTierFont = 36;
constexpr int32_t kButtonFont = 46;
constexpr float kRewardCellStep = 200.0f;
constexpr float kRewardRowScale = 1.0f;
// The wheel's centre on its panel, and how far from it the prizes stand on their sectors.
constexpr Vector2 kWheelAt{0.0f, 60.0f};
// Keeps the 130-wide icons on the 640-wide disc: an icon reaches 215 + 65 = 280 from the centre,
// inside the disc's radius of 320. The claim box uses the same radius to land on the winning icon.
constexpr float kPrizeRadius = 215.0f;
// The spin button's place under the wheel, where the claim and the spin-again buttons follow it.
constexpr Vector2 kTurnAt{0.0f, -430.0f};
const Engine::Color kInk{0.35f, 0.22f, 0.1f};

// The order fixes the index of each tier in Tiers: 0 bronze, 1 silver, 2 gold. The names also feed
// ChestSprite, so they must match the art once lower-cased.
const char* const kChestNames[] = {"Bronze", "Silver", "Gold"};

// Makes the sprite name from the tier's name, so "Gold" gives minigame_chest_gold, or
// minigame_chest_gold_open when open is true.
std::string ChestSprite(const std::string& tier, bool open = false) {
  std::string lower;
  // The cast to unsigned char matters because tolower is undefined for negative values, which a
  // plain char can hold.
  for (char c : tier) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "minigame_chest_" + lower + (open ? "_open" : "");
}

// A button in a holder of its own, which the popups hide as a whole.
Engine::Button* HeldButton(Engine::GameObject* screen, Engine::Transform* parent, const std::string& name, const char* sprite,
                           Vector2 offset, const char* id, const char* fallback) {
  // The holder takes the offset and the button sits at its centre, so moving or hiding the holder
  // carries the button along. The button is returned, not the holder; callers reach the holder as
  // the button's parent.
  Engine::RectTransform* holder = UISystem::BuildBox(parent, name + "Holder", offset, kButtonSize);
  return BuildBoundButton(screen, holder, name, sprite, {}, kButtonSize, id, fallback, kButtonFont);
}

// The three tiers side by side: chest, moves text.
struct Tiers {
  // Both arrays run in kChestNames order, and callers copy the entries out by index into named
  // bronze, silver and gold fields.
  Engine::GameObject* chests[3] = {};
  Engine::Text* texts[3] = {};
};

// Centres the middle tier and puts the others 320 to each side, at x = -320, 0 and 320. The moves
// labels get no text here; they are handed back for the owner to fill.
Tiers BuildTiers(Engine::Transform* parent, float y) {
  Tiers tiers;
  for (int i = 0; i < 3; ++i) {
    Engine::RectTransform* box = UISystem::BuildBox(parent, std::string(kChestNames[i]) + "Tier",
                                                    {(static_cast<float>(i) - 1.0f) * 320.0f, y}, kTierSize);
    UISystem::BuildIcon(box, "Chest", ChestSprite(kChestNames[i]), {0.0f, 40.0f}, kChestSize);
    Engine::Text* text = UISystem::BuildTintedLabel(box, "Moves", {0.0f, -85.0f}, kTierTextSize, kTierFont, kInk);
    tiers.chests[i] = box->gameObject();
    tiers.texts[i] = text;
  }
  return tiers;
}

Engine::Text* BindTitle(UISystem::PopupFrame& frame, const char* id, const char* fallback) {
  return MenuTexts::Bind(frame.root, frame.title, id, fallback);
}

// The popup's own balances, inside its panel: at the top of the screen they would cover the
// game's moves panel behind the popup.
CurrencyHeader* Header(UISystem::PopupFrame& frame, float y) {
  // Without a header template the popup's currencyHeader field is left null, and the rest of the
  // popup is still built.
  Engine::GameObject* header = CurrencyHeaderTemplates::BuildCurrencyHeader();
  if (header == nullptr) return nullptr;
  auto* rect = header->GetComponent<Engine::RectTransform>();
  // Parented before it is placed, because the anchored position is meant in the panel's space.
  rect->SetParent(frame.panel, false);
  rect->SetAnchoredPosition({0.0f, y});
  return header->GetComponent<CurrencyHeader>();
}

// Builds one tier's chest with all its parts and returns it hidden. The closed picture is the part
// showing at first; the open picture, the five reward rows and the sticker are each switched off
// on their own, so they stay hidden when the root is activated.
MiniGameChest* BuildChest(Engine::Transform* parent, const std::string& tier) {
  Engine::RectTransform* root = UISystem::BuildBox(parent, tier + "Chest", {0.0f, 300.0f}, {520.0f, 460.0f});
  auto* chest = root->gameObject()->AddComponent<MiniGameChest>();
  chest->chestType = tier;
  chest->group = root->gameObject()->AddComponent<Engine::CanvasGroup>();
  Engine::Image* closed = UISystem::BuildIcon(root, "ChestClosed", ChestSprite(tier), {0.0f, 40.0f}, {420.0f, 360.0f});
  chest->chestSprite = closed;
  Engine::Image* open = UISystem::BuildIcon(root, "ChestOpen", ChestSprite(tier, true), {0.0f, 40.0f}, {420.0f, 360.0f});
  // Put first among the siblings so that it is drawn behind the closed chest and the texts, though
  // it was built after the closed picture.
  open->transform()->SetAsFirstSibling();
  chest->chestOpenSprite = open->gameObject();
  open->gameObject()->SetActive(false);
  Engine::RectTransform* movesHolder = UISystem::BuildBox(root, "MovesHolder", {0.0f, -190.0f}, {420.0f, 70.0f});
  chest->movesText = UISystem::BuildTintedLabel(movesHolder, "Moves", {}, {420.0f, 70.0f}, 40, kInk);
  // The reward rows sit inside the chest until the chest opens and the filled one slides out.
  Engine::Ref<Engine::GameObject>* combos[] = {&chest->combo1, &chest->combo2, &chest->combo3, &chest->combo4, &chest->combo5};
  // One row is prepared for each possible number of rewards, so that any count from one to five is
  // already centred and only the matching row needs showing. Row n goes to the field combo n,
  // through combos[n - 1].
  for (int32_t count = 1; count <= 5; ++count) {
    Engine::RectTransform* row = UISystem::BuildBox(root, "combo" + std::to_string(count), {0.0f, 40.0f}, {kRewardCellStep * 5.0f, 200.0f});
    row->SetLocalScale({kRewardRowScale, kRewardRowScale, 1.0f});
    auto* combo = row->gameObject()->AddComponent<GiftCombo>();
    for (int32_t i = 0; i < count; ++i) {
      // Centres the row around zero: two cells stand at -100 and 100, three at -200, 0 and 200,
      // and five run from -400 to 400.
      const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * kRewardCellStep;
      Engine::GameObject* cell = RewardPanelTemplates::BuildRewardCell(row, "Cell" + std::to_string(i), {x, 0.0f});
      auto* slot = cell->GetComponent<UI::BundleItemSlot>();
      // Keeps the cell's picture and label in left-to-right order, so reward i of a combo belongs
      // to cell i. The third member has no counterpart in a cell and stays null.
      combo->rewards.push_back({slot->imgBundle, slot->textLabel, nullptr});
    }
    row->gameObject()->SetActive(false);
    *combos[count - 1] = row->gameObject();
  }
  // The sticker's own picture goes in once it has loaded.
  Engine::RectTransform* stickerBox = UISystem::BuildBox(root, "Sticker", {0.0f, 40.0f}, {160.0f, 160.0f});
  Engine::Image* sticker = UISystem::BuildIcon(stickerBox, "Picture", "", {}, {160.0f, 160.0f});
  chest->stickerContainer = stickerBox->gameObject();
  chest->stickerImage = sticker;
  // The picture and its box are both switched off, so showing the sticker takes activating both.
  sticker->gameObject()->SetActive(false);
  stickerBox->gameObject()->SetActive(false);
  // The whole chest starts hidden; the reward popup holds three of them in the same place, and
  // showing more than one would stack them.
  root->gameObject()->SetActive(false);
  return chest;
}

// A grid of slots for the layout's card count, four to a row.
MemoryGameBoard* BuildBoard(Engine::Transform* parent, MemoryGameBoardType type) {
  // Each unique face appears twice, so the number of slots is double the number of faces.
  const int32_t cards = MemoryGameBoard::UniqCardsOf(type) * 2;
  // Twelve cards go three to a row to make four rows; the other counts go four to a row, so 16, 20
  // and 24 cards make 4, 5 and 6 rows.
  const int32_t columns = cards == 12 ? 3 : 4;
  // Integer division: the card count must be a multiple of the columns, or the last short row is
  // left out of the vertical centring below.
  const int32_t rows = cards / columns;
  Engine::RectTransform* root = UISystem::BuildBox(parent, System::Enum::ToString(type), {0.0f, kBoardY}, {960.0f, 1600.0f});
  auto* board = root->gameObject()->AddComponent<MemoryGameBoard>();
  board->boardType = type;
  for (int32_t i = 0; i < cards; ++i) {
    // Column positions are centred on the board: four columns stand at -345, -115, 115 and 345,
    // three at -230, 0 and 230.
    const float x = (static_cast<float>(i % columns) - (static_cast<float>(columns) - 1.0f) / 2.0f) * kCardStepX;
    // Rows run downwards from the top, so slot 0 is top left. With 16 cards, slot 5 falls in
    // column 1 and row 1, at x = -115 and y = 131.
    const float y = ((static_cast<float>(rows) - 1.0f) / 2.0f - static_cast<float>(i / columns)) * kCardStepY;
    Engine::RectTransform* slot = UISystem::BuildBox(root, "Slot" + std::to_string(i), {x, y}, kCardSize);
    UISystem::BuildPicture(slot, "Place", "minigame_card_slot", {}, kCardSize);
    // Slots are kept in reading order, left to right and then down, the same order as their names.
    board->slots.emplace_back(slot);
  }
  // The scene builds all four boards at the same spot, so each starts hidden until one is chosen.
  root->gameObject()->SetActive(false);
  return board;
}

// Builds a face-down, inactive card for the pool. It isn't tied to a face: it carries the sprite
// names of all faces, so that the game can give it any of them when it is dealt.
MemoryGameCard* BuildCard(Engine::Transform* pool, int32_t index) {
  Engine::RectTransform* root = UISystem::BuildBox(pool, "Card" + std::to_string(index), {}, kCardSize);
  auto* image = root->gameObject()->AddComponent<Engine::Image>();
  image->SetSprite(kCardBack);
  root->gameObject()->AddComponent<Engine::Button>();
  auto* card = root->gameObject()->AddComponent<MemoryGameCard>();
  card->cardSprite = image;
  card->faceCloseprite = kCardBack;
  // The bound has to follow MemoryGameCardType: the loop covers the values 0 to 30, and a face
  // added beyond them would have no entry in cardSprites.
  for (int32_t face = 0; face < 31; ++face) {
    const std::string name = System::Enum::ToString(static_cast<MemoryGameCardType>(face));
    card->cardSprites[name] = FaceSprite(name);
  }
  // Forty larger than the card in both directions, so the glow shows as a rim of 20 on every side.
  Engine::Image* blast = UISystem::BuildPicture(root, "Blast", "minigame_card_glow", {}, kCardSize + Vector2{40.0f, 40.0f});
  blast->transform()->SetAsFirstSibling();
  card->blast = blast->gameObject();
  blast->gameObject()->SetActive(false);
  root->gameObject()->SetActive(false);
  return card;
}

}  // namespace

// The enum's spelling of a face is part of the art's name: BuildCard stores this result under the
// bare face name, so renaming an enum value also changes which sprite is looked for.
std::string FaceSprite(const std::string& faceName) { return "minigame_card_" + faceName; }

Engine::GameObject* BuildMiniGameStartPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("MiniGameStartPopup", {980.0f, 1180.0f});
  auto* popup = UISystem::AttachPopup<MiniGameStartPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  BindTitle(frame, "id_minigame_title", "Memory Match");
  Engine::Text* message = UISystem::BuildTintedLabel(frame.panel, "Message", {0.0f, 340.0f}, {860.0f, 120.0f}, 38, kInk);
  MenuTexts::Bind(frame.root, message, "id_minigame_start_message", "Match the pairs in few moves to win a better chest!");
  // The timer component sits on the outer box and its banner is a child, so the banner can be
  // switched off while the object that carries the component stays active.
  Engine::RectTransform* timer = UISystem::BuildBox(frame.panel, "Timer", {0.0f, 210.0f}, {420.0f, 80.0f});
  auto* countdown = timer->gameObject()->AddComponent<UI::TimerPanel>();
  Engine::RectTransform* banner = UISystem::BuildBox(timer, "Banner", {}, {420.0f, 80.0f});
  // The backing is only decoration and must not take taps.
  UISystem::Sliced(banner->gameObject(), "minigame_timer")->raycastTarget = false;
  Engine::Text* time = UISystem::BuildTintedLabel(banner, "Time", {}, {390.0f, 70.0f}, 40, Engine::Color::white());
  countdown->timerBanner = banner->gameObject();
  countdown->timerText = time;
  popup->timerPanel = countdown;
  // The texts come back in bronze, silver, gold order and are copied into the popup's fields by
  // index.
  const Tiers tiers = BuildTiers(frame.panel, -20.0f);
  popup->bronzeMovesText = tiers.texts[0];
  popup->silverMovesText = tiers.texts[1];
  popup->goldMovesText = tiers.texts[2];
  popup->playOnButton = BuildBoundButton(frame.root, frame.panel, "PlayButton", "popup_button_yes", {0.0f, -300.0f}, kButtonSize,
                                         "id_minigame_play", "Play", kButtonFont);
  popup->skipButton = BuildBoundButton(frame.root, frame.panel, "SkipButton", "popup_button_no", {0.0f, -460.0f}, {340.0f, 110.0f},
                                       "id_minigame_skip", "Skip", kButtonFont);
  // Moved to the end of the siblings once everything else is built, so that the close button is
  // drawn over the panel's content and gets the tap first.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

Engine::GameObject* BuildMiniGameOutofMoves() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("MiniGameOutofMoves", {980.0f, 1100.0f});
  auto* popup = UISystem::AttachPopup<MiniGameOutofMoves>(frame, UISystem::EBackButtonType::Custom);
  BindTitle(frame, "id_minigame_outofmoves_title", "Out of Moves!");
  popup->currencyHeader = Header(frame, 385.0f);
  Engine::Text* message = UISystem::BuildTintedLabel(frame.panel, "Message", {0.0f, 255.0f}, {860.0f, 140.0f}, 40, kInk);
  MenuTexts::Bind(frame.root, message, "id_minigame_outofmoves_message", "Try again and win a chest!");
  // Both try-again buttons sit in holders, so either offer can be taken away without touching the
  // other. The continue button below is built straight on the panel.
  popup->tryagainCoins = HeldButton(frame.root, frame.panel, "TryAgainCoins", "popup_button_yes", {0.0f, 90.0f},
                                    "id_minigame_tryagain", "Try again");
  // The coin goes to the left and the price to the right of the caption, as children of the
  // button, so they move and hide with it. The price label starts without a number, which the
  // popup supplies through tryAgainCoinsText.
  UISystem::BuildIcon(popup->tryagainCoins->transform(), "Coin", "Icon_Coin", {-150.0f, 0.0f}, {70.0f, 70.0f});
  popup->tryAgainCoinsText =
      UISystem::BuildTintedLabel(popup->tryagainCoins->transform(), "Price", {140.0f, 0.0f}, {120.0f, 60.0f}, 40, Engine::Color::white());
  popup->tryagianAd = HeldButton(frame.root, frame.panel, "TryAgainAd", "levelstart_watch_button", {0.0f, -80.0f},
                                 "id_minigame_watch", "Watch");
  popup->continueButton = BuildBoundButton(frame.root, frame.panel, "ContinueButton", "popup_button_no", {0.0f, -260.0f}, kButtonSize,
                                           "id_settings_map", "Back to Map", kButtonFont);
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

Engine::GameObject* BuildMiniGameRewardPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("MiniGameRewardPopup", {980.0f, 1400.0f});
  auto* popup = UISystem::AttachPopup<MiniGameRewardPopup>(frame, UISystem::EBackButtonType::Custom);
  BindTitle(frame, "id_minigame_reward_title", "You Won!");
  popup->currencyHeader = Header(frame, 535.0f);
  // The chests present, open and slide their rewards out in this holder's smaller space.
  Engine::RectTransform* holder = UISystem::BuildBox(frame.panel, "ChestHolder", {0.0f, 330.0f}, {520.0f, 460.0f});
  // At 0.6 a chest box of 520 by 460 takes 312 by 276 on the panel, and the widest reward row,
  // 1000 long, takes 600 and fits the panel's 980.
  holder->SetLocalScale({0.6f, 0.6f, 1.0f});
  popup->chestHolder = holder->gameObject();
  popup->bronzeChest = BuildChest(holder, "Bronze");
  popup->silverChest = BuildChest(holder, "Silver");
  popup->goldChest = BuildChest(holder, "Gold");
  popup->continueButton = HeldButton(frame.root, frame.panel, "ContinueButton", "popup_button_yes", {0.0f, -300.0f},
                                     "id_ui_184", "Claim");
  // Groups the offer text and both try-again buttons under one object, kept in extraContent, so
  // that the whole offer can be shown or hidden at once.
  Engine::RectTransform* extra = UISystem::BuildBox(frame.panel, "TryAgainArea", {0.0f, -500.0f}, {900.0f, 200.0f});
  Engine::Text* offer = UISystem::BuildTintedLabel(extra, "Offer", {0.0f, 70.0f}, {880.0f, 56.0f}, 34, kInk);
  MenuTexts::Bind(frame.root, offer, "id_minigame_better_chest", "Try again for a better chest?");
  popup->tryagainCoins = HeldButton(frame.root, extra, "TryAgainCoins", "popup_button_yes", {-220.0f, -40.0f},
                                    "id_minigame_tryagain", "Try again");
  // Depends on HeldButton's nesting: the button's parent is its holder, and it is the holder's
  // rectangle that changes here.
  popup->tryagainCoins->transform()->parent()->GetComponent<Engine::RectTransform>()->SetSizeDelta({400.0f, 120.0f});
  UISystem::BuildIcon(popup->tryagainCoins->transform(), "Coin", "Icon_Coin", {-150.0f, 0.0f}, {60.0f, 60.0f});
  popup->tryAgainCoinsText =
      UISystem::BuildTintedLabel(popup->tryagainCoins->transform(), "Price", {140.0f, 0.0f}, {110.0f, 56.0f}, 36, Engine::Color::white());
  popup->tryagianAd = HeldButton(frame.root, extra, "TryAgainAd", "levelstart_watch_button", {220.0f, -40.0f}, "id_minigame_watch", "Watch");
  popup->extraContent = extra->gameObject();
  popup->taptoContinueButton = BuildBoundButton(frame.root, frame.panel, "TapToContinue", "popup_button_yes", {0.0f, -610.0f}, kButtonSize,
                                                "id_ui_continue", "Continue", kButtonFont);
  // Hidden at first because it overlaps the try-again buttons: those stand at -540 on the panel,
  // 40 below the centre of their area, and this button is centred at -610 with a height of 130.
  popup->taptoContinueButton->gameObject()->SetActive(false);
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

Engine::GameObject* BuildMiniGamePopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("MiniGamePopup", {980.0f, 1420.0f});
  auto* popup = UISystem::AttachPopup<MiniGamePopup>(frame, UISystem::EBackButtonType::None);
  BindTitle(frame, "id_wheel_title", "Prize Wheel");
  Engine::Text* spinTitle = UISystem::BuildTintedLabel(frame.panel, "SpinTitle", {0.0f, 500.0f}, {860.0f, 70.0f}, 40, kInk);
  MenuTexts::Bind(frame.root, spinTitle, "id_wheel_spin_title", "Spin for extra moves or a booster!");
  popup->spinTitle = spinTitle->gameObject();
  // Shares its place with the first title, so only one of the two may be active at a time; the
  // popup opens with the first.
  Engine::Text* againTitle = UISystem::BuildTintedLabel(frame.panel, "SpinAgainTitle", {0.0f, 500.0f}, {860.0f, 70.0f}, 40, kInk);
  MenuTexts::Bind(frame.root, againTitle, "id_wheel_again_title", "Spin again?");
  popup->spinAgainTitle = againTitle->gameObject();
  againTitle->gameObject()->SetActive(false);

  Engine::RectTransform* wheelRoot = UISystem::BuildBox(frame.panel, "Wheel", kWheelAt, {660.0f, 660.0f});
  // Both fields point at the same object, so switching one off also hides what the other refers
  // to.
  popup->wheelObject = wheelRoot->gameObject();
  popup->wheelParent = wheelRoot->gameObject();
  auto* wheel = wheelRoot->gameObject()->AddComponent<Wheel>();
  auto* motion = wheelRoot->gameObject()->AddComponent<DwimbleRandomPrizeWheel>();
  Engine::Image* disc = UISystem::BuildPicture(wheelRoot, "Disc", "minigame_wheel", {}, {640.0f, 640.0f});
  // Only the disc is given to the motion. The prize icons are its children and turn with it, while
  // the hub and pointer hang from the wheel's root and stay still.
  motion->Circle = disc->transform();
  wheel->motion = motion;
  wheel->miniGamePopup = popup;
  // The prize icons stand on their sectors: a sector a degrees anticlockwise from the top comes
  // under the pointer once the disc has turned by -a.
  const struct {
    // Degrees anticlockwise from the top, in steps of 60. Moves stand at 60, 180 and 300, boosters
    // at 120, 240 and 360. This table places the prizes; whatever stops the wheel must agree with
    // the same angles.
    float angle;
    const char* sprite;
    const char* text;
    Engine::Ref<Engine::GameObject> MiniGamePopup::*field;
  } sectors[] = {{60.0f, "minigame_wheel_moves", "+1", &MiniGamePopup::ExtraMove_1},
                 {120.0f, "minigame_wheel_row", "", &MiniGamePopup::rowBooster},
                 {180.0f, "minigame_wheel_moves", "+3", &MiniGamePopup::ExtraMove_3},
                 {240.0f, "minigame_wheel_swap", "", &MiniGamePopup::swapBooster},
                 {300.0f, "minigame_wheel_moves", "+2", &MiniGamePopup::ExtraMove_2},
                 {360.0f, "minigame_wheel_hammer", "", &MiniGamePopup::hammerBooster}};
  for (const auto& sector : sectors) {
    // Radians for sin and cos. The sine is negated because anticlockwise from the top leads to the
    // left: 60 degrees gives about (-186, 107.5), and 360 gives the top, about (0, 215).
    const float a = sector.angle * 3.14159265f / 180.0f;
    Engine::Image* icon = UISystem::BuildIcon(disc->transform(), std::string("Prize") + std::to_string(static_cast<int>(sector.angle)),
                                              sector.sprite, {-std::sin(a) * kPrizeRadius, std::cos(a) * kPrizeRadius}, {130.0f, 130.0f});
    // Turned by its own angle, the icon points outwards and stands upright when it wins: the
    // sector at 60 comes to the pointer after the disc has turned by -60, and the two rotations
    // cancel.
    icon->transform()->SetLocalRotation(sector.angle);
    if (*sector.text != '\0') {
      UISystem::BuildTintedLabel(icon->transform(), "Count", {0.0f, -10.0f}, {120.0f, 70.0f}, 54, Engine::Color::white(), sector.text);
    }
    // The table's member pointer picks which of the popup's fields receives this icon, so each row
    // binds one prize to one field.
    popup->*(sector.field) = icon->gameObject();
  }
  // Built after the disc, so the hub and the pointer are drawn over it and over the prizes.
  UISystem::BuildPicture(wheelRoot, "Hub", "minigame_wheel_hub", {}, {130.0f, 130.0f});
  UISystem::BuildPicture(wheelRoot, "Pointer", "minigame_wheel_pointer", {0.0f, 345.0f}, {100.0f, 118.0f});
  Engine::RectTransform* turnHolder = UISystem::BuildBox(frame.panel, "TurnHolder", kTurnAt, kButtonSize);
  wheel->TurnButton =
      BuildBoundButton(frame.root, turnHolder, "TurnButton", "popup_button_yes", {}, kButtonSize, "id_pickprize_spin", "Spin", kButtonFont);

  // The prize won stays where it stopped, under the pointer: the glow that claims it shines there.
  Engine::RectTransform* claim =
      UISystem::BuildBox(frame.panel, "ClaimButton", {kWheelAt.x, kWheelAt.y + kPrizeRadius}, {360.0f, 360.0f});
  // The button component sits on the claim box itself; the glow and the plate below are its
  // children and pass their taps up to it.
  auto* claimTap = claim->gameObject()->AddComponent<Engine::Button>();
  // The glow takes the tap, so the prize is claimed by a finger, not only by code.
  Engine::Image* glow = UISystem::BuildPicture(claim, "Glow", "reward_glow", {}, {360.0f, 360.0f});
  glow->raycastTarget = true;
  claimTap->targetGraphic = glow;
  // Under the wheel, where the spin button stood, the claim reads as a button; its face has no
  // button of its own, so a tap on it is the claim box's.
  Engine::RectTransform* plate = Engine::CreateUiObject("ClaimPlate", claim);
  plate->SetSizeDelta(kButtonSize);
  // Converts from the panel's space to the claim box's: the box stands at y = 60 + 215 = 275, so
  // -430 - 275 = -705 brings the plate back to the spin button's height.
  plate->SetAnchoredPosition({0.0f, kTurnAt.y - (kWheelAt.y + kPrizeRadius)});
  UISystem::Sliced(plate->gameObject(), "popup_button_yes");
  Engine::Text* claimText =
      UISystem::BuildTintedLabel(plate, "Claim", {}, UISystem::Inside(kButtonSize), kButtonFont, Engine::Color::white());
  UISystem::KeepOnOneLine(claimText);
  MenuTexts::Bind(frame.root, claimText, "id_ui_184", "Claim");
  popup->claimButton = claim->gameObject();
  claim->gameObject()->SetActive(false);
  Engine::Image* fx = UISystem::BuildPicture(claim, "IconFx", "reward_burst", {}, {300.0f, 300.0f});
  // Placed behind the glow and the plate, which were built earlier. The burst is also switched off
  // on its own, so activating the claim box doesn't show it.
  fx->transform()->SetAsFirstSibling();
  popup->iconFx = fx->gameObject();
  fx->gameObject()->SetActive(false);

  // Shares the spot at -430 with the turn button and the later spin button, so these groups have
  // to take turns; this one and SpinHolder start hidden. Its buttons stand at -370 and -520 on the
  // panel.
  Engine::RectTransform* again = UISystem::BuildBox(frame.panel, "SpinAgain", {0.0f, -430.0f}, {940.0f, 300.0f});
  popup->spinWithCoins = BuildBoundButton(frame.root, again, "SpinCoins", "popup_button_yes", {-230.0f, 60.0f}, {400.0f, 120.0f},
                                          "id_wheel_spin_coins", "Spin", kButtonFont);
  UISystem::BuildIcon(popup->spinWithCoins->transform(), "Coin", "Icon_Coin", {-150.0f, 0.0f}, {60.0f, 60.0f});
  popup->spinWithWatchVideo = BuildBoundButton(frame.root, again, "SpinAd", "levelstart_watch_button", {230.0f, 60.0f}, {400.0f, 120.0f},
                                               "id_minigame_watch", "Watch", kButtonFont);
  popup->continueButton = BuildBoundButton(frame.root, again, "ContinueButton", "popup_button_no", {0.0f, -90.0f}, {400.0f, 110.0f},
                                           "id_ui_continue", "Continue", kButtonFont);
  popup->spinAgainPopup = again->gameObject();
  again->gameObject()->SetActive(false);
  // A second spin button, apart from the wheel's own TurnButton though it has the same place and
  // caption. It belongs to the popup and appears only when its holder is activated.
  Engine::RectTransform* spinHolder = UISystem::BuildBox(frame.panel, "SpinHolder", {0.0f, -430.0f}, kButtonSize);
  popup->spinButton =
      BuildBoundButton(frame.root, spinHolder, "SpinButton", "popup_button_yes", {}, kButtonSize, "id_pickprize_spin", "Spin", kButtonFont);
  spinHolder->gameObject()->SetActive(false);
  popup->spinWheel = wheel;
  // The wheel pays out and continues the level; it has no close.
  frame.closeButton->gameObject()->SetActive(false);
  return frame.root;
}

Engine::GameObject* BuildKeyCollectionPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("KeyCollectionPopup", {980.0f, 1000.0f});
  auto* popup = UISystem::AttachPopup<KeyCollectionPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  BindTitle(frame, "id_keys_title", "Collect the Keys");
  // Five fixed pictures at x = -300, -150, 0, 150 and 300. No reference is kept, so the popup has
  // no field through which to change them one by one.
  for (int i = 0; i < 5; ++i) {
    UISystem::BuildIcon(frame.panel, "Key" + std::to_string(i), "Icon_Key", {(static_cast<float>(i) - 2.0f) * 150.0f, 230.0f},
                        {120.0f, 120.0f});
  }
  Engine::Text* message = UISystem::BuildTintedLabel(frame.panel, "Message", {0.0f, 40.0f}, {860.0f, 160.0f}, 40, kInk);
  MenuTexts::Bind(frame.root, message, "id_keys_message", "Win levels to collect keys and play the memory game!");
  // Unlike the start popup, this timer has no TimerPanel; the popup gets the label directly and
  // has to write the time itself.
  Engine::RectTransform* banner = UISystem::BuildBox(frame.panel, "Timer", {0.0f, -130.0f}, {420.0f, 80.0f});
  UISystem::Sliced(banner->gameObject(), "minigame_timer")->raycastTarget = false;
  popup->timerText = UISystem::BuildTintedLabel(banner, "Time", {}, {390.0f, 70.0f}, 40, Engine::Color::white());
  popup->startButton = BuildBoundButton(frame.root, frame.panel, "StartButton", "popup_button_yes", {0.0f, -320.0f}, kButtonSize,
                                        "id_ui_continue", "Continue", kButtonFont);
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// The host's model: its picture, its clips and the sounds its clips' events play.
Engine::GameObject* BuildHostModel() {
  Engine::RectTransform* model = Engine::CreateUiObject("HostModel");
  // Kept inactive while it is put together, so that components which start working on activation
  // find the bones, clips and sound source already in place.
  model->gameObject()->SetActive(false);
  model->SetSizeDelta(kHostSize);
  auto* picture = model->gameObject()->AddComponent<Engine::Image>();
  picture->SetSprite(kHostSprite);
  picture->raycastTarget = false;
  // Empty children that serve as named attachment points. BuildHost gives the helper names from
  // the same array, so both sides agree.
  for (const char* bone : kHostMounts) Engine::GameObject::Create(bone, model);
  auto* clips = model->gameObject()->AddComponent<Engine::Animation>();
  clips->LoadClips(kHostClips);
  // The starting clip is the same idle that BuildHost sets for every mood.
  clips->clip = AnimationManager::ClipName(AnimationManager::VantorAnimState::Idle01);
  model->gameObject()->AddComponent<AnimationManager>();
  model->gameObject()->AddComponent<Engine::AudioSource>();
  model->gameObject()->AddComponent<AnimationEvents>();
  model->gameObject()->SetActive(true);
  return model->gameObject();
}

// The dwimble who hosts the game beside the goal: idles in a happy mood with a pose or a yawn now
// and then, and a dance more rarely.
void BuildHost(Engine::Transform* canvas) {
  using State = AnimationManager::VantorAnimState;
  Engine::RectTransform* host = UISystem::BuildBox(canvas, "MiniGameHost", kHostAt, kHostSize);
  // Inactive until the helper has its models, setup and mount names; activated earlier, it would
  // start with empty fields.
  host->gameObject()->SetActive(false);
  auto* helper = host->gameObject()->AddComponent<AnimationHelper>();
  // The template is dereferenced at once, so kHostModel must be registered by now, which
  // RegisterScene does before it registers the scene.
  helper->DwimbleModels = {*Engine::Templates::Get(kHostModel)};
  AnimationSetup setup;
  // Each list gets one entry per mood, sized by EDwimbleState::Count, so that a lookup by any mood
  // below Count finds an entry. All moods share the same animations here.
  setup.IdleAnimations.assign(static_cast<size_t>(EDwimbleState::Count), State::Idle01);
  setup.IdleRandomAnimations.assign(static_cast<size_t>(EDwimbleState::Count), AnimArray{{State::Pose, State::Yawn}});
  setup.IdleRandomRareAnimations.assign(static_cast<size_t>(EDwimbleState::Count), AnimArray{{State::Dance}});
  setup.IdleRandomRange = {2, 4};
  setup.IdleRandomRareRange = {2, 3};
  setup.TriggeredAnimations = {AnimArray{{State::Happy01}}};
  helper->animSetups = {setup};
  // The position in the array is the mount type, so reordering kHostMounts would attach things to
  // the wrong bones.
  for (size_t i = 0; i < kHostMounts.size(); ++i) helper->MountNames[i] = kHostMounts[i];
  host->gameObject()->SetActive(true);
  // Set after activation, once the helper is awake with its setup in place.
  helper->SetCurrentState(EDwimbleState::Happy);
}

// Order matters in two ways: later children of the canvas are drawn over earlier ones, and the
// MemoryGame component made near the start is filled step by step as the interface, goal, boards
// and pool come into being.
void BuildMiniGameScene(Engine::Scene&) {
  Engine::RectTransform* canvas = Engine::CreateUiObject("MiniGameCanvas");
  canvas->gameObject()->AddComponent<Engine::Canvas>();
  canvas->gameObject()->AddComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  Engine::RectTransform* background = Engine::CreateUiObject("Background", canvas);
  background->Stretch();
  auto* bg = background->gameObject()->AddComponent<Engine::Image>();
  bg->SetSprite("minigame_background");
  bg->raycastTarget = false;

  Engine::GameObject* controllerObject = Engine::GameObject::Create("MemoryGame");
  auto* game = controllerObject->AddComponent<MemoryGame>();
  game->actStageContainer = {MemoryGame::StageName};
  game->levelContainer = background->gameObject();
  // The game's music, made from its track and faded by the container beside the manager.
  Engine::GameObject* music = Engine::GameObject::Create("MiniGameMusic");
  music->AddComponent<::MusicContainer>();
  // The manager gets only the track's template key; the sound source itself is made from the
  // template registered in RegisterScene.
  music->AddComponent<::SimpleMusicManager>()->musicTrack = kMusicTrack;

  // The panel: used moves, the chests with their costs and the settings button.
  Engine::RectTransform* panel = UISystem::BuildBox(canvas, "MiniGameUI", {0.0f, 760.0f}, {1040.0f, 360.0f});
  UISystem::Sliced(panel->gameObject(), "minigame_panel")->raycastTarget = false;
  auto* ui = panel->gameObject()->AddComponent<MiniGameUI>();
  Engine::Text* movesLabel =
      UISystem::BuildTintedLabel(panel, "MovesLabel", {-380.0f, 110.0f}, {240.0f, 50.0f}, 34, Engine::Color::white());
  MenuTexts::Bind(canvas->gameObject(), movesLabel, "id_ui_322", "moves");
  ui->totalMovesText = UISystem::BuildTintedLabel(panel, "Moves", {-380.0f, 30.0f}, {200.0f, 100.0f}, 84, Engine::Color::white(), "0");
  Engine::RectTransform* tiersRoot = UISystem::BuildBox(panel, "Tiers", {120.0f, -30.0f}, {960.0f, 260.0f});
  // The tiers span 2 * 320 + 300 = 940; at 0.8 that is 752, so around x = 120 they run from -256
  // to 496. This clears the moves label, which ends at -260, and stays inside the panel's half
  // width of 520.
  tiersRoot->SetLocalScale({0.8f, 0.8f, 1.0f});
  const Tiers tiers = BuildTiers(tiersRoot, 0.0f);
  // BuildTiers inks its texts for the light popups' panels, so they are recoloured for this panel.
  for (int i = 0; i < 3; ++i) tiers.texts[i]->color = Engine::Color::white();
  ui->bronzeChest = tiers.chests[0];
  ui->silverChest = tiers.chests[1];
  ui->goldChest = tiers.chests[2];
  ui->bronzeMovesText = tiers.texts[0];
  ui->silverMovesText = tiers.texts[1];
  ui->goldMovesText = tiers.texts[2];
  ui->prizeAnimator = tiersRoot->gameObject()->AddComponent<Engine::Animator>();
  ui->settingButton = UISystem::BuildButton(panel, "SettingsButton", "hud_settings", {440.0f, 120.0f}, {110.0f, 110.0f}, "");
  // Links the controller to the interface only after the moves, chest and button fields are set;
  // goalEffect follows below.
  game->miniGameUI = ui;

  Engine::RectTransform* goal = UISystem::BuildBox(canvas, "Goal", {0.0f, 500.0f}, {160.0f, 160.0f});
  UISystem::BuildPicture(goal, "GoalPicture", "minigame_goal", {}, {160.0f, 160.0f});
  ui->goalEffect = goal->gameObject()->AddComponent<Engine::ParticleSystem>();
  // Every few seconds the goal wiggles, pulses or rests, as its state machine picks.
  auto* goalLook = goal->gameObject()->AddComponent<Engine::Animator>();
  goalLook->SetController("MiniGameGoal");
  goal->gameObject()->AddComponent<HBT_Animation_Index>()->numberOfAnimations = 2;
  game->goalRef = goal->gameObject();
  // Built before the boards and the pool, so the cards are drawn over the host wherever they meet.
  BuildHost(canvas);

  Engine::RectTransform* boards = UISystem::BuildBox(canvas, "Boards", {}, {1080.0f, 1920.0f});
  game->boardParent = boards->gameObject();
  // All four layouts exist from the start, hidden, and the game holds a field for each, so
  // choosing a size means activating a board and not building one.
  game->board_12 = BuildBoard(boards, MemoryGameBoardType::Board_12);
  game->board_16 = BuildBoard(boards, MemoryGameBoardType::Board_16);
  game->board_20 = BuildBoard(boards, MemoryGameBoardType::Board_20);
  game->board_24 = BuildBoard(boards, MemoryGameBoardType::Board_24);
  Engine::RectTransform* pool = UISystem::BuildBox(canvas, "CardsPool", {}, kCardSize);
  // Enough for the largest board; a smaller one leaves the rest in the pool. A board with more
  // than 24 cards would need this count raised too.
  for (int32_t i = 0; i < 24; ++i) BuildCard(pool, i);
  game->cardsPool = pool->gameObject();
}

// Registers the builders by function pointer under the same names that they give their frames. A
// popup is asked for by this string, so a renamed entry must be renamed wherever it is opened.
void Register(PrefabGroup& popups) {
  UISystem::PopupTemplates::Add(popups, "MiniGameStartPopup", BuildMiniGameStartPopup);
  UISystem::PopupTemplates::Add(popups, "MiniGameOutofMoves", BuildMiniGameOutofMoves);
  UISystem::PopupTemplates::Add(popups, "MiniGameRewardPopup", BuildMiniGameRewardPopup);
  UISystem::PopupTemplates::Add(popups, "MiniGamePopup", BuildMiniGamePopup);
  UISystem::PopupTemplates::Add(popups, "KeyCollectionPopup", BuildKeyCollectionPopup);
}

// Registers the two templates ahead of the scene whose builder depends on them.
void RegisterScene() {
  Engine::Templates::Register(kHostModel, BuildHostModel);
  // The track starts by itself when it wakes and loops until something stops it, so no further
  // call is needed to start the music once the track is made.
  Engine::Templates::Register(kMusicTrack, [] {
    Engine::GameObject* track = Engine::GameObject::Create("MiniGameMusicTrack");
    auto* source = track->AddComponent<Engine::AudioSource>();
    source->clip = Engine::AudioClip::Load("Music/MenuLoop");
    source->SetLoop(true);
    source->playOnAwake = true;
    return track;
  });
  Engine::SceneManager::Register("MiniGame", BuildMiniGameScene);
}

}  // namespace Harrowind::TQV::MiniGameTemplates
