/*
 * Builds the out-of-digs popup in code and registers the builder under its name.
 * BuildOutofDigsPopup lays out a panel with an icon, an amount and a message, with the buy button
 * on the right and the advert button on the left, and hands each part to the matching
 * OutofDigsPopup field. The texts for cost and amounts are left for PopulateUI to fill when the
 * popup is shown.
 */
#include <string>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "rewards/OutofDigsPopup.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/mainmenu/MenuTexts.h"

namespace Harrowind::TQV::OutofDigsPopupTemplates {

namespace {

using Engine::Vector2;

constexpr Vector2 kPanelSize{860.0f, 980.0f};
constexpr Vector2 kButtonSize{360.0f, 150.0f};
constexpr float kButtonsY = -190.0f;
// Used with both signs: the buy button is centred at 190 and the advert group at -190. With
// buttons 360 wide they cover 10 to 370 and -370 to -10, which leaves a gap of 20 between them.
constexpr float kButtonX = 190.0f;
constexpr Vector2 kIconSize{80.0f, 80.0f};
const Engine::Color kTextColor{0.2f, 0.2f, 0.2f};

Engine::Text* Label(Engine::Transform* parent, const char* name, Vector2 offset, Vector2 size, int32_t fontSize, Engine::Color color) {
  Engine::Text* text = UISystem::BuildTintedLabel(parent, name, offset, size, fontSize, color);
  // Best fit lets a long translation shrink to half the asked size before it no longer fits: 72
  // may go down to 36, and 38 to 19.
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = fontSize / 2;
  text->resizeTextMaxSize = fontSize;
  return text;
}

// A button with an icon on its left and a caption beside it.
Engine::Button* IconButton(Engine::Transform* parent, const char* name, const char* sprite, const char* icon, Vector2 offset,
                           Engine::Text** caption) {
  // The button gets an empty caption of its own, since the text is added below as a separate label
  // that the caller receives through the out parameter. Offsets count from the button's centre:
  // the left edge is at -180, so the icon's centre sits at -110.
  Engine::Button* button = UISystem::BuildButton(parent, name, sprite, offset, kButtonSize, "");
  UISystem::BuildIcon(button->transform(), "Icon", icon, {-kButtonSize.x / 2.0f + 70.0f, 6.0f}, kIconSize);
  *caption = Label(button->transform(), "Caption", {40.0f, 6.0f}, {kButtonSize.x - 130.0f, 100.0f}, 46, Engine::Color::white());
  return button;
}

}  // namespace

Engine::GameObject* BuildOutofDigsPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("OutofDigsPopup", kPanelSize);
  auto* popup = UISystem::AttachPopup<OutofDigsPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  // The field is off by default; turning it on sends buy clicks through ConfirmBuy before any
  // coins are spent.
  popup->isNeedConfirmBuy = true;
  MenuTexts::Bind(frame.root, frame.title, "id_digs_out_title", "Out of Digs");

  UISystem::BuildIcon(frame.panel, "Dig", "Icon_Dig", {-40.0f, 220.0f}, {230.0f, 230.0f});
  popup->currentLiveText = Label(frame.panel, "Amount", {110.0f, 160.0f}, {160.0f, 100.0f}, 72, kTextColor);
  MenuTexts::Bind(frame.root, Label(frame.panel, "Info", {0.0f, 30.0f}, {740.0f, 110.0f}, 38, kTextColor), "id_digs_out_message",
                  "Get more digs to keep hunting for the treasure.");

  Engine::Text* cost = nullptr;
  popup->buyButton = IconButton(frame.panel, "BuyButton", "popup_button_yes", "Icon_Coin", {kButtonX, kButtonsY}, &cost);
  popup->refillCostText = cost;

  // The live advert button and its resting twin share this box and the same position, so OnShow
  // can hide both through the one group.
  Engine::RectTransform* group = UISystem::BuildBox(frame.panel, "WatchVideoGroup", {-kButtonX, kButtonsY}, kButtonSize);
  popup->watchVideoGroup = group->gameObject();
  Engine::Text* watch = nullptr;
  popup->watchVideoButton = IconButton(group, "WatchVideoButton", "levelstart_watch_button", "Icon_Dig", {0.0f, 0.0f}, &watch);
  popup->refillAmountText = watch;
  // The advert's resting twin: greyed, with the countdown shared with the free life.
  Engine::Text* resting = nullptr;
  Engine::Button* disabled = IconButton(group, "WatchVideoDisabled", "levelstart_watch_button", "Icon_Dig", {0.0f, 0.0f}, &resting);
  disabled->SetInteractable(false);
  disabled->gameObject()->GetComponent<Engine::Image>()->color = Engine::Color(0.6f, 0.6f, 0.6f, 1.0f);
  popup->watchVideoDisabledButton = disabled->gameObject();
  popup->timerCounter = resting;
  // The twin starts hidden, so the two buttons don't lie on top of each other before the advert's
  // state is known.
  disabled->gameObject()->SetActive(false);
  // Moved to the end of its siblings, so that the panel contents don't cover the close button.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

void Register(PrefabGroup& group) { UISystem::PopupTemplates::Add(group, "OutofDigsPopup", BuildOutofDigsPopup); }

}  // namespace Harrowind::TQV::OutofDigsPopupTemplates
