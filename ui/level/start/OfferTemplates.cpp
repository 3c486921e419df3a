// The templates of the booster purchase popup, the advert follow-up offer and the goals toast.
#include <string>

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/level/start/GetMoreBooster.h"
#include "ui/level/start/GoalsToasty.h"
#include "ui/level/start/LevelStartLayout.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "ui/level/start/PurchaseBoosterPopup.h"

namespace Harrowind::TQV::LevelStartTemplates {

namespace L = LevelStartLayout;
namespace P = UISystem::PopupLayout;
using UISystem::BuildButton;
using UISystem::BuildLabel;

namespace {

// Moves a part within its parent. The cast is unchecked, so the part must be a UI element with a
// RectTransform, and it must not be null.
void Place(Engine::Component* part, Engine::Vector2 offset) {
  static_cast<Engine::RectTransform*>(part->transform())->SetAnchoredPosition(offset);
}

}  // namespace

// Builds the purchase popup from the common frame: the player's coins with a button for more, the
// booster's picture and texts, and the buy button with its price. Texts that depend on the booster
// or the balance are left for the popup to fill in.
Engine::GameObject* BuildPurchaseBoosterPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("PurchaseBoosterPopup", L::kPurchasePanelSize);
  // The frame puts its banner and close button at places of its own; both are moved to suit this
  // panel.
  Place(frame.banner->transform(), L::kPurchaseTitleOffset);
  Place(frame.closeButton, L::kPurchaseCloseOffset);
  auto* popup = UISystem::AttachPopup<PurchaseBoosterPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  popup->titleText = frame.title;
  Engine::Transform* panel = frame.panel;

  // The coin picture and the amount are children of this strip and their offsets count from it, so
  // moving the strip moves all three together.
  Engine::Image* coins = UISystem::BuildPicture(panel, "Coins", L::kCoinsSprite, L::kCoinsOffset, L::kCoinsSize);
  UISystem::BuildPicture(coins->rectTransform(), "CoinIcon", L::kCoinIcon, {-140.0f, 0.0f}, {70.0f, 70.0f});
  popup->coinsText = UISystem::BuildTintedLabel(coins->rectTransform(), "Text", {20.0f, 0.0f}, {260.0f, 70.0f}, P::kMessageFontSize,
                                                Engine::Color::white());
  popup->moreCoinsButton = BuildButton(panel, "MoreCoins", P::kYesSprite, L::kMoreCoins.offset, L::kMoreCoins.size, "+");

  // Frame and icon share one offset. The frame is built first so that it lies behind the icon.
  UISystem::BuildPicture(panel, "IconFrame", P::kItemFrameSprite, L::kPurchaseIcon.offset, P::kNoticeIcon.size);
  popup->icon = UISystem::BuildPicture(panel, "Icon", "", L::kPurchaseIcon.offset, L::kPurchaseIcon.size);
  // The label's offset is measured from the icon, so the sum keeps it beside the icon when the
  // icon is moved.
  popup->usageCostText = BuildLabel(panel, "Usage", L::kUsage.offset + L::kPurchaseIcon.offset, L::kUsage.size,
                                    P::kMessageFontSize);
  popup->descriptionText =
      BuildLabel(panel, "Description", L::kDescription.offset, L::kDescription.size, P::kMessageFontSize);
  popup->descriptionText->color = {0.2f, 0.2f, 0.2f};
  popup->usageCostText->color = {0.2f, 0.2f, 0.2f};
  // The button's caption stays empty because the price is made of two children, a coin to the left
  // and the amount next to it. The popup writes the amount through costText.
  popup->buyButton = BuildButton(panel, "BuyButton", P::kYesSprite, L::kBuy.offset, L::kBuy.size, "");
  UISystem::BuildPicture(popup->buyButton->transform(), "CoinIcon", L::kCoinIcon, {-120.0f, 0.0f}, {70.0f, 70.0f});
  popup->costText = UISystem::BuildTintedLabel(popup->buyButton->transform(), "Cost", {30.0f, 0.0f}, {260.0f, 100.0f}, P::kButtonFontSize,
                                               Engine::Color::white());
  // Without a GameManager the popup is still built, with boosterSprites at its default.
  if (GameManager* app = GameManager::Instance()) popup->boosterSprites = app->objectiveSprites;
  return frame.root;
}

// Holds two contents that fill the same panel: the offer of one more video, which shows first, and
// the won bomb, which starts hidden. The popup moves on by switching one off and the other on, so
// just one should be active at a time.
Engine::GameObject* BuildGetMoreBooster() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("GetMoreBooster", L::kMorePanelSize);
  auto* popup = UISystem::AttachPopup<GetMoreBooster>(frame, UISystem::EBackButtonType::CloseCancel);
  frame.title->text = Localized("id_levelstart_watch", "Watch");
  Engine::Transform* panel = frame.panel;

  Engine::RectTransform* offer = Engine::CreateUiObject("Reward1Content", panel);
  // Fills the panel, so that the offsets of the children count from the panel as if they were
  // built on it directly.
  offer->Stretch();
  popup->Reward1Content = offer->gameObject();
  UISystem::BuildPicture(offer, "Bomb", L::kRewardBomb, L::kMoreRewardOffset + Engine::Vector2{0.0f, 80.0f}, L::kRewardSize);
  BuildLabel(offer, "Text", {0.0f, -60.0f}, P::kMessageSize, P::kMessageFontSize,
             Localized("id_more_booster_offer", "One more video for a bomb!"))
      ->color = {0.2f, 0.2f, 0.2f};
  // The two choices stand 200 to the left and 200 to the right of the common button place; the
  // single Claim button of the other content takes that place itself.
  popup->watchVideo = BuildButton(offer, "WatchButton", L::kWatchSprite,
                                  L::kMoreButton.offset + Engine::Vector2{-200.0f, 0.0f}, P::kButtonSize,
                                  Localized("id_levelstart_watch", "Watch"));
  popup->claimButton = BuildButton(offer, "NoThanks", P::kNoSprite, L::kMoreButton.offset + Engine::Vector2{200.0f, 0.0f},
                                   P::kButtonSize, Localized("id_more_booster_nothanks", "No, thanks"));

  Engine::RectTransform* won = Engine::CreateUiObject("Reward2Content", panel);
  won->Stretch();
  popup->Reward2Content = won->gameObject();
  // The same sprite, offset and size as in the offer, so the bomb stays put when the contents
  // change over.
  UISystem::BuildPicture(won, "Bomb", L::kRewardBomb, L::kMoreRewardOffset + Engine::Vector2{0.0f, 80.0f}, L::kRewardSize);
  BuildLabel(won, "Text", {0.0f, -60.0f}, P::kMessageSize, P::kMessageFontSize,
             Localized("id_more_booster_won", "A bomb waits for you in the next level!"))
      ->color = {0.2f, 0.2f, 0.2f};
  popup->claimButton2 = BuildButton(won, "Claim", P::kYesSprite, L::kMoreButton.offset, L::kMoreButton.size,
                                    Localized("id_more_booster_claim", "Claim"));
  won->gameObject()->SetActive(false);
  // The frame's close button belongs to neither content, so it remains when they are switched.
  popup->closeButton2 = frame.closeButton;
  return frame.root;
}

// Builds the goals toast, which has no control for the player. The component goes straight on the
// root, and its content and animator are set by hand. Difficulty banners and character heads are
// all built hidden, for the toast to switch on the ones that fit the level.
Engine::GameObject* BuildGoalsToasty() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("GoalsToasty", L::kToastPanelSize);
  auto* popup = frame.root->AddComponent<GoalsToasty>();
  popup->content = frame.content;
  popup->baseAnimator = frame.animator;
  frame.closeButton->gameObject()->SetActive(false);  // it closes by itself
  Place(frame.banner->transform(), L::kToastBannerOffset);
  frame.title->text = Localized("id_goals_title", "Goals");
  Engine::Transform* panel = frame.panel;
  // The three banners lie on the same spot as the frame's own, so at most one of them should be
  // shown.
  auto banner = [&](const char* name, const char* sprite) {
    Engine::Image* image = UISystem::BuildPicture(panel, name, sprite, L::kToastBannerOffset, P::kBannerSize);
    // Sliced drawing stretches the middle of the picture and keeps its corners, which a plain
    // picture at this size would distort.
    image->type = Engine::Image::Type::Sliced;
    image->gameObject()->SetActive(false);
    return image->gameObject();
  };
  popup->regularLevelBanner = banner("RegularBanner", L::kBannerMedium);
  popup->hardLevelBanner = banner("HardBanner", L::kBannerHard);
  popup->superHardLevelBanner = banner("SuperHardBanner", L::kBannerVeryHard);
  // The difficulty banners came later at the same offset and would cover the frame's banner, so it
  // is raised to the front again.
  frame.banner->transform()->SetAsLastSibling();
  // The heads share one place in the same way as the banners and also start hidden.
  auto head = [&](const char* name, const char* sprite) {
    Engine::Image* image = UISystem::BuildPicture(panel, name, sprite, L::kToastHead.offset, L::kToastHead.size);
    image->gameObject()->SetActive(false);
    return image->gameObject();
  };
  popup->MordquillIcon = head("MordquillIcon", L::kBossFace);
  popup->elmoskIcon = head("ElderIcon", L::kElderFace);
  popup->grimpawIcon = head("GrimpawIcon", L::kCatFace);
  Engine::RectTransform* goals = Engine::CreateUiObject("Targets", panel);
  // As wide as the panel, so that BuildGoalCards, which centres its cards on the row, centres them
  // on the toast.
  goals->SetSizeDelta({L::kToastPanelSize.x, L::kGoalCardSize.y});
  goals->SetAnchoredPosition(L::kToastGoalRowOffset);
  popup->targetGroup = goals->gameObject();
  // The returned list is not kept; the cards live on as children of targetGroup. It has to come
  // after the row has its size and place only for reading's sake, since the cards are laid out
  // from the row's centre.
  BuildGoalCards(goals);
  return frame.root;
}

}  // namespace Harrowind::TQV::LevelStartTemplates
