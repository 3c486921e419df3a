/*
 * Builds the habitat screens' widgets in code: objects are created, given the component that runs
 * them, and wired into its fields, with places and sizes from HabitatViewLayout. Register hands
 * over the builders of the popups, the task icon and the list card as functions under a name. The
 * list, the build view and the area button are instead built at once under a given parent. The
 * list and the build view refer to the card and the task icon by template name only, so Register
 * must have run before those names are looked up.
 */
#include "habitats/views/HabitatViewTemplates.h"

#include <array>
#include <string>

#include "events/screens/HabitatActionTab.h"
#include "habitats/views/AreaButton.h"
#include "habitats/views/BuildHabitatView.h"
#include "habitats/views/EpisodePopups.h"
#include "habitats/views/HabitatListView.h"
#include "habitats/views/HabitatPopupTemplates.h"
#include "habitats/views/DecorationView.h"
#include "habitats/views/HabitatViewLayout.h"
#include "habitats/views/SpecialCurrency.h"
#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Shadow.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/level/win/WinTemplates.h"
#include "ui/mainmenu/MenuTexts.h"

namespace Harrowind::TQV::HabitatViewTemplates {

namespace L = HabitatViewLayout;

namespace {

// Builds the template of one task icon: a round bubble button, a name label, and a details panel
// with the price and the buy button. DecorationView sits on the root and reaches the parts through
// its fields, so a part added here stays unknown to it until a field points there.
Engine::GameObject* BuildTaskIcon() {
  Engine::RectTransform* root = Engine::CreateUiObject(L::kTaskTemplate);
  root->SetSizeDelta(L::kTaskSize);
  root->gameObject()->SetActive(false);  // fields first, then the wake
  auto* view = root->gameObject()->AddComponent<DecorationView>();
  view->rectTransform = root;
  view->animator = root->gameObject()->AddComponent<Engine::Animator>();
  view->animator->SetController(L::kTaskAnimator);

  // BuildButton hands back its caption through the last argument. This button shows only its
  // sprite, so the caption is turned off.
  Engine::Text* unused = nullptr;
  view->expandButton = UISystem::BuildButton(root, "ExpandButton", L::kBubbleSprite, L::kBubbleOffset, L::kBubbleSize, "", &unused);
  if (unused) unused->gameObject()->SetActive(false);
  Engine::RectTransform* label = UISystem::BuildBox(root, "Label", L::kLabel.offset, L::kLabel.size);
  // A graphic that is no raycast target lets presses through to whatever lies behind it, so the
  // label's background never takes a press meant for another part.
  UISystem::Sliced(label->gameObject(), L::kLabelSprite)->raycastTarget = false;
  view->titleText = UISystem::BuildTintedLabel(label, "Title", {}, L::kLabel.size - Engine::Vector2{24.0f, 8.0f}, L::kLabelFontSize,
                                               Engine::Color::white());
  // Expanded, the bubble stays bright though it takes no press.
  view->expandButton->colors.disabledColor = Engine::Color::white();

  // The panel hangs right under the name label: the label is centred at -62 and 64 high, so it
  // ends at -94, and the panel is centred at -190 and 190 high, so it starts at -95. Moving or
  // resizing one means moving the other.
  Engine::RectTransform* details = UISystem::BuildBox(root, "Details", L::kDetails.offset, L::kDetails.size);
  UISystem::Sliced(details->gameObject(), L::kDetailsSprite)->raycastTarget = false;
  UISystem::BuildPicture(details, "Star", L::kStarSprite, L::kCostStar.offset, L::kCostStar.size);
  view->costText = UISystem::BuildTintedLabel(details, "Cost", L::kCost.offset, L::kCost.size, L::kCostFontSize, L::kDarkText, "",
                                              Engine::TextAnchor::MiddleLeft);
  Engine::Text* buyLabel = nullptr;
  view->buyButton = UISystem::BuildButton(details, "BuyButton", L::kBuySprite, L::kBuy.offset, L::kBuy.size, "", &buyLabel);
  buyLabel->fontSize = L::kBuyFontSize;
  // Both sizes are set together: a text that resizes to fit its box is bounded by
  // resizeTextMaxSize, not by fontSize.
  buyLabel->resizeTextMaxSize = L::kBuyFontSize;
  buyLabel->color = Engine::Color::white();
  MenuTexts::Bind(root->gameObject(), buyLabel, "id_habitat_build", "Build");
  details->gameObject()->SetActive(false);  // the expanded state shows it
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

// A bar of the progress sprites: the mask holds the bar, which grows from its left edge.
ProgressBarView* BuildProgressBar(Engine::Transform* parent, Engine::Vector2 offset, Engine::Vector2 size, int32_t fontSize) {
  Engine::RectTransform* root = UISystem::BuildBox(parent, "ProgressBar", offset, size);
  // Off while it is put together, so that ProgressBarView finds mask and info set when it wakes.
  // Under a parent that is itself inactive, the wake waits for that parent, which gives the caller
  // time to set further fields.
  root->gameObject()->SetActive(false);
  auto* mask = UISystem::Sliced(root->gameObject(), L::kProgressBackSprite);
  mask->raycastTarget = false;
  Engine::RectTransform* bar = Engine::CreateUiObject("Bar", root);
  // Both anchors and the pivot lie on the left edge at half height. A change of width therefore
  // moves only the right end; with a centred pivot the bar would grow both ways.
  bar->SetAnchorMin({0.0f, 0.5f});
  bar->SetAnchorMax({0.0f, 0.5f});
  bar->SetPivot({0.0f, 0.5f});
  // Width zero is the empty bar; the height already fills the frame.
  bar->SetSizeDelta({0.0f, size.y});
  UISystem::Sliced(bar->gameObject(), L::kProgressFillSprite)->raycastTarget = false;
  auto* view = root->gameObject()->AddComponent<ProgressBarView>();
  view->mask = mask;
  // Made after the bar, so the text is drawn over the fill.
  view->info = UISystem::BuildTintedLabel(root, "Info", {}, size, fontSize, Engine::Color::white());
  root->gameObject()->SetActive(true);
  return view;
}

// Adds the message text to a notice's panel and binds it to its text id, with the fallback wording
// beside it. The binding is made on the frame's root, not on the panel.
Engine::Text* Message(UISystem::PopupFrame& frame, const char* id, const char* fallback) {
  Engine::Text* text = UISystem::BuildTintedLabel(frame.panel, "Message", L::kNoticeMessage.offset, L::kNoticeMessage.size,
                                                  L::kMessageFontSize, L::kPopupText);
  return MenuTexts::Bind(frame.root, text, id, fallback);
}

// Adds the one wide button at the bottom of a notice. No listener is attached here: the caller
// stores the button in its popup and decides what a press does. On the 820 high panel its lower
// edge is at -300 - 60 = -360, which leaves 50 to the panel's edge at -410.
Engine::Button* NoticeButton(UISystem::PopupFrame& frame, const char* name, const char* id, const char* fallback) {
  Engine::Text* caption = nullptr;
  Engine::Button* button =
      UISystem::BuildButton(frame.panel, name, "popup_button_yes", L::kNoticeButtonOffset, L::kNoticeButtonSize, "", &caption);
  MenuTexts::Bind(frame.root, caption, id, fallback);
  return button;
}

// A notice of the habitat screens: its frame with the title, a picture and the message.
struct NoticeText {
  // Both pointers are borrowed, not copied; the callers here pass string literals, which live as
  // long as the program.
  const char* id;
  const char* fallback;
};
template <typename Popup>
Popup* BuildNotice(UISystem::PopupFrame& frame, NoticeText title, const char* pictureName, const char* sprite, NoticeText message) {
  // The component type is the template argument, so the notices share one layout and differ in
  // their class, texts and picture. The popup is returned so that the caller can fill the fields
  // only its own class has.
  auto* popup = UISystem::AttachPopup<Popup>(frame, UISystem::EBackButtonType::CloseCancel);
  MenuTexts::Bind(frame.root, frame.title, title.id, title.fallback);
  // Picture and message meet without overlap: the picture is centred at 110 and 300 high, so it
  // ends at -40, where the message, centred at -120 and 160 high, begins. The button's top edge is
  // at -240, 40 below the message's end.
  UISystem::BuildPicture(frame.panel, pictureName, sprite, L::kPictureOffset, L::kPictureSize);
  Message(frame, message.id, message.fallback);
  return popup;
}

// Builds one row of the episode popup: title, star, price and button. Rows are 150 high and 170
// apart, so indices 0, 1 and 2 are centred at 150, -20 and -190 with 20 between them. The row is
// returned switched off, and whoever fills it has to switch it on.
Engine::GameObject* BuildActionTab(Engine::Transform* parent, int32_t index) {
  Engine::RectTransform* row = UISystem::BuildBox(parent, "Tab" + std::to_string(index),
                                                  {0.0f, L::kTabsTop - L::kTabStep * static_cast<float>(index)}, L::kTabSize);
  UISystem::Sliced(row->gameObject(), L::kTabSprite)->raycastTarget = false;
  auto* tab = row->gameObject()->AddComponent<HabitatActionTab>();
  tab->title = UISystem::BuildTintedLabel(row, "Title", L::kTabTitle.offset, L::kTabTitle.size, L::kTabFontSize, L::kPopupText, "",
                                          Engine::TextAnchor::MiddleLeft);
  UISystem::BuildPicture(row, "Star", L::kStarSprite, L::kTabStar.offset, L::kTabStar.size);
  // The price is 6 larger than the title, 42 against 36, so it needs its own box beside the star.
  tab->cost = UISystem::BuildTintedLabel(row, "Cost", L::kTabCost.offset, L::kTabCost.size, L::kTabFontSize + 6, L::kPopupText, "",
                                         Engine::TextAnchor::MiddleLeft);
  Engine::Text* caption = nullptr;
  tab->doitButton = UISystem::BuildButton(row, "DoItButton", L::kBuySprite, L::kTabButtonOffset, L::kTabButtonSize, "", &caption);
  caption->fontSize = L::kTabFontSize;
  caption->resizeTextMaxSize = L::kTabFontSize;
  MenuTexts::Bind(parent->gameObject(), caption, "id_habitat_build", "Build");
  row->gameObject()->SetActive(false);
  return row->gameObject();
}

// Builds the popup that shows the progress bar above the rows of tasks. The rows are made up
// front, hidden, and handed to the popup in index order.
Engine::GameObject* BuildEpisodeProgress() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("EpisodeProgress", L::kEpisodePanelSize);
  auto* popup = UISystem::AttachPopup<EpisodeProgress>(frame, UISystem::EBackButtonType::CloseCancel);
  popup->title = frame.title;
  popup->canvasGroup = frame.content->GetComponent<Engine::CanvasGroup>();
  // A CanvasGroup the frame already has is reused, and one is added only where none was found, so
  // the content does not end up with two.
  if (!popup->canvasGroup) popup->canvasGroup = frame.content->AddComponent<Engine::CanvasGroup>();
  popup->progressBar = BuildProgressBar(frame.panel, L::kProgressOffset, L::kProgressSize, L::kProgressFontSize);
  popup->progressBar->barBorderSize = 40.0f;
  // The box is 600 high and so reaches from 300 to -300 around its middle. The three rows take 225
  // to -265 of it. A fourth would be centred at -360 and end at -435, outside the box, so raising
  // kEpisodeTabs also calls for new sizes.
  Engine::RectTransform* tabs = UISystem::BuildBox(frame.panel, "Tabs", {0.0f, -70.0f}, {L::kTabSize.x, 600.0f});
  popup->container = tabs->gameObject();
  for (int32_t i = 0; i < L::kEpisodeTabs; ++i) popup->tabPrefabs.emplace_back(BuildActionTab(tabs, i));
  // The frame made its close button before the parts above were added. As the last sibling it is
  // drawn over them and gets the press first where they overlap; a part added to the panel later
  // has to come before this line.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// Builds the notice for a finished habitat: the shared notice layout plus three fireworks. Its
// button gets its listener right here and closes the popup with its animation.
Engine::GameObject* BuildEpisodeCompletePopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("EpisodeCompletePopup", L::kNoticePanelSize);
  auto* popup = BuildNotice<EpisodeCompletePopup>(frame, {"id_habitat_episode_complete", "Habitat Restored!"}, "Trophy", L::kTrophySprite,
                                                  {"id_habitat_episode_message", "You restored the whole habitat. Its dwimbles thank you!"});
  popup->playButton = NoticeButton(frame, "ContinueButton", "id_ui_continue", "Continue");
  // The lambda keeps a plain pointer to the popup. The button belongs to the same frame as the
  // popup, so the two are meant to go together; do not hand this listener to a button elsewhere.
  popup->playButton->onClick.AddListener([popup] { popup->CloseAnimation(); });
  const std::array<const char*, 3> sprites{"win_firework_gold", "win_firework_pink", "win_firework_blue"};
  // Paired with the sprites by index: the gold one goes to the upper left, the pink one to the
  // upper right, and the blue one, as Firework2, to the middle above both. The loop counts the
  // sprites, so both arrays must keep the same length.
  const std::array<Engine::Vector2, 3> offsets{{{-300.0f, 330.0f}, {300.0f, 330.0f}, {0.0f, 450.0f}}};
  for (size_t i = 0; i < sprites.size(); ++i)
    popup->fireWorks.emplace_back(WinTemplates::BuildFirework(frame.panel, "Firework" + std::to_string(i), offsets[i], {260.0f, 260.0f}, sprites[i]));
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// Builds the notice shown with the stars' message. Unlike the notice for a finished habitat, it
// only stores its button in ContinueButton; no press is wired here.
Engine::GameObject* BuildEarnStarsPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("EarnStarsPopup", L::kNoticePanelSize);
  auto* popup = BuildNotice<EarnStarsPopup>(frame, {"id_habitat_earnstars_title", "More Stars Needed"}, "Star", L::kStarSprite,
                                            {"id_habitat_earnstars_message", "Win levels to earn stars, then spend them to restore the habitat."});
  popup->ContinueButton = NoticeButton(frame, "ContinueButton", "id_ui_play", "Play");
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// Makes a captioned card button. The button is written into the caller's field through the last
// parameter, while the caption is the return value, for callers that change the wording later;
// others may ignore it. parent is where the button lies, screen the object its text is bound to.
Engine::Text* ButtonOn(Engine::Transform* parent, Engine::GameObject* screen, const char* name, const char* sprite, Engine::Vector2 offset,
                       Engine::Vector2 size, const char* id, const char* fallback, Engine::Ref<Engine::Button>& button) {
  Engine::Text* caption = nullptr;
  button = UISystem::BuildButton(parent, name, sprite, offset, size, "", &caption);
  caption->fontSize = L::kCardButtonFontSize;
  caption->resizeTextMaxSize = L::kCardButtonFontSize;
  MenuTexts::Bind(screen, caption, id, fallback);
  return caption;
}

// Builds the template of one habitat's card with the parts of all its states: current, completed,
// locked and waiting for download. They share the same face, some in the same spot, so
// HabitatListItemView has to switch them. The root stays inactive until every field is set.
Engine::GameObject* BuildListCard() {
  Engine::RectTransform* root = Engine::CreateUiObject(L::kCardTemplate);
  root->SetSizeDelta(L::kCardSize);
  root->gameObject()->SetActive(false);
  auto* card = root->gameObject()->AddComponent<HabitatListItemView>();
  // Everything visible hangs under Context, so the card's contents can be switched off while the
  // root and its component stay active.
  Engine::RectTransform* context = Engine::CreateUiObject("Context", root);
  context->Stretch();
  card->Context = context->gameObject();
  Engine::GameObject* screen = root->gameObject();

  Engine::Text* unused = nullptr;
  Engine::Button* item = UISystem::BuildButton(context, "ItemButton", L::kCardSprite, {}, L::kCardSize, "", &unused);
  if (unused) unused->gameObject()->SetActive(false);
  // Sliced drawing keeps the sprite's borders unstretched at the card's 860 x 250.
  if (auto* image = item->GetComponent<Engine::Image>()) image->type = Engine::Image::Type::Sliced;
  // The card only leans in when pressed: its own press animation would shake the whole row.
  if (auto* press = item->GetComponent<Engine::Animator>()) press->SetEnabled(false);
  card->itemButton = item;
  // The card's parts lie on its button: its texts and buttons belong to the card.
  Engine::Transform* face = item->transform();
  card->HabitatIcon = UISystem::BuildPicture(face, "HabitatIcon", "", L::kCardIcon.offset, L::kCardIcon.size);
  card->titleText = UISystem::BuildTintedLabel(face, "Title", L::kCardTitle.offset, L::kCardTitle.size, L::kCardTitleFontSize, L::kDarkText);
  card->progressBar = BuildProgressBar(face, L::kCardBar.offset, L::kCardBar.size, L::kCardBarFontSize);
  // The card's root is still inactive, so the bar has not woken yet and this value is there when
  // it does.
  card->progressBar->barBorderSize = 36.0f;

  Engine::Image* current = UISystem::BuildPicture(face, "Current", L::kCurrentSprite, L::kCurrent.offset, L::kCurrent.size);
  // The text's box is 190 x 48 inside the 240 x 56 mark, which keeps the letters off its edges.
  Engine::Text* currentText = UISystem::BuildTintedLabel(current->transform(), "Text", {}, L::kCurrent.size - Engine::Vector2{50.0f, 8.0f},
                                                         L::kCurrentFontSize, Engine::Color::white());
  MenuTexts::Bind(screen, currentText, "id_habitat_current", "Restoring");
  card->CurrentContainer = current->gameObject();
  card->CompletedContainer = UISystem::BuildPicture(face, "Completed", L::kDoneSprite, L::kDone.offset, L::kDone.size)->gameObject();
  card->CompletedContainer->SetActive(false);
  ButtonOn(face, screen, "ViewButton", "popup_button_yes", L::kView.offset, L::kView.size, "id_habitat_view", "View", card->viewButton);

  // The lock lies on the middle of the habitat's icon. At 110 x 126 it is smaller than the 200 x
  // 200 icon, so the picture remains visible around it.
  Engine::Image* lock = UISystem::BuildPicture(face, "Lock", L::kLockSprite, L::kCardIcon.offset, L::kLockSize);
  auto* lockView = lock->gameObject()->AddComponent<LockView>();
  lockView->animator = lock->gameObject()->AddComponent<Engine::Animator>();
  lockView->animator->SetController(L::kLockAnimator);
  card->lockView = lockView;

  // This box has the same middle as the view button made above and would be drawn over it. Both
  // therefore start hidden, and only one should be shown at a time.
  Engine::RectTransform* download = UISystem::BuildBox(face, "Download", L::kDownload.offset, L::kDownload.size);
  card->downloadContainer = download->gameObject();
  card->downloadButtonText = ButtonOn(download, screen, "DownloadButton", "popup_button_yes", {}, L::kDownload.size, "id_habitat_download",
                                      "Download", card->downloadButton);
  // The retry button fills exactly the same place as the download button and is made later, so it
  // would cover it if both were on.
  card->downloadRetryButtonText = ButtonOn(download, screen, "RetryButton", "popup_button_no", {}, L::kDownload.size, "id_string_27",
                                           "Retry", card->downloadRetryButton);
  Engine::Image* radial = UISystem::BuildPicture(download, "Progress", L::kRadialSprite, {}, L::kRadialSize);
  // A filled image draws only the share given by its fill amount, so the ring is empty at 0 and
  // whole at 1.
  radial->type = Engine::Image::Type::Filled;
  radial->SetFillAmount(0.0f);
  auto* progress = radial->gameObject()->AddComponent<RadialProgressView>();
  progress->radialImage = radial;
  card->downloadProgress = progress;
  // Switched off on its own as well as through its box: when the box is shown, the download button
  // appears without the retry button over it.
  card->downloadRetryButton->gameObject()->SetActive(false);
  download->gameObject()->SetActive(false);
  card->viewButton->SetInteractable(false);  // a finished habitat's card enables it
  card->viewButton->gameObject()->SetActive(false);
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

// The habitats' card pictures: "habitat_icon_<Id>", greyed "_locked" while locked.
std::shared_ptr<AssetSpriteContainer> CardPictures(bool locked) {
  auto container = std::make_shared<AssetSpriteContainer>();
  // The locked and unlocked pictures are both made from this list, so a further habitat's id is
  // added once but needs two sprites.
  for (const char* id : {"Greenhouse", "Pond", "Treehouse", "EGL_Garden"}) {
    auto chunk = std::make_shared<AssetSpriteContainer::Chunk>();
    chunk->label = id;
    // For Pond this gives HabitatIcons/Pond, or HabitatIcons/Pond_locked when locked is true. The
    // label stays the bare id in both containers, so the same key finds either picture.
    chunk->asset = std::make_shared<Engine::AssetReferenceSprite>(std::string("HabitatIcons/") + id + (locked ? "_locked" : ""));
    container->list.push_back(chunk);
  }
  return container;
}

// Builds the popup with nothing but a continue button. The frame is sized from that button, 340 +
// 80 = 420 wide and 240 high, and the usual frame parts are switched off rather than removed. The
// button is stored without a listener.
Engine::GameObject* BuildHabitatViewPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("HabitatViewPopup", {L::kNoticeButtonSize.x + 80.0f, 240.0f});
  auto* popup = UISystem::AttachPopup<HabitatViewPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  // The finished habitat plays behind it: no dim, only the continue button at the bottom.
  if (frame.banner) frame.banner->SetActive(false);
  // Find returns null when the content has no child of that name, so the dim is looked up and
  // tested before it is hidden.
  if (auto* dim = frame.content->transform()->Find("Dim")) dim->gameObject()->SetActive(false);
  frame.panel->SetAnchoredPosition({0.0f, -600.0f});
  Engine::Text* caption = nullptr;
  popup->ContinueButton = UISystem::BuildButton(frame.panel, "ContinueButton", "popup_button_yes", {}, L::kNoticeButtonSize, "", &caption);
  MenuTexts::Bind(frame.root, caption, "id_ui_continue", "Continue");
  frame.closeButton->gameObject()->SetActive(false);
  return frame.root;
}

}  // namespace

// Builds the scrolling list of habitats under parent and returns its component. No card is made
// here: the list gets the card's template name, the tilts and the two sets of pictures, and only
// the coming soon banner is put into the content.
HabitatListView* BuildHabitatList(Engine::Transform* parent) {
  Engine::RectTransform* root = Engine::CreateUiObject("HabitatList", parent);
  root->Stretch();
  root->gameObject()->SetActive(false);
  auto* list = root->gameObject()->AddComponent<HabitatListView>();
  list->habitatItemPrefab = L::kCardTemplate;
  // Copies the tilts out of the constant array; its length, now three, is taken from the array, so
  // a tilt may be added in the layout alone.
  list->zRotationList.assign(std::begin(L::kCardTilts), std::end(L::kCardTilts));
  list->AsyncHabitatLockedSprites = CardPictures(true);
  list->AsyncHabitatUnlockedSprites = CardPictures(false);
  const UISystem::ScrollList cards = UISystem::BuildVerticalScrollList(root, L::kCardSpacing);
  // Offsets grow upwards, so a negative y pulls the viewport's top edge down by 50 and leaves the
  // bottom as it was.
  cards.viewport->SetOffsetMax({0.0f, -L::kListTopInset});
  Engine::RectTransform* content = cards.content;
  list->scrollbar = cards.scroll;
  list->habitatListContainer = content;

  // A child of the scrolled content, not of the root, so the banner moves with the cards. Its text
  // box is 740 x 130 inside the 860 x 170 banner.
  Engine::RectTransform* soon = UISystem::BuildBox(content, "ComingSoon", {}, L::kComingSoonSize);
  UISystem::Sliced(soon->gameObject(), L::kComingSoonSprite)->raycastTarget = false;
  Engine::Text* soonText = UISystem::BuildTintedLabel(soon, "Text", {}, L::kComingSoonSize - Engine::Vector2{120.0f, 40.0f},
                                                      L::kComingSoonFontSize, Engine::Color::white());
  // A purple edge keeps the letters readable where they cross the banner's white clouds.
  auto* soonEdge = soonText->gameObject()->AddComponent<Engine::Outline>();
  soonEdge->effectColor = {0.24f, 0.14f, 0.42f, 1.0f};
  soonEdge->effectDistance = {2.0f, -2.0f};
  MenuTexts::Bind(soon->gameObject(), soonText, "id_habitat_coming_soon", "More habitats coming soon!");
  list->comingSoonThumbnail = soon->gameObject();
  root->gameObject()->SetActive(true);
  return list;
}

// Makes the screens' templates and popups known by name; nothing is built yet, since only the
// functions are passed. The popups go into the group given by the caller, the two templates into
// the common Engine::Templates. Has leaves a template that is already registered alone, so a
// second call does not register it again.
void Register(PrefabGroup& popups) {
  if (!Engine::Templates::Has(L::kTaskTemplate)) Engine::Templates::Register(L::kTaskTemplate, BuildTaskIcon);
  UISystem::PopupTemplates::Add(popups, "EpisodeProgress", BuildEpisodeProgress);
  UISystem::PopupTemplates::Add(popups, "EpisodeCompletePopup", BuildEpisodeCompletePopup);
  UISystem::PopupTemplates::Add(popups, "EarnStarsPopup", BuildEarnStarsPopup);
  UISystem::PopupTemplates::Add(popups, "HabitatViewPopup", BuildHabitatViewPopup);
  RegisterHabitatPopups(popups);
  if (!Engine::Templates::Has(L::kCardTemplate)) Engine::Templates::Register(L::kCardTemplate, BuildListCard);
}

// Builds the view in which habitat parts are bought: a layer for the task icons, a marker for the
// place of an expanded icon, and a header with the star count. The icons come from the template
// named in DecorationConfirmationPrefab.
BuildHabitatView* BuildBuildView(Engine::Transform* parent) {
  Engine::RectTransform* root = Engine::CreateUiObject("BuildHabitatView", parent);
  root->Stretch();
  root->gameObject()->SetActive(false);
  auto* view = root->gameObject()->AddComponent<BuildHabitatView>();
  view->DecorationConfirmationPrefab = L::kTaskTemplate;
  view->ContentContainer = root->gameObject();
  // The group sits on the root, so its alpha covers the icons and the header together.
  view->contentGroup = root->gameObject()->AddComponent<Engine::CanvasGroup>();
  // Made before the header, so the icons are drawn beneath the star count and the close button.
  Engine::RectTransform* tasks = Engine::CreateUiObject("Tasks", root);
  tasks->Stretch();
  view->TasksContainer = tasks;
  // An empty box that draws nothing; it only marks a position for the view to read.
  view->buttonPositionTarget = UISystem::BuildBox(root, "ExpandedPlace", L::kExpandedPosition, {10.0f, 10.0f});

  Engine::RectTransform* header = UISystem::BuildBox(root, "CurrencyHeader", L::kHeaderOffset, L::kHeaderSize);
  UISystem::Sliced(header->gameObject(), L::kHeaderSprite)->raycastTarget = false;
  UISystem::BuildPicture(header, "Star", L::kStarSprite, {-70.0f, 0.0f}, {70.0f, 70.0f});
  view->starText = UISystem::BuildTintedLabel(header, "Stars", {40.0f, 0.0f}, {130.0f, 80.0f}, L::kHeaderFontSize, Engine::Color::white());
  Engine::Text* unused = nullptr;
  // The close button hangs on the header, so hiding CurrencyHeader hides it too. Its place still
  // belongs to the expanded icon: the header is at 520, so the button is at 520 - 240 = 280 and x
  // 200. The icon, centred at 180 and 340 x 220, has its top right corner at 170, 290. Moving the
  // header or kExpandedPosition alone would part the two.
  view->CloseTaskButton = UISystem::BuildButton(header, "CloseTaskButton", L::kCloseSprite,
                                                L::kCloseTask.offset, L::kCloseTask.size, "", &unused);
  if (unused) unused->gameObject()->SetActive(false);
  view->CurrencyHeader = header->gameObject();
  root->gameObject()->SetActive(true);
  return view;
}

// Builds the button that shows the area's title, progress and notification count, with a finished
// look laid over it. The root carries the components, and the pressable button is a child, so the
// finished look can be its sibling.
AreaButton* BuildAreaButton(Engine::Transform* parent) {
  Engine::RectTransform* root = UISystem::BuildBox(parent, "AreaButton", L::kAreaOffset, L::kAreaSize);
  root->gameObject()->SetActive(false);
  auto* area = root->gameObject()->AddComponent<AreaButton>();
  // The lagoon's currency reaches the headers whenever the button shows.
  root->gameObject()->AddComponent<SpecialCurrency>()->eventType = EventSystem::TQVEventType::DwimbleLagoon;
  Engine::Text* unused = nullptr;
  Engine::Button* button = UISystem::BuildButton(root, "Button", L::kAreaSprite, {}, L::kAreaSize, "", &unused);
  if (unused) unused->gameObject()->SetActive(false);
  if (auto* image = button->GetComponent<Engine::Image>()) image->type = Engine::Image::Type::Sliced;
  area->areaButton = button;
  area->title = UISystem::BuildTintedLabel(button->transform(), "Title", L::kAreaTitle.offset, L::kAreaTitle.size, L::kAreaTitleFontSize,
                                           Engine::Color::white());
  area->areaProgressbar = BuildProgressBar(button->transform(), L::kAreaBar.offset, L::kAreaBar.size, L::kAreaBarFontSize);
  // The count is a child of the bar with the bar's own size, and comes after the fill, so it is
  // drawn over it.
  area->progressText = UISystem::BuildTintedLabel(area->areaProgressbar->transform(), "Count", {}, L::kAreaBar.size, L::kAreaBarFontSize,
                                                  Engine::Color::white());
  // Centred at 110, 70 on a button that reaches 125, 85 from its middle, the 64 wide badge hangs
  // over the top right corner. It starts hidden until there is something to count.
  Engine::Image* badge = UISystem::BuildPicture(button->transform(), "Notification", L::kBadgeSprite, L::kBadgeOffset, L::kBadgeSize);
  area->notification = badge->gameObject();
  area->notificationText =
      UISystem::BuildTintedLabel(badge->transform(), "Count", {}, L::kBadgeSize, L::kBadgeFontSize, Engine::Color::white());
  badge->gameObject()->SetActive(false);

  // As large as the button and made after it, the finished look covers it completely when switched
  // on, badge corner aside. It hangs on the root, so it can still show when the button itself is
  // switched off.
  Engine::RectTransform* done = UISystem::BuildBox(root, "Completed", {}, L::kAreaSize);
  UISystem::Sliced(done->gameObject(), L::kAreaSprite)->raycastTarget = false;
  UISystem::BuildPicture(done, "Check", L::kAreaDoneSprite, {0.0f, 10.0f}, L::kAreaDoneIconSize);
  done->gameObject()->SetActive(false);
  area->areaCompltedButton = done->gameObject();
  root->gameObject()->SetActive(true);
  return area;
}

}  // namespace Harrowind::TQV::HabitatViewTemplates
