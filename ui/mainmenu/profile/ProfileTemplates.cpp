/*
 * Builds two popup templates in code, one for the player's profile and one for changing the name.
 * Each builder asks for a popup frame, attaches the popup component to it, fills the panel from
 * the layout constants and stores the created widgets in the component's fields, then returns the
 * frame's root. Register hands both builders over as functions, under the names of the popups. The
 * profile builder also fills two picture containers, one from the avatar table in the tuning data
 * and one from a fixed list of country codes.
 */
#include "platform/engine/ui/UiPlace.h"
#include "ui/mainmenu/profile/ProfileTemplates.h"

#include <string>

#include "foundation/assets/AvatarSpriteContainer.h"
#include "foundation/assets/SpritesContainer.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/AvatarsList.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/mainmenu/MenuTexts.h"
#include "ui/mainmenu/profile/PlayerProfilePopup.h"
#include "ui/mainmenu/profile/PlayerRenamePopup.h"

namespace Harrowind::TQV::ProfileTemplates {

namespace {

constexpr Engine::Vector2 kProfilePanel{900.0f, 1400.0f};
constexpr Engine::Vector2 kBigAvatar{240.0f, 240.0f};
constexpr Engine::Vector2 kBigAvatarOffset{-230.0f, 400.0f};
// A UiPlace holds the offset first and the size second. Positive y is up: the name at 440 is near
// the top and the bottom button at -560 near the lower edge.
constexpr Engine::UiPlace kName{{120.0f, 440.0f}, {440.0f, 90.0f}};
constexpr Engine::UiPlace kFlag{{120.0f, 345.0f}, {120.0f, 80.0f}};
constexpr Engine::Vector2 kListOffset{0.0f, -110.0f};
// The grid below needs 3 * 180 + 2 * 24 = 588 of the 800 width. With 24 of padding on top, the
// third row ends at 24 + 3 * 200 + 2 * 24 = 672, just past the 660 height, so changing the cell
// size or spacing changes how much shows without scrolling.
constexpr Engine::Vector2 kListSize{800.0f, 660.0f};
constexpr Engine::Vector2 kCell{180.0f, 200.0f};
constexpr Engine::Vector2 kCellSpacing{24.0f, 24.0f};
constexpr Engine::Vector2 kCellPicture{150.0f, 150.0f};
constexpr Engine::UiPlace kBottomButton{{0.0f, -560.0f}, {460.0f, 130.0f}};
constexpr Engine::UiPlace kChangeName{{120.0f, 250.0f}, {380.0f, 110.0f}};
constexpr int32_t kNameFontSize = 52;
constexpr int32_t kButtonFontSize = 40;

constexpr Engine::Vector2 kRenamePanel{860.0f, 820.0f};
constexpr Engine::UiPlace kDescription{{0.0f, 150.0f}, {720.0f, 150.0f}};
constexpr Engine::UiPlace kField{{0.0f, -10.0f}, {640.0f, 120.0f}};
// Used by two buttons of the rename popup, the live one and the greyed one, so that they cover
// each other exactly.
constexpr Engine::UiPlace kConfirm{{0.0f, -230.0f}, {400.0f, 130.0f}};
constexpr int32_t kTextFontSize = 40;
constexpr Engine::Color kInk{0.29f, 0.2f, 0.12f};

// The codes of the flag pictures shipped in the flag catalogue.
constexpr const char* kFlags[] = {"US", "GB", "DE", "FR", "ES", "IT", "PT", "BR", "JP", "KR", "NL", "PL", "SE", "CA", "AU", "IN", "MX", "TR"};

// Builds one list cell and wires its parts into the AvatarButton. The parts are created from back
// to front: slot backgrounds, picture, lock, check mark, then banner. Reordering the calls changes
// what covers what.
AvatarButton* BuildAvatarCell(Engine::Transform* parent) {
  Engine::RectTransform* cell = UISystem::BuildBox(parent, "AvatarButton", {0.0f, 0.0f}, kCell);
  auto* button = cell->gameObject()->AddComponent<AvatarButton>();
  // The three slot backgrounds share one place and size, and the fields hold their game objects,
  // so a state can be shown by switching whole objects on and off. No state is chosen here.
  button->nonSelectedButton = UISystem::BuildPicture(cell, "NotSelected", "profile_avatar_slot", {0.0f, 0.0f}, kCell)->gameObject();
  button->selectedButton = UISystem::BuildPicture(cell, "Selected", "profile_avatar_slot_selected", {0.0f, 0.0f}, kCell)->gameObject();
  button->bgDisabled = UISystem::BuildPicture(cell, "Disabled", "profile_avatar_slot_locked", {0.0f, 0.0f}, kCell)->gameObject();
  Engine::Image* picture = UISystem::BuildPicture(cell, "Picture", "", {0.0f, 6.0f}, kCellPicture);
  // The Button added below sits on this same object and needs a graphic that takes raycasts to
  // receive clicks. The clickable area is therefore the 150 by 150 picture, not the whole 180 by
  // 200 cell.
  picture->raycastTarget = true;
  button->spriteImage = picture;
  button->avatarButton = picture->gameObject()->AddComponent<Engine::Button>();
  button->avatarLocked = UISystem::BuildPicture(cell, "Lock", "profile_avatar_lock", {0.0f, 6.0f}, kCellPicture)->gameObject();
  button->checkMark = UISystem::BuildPicture(cell, "CheckMark", "hud_check", {60.0f, -66.0f}, {64.0f, 64.0f})->gameObject();
  Engine::Image* banner = UISystem::BuildPicture(cell, "NewBanner", "menu_new_banner", {0.0f, 82.0f}, {150.0f, 52.0f});
  Engine::Text* label = UISystem::BuildTintedLabel(banner->transform(), "Label", {0.0f, 2.0f}, {130.0f, 42.0f}, 28, Engine::Color::white());
  // Bound on the cell rather than on the popup root as the other texts are, since the cell is the
  // object that gets copied.
  MenuTexts::Bind(cell->gameObject(), label, "id_settings_new", "New!");
  button->NewBanner = banner->gameObject();
  return button;
}

Engine::GameObject* BuildProfilePopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("PlayerProfilePopup", kProfilePanel);
  auto* popup = UISystem::AttachPopup<PlayerProfilePopup>(frame);
  // Title takes the frame's banner, while the text itself is bound through frame.title on the next
  // line.
  popup->Title = frame.banner;
  MenuTexts::Bind(frame.root, frame.title, "id_profile_title", "Profile");
  // Both containers are filled while the template is being built. If the avatar table is not
  // loaded at that moment, AvatarImages is an empty container, not null.
  popup->AvatarImages = BuildAvatarImages();
  popup->CountryImages = BuildCountryImages();

  // 30 larger than the avatar both ways, 270 by 270, which leaves a rim of 15 on each side. It is
  // created before the avatar so that it lies behind it.
  UISystem::BuildPicture(frame.panel, "AvatarFrame", "reward_avatar_frame", kBigAvatarOffset, kBigAvatar + Engine::Vector2{30.0f, 30.0f});
  popup->currentPlayerAvatar = UISystem::BuildPicture(frame.panel, "CurrentAvatar", "menu_avatar_default", kBigAvatarOffset, kBigAvatar);
  Engine::Text* name = UISystem::BuildTintedLabel(frame.panel, "CurrentName", kName.offset, kName.size, kNameFontSize, kInk);
  // Lets a long player name shrink to fit the box instead of being cut.
  name->resizeTextForBestFit = true;
  popup->CurrentName = name;
  popup->playerCountry = UISystem::BuildPicture(frame.panel, "Country", "", kFlag.offset, kFlag.size);

  // An empty parent with no offset and no size. It leaves the button's place on the panel
  // unchanged and lets the popup switch the group as one object.
  Engine::RectTransform* group = UISystem::BuildBox(frame.panel, "ChangeButtonGroup", {0.0f, 0.0f}, {0.0f, 0.0f});
  popup->ChangeButtonGroup = group->gameObject();
  Engine::Text* changeText = nullptr;
  // BuildButton hands back its label through the last argument, which is used right after without
  // a null check.
  popup->changeNameButton = UISystem::BuildButton(group, "ChangeNameButton", "popup_button_no", kChangeName.offset, kChangeName.size, "", &changeText);
  changeText->fontSize = kButtonFontSize;
  MenuTexts::Bind(frame.root, changeText, "id_profile_change_name", "Change name");

  Engine::RectTransform* listBox = UISystem::BuildBox(frame.panel, "AvatarList", kListOffset, kListSize);
  UISystem::Sliced(listBox->gameObject(), "popup_input_field");
  Engine::RectTransform* viewport = Engine::CreateUiObject("Viewport", listBox);
  viewport->Stretch();
  // Clips the cells to the list box; without it, scrolled rows would draw over the rest of the
  // panel.
  viewport->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* scroll = listBox->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->viewport = viewport;
  Engine::RectTransform* content = Engine::CreateUiObject("Content", viewport);
  // Anchored along the top edge at full width with the pivot at the top, so the content grows
  // downward as rows are added and the first row stays in place.
  content->SetAnchorMin({0.0f, 1.0f});
  content->SetAnchorMax({1.0f, 1.0f});
  content->SetPivot({0.5f, 1.0f});
  auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->cellSize = kCell;
  grid->spacing = kCellSpacing;
  grid->padding.top = 24;
  grid->padding.bottom = 24;
  grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->childAlignment = Engine::TextAnchor::UpperCenter;
  // The height follows the rows. Seven avatars make three rows, 24 + 3 * 200 + 2 * 24 + 24 = 696,
  // which is more than the 660 of the list, so it scrolls; six make 472 and fit.
  content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = content;
  popup->scrollRect = scroll;
  popup->contentPanel = content;
  popup->AvatarListContainer = content->gameObject();

  // The template of one avatar, copied once per avatar of the table.
  AvatarButton* cell = BuildAvatarCell(frame.panel);
  // The template cell hangs under the panel, not under the content, so the grid does not lay it
  // out. A copy starts inactive too and has to be activated.
  cell->gameObject()->SetActive(false);
  popup->userAvatarButton = cell;

  Engine::Text* continueText = nullptr;
  popup->ContinueRenameButton =
      UISystem::BuildButton(frame.panel, "ContinueRenameButton", "popup_button_yes", kBottomButton.offset, kBottomButton.size, "", &continueText);
  continueText->fontSize = kButtonFontSize;
  MenuTexts::Bind(frame.root, continueText, "id_ui_continue", "Continue");
  // Starts hidden; the popup has to switch it on through this field.
  popup->ContinueRenameButton->gameObject()->SetActive(false);
  return frame.root;
}

Engine::GameObject* BuildRenamePopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("PlayerRenamePopup", kRenamePanel);
  auto* popup = UISystem::AttachPopup<PlayerRenamePopup>(frame);
  popup->bannerText = frame.title;
  MenuTexts::Bind(frame.root, frame.title, "id_ui_153", "Change Name");

  Engine::Text* description =
      UISystem::BuildTintedLabel(frame.panel, "Description", kDescription.offset, kDescription.size, kTextFontSize, kInk);
  description->resizeTextForBestFit = true;
  popup->descriptionText = description;

  Engine::RectTransform* field = UISystem::BuildBox(frame.panel, "UsernameField", kField.offset, kField.size);
  UISystem::Sliced(field->gameObject(), "popup_input_field");
  auto* input = field->gameObject()->AddComponent<Engine::InputField>();
  // 40 narrower than the field, which leaves a margin of 20 on either side. The placeholder uses
  // the same box so that hint and typed text line up.
  Engine::Text* typed =
      UISystem::BuildTintedLabel(field, "Text", {0.0f, 0.0f}, kField.size - Engine::Vector2{40.0f, 0.0f}, kTextFontSize, kInk);
  input->textComponent = typed;
  Engine::Text* hint = UISystem::BuildTintedLabel(field, "Placeholder", {0.0f, 0.0f}, kField.size - Engine::Vector2{40.0f, 0.0f},
                                                  kTextFontSize, Engine::Color{0.45f, 0.45f, 0.45f});
  MenuTexts::Bind(frame.root, hint, "id_profile_name_hint", "New name");
  input->placeholder = hint;
  popup->usernameTextField = input;
  // Warnings reuse the animator of the popup frame; no separate one is created.
  popup->warningAnimator = frame.animator;

  Engine::Text* confirmText = nullptr;
  popup->buyButton = UISystem::BuildButton(frame.panel, "ConfirmButton", "popup_button_yes", kConfirm.offset, kConfirm.size, "", &confirmText);
  confirmText->fontSize = kButtonFontSize;
  MenuTexts::Bind(frame.root, confirmText, "id_profile_confirm", "Confirm");
  Engine::Text* greyText = nullptr;
  // A second button with the same sprite, place and text as the confirm button, so the popup can
  // swap the two without a visible jump.
  Engine::Button* greyed = UISystem::BuildButton(frame.panel, "DisabledButton", "popup_button_yes", kConfirm.offset, kConfirm.size, "", &greyText);
  greyText->fontSize = kButtonFontSize;
  MenuTexts::Bind(frame.root, greyText, "id_profile_confirm", "Confirm");
  // The grey multiplies the sprite's own colours, so no separate disabled picture is needed.
  if (auto* face = greyed->GetComponent<Engine::Image>()) face->color = {0.55f, 0.55f, 0.55f};
  greyed->SetInteractable(false);
  popup->disabledButton = greyed;
  return frame.root;
}

}  // namespace

// The result is not null even without tuning data or an avatar table; it is then empty.
std::shared_ptr<AvatarSpriteContainer> BuildAvatarImages() {
  auto container = std::make_shared<AvatarSpriteContainer>();
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto table = tuning != nullptr ? tuning->Get<AvatarsList>() : nullptr;
  if (!table) return container;
  // Keeps the order of the table and adds an entry per record, whatever the sprite lookup returns.
  for (const AvatarsList::Data& record : table->avatarsList)
    container->sprites.push_back({record.AvatarId, Engine::SpriteCatalog::Find("Avatar_" + record.AvatarId), record.Desc, record.IsFree});
  return container;
}

std::shared_ptr<SpritesContainer> BuildCountryImages() {
  auto container = std::make_shared<SpritesContainer>();
  // "US" becomes the entry "US" with the picture "flag_US". A new country needs both its code in
  // kFlags and a picture of that name.
  for (const char* code : kFlags) container->sprites.push_back({code, Engine::SpriteCatalog::Find(std::string("flag_") + code), {}});
  return container;
}

// The names are registered without a namespace, whereas CheckProfilePrompt opens the profile as
// "Harrowind.TQV.PlayerProfilePopup".
void Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, "PlayerProfilePopup", BuildProfilePopup);
  UISystem::PopupTemplates::Add(group, "PlayerRenamePopup", BuildRenamePopup);
}

}  // namespace Harrowind::TQV::ProfileTemplates
