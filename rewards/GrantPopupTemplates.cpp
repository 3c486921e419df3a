/*
 * Builds the popups that hand out or explain gifts and stickers, and adds their builders to a
 * prefab group by name. Each popup starts from a common frame, gets its component through Frame,
 * and has the children made here stored in that component's public fields, which the popup works
 * with afterwards. The two gift-box popups share one template function and differ only in type and
 * texts. Children are added from back to front, and a few steps at the end of a builder depend on
 * that order.
 */
#include "rewards/GrantPopupTemplates.h"

#include <memory>
#include <string>

#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "rewards/CustomerSupportPopup.h"
#include "rewards/GiftBox.h"
#include "rewards/GiftBoxTemplates.h"
#include "rewards/StickerInfoPopups.h"
#include "rewards/SurveyRewards.h"
#include "rewards/WelcomeBackPopup.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/mainmenu/MenuTemplateKit.h"
#include "ui/mainmenu/MenuTexts.h"

namespace Harrowind::TQV::GrantPopupTemplates {

namespace {

using Engine::Vector2;

constexpr Engine::Color kTextColor{0.2f, 0.2f, 0.2f};
constexpr Vector2 kSupportPanel{900.0f, 1120.0f};
constexpr Vector2 kNewsOffset{0.0f, 250.0f};
constexpr Vector2 kNewsSize{820.0f, 380.0f};
constexpr Vector2 kNewsTitleOffset{0.0f, 130.0f};
constexpr Vector2 kNewsTitleSize{600.0f, 70.0f};
constexpr Vector2 kNewsBodyOffset{0.0f, -40.0f};
constexpr Vector2 kNewsBodySize{600.0f, 250.0f};
constexpr Vector2 kPageButtonSize{90.0f, 90.0f};
constexpr float kPageButtonX = 360.0f;
constexpr Vector2 kItemsOffset{0.0f, -190.0f};
constexpr Vector2 kItemsSize{820.0f, 300.0f};
// Scale of the item grid; the grid's own size is divided by it, so the two cancel out.
constexpr float kItemsScale = 0.68f;
constexpr Vector2 kClaimOffset{0.0f, -430.0f};
constexpr Vector2 kClaimSize{360.0f, 120.0f};
constexpr Vector2 kSpinnerSize{110.0f, 110.0f};
constexpr Vector2 kSmallPanel{860.0f, 760.0f};
constexpr Vector2 kGiftPanel{900.0f, 1120.0f};
// Shared by the gift box, its collect button and the spinner, which have to stay on the same spot.
constexpr float kBoxY = -150.0f;
constexpr float kBoxScale = 0.85f;
// About the gift box's 600 by 620 at a scale of 0.85, which is 510 by 527. Change it together with
// kBoxScale.
constexpr Vector2 kBoxTouchSize{510.0f, 530.0f};

// Pairs the two sticker labels with their pictures, so a slot can find a sticker's sprite by
// label. Every call makes a new container.
std::shared_ptr<SpritesContainer> StickerSprites() {
  auto container = std::make_shared<SpritesContainer>();
  container->sprites.push_back({"RegularSticker", Engine::SpriteCatalog::Find("reward_sticker_regular"), {}});
  container->sprites.push_back({"PremiumSticker", Engine::SpriteCatalog::Find("reward_sticker_premium"), {}});
  return container;
}

// Makes a claim-style button. With an id the caption is bound to that text and its fallback;
// without one it stays empty for the popup to fill in. Pass `caption` to receive the label, or
// null if it isn't needed.
Engine::Button* GreenButton(UISystem::PopupFrame& frame, const std::string& name, Vector2 offset, Engine::Text** caption,
                            const char* id = nullptr, const char* fallback = nullptr) {
  Engine::Text* label = nullptr;
  Engine::Button* button = UISystem::BuildButton(frame.panel, name, "popup_button_yes", offset, kClaimSize, "", &label);
  label->resizeTextForBestFit = true;
  if (id != nullptr) MenuTexts::Bind(frame.root, label, id, fallback);
  if (caption != nullptr) *caption = label;
  return button;
}

// Attaches the popup component T to the frame with the CloseCancel back-button behaviour. The
// title is bound only if the frame has one.
template <typename T>
T* Frame(UISystem::PopupFrame& frame, const char* titleId, const char* title) {
  auto* popup = UISystem::AttachPopup<T>(frame, UISystem::EBackButtonType::CloseCancel);
  if (frame.title != nullptr) MenuTexts::Bind(frame.root, frame.title, titleId, title);
  return popup;
}

// A gift-box popup: the closed box to tap, its three tier decorations and the title.
template <typename T>
Engine::GameObject* BuildGiftPopup(const char* name, const char* titleId, const char* title, const char* messageId,
                                   const char* message) {
  // T must offer Title, reward1 to reward3, collectReward, giftBox and loadingSpinner. None of
  // them has a default here, so a new gift popup type needs them all.
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame(name, kGiftPanel);
  auto* popup = Frame<T>(frame, titleId, title);
  // Clear of the banner above and the tier stars below, in every language's length.
  Engine::RectTransform* heading = UISystem::BuildBox(frame.panel, "Title", {0.0f, 370.0f}, {760.0f, 140.0f});
  BuildBoundLabel(frame.root, heading, "Message", {0.0f, 0.0f}, {760.0f, 140.0f}, 42, kTextColor, messageId, message);
  // Title is the holder of the message, not the title in the popup's frame, which Frame has
  // already bound.
  popup->Title = heading->gameObject();

  Engine::RectTransform* tiers = UISystem::BuildBox(frame.panel, "Tiers", {0.0f, 250.0f}, {400.0f, 90.0f});
  // Pointers to the popup's own fields, so the loop can fill reward1, reward2 and reward3 in turn.
  Engine::Ref<Engine::GameObject>* slots[] = {&popup->reward1, &popup->reward2, &popup->reward3};
  for (int32_t tier = 0; tier < 3; ++tier) {
    Engine::RectTransform* decoration = UISystem::BuildBox(tiers, "reward" + std::to_string(tier + 1), {}, {400.0f, 90.0f});
    // Centres the stars, one more for each tier. The third tier is 270 wide with stars at -90, 0
    // and 90; the first has a single star at 0.
    const float width = 90.0f * static_cast<float>(tier + 1);
    for (int32_t star = 0; star <= tier; ++star)
      UISystem::BuildPicture(decoration, "Star" + std::to_string(star), "Icon_Star", {-width / 2.0f + 45.0f + 90.0f * static_cast<float>(star), 0.0f},
                             {80.0f, 80.0f});
    // The three decorations lie on top of each other, so they all start hidden and the popup has
    // to show the one it wants.
    decoration->gameObject()->SetActive(false);
    *slots[tier] = decoration->gameObject();
  }

  // The whole box is the collect button while it is closed: an unseen button under the box, whose
  // pictures let touches through.
  Engine::Button* collect = UISystem::BuildButton(frame.panel, "CollectReward", "", {0.0f, kBoxY}, kBoxTouchSize, "");
  // Zero alpha hides the button's face but leaves it in place to take touches.
  if (auto* face = collect->gameObject()->GetComponent<Engine::Image>()) face->color = Engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
  popup->collectReward = collect;
  // Built by a direct call, so this popup doesn't depend on the gift box being registered by name.
  Engine::GameObject* box = GiftBoxTemplates::BuildBonusGiftBox();
  box->transform()->SetParent(frame.panel, false);
  // Position and scale are set after the parent because they are local to the panel.
  box->transform()->SetLocalPosition({0.0f, kBoxY, 0.0f});
  box->transform()->SetLocalScale({kBoxScale, kBoxScale, 1.0f});
  popup->giftBox = box->GetComponent<GiftBox>();
  Engine::Image* spinner = UISystem::BuildPicture(frame.panel, "Spinner", "popup_spinner", {0.0f, kBoxY}, kSpinnerSize);
  spinner->gameObject()->SetActive(false);
  popup->loadingSpinner = spinner->gameObject();
  // The box and spinner were added after the frame's close button; moving it to the end keeps it
  // in front of them.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

}  // namespace

// Small mark that tells regular stickers from premium ones. Both pictures fill the same square, so
// SetStickerTier has to choose between them; the mark starts at tier 0, the regular one.
Engine::GameObject* BuildStickerIcon() {
  Engine::RectTransform* root = Engine::CreateUiObject("StickerIcon");
  root->SetSizeDelta({64.0f, 64.0f});
  auto* icon = root->gameObject()->AddComponent<StickerIcon>();
  icon->premiumIcon = UISystem::BuildPicture(root, "Premium", "sticker_mark_premium", {}, {64.0f, 64.0f})->gameObject();
  icon->regularIcon = UISystem::BuildPicture(root, "Regular", "sticker_mark_regular", {}, {64.0f, 64.0f})->gameObject();
  icon->SetStickerTier(0);
  return root->gameObject();
}

namespace {

// Places a mark on a parent and sets its tier: 0 goes with regular stickers, 1 with premium. It
// calls the builder directly, so the icon's template need not be registered yet.
StickerIcon* Mark(Engine::Transform* parent, Vector2 offset, int32_t tier) {
  Engine::GameObject* mark = BuildStickerIcon();
  mark->transform()->SetParent(parent, false);
  mark->transform()->SetLocalPosition({offset.x, offset.y, 0.0f});
  auto* icon = mark->GetComponent<StickerIcon>();
  icon->SetStickerTier(tier);
  return icon;
}

}  // namespace

// News pages at the top, a grid of gifts below them and the claim button at the bottom. Only the
// frame is built here; the news texts, the gifts and the claim caption are left for the popup to
// fill.
Engine::GameObject* BuildCustomerSupportPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("CustomerSupportPopup", kSupportPanel);
  auto* popup = Frame<CustomerSupportPopup>(frame, "id_support_title", "News & Gifts");

  Engine::RectTransform* news = UISystem::BuildBox(frame.panel, "NewsHolder", kNewsOffset, kNewsSize);
  UISystem::Sliced(news->gameObject(), "popup_item_frame")->raycastTarget = false;
  popup->NewsHolder = news->gameObject();
  popup->title = UISystem::BuildTintedLabel(news, "NewsTitle", kNewsTitleOffset, kNewsTitleSize, 44, kTextColor);
  popup->body = UISystem::BuildTintedLabel(news, "NewsBody", kNewsBodyOffset, kNewsBodySize, 34, kTextColor);
  // Light letters on the news board's slate.
  popup->title->color = popup->body->color = Engine::Color::white();
  popup->nextPageButton = UISystem::BuildButton(news, "NextPage", "reward_page_arrow", {kPageButtonX, 0.0f}, kPageButtonSize, "");
  popup->backPageButton = UISystem::BuildButton(news, "BackPage", "reward_page_arrow", {-kPageButtonX, 0.0f}, kPageButtonSize, "");
  // Mirrors the arrow picture, so one sprite serves both directions.
  popup->backPageButton->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});

  Engine::RectTransform* items = UISystem::BuildBox(frame.panel, "Items", kItemsOffset, kItemsSize);
  popup->itemsRect = items->gameObject();
  // Enlarged by the inverse of the scale, to about 1206 by 441, so that it covers exactly 820 by
  // 300 once scaled down. Five columns need 5 * 190 + 4 * 24 = 1046 units, and two rows need 404,
  // so ten slots fit.
  Engine::RectTransform* slots = UISystem::BuildBox(items, "Slots", {}, kItemsSize * (1.0f / kItemsScale));
  slots->SetLocalScale({kItemsScale, kItemsScale, 1.0f});
  auto* grid = slots->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->cellSize = {190.0f, 190.0f};
  grid->spacing = {24.0f, 24.0f};
  grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 5;
  grid->childAlignment = Engine::TextAnchor::MiddleCenter;
  popup->scrollContext = slots->gameObject();

  // A model slot, not one of the shown gifts: it stays inactive outside the grid and is handed
  // over as itemBundlePrefab. The sticker sprites are added to the ones it already searches, so it
  // can show stickers too.
  Engine::GameObject* cell = RewardPanelTemplates::BuildRewardCell(frame.panel, "ItemSlot", {});
  auto* slot = cell->GetComponent<UI::BundleItemSlot>();
  slot->RewardIconSprites.push_back(StickerSprites());
  cell->SetActive(false);
  popup->itemBundlePrefab = slot;

  Engine::Text* caption = nullptr;
  // No text id is given, so the caption is empty until the popup sets it through ClaimButtomText.
  popup->ClaimButton = GreenButton(frame, "ClaimButton", kClaimOffset, &caption);
  popup->ClaimButtomText = caption;
  // Sits exactly on the claim button, to take its place while a claim is running.
  Engine::Image* spinner = UISystem::BuildPicture(frame.panel, "Spinner", "popup_spinner", kClaimOffset, kSpinnerSize);
  spinner->gameObject()->SetActive(false);
  popup->Spinner = spinner->gameObject();
  // The close button starts hidden, but is still moved to the end so that it lies in front if the
  // popup shows it.
  frame.closeButton->gameObject()->SetActive(false);
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

Engine::GameObject* BuildCustomerSupportStickerPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("CustomerSupportStickerPopup", kSmallPanel);
  auto* popup = Frame<CustomerSupportStickerPopup>(frame, "id_support_sticker_title", "A Sticker for You!");
  popup->rewardCollectable = UISystem::BuildPicture(frame.panel, "Sticker", "reward_sticker_regular", {0.0f, 110.0f}, {300.0f, 300.0f});
  // The mark is a child of the sticker picture and moves and scales with it. At 110, -110 its
  // 64-unit square stays inside the lower right corner of the 300-unit picture.
  popup->stickerMark = Mark(popup->rewardCollectable->transform(), {110.0f, -110.0f}, 0);
  // The caption never changes here, so it is bound at once and no label is handed back.
  popup->ClaimButton = GreenButton(frame, "ClaimButton", {0.0f, -230.0f}, nullptr, "id_ui_184", "Claim");
  frame.closeButton->gameObject()->SetActive(false);
  return frame.root;
}

Engine::GameObject* BuildWelcomeBackPopup() {
  return BuildGiftPopup<WelcomeBackPopup>("WelcomeBackPopup", "id_welcome_title", "Welcome Back!", "id_welcome_message",
                                          "We missed you! Tap the gift to open it.");
}

Engine::GameObject* BuildQRCodeRedeemPopup() {
  return BuildGiftPopup<QRCodeRedeemPopup>("QRCodeRedeemPopup", "id_promocode_title", "Your Gift Code", "id_promocode_message",
                                           "Thanks for using a gift code! Tap the gift to open it.");
}

Engine::GameObject* BuildStickerBookRewardInfoPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("StickerBookRewardInfoPopup", kSmallPanel);
  auto* popup = Frame<StickerBookRewardInfoPopup>(frame, "id_sticker_reward_title", "Book Reward");
  UISystem::BuildPicture(frame.panel, "AvatarFrame", "reward_avatar_frame", {0.0f, 140.0f}, {220.0f, 220.0f});
  // Added after the frame picture and 40 units smaller, so the avatar lies in front with a border
  // of 20 showing all round.
  popup->avatarIcon = UISystem::BuildPicture(frame.panel, "Avatar", "menu_avatar_default", {0.0f, 140.0f}, {180.0f, 180.0f});
  BuildBoundLabel(frame.root, frame.panel, "Message", {0.0f, -110.0f}, {740.0f, 180.0f}, 38, kTextColor, "id_sticker_reward_message",
                  "Fill every page of this book to win this avatar!");
  // The popup uses the frame's own close button as its only button.
  popup->CloseButton = frame.closeButton;
  // Without a GameManager the popup is still built, and avatarImages is simply left as it was.
  if (const GameManager* app = GameManager::Instance()) popup->avatarImages = app->GetAvatarSpriteContainer();
  return frame.root;
}

Engine::GameObject* BuildStickerCollectInfoPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("StickerCollectInfoPopup", kSmallPanel);
  auto* popup = Frame<StickerCollectInfoPopup>(frame, "id_sticker_info_title", "Stickers");
  UISystem::BuildPicture(frame.panel, "Regular", "reward_sticker_regular", {-120.0f, 170.0f}, {170.0f, 170.0f});
  UISystem::BuildPicture(frame.panel, "Premium", "reward_sticker_premium", {120.0f, 170.0f}, {170.0f, 170.0f});
  // Each mark sits 65 units right of and below the centre of its sticker: -120, 170 becomes -55,
  // 105, and 120, 170 becomes 185, 105. Move a picture and its mark together.
  Mark(frame.panel, {-55.0f, 105.0f}, 0);
  Mark(frame.panel, {185.0f, 105.0f}, 1);
  BuildBoundLabel(frame.root, frame.panel, "Message", {0.0f, -40.0f}, {740.0f, 200.0f}, 36, kTextColor, "id_sticker_info_message",
                  "Win stickers in levels, events and gifts. Golden stickers are rare!");
  popup->ContinueButton = GreenButton(frame, "ContinueButton", {0.0f, -250.0f}, nullptr, "id_ui_continue", "Continue");
  return frame.root;
}

// The names are the keys the popups are filed under, so they must match what callers ask for.
// SurveyRewards brings its own builder. The sticker icon isn't a popup and goes to the engine's
// templates instead, with a check that keeps a repeated call from registering it twice.
void Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, "CustomerSupportPopup", BuildCustomerSupportPopup);
  UISystem::PopupTemplates::Add(group, "CustomerSupportStickerPopup", BuildCustomerSupportStickerPopup);
  UISystem::PopupTemplates::Add(group, "WelcomeBackPopup", BuildWelcomeBackPopup);
  UISystem::PopupTemplates::Add(group, "QRCodeRedeemPopup", BuildQRCodeRedeemPopup);
  UISystem::PopupTemplates::Add(group, "StickerBookRewardInfoPopup", BuildStickerBookRewardInfoPopup);
  UISystem::PopupTemplates::Add(group, "StickerCollectInfoPopup", BuildStickerCollectInfoPopup);
  UISystem::PopupTemplates::Add(group, "SurveyRewards", &SurveyRewards::BuildTemplate);
  if (!Engine::Templates::Has(StickerIconTemplate)) Engine::Templates::Register(StickerIconTemplate, BuildStickerIcon);
}

}  // namespace Harrowind::TQV::GrantPopupTemplates
