/*
 * Builds the sticker collection UI in code: the list with its book, the list rows, the sticker
 * node and the collection-completed popup. Each builder switches its root off, adds the components
 * and fills their fields, then switches it on, so that a component wakes with its references in
 * place. Nodes and rows are registered as named templates, and the popup is added to a prefab
 * group by its builder. BuildList registers the templates itself before it builds, so it does not
 * depend on an earlier Register call.
 */
#include "collectibles/CollectiblesTemplates.h"

#include <tuple>

#include "collectibles/CollectiblesLayout.h"
#include "collectibles/CollectiblesBookView.h"
#include "collectibles/CollectionCompletedPopup.h"
#include "collectibles/CollectiblesListItemView.h"
#include "collectibles/CollectiblesListView.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/ScrollRect.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/mainmenu/MenuTexts.h"
#include "models/collectibles/CollectibleListViewModel.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/level/win/WinTemplates.h"

namespace Harrowind::TQV::CollectiblesTemplates {

namespace L = CollectiblesLayout;

namespace {

// The back sprite doubles as the view's mask, and the bar inside it begins with no width.
ProgressBarView* BuildBar(Engine::Transform* parent) {
  Engine::RectTransform* root = UISystem::BuildBox(parent, "ProgressBar", L::kBarOffset, L::kBarSize);
  root->gameObject()->SetActive(false);
  auto* mask = UISystem::Sliced(root->gameObject(), L::kBarBackSprite);
  mask->raycastTarget = false;
  Engine::RectTransform* bar = Engine::CreateUiObject("Bar", root);
  // Both anchors and the pivot sit at the middle of the left edge, so widening the bar moves only
  // its right end. Because the anchors coincide, the size delta is the bar's real size: zero wide
  // and as tall as the back.
  bar->SetAnchorMin({0.0f, 0.5f});
  bar->SetAnchorMax({0.0f, 0.5f});
  bar->SetPivot({0.0f, 0.5f});
  bar->SetSizeDelta({0.0f, L::kBarSize.y});
  UISystem::Sliced(bar->gameObject(), L::kBarFillSprite)->raycastTarget = false;
  auto* view = root->gameObject()->AddComponent<ProgressBarView>();
  view->mask = mask;
  view->barBorderSize = 40.0f;
  root->gameObject()->SetActive(true);
  return view;
}

// Built without a parent, since it serves as the template registered under kNodeTemplate. The book
// refers to it by that name, not by pointer.
Engine::GameObject* BuildNode() {
  Engine::RectTransform* root = Engine::CreateUiObject(L::kNodeTemplate);
  root->SetSizeDelta(L::kStickerSize);
  root->gameObject()->SetActive(false);
  auto* node = root->gameObject()->AddComponent<CollectibleNode>();
  node->premiumMaterial = L::kPremiumSticker;
  // Created before the silhouette and the banner, because later siblings draw on top of earlier
  // ones.
  node->image = UISystem::BuildIcon(root, "Sticker", L::kPlaceSprite, {}, L::kStickerSize);
  node->mask = root->gameObject()->AddComponent<Engine::Mask>();
  Engine::RectTransform* silhouette = UISystem::BuildBox(root, "Silhouette", {}, L::kStickerSize);
  // The missing sticker's number on a small tag at the foot of its silhouette, clear of its shape.
  Engine::RectTransform* tag = UISystem::BuildBox(silhouette, "NumberTag", L::kNumber.offset, L::kNumber.size);
  UISystem::Sliced(tag->gameObject(), L::kNumberSprite)->raycastTarget = false;
  Engine::Text* number = UISystem::BuildTintedLabel(tag, "Number", {}, L::kNumber.size, L::kNumberFontSize, Engine::Color::white());
  node->stickerNum = number;
  // The number tag is a child of the silhouette, so hiding maskObject hides the number as well.
  node->maskObject = silhouette->gameObject();
  Engine::RectTransform* banner = UISystem::BuildBox(root, "NewBanner", L::kBannerOffset, L::kBannerSize);
  UISystem::Sliced(banner->gameObject(), "sticker_new_banner")->raycastTarget = false;
  // The canvas group gives the banner and its text one common alpha.
  node->newBanner = banner->gameObject()->AddComponent<Engine::CanvasGroup>();
  // The label is 34 units narrower and 8 lower than the banner, which keeps the text off the
  // sprite's borders.
  Engine::Text* fresh = UISystem::BuildTintedLabel(banner, "Text", {0.0f, 2.0f}, L::kBannerSize - Engine::Vector2{34.0f, 8.0f},
                                                   L::kBannerFontSize, Engine::Color::white());
  MenuTexts::Bind(root->gameObject(), fresh, "id_sticker_new", "New!");
  // Hidden in the template, so a node shows the banner only after something switches it on.
  banner->gameObject()->SetActive(false);
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

// The caller's root is still inactive here, so switching this root on at the end does not wake the
// book yet. It wakes with the list, once the list's own fields are set.
CollectiblesBookView* BuildBook(Engine::Transform* parent) {
  Engine::RectTransform* root = Engine::CreateUiObject("StickerBook", parent);
  root->Stretch();
  root->gameObject()->SetActive(false);
  auto* book = root->gameObject()->AddComponent<CollectiblesBookView>();
  book->stickerPrefab = L::kNodeTemplate;
  book->animator = root->gameObject()->AddComponent<Engine::Animator>();
  book->animator->SetController(L::kBookAnimator);
  auto* events = root->gameObject()->AddComponent<CollectiblesBookAnimEvents>();
  events->bookView = book;
  // The handlers hold a Ref and test it before each call, so an animation event that fires after
  // the component is destroyed does nothing.
  const Engine::Ref<CollectiblesBookAnimEvents> ref(events);
  // The three names are matched as strings against the events of the book's animation, so renaming
  // one on either side cuts the link.
  book->animator->SetEventHandler("OnStickerBookOpen", [ref](const Engine::AnimationEvent&) { if (ref) ref->OnStickerBookOpen(); });
  book->animator->SetEventHandler("OnPageChange", [ref](const Engine::AnimationEvent&) { if (ref) ref->OnPageChange(); });
  book->animator->SetEventHandler("OnBookClose", [ref](const Engine::AnimationEvent&) { if (ref) ref->OnBookClose(); });

  // The cover comes first so that the pages, added after it, draw over it.
  Engine::Image* cover = UISystem::BuildPicture(root, "Cover", L::kCoverSprite, {}, L::kBookCoverSize);
  book->bookCovers.emplace_back(cover);
  Engine::RectTransform* pages = UISystem::BuildBox(root, "Pages", {}, L::kPageSize);
  UISystem::Sliced(pages->gameObject(), L::kPageSprite)->raycastTarget = false;
  // Ids count from 1 while the offsets count from 0: i = 0 gives slot_1 at kPlaceOffsets[0]. The
  // offset table needs at least kPlacesPerPage entries.
  for (int32_t i = 0; i < L::kPlacesPerPage; ++i) {
    const std::string id = "slot_" + std::to_string(i + 1);
    Engine::Image* place = UISystem::BuildPicture(pages, id, L::kPlaceSprite, L::kPlaceOffsets[i], L::kPlaceSize);
    book->stickerNodes.push_back({id, place->gameObject()});
  }
  Engine::Text* title =
      UISystem::BuildTintedLabel(pages, "Title", L::kBookTitle.offset, L::kBookTitle.size, L::kTitleFontSize, L::kTitleText);
  book->titleText = title;
  book->closeButton = UISystem::BuildButton(root, "CloseButton", "popup_close", L::kCloseOffset, L::kCloseSize, "");

  Engine::RectTransform* fill = UISystem::BuildBox(pages, "FillBar", L::kFillOffset, L::kFillSize);
  UISystem::Sliced(fill->gameObject(), L::kBarBackSprite)->raycastTarget = false;
  Engine::Image* fillImage = UISystem::BuildPicture(fill, "Fill", L::kBarFillSprite, {}, L::kFillSize);
  // A filled image shows a share of its sprite through its fill amount, so the rectangle keeps its
  // full size at every level of progress.
  fillImage->type = Engine::Image::Type::Filled;
  fillImage->fillMethod = Engine::Image::FillMethod::Horizontal;
  book->progressBarBtn = fill->gameObject()->AddComponent<Engine::Button>();
  auto* bar = fill->gameObject()->AddComponent<FillBar>();
  bar->isBarMask = true;
  // Frame and indicator are the same rectangle, the one of the fill image.
  bar->frameArea = fillImage->rectTransform();
  bar->indicateBar = fillImage->rectTransform();
  book->fillBar = bar;
  // Both chests take the same offset and size, so one can replace the other without a jump.
  // Neither is hidden here.
  book->openChest = UISystem::BuildPicture(pages, "ChestOpen", "sticker_chest_open", L::kChestOffset, L::kChestSize)->gameObject();
  book->closedChest = UISystem::BuildPicture(pages, "ChestClosed", "sticker_chest_closed", L::kChestOffset, L::kChestSize)->gameObject();

  Engine::RectTransform* indicator = UISystem::BuildBox(pages, "PageIndicator", L::kIndicator.offset, L::kIndicator.size);
  Engine::Text* pageText = UISystem::BuildTintedLabel(indicator, "Text", {}, L::kIndicator.size, L::kIndicatorFontSize, L::kTitleText);
  book->pageIndicator = pageText;
  book->pageIndicatorContainer = indicator->gameObject();
  indicator->gameObject()->SetActive(false);
  // The back arrow uses the next arrow's offset with x negated, so moving kArrowOffset moves both
  // and keeps them symmetrical.
  book->backPageButton = UISystem::BuildButton(pages, "BackButton", "sticker_arrow_back",
                                               {-L::kArrowOffset.x, L::kArrowOffset.y}, L::kArrowSize, "");
  book->nextPageButton = UISystem::BuildButton(pages, "NextButton", "sticker_arrow_next", L::kArrowOffset, L::kArrowSize, "");
  root->gameObject()->SetActive(true);
  return book;
}

}  // namespace

CollectiblesListView* BuildList(Engine::Transform* parent) {
  // Comes first because the list and the book find their rows and stickers by template name.
  // Repeating it is harmless, since names already registered are passed over.
  Register();
  Engine::RectTransform* root = Engine::CreateUiObject("CollectiblesList", parent);
  root->Stretch();
  root->gameObject()->SetActive(false);
  auto* list = root->gameObject()->AddComponent<CollectiblesListView>();
  list->CollectiblesData = CollectibleListViewModel::Instance();

  Engine::RectTransform* panel = Engine::CreateUiObject("BookList", root);
  panel->Stretch();
  const UISystem::ScrollList rows = UISystem::BuildVerticalScrollList(panel, L::kRowSpacing);
  Engine::RectTransform* content = rows.content;
  list->listContent = content;
  list->bookListContainer = panel->gameObject();
  // Built after the list panel, so the open book draws above the rows.
  list->bookView = BuildBook(root);
  root->gameObject()->SetActive(true);
  return list;
}

// Makes the row for one collection. The id decides the object's name and the cover colour, while
// the rest of the layout is the same for every row.
Engine::GameObject* BuildRow(const std::string& collectionId) {
  Engine::RectTransform* root = Engine::CreateUiObject(L::kRowTemplatePrefix + collectionId);
  root->SetSizeDelta(L::kRowSize);
  root->gameObject()->SetActive(false);  // fields first, then the wake
  auto* row = root->gameObject()->AddComponent<CollectiblesListItemView>();
  row->coverColor = L::CoverColor(collectionId);
  row->premiumMaterial = L::kPremiumTint;
  // The whole row is its button, so that its labels stand on it.
  UISystem::Sliced(root->gameObject(), L::kRowSprite);
  row->itemButton = root->gameObject()->AddComponent<Engine::Button>();
  Engine::Image* cover = UISystem::BuildPicture(root, "Cover", L::kCoverSprite, L::kCover.offset, L::kCover.size);
  // Tinted from the field set above, so the picture and the view's coverColor agree from the
  // start.
  cover->color = row->coverColor;
  row->coverImage = cover;
  Engine::Text* title = UISystem::BuildTintedLabel(root, "Title", L::kTitle.offset, L::kTitle.size, L::kTitleFontSize, L::kTitleText);
  row->titleText = title;

  // A holder of the row's full size at zero offset, so the bar keeps its row coordinates while the
  // whole progress display can be switched with one object.
  Engine::RectTransform* progress = UISystem::BuildBox(root, "Progress", {}, L::kRowSize);
  row->progressContainer = progress->gameObject();
  ProgressBarView* bar = BuildBar(progress);
  row->progressBar = bar;
  // A child of the bar, so the fraction disappears together with it.
  Engine::Text* fraction =
      UISystem::BuildTintedLabel(bar->transform(), "Fraction", {}, L::kBarSize, L::kBarFontSize, Engine::Color::white());
  row->progressText = fraction;

  row->completedContainer =
      UISystem::BuildPicture(root, "Completed", L::kDoneSprite, L::kDone.offset, L::kDone.size)->gameObject();
  // The completed mark and the badge start hidden, so a row that has not been filled in yet shows
  // neither.
  row->completedContainer->SetActive(false);
  row->badgeContainer = UISystem::BuildPicture(root, "Badge", L::kBadgeSprite, L::kBadgeOffset, L::kBadgeSize)->gameObject();
  row->badgeContainer->SetActive(false);
  row->tutorialOverlay = root->gameObject()->AddComponent<TutorialOverlayTransformInfo>();
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

// Builds the popup that StoryController opens for a finished collection, on top of the common
// popup frame. The optional parts (book holder, avatar, failure panel) start hidden and are handed
// to the popup as fields.
Engine::GameObject* BuildCollectionCompletedPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("CollectionCompletedPopup", {940.0f, 1120.0f});
  frame.root->SetActive(false);
  auto* popup = frame.root->AddComponent<CollectionCompletedPopup>();
  popup->content = frame.content;
  popup->baseAnimator = frame.animator;
  popup->rewardPanelPrefab = RewardPanelTemplates::CommonPanel;
  // The popup has no close of its own: it closes once the reward is claimed.
  frame.closeButton->gameObject()->SetActive(false);
  MenuTexts::Bind(frame.root, frame.title, "id_sticker_complete_title", "Collection complete!");
  Engine::RectTransform* panel = frame.panel;

  // An empty holder with the size of a list row; nothing is put into it here.
  Engine::RectTransform* book = UISystem::BuildBox(panel, "BookContainer", {0.0f, 250.0f}, L::kRowSize);
  book->gameObject()->SetActive(false);
  popup->bookContainer = book->gameObject();

  Engine::RectTransform* avatar = UISystem::BuildBox(panel, "Avatar", {0.0f, -80.0f}, {240.0f, 240.0f});
  UISystem::BuildPicture(avatar, "Frame", "reward_avatar_frame", {}, {240.0f, 240.0f});
  popup->avatarIcon = UISystem::BuildPicture(avatar, "Icon", "menu_avatar_default", {}, {190.0f, 190.0f});
  Engine::Image* lock = UISystem::BuildPicture(avatar, "Lock", "habitat_card_lock", {80.0f, -70.0f}, {90.0f, 104.0f});
  popup->avatarLockAnimator = lock->gameObject()->AddComponent<Engine::Animator>();
  popup->avatarLockAnimator->SetController("HabitatLock");
  // Hides the frame, icon and lock together, as all three are children of the avatar box.
  avatar->gameObject()->SetActive(false);
  popup->avatarObject = avatar->gameObject();

  // With offsets taken from centre to centre, the coin spans -150 to -70 and the amount -60 to
  // 160. That leaves a gap of 10, and the left alignment keeps the number beside the coin whatever
  // its length.
  Engine::RectTransform* coins = UISystem::BuildBox(panel, "RewardCoins", {0.0f, -300.0f}, {400.0f, 90.0f});
  UISystem::BuildPicture(coins, "Coin", "Icon_Coin", {-110.0f, 0.0f}, {80.0f, 80.0f});
  Engine::Text* reward =
      UISystem::BuildTintedLabel(coins, "Amount", {50.0f, 0.0f}, {220.0f, 80.0f}, 52, L::kTitleText, "", Engine::TextAnchor::MiddleLeft);
  popup->rewardCoinsText = reward;
  Engine::RectTransform* balance = UISystem::BuildBox(panel, "PlayerCoins", {-300.0f, -480.0f}, {240.0f, 70.0f});
  UISystem::Sliced(balance->gameObject(), "header_pill")->raycastTarget = false;
  UISystem::BuildPicture(balance, "Coin", "Icon_Coin", {-90.0f, 0.0f}, {60.0f, 60.0f});
  Engine::Text* owned = UISystem::BuildTintedLabel(balance, "Amount", {25.0f, 0.0f}, {160.0f, 60.0f}, 36, Engine::Color::white());
  popup->playerCoinsText = owned;
  popup->coinsTarget = balance->gameObject();

  // The entries of the braced list must all deduce to one tuple type, so a coordinate written as
  // 330 instead of 330.0f would not compile.
  for (const auto& [name, x, y, sprite] : {std::tuple{"FireworkLeft", -330.0f, 330.0f, "win_firework_gold"},
                                           std::tuple{"FireworkRight", 330.0f, 300.0f, "win_firework_pink"},
                                           std::tuple{"FireworkLow", 300.0f, -120.0f, "win_firework_blue"}})
    popup->fireWorks.emplace_back(WinTemplates::BuildFirework(panel, name, {x, y}, {220.0f, 220.0f}, sprite));

  // With the frame's close button hidden, this panel holds the one close button the popup offers,
  // for the case where the claim fails and the usual way out does not come.
  Engine::RectTransform* failed = UISystem::BuildBox(panel, "ClaimFailed", {0.0f, -420.0f}, {820.0f, 200.0f});
  Engine::Text* message = UISystem::BuildTintedLabel(failed, "Message", {0.0f, 45.0f}, {800.0f, 100.0f}, 36, L::kTitleText);
  MenuTexts::Bind(frame.root, message, "id_sticker_claim_failed", "The reward could not be claimed. Try again later.");
  // BuildButton gets an empty caption and hands its label back through this pointer, so that the
  // text can be bound to its key below.
  Engine::Text* closeLabel = nullptr;
  popup->claimFailedCloseButton =
      UISystem::BuildButton(failed, "CloseButton", "popup_button_yes", {0.0f, -55.0f}, {300.0f, 90.0f}, "", &closeLabel);
  MenuTexts::Bind(frame.root, closeLabel, "id_sticker_close", "Close");
  failed->gameObject()->SetActive(false);
  popup->claimFailedPanel = failed->gameObject();
  frame.root->SetActive(true);
  return frame.root;
}

// Registers the nodes and rows as well, so one call covers everything the popup group needs from
// here. The popup is passed as a builder function and is not built at this point.
void Register(PrefabGroup& popups) {
  Register();
  UISystem::PopupTemplates::Add(popups, "CollectionCompletedPopup", BuildCollectionCompletedPopup);
}

// Can be called repeatedly: each name is tested before it is registered, so a later call adds only
// what is new, such as rows for collections that were not loaded before.
void Register() {
  if (!Engine::Templates::Has(L::kNodeTemplate)) Engine::Templates::Register(L::kNodeTemplate, BuildNode);
  // Falls back to the built-in list when no instance exists yet. If that gives nothing either, the
  // sticker node stays registered and the rows are left to a later call.
  const auto books = CollectibleListViewModel::Instance() ? CollectibleListViewModel::Instance()
                                                          : CollectibleListViewModel::LoadBuiltIn();
  if (!books) return;
  for (const auto& model : books->collections) {
    // Null models and models without a template name are skipped. When two collections share a
    // listItemView, the first one registers it and its id is the one the row is built for.
    if (!model || model->listItemView.empty() || Engine::Templates::Has(model->listItemView)) continue;
    // The id is copied into the lambda, so the builder does not depend on the model still being
    // alive when it runs.
    Engine::Templates::Register(model->listItemView, [id = model->collectionId] { return BuildRow(id); });
  }
}

}  // namespace Harrowind::TQV::CollectiblesTemplates
