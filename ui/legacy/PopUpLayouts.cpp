/*
 * Arranges the shared windows that the older popups are shown in, one blue and one pink. Each Show
 * method sets up a window by combining a few building blocks: body rows or a popup body, footer
 * buttons, top buttons and text style. Parts are not created per popup but moved under the place
 * where they are needed, and unused footer buttons go back to a parking object. The parts keep
 * their state between calls, so a method has to set whatever an earlier window may have left
 * different. The small helpers at the top skip null parts, which lets the layout code run on a
 * template that lacks some of them. The two Update methods also do frame work: blue closes an
 * answered message window, pink drives the popup panel.
 */
#include "ui/legacy/PopUpLayouts.h"

#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Shadow.h"
#include "ui/legacy/PopUpsSF.h"
#include "ui/legacy/ScaleformUI.h"
#include "ui/legacy/UIManager.h"

namespace PopUpLayout {

// A null object is skipped, so callers can pass optional template parts without a check.
void Show(Engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
// Switches the component's whole object, children included, not just the component.
void Show(const Engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}
// Reads the object's own flag; a hidden parent does not change the answer.
bool Shown(const Engine::Component* component) { return component && component->gameObject()->activeSelf(); }

namespace {
// Null for a missing object and also for one with a plain transform, so the sizing helpers below
// do nothing in both cases.
Engine::RectTransform* RectOf(Engine::GameObject* go) {
  return go ? dynamic_cast<Engine::RectTransform*>(go->transform()) : nullptr;
}
}  // namespace

// Sets the real height whatever the anchors are, unlike SetSize, whose size delta counts relative
// to them.
void SetHeight(Engine::GameObject* go, float height) {
  if (auto* rect = RectOf(go)) rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}
void SetWidth(Engine::GameObject* go, float width) {
  if (auto* rect = RectOf(go)) rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
}
void SetSize(Engine::GameObject* go, Engine::Vector2 sizeDelta) {
  if (auto* rect = RectOf(go)) rect->SetSizeDelta(sizeDelta);
}
void Place(Engine::GameObject* go, Engine::Vector3 at) {
  if (go) go->transform()->SetLocalPosition(at);
}
// With false the part keeps its local position and scale, and so lands relative to the new parent
// instead of staying where it was in the world.
void Hang(Engine::GameObject* go, Engine::GameObject* parent) {
  if (go && parent) go->transform()->SetParent(parent->transform(), false);
}

void Write(Engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace PopUpLayout

using namespace PopUpLayout;

namespace {

// Body texts of the help and social windows: yellow with a dark red edge.
const Engine::Color kMessageColour{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const Engine::Color kMessageEdge{0.226f, 0.0993f, 0.0993f, 1.0f};

// A switch's caption stands in the half the knob has left: left of it when on, right when off.
void KeepCaptionOffKnob(const Engine::Toggle* toggle, Engine::Text* caption) {
  if (!toggle || !caption) return;
  auto* rect = dynamic_cast<Engine::RectTransform*>(caption->transform());
  // Only x is moved; the caption's own height is carried over.
  const Engine::Vector2 at{toggle->isOn() ? -kCaptionShift : kCaptionShift, rect ? rect->anchoredPosition().y : 0.0f};
  // Pink's Update comes here each frame, so the position is written only when it differs.
  if (rect && rect->anchoredPosition() != at) rect->SetAnchoredPosition(at);
}

// The footer's two buttons: under the footer at their widths and places, or back in the parking place.
void ArrangeFooter(Engine::GameObject* footer, Engine::GameObject* parking, Engine::Button* green, Engine::Button* orange,
                   bool isGreen, bool isOrange, float greenWidth, float orangeWidth) {
  SetHeight(footer, 100.0f);
  // Both buttons move under the footer even if only one is shown; the hidden one stays there until
  // both are off.
  Hang(Of(green), footer);
  Hang(Of(orange), footer);
  SetWidth(Of(green), greenWidth);
  SetWidth(Of(orange), orangeWidth);
  Show(green, isGreen);
  Show(orange, isOrange);
  if (isGreen && isOrange) {
    // The places depend on the widths: at 200 each, green stands at x = 110 and orange at -110. A
    // green button 300 wide would stand at 210.
    Place(Of(green), {greenWidth - 90.0f, 0.0f, 0.0f});
    Place(Of(orange), {90.0f - orangeWidth, 0.0f, 0.0f});
  } else if (isGreen) {
    Place(Of(green), {0.0f, 0.0f, 0.0f});
  } else if (isOrange) {
    Place(Of(orange), {0.0f, 0.0f, 0.0f});
  } else {
    // With neither button in use both leave the footer, already hidden by the calls above.
    Hang(Of(green), parking);
    Hang(Of(orange), parking);
  }
}

// Exact names only, and the first match wins. Null tells the caller that no sprite bears the name.
SpriteRef FirstNamed(const std::vector<SpriteRef>& list, const std::string& name) {
  for (const SpriteRef& sprite : list) {
    if (sprite && sprite->name == name) return sprite;
  }
  return nullptr;
}

}  // namespace

// ---- blue layout

void BlueBGPopUps::Awake() { Engine::Object::DontDestroyOnLoad(gameObject()); }

void BlueBGPopUps::Update() {
  // A message window the player has answered Ok closes itself.
  ScaleformUI* facade = ScaleformUI::Instance();
  // The facade and its popups are tested before the state is asked for. An answer other than Ok,
  // or another kind of popup, is left for others to handle.
  if (facade && facade->popUps() && facade->IsPopupActive(PopUps::Popup::MessageWindow) &&
      facade->PopupResult() == PopUps::ResultType::Ok) {
    facade->HidePopup();
  }
}

// A single row gets a height of 380; two rows share the same amount as 180 and 200, one above the
// middle and one below. With both flags false the rows are hidden and keep their last size and
// place.
void BlueBGPopUps::SetBaseBodyContainers(bool isRow1, bool isRow2) {
  SetHeight(basego, 500.0f);
  Show(baseBodyRow1go, isRow1);
  Show(baseBodyRow2go, isRow2);
  if (isRow1 && isRow2) {
    SetSize(baseBodyRow1go, {0.0f, 180.0f});
    Place(baseBodyRow1go, {0.0f, 90.0f, 0.0f});
    SetSize(baseBodyRow2go, {0.0f, 200.0f});
    Place(baseBodyRow2go, {0.0f, -95.0f, 0.0f});
  } else if (isRow1) {
    SetSize(baseBodyRow1go, {0.0f, 380.0f});
    Place(baseBodyRow1go, {0.0f, 0.0f, 0.0f});
  } else if (isRow2) {
    SetSize(baseBodyRow2go, {0.0f, 380.0f});
    Place(baseBodyRow2go, {0.0f, 0.0f, 0.0f});
  }
}

// Widths are passed for both buttons even when one is hidden, because the footer code sizes both.
void BlueBGPopUps::SetBaseFooterButtonsUI(bool isGreenBtn, bool isOrangeBtn, float greenBtnWidth, float orangeBtnWidth) {
  ArrangeFooter(baseFootergo, baseButtonsgo, baseGreenBtn, baseOrangeBtn, isGreenBtn, isOrangeBtn, greenBtnWidth, orangeBtnWidth);
}

void BlueBGPopUps::SetBaseTopButtons(bool isCloseBtn, bool isBackBtn, bool isSelectAllBtn) {
  Show(closeBtn, isCloseBtn);
  Show(topBackBtn, isBackBtn);
  Show(selectAllBtn, isSelectAllBtn);
}

// The outline is looked up before one is added, so repeated calls restyle the same outline instead
// of stacking new ones. A null text is skipped.
void BlueBGPopUps::UpdateFontProps(Engine::Text* tmProTxt, int32_t fontSize, Engine::Color fontColor, Engine::Color outlineColor) {
  if (!tmProTxt) return;
  // This is the upper limit for text that is fitted to its box, so the drawn size can be smaller.
  tmProTxt->resizeTextMaxSize = fontSize;
  tmProTxt->color = fontColor;
  auto* outline = tmProTxt->gameObject()->GetComponent<Engine::Outline>();
  if (!outline) outline = tmProTxt->gameObject()->AddComponent<Engine::Outline>();
  // Passing through Color32 reduces each channel to 255 steps, so an edge value such as 0.226
  // (57.63 steps) is not kept exactly.
  outline->effectColor = Engine::Color(Engine::Color32(outlineColor));
}

// Looks at the buttons' own flags, so it reflects the last footer setup even while the window
// itself is hidden.
bool BlueBGPopUps::IsBothBaseButtonsActive() const { return Shown(baseGreenBtn) && Shown(baseOrangeBtn); }

// The type "HelpTwoBtn" adds the orange button; any other type gets the green one alone.
void BlueBGPopUps::ShowHelpWindow(const std::string& windowType) {
  Show(helpPopupsgo, false);
  SetBaseTopButtons(true, false, false);
  SetBaseBodyContainers(true, true);
  SetBaseFooterButtonsUI(true, windowType == "HelpTwoBtn", 200.0f, 200.0f);
  UpdateFontProps(baseBodyDescTxt, 30, kMessageColour, kMessageEdge);
}

void BlueBGPopUps::ShowLegalSupport() {
  SetBaseBodyContainers(true, false);
  // The panel becomes a child of the first row, so it is seen only while that row is on.
  Hang(legalSupportgo, baseBodyRow1go);
  Show(legalSupportgo, true);
  SetBaseFooterButtonsUI(false, false, 200.0f, 200.0f);
  SetBaseTopButtons(false, true, false);
}

// Differs from ShowWindowWithCloseButton in the top button alone. Turning both footer buttons off
// also parks them, which removes those left by an earlier window.
void BlueBGPopUps::ShowWindowWithTopBackButton(int32_t fontSize, Engine::Color txtColor, Engine::Color borderColor) {
  SetBaseBodyContainers(false, true);
  UpdateFontProps(baseBodyDescTxt, fontSize, txtColor, borderColor);
  SetBaseTopButtons(false, true, false);
  SetBaseFooterButtonsUI(false, false, 200.0f, 200.0f);
}

void BlueBGPopUps::ShowWindowWithCloseButton(int32_t fontSize, Engine::Color txtColor, Engine::Color borderColor) {
  SetBaseBodyContainers(false, true);
  UpdateFontProps(baseBodyDescTxt, fontSize, txtColor, borderColor);
  SetBaseTopButtons(true, false, false);
  SetBaseFooterButtonsUI(false, false, 200.0f, 200.0f);
}

void BlueBGPopUps::ShowGameInfo() {
  ShowWindowWithTopBackButton(30, Engine::Color::white(), Engine::Color(0.0f, 0.0f, 0.3f, 1.0f));
  // The row is tested separately because BodyRow2Button gives null both for a missing row and for
  // a row without a button. The second test keeps repeated calls from adding another button.
  if (baseBodyRow2go && !BodyRow2Button()) {
    auto* button = baseBodyRow2go->AddComponent<Engine::Button>();
    // The row takes presses without any change of look.
    button->transition = Engine::Selectable::Transition::None;
  }
}

Engine::Button* BlueBGPopUps::BodyRow2Button() const {
  return baseBodyRow2go ? baseBodyRow2go->GetComponent<Engine::Button>() : nullptr;
}

// Undoes what ShowGameInfo added to the row. The immediate form matters: if the button lived on
// until the end of the frame, a ShowGameInfo in the same frame would find it, add none, and then
// lose it.
void BlueBGPopUps::DestroyUnwantedUI() {
  if (Engine::Button* button = BodyRow2Button()) Engine::Object::DestroyImmediate(button);
}

void BlueBGPopUps::ShowMessageWindowWithOneBtn(int32_t fontSize, Engine::Color txtColor, Engine::Color borderColor) {
  // The title belongs to the shared window, so the text of an earlier popup would otherwise stay.
  if (baseTitleTxt) baseTitleTxt->text.clear();
  SetBaseBodyContainers(false, true);
  UpdateFontProps(baseBodyDescTxt, fontSize, txtColor, borderColor);
  SetBaseTopButtons(false, false, false);
  SetBaseFooterButtonsUI(true, false, 200.0f, 200.0f);
}

void BlueBGPopUps::ShowMessageWindowWithTwoBtn(int32_t fontSize, Engine::Color txtColor, Engine::Color borderColor) {
  ShowMessageWindowWithOneBtn(fontSize, txtColor, borderColor);
  // Runs after the one-button setup and overrides its footer; in the other order the orange button
  // would end up hidden.
  SetBaseFooterButtonsUI(true, true, 200.0f, 200.0f);
}

void BlueBGPopUps::ShowSocialFB() {
  SetBaseBodyContainers(true, true);
  Hang(socialFBgo, baseBodyRow1go);
  Place(socialFBgo, {0.0f, 0.0f, 0.0f});
  Show(socialFBgo, true);
  // The green button is wider here, 300 against the usual 200; the orange width has no visible
  // effect while that button is off.
  SetBaseFooterButtonsUI(true, false, 300.0f, 200.0f);
  SetBaseTopButtons(true, false, false);
  UpdateFontProps(baseBodyDescTxt, 29, kMessageColour, kMessageEdge);
}

// Sets the buttons alone; the body rows keep the state they had.
void BlueBGPopUps::ShowMessageCenter() {
  SetBaseTopButtons(true, false, true);
  SetBaseFooterButtonsUI(false, false, 200.0f, 200.0f);
}

void BlueBGPopUps::ShowTutorialInfo() {
  UIManager::HideAllChildren(gameObject());
  // Shown after the sweep, so it stays on even where it is one of the children just hidden.
  Show(tutorialPanelgo, true);
}

SpriteRef BlueBGPopUps::GetLevelInfoIcon(const std::string& spriteName) const { return FirstNamed(spriteContainer, spriteName); }

// The footer follows the page's position: of three pages, the first gets green, the second both
// and the third orange. The tests are not exclusive and the last matching call stands.
void BlueBGPopUps::ShowWhatsNewWindow(int32_t idx, const std::string& titleTxt, const std::string& descTxt) {
  SetBaseTopButtons(true, false, false);
  SetBaseBodyContainers(true, false);
  const int32_t n = static_cast<int32_t>(whatsNewInfoArraygo.size());
  if (idx == 0) SetBaseFooterButtonsUI(true, false, 200.0f, 200.0f);
  if (idx > 0 && idx < n - 1) SetBaseFooterButtonsUI(true, true, 200.0f, 200.0f);
  if (idx + 1 == n) SetBaseFooterButtonsUI(false, true, 200.0f, 200.0f);
  Show(baseBodyRow1go, true);
  // All pages are hidden first, so the page of an earlier call does not show through.
  for (Engine::GameObject* page : whatsNewInfoArraygo) Show(page, false);
  Show(whatsNewgo, true);
  Hang(whatsNewgo, baseBodyRow1go);
  Place(whatsNewgo, {0.0f, 0.0f, 0.0f});
  // For an index out of range or an empty slot the window stays up without a page.
  if (idx < 0 || idx >= n || !whatsNewInfoArraygo[idx]) return;
  Engine::GameObject* page = whatsNewInfoArraygo[idx];
  page->SetActive(true);
  // With true, inactive children are searched too. Texts are picked by object name, so renaming
  // "TitleTxt" or "InfoTxt" in the template would leave them unfilled.
  for (Engine::Text* text : page->GetComponentsInChildren<Engine::Text>(true)) {
    if (text->gameObject()->name == "TitleTxt") text->text = titleTxt;
    if (text->gameObject()->name == "InfoTxt") text->text = descTxt;
  }
}

// Returns the row's image, or null when there is no sprite or no row. An image already on the row
// is reused.
Engine::Image* BlueBGPopUps::SetBodyRow1Img(const SpriteRef& sprt) {
  // A picture no sprite list bears leaves the row without an image rather than a blank square.
  if (!sprt) RemoveBodyRow1Img();
  if (!baseBodyRow1go || !sprt) return nullptr;
  auto* image = baseBodyRow1go->GetComponent<Engine::Image>();
  if (!image) image = baseBodyRow1go->AddComponent<Engine::Image>();
  image->sprite = sprt;
  // Replaces the size given by SetBaseBodyContainers, so the picture has to be set after that call
  // to keep its own measures.
  SetSize(baseBodyRow1go, {sprt->rect.width, sprt->rect.height});
  return image;
}

void BlueBGPopUps::RemoveBodyRow1Img() {
  if (!baseBodyRow1go) return;
  // Removed at once, so a SetBodyRow1Img later in the same frame does not pick up an image about
  // to be destroyed.
  if (auto* image = baseBodyRow1go->GetComponent<Engine::Image>()) Engine::Object::DestroyImmediate(image);
}

// ---- pink layout

void PinkBGPopUps::Awake() {
  Engine::Object::DontDestroyOnLoad(gameObject());
  // Both ray effects start hidden; the popups that use them switch them on.
  Show(heartRayAnimgo, false);
  Show(episodeRayAnimgo, false);
}

void PinkBGPopUps::Update() {
  // The toggles can change at any time, so the captions are checked each frame instead of on an
  // event.
  KeepCaptionOffKnob(notifiToggle, notifiToggleTxt);
  KeepCaptionOffKnob(socialToggle, socialToggleTxt);
  UIManager* manager = UIManager::SafeInstance();
  // The panel gets its time step from here, so this call stops while this object is not being
  // updated. A missing manager or panel skips the frame.
  if (PopUpsSF* panel = manager ? manager->GetPopUpsSF() : nullptr) panel->CustomUpdate(Engine::Time::deltaTime());
}

void PinkBGPopUps::SetBaseHeight(float height) { SetHeight(basego, height); }

// Also turns the text on, since the episode and starter pack popups hide it.
void PinkBGPopUps::SetBaseBodyDesc(const std::string& desc) {
  Show(baseBodyDescText, true);
  if (baseBodyDescText) baseBodyDescText->text = desc;
}

void PinkBGPopUps::SetBaseFooterButtonsUI(bool isGreenBtn, bool isOrangeBtn, float greenBtnWidth, float orangeBtnWidth) {
  ArrangeFooter(baseFootergo, baseButtonsgo, baseGreenBtn, baseOrangeBtn, isGreenBtn, isOrangeBtn, greenBtnWidth, orangeBtnWidth);
}

// The long buttons need a footer 250 high instead of 100. When none is wanted they are parked and
// the height returns to 100, as the short buttons expect.
void PinkBGPopUps::SetBaseFooterLongButtonsUI(bool isGreenBtn, bool isOrangeBtn, bool isOrange2Btn) {
  SetHeight(baseFootergo, 250.0f);
  for (Engine::Button* button : {baseLongGreenBtn, baseLongOrangeBtn, baseLongOrange2Btn}) {
    Hang(Of(button), baseFootergo);
    Place(Of(button), {0.0f, 0.0f, 0.0f});
  }
  Show(baseLongGreenBtn, isGreenBtn);
  Show(baseLongOrangeBtn, isOrangeBtn);
  Show(baseLongOrange2Btn, isOrange2Btn);
  if (!isGreenBtn && !isOrangeBtn && !isOrange2Btn) {
    for (Engine::Button* button : {baseLongGreenBtn, baseLongOrangeBtn, baseLongOrange2Btn}) Hang(Of(button), baseLongButtonsgo);
    SetHeight(baseFootergo, 100.0f);
  }
}

// Unlike Hang, this keeps the object's world scale and rotation when the parent changes; its
// position is then reset to the middle of the body.
void PinkBGPopUps::UpdateParenttoBaseBody(Engine::GameObject* go) {
  if (!go || !baseBodygo) return;
  go->transform()->SetParent(baseBodygo->transform(), true);
  Place(go, {0.0f, 0.0f, 0.0f});
}

// Shared first step of the pink popups. It puts the base at a height of 100, so a popup that wants
// another height must place it after this call.
void PinkBGPopUps::ShowPopup(Engine::GameObject* popupGo) {
  Place(basego, {0.0f, 100.0f, 0.0f});
  Show(popupGo, true);
  Hang(popupGo, baseBodygo);
  Place(popupGo, {0.0f, 0.0f, 0.0f});
}

void PinkBGPopUps::ShowEpisodeCompletePopup() {
  Show(episodeRayAnimgo, true);
  Show(baseBodyDescText, false);
  Show(closeBtn, false);
  ShowPopup(episodeCompletePopup);
  SetBaseFooterButtonsUI(true, false, 200.0f, 200.0f);
  // Overrides the 100 set by ShowPopup.
  Place(basego, {0.0f, 130.0f, 0.0f});
  Show(baseSubPopup, true);
  // The sub-popup is stood upright, whatever turn it had before.
  if (baseSubPopup) baseSubPopup->transform()->SetLocalRotation(0.0f);
}

// A hammer's group has no field of its own: it is the parent object of the hammer's level text.
// Positions count from 1, and anything outside 1 to 3, or a missing text, gives null.
Engine::GameObject* PinkBGPopUps::HammerGroup(int32_t hammerPos) const {
  if (hammerPos < 1 || hammerPos > 3) return nullptr;
  const Engine::Text* text = hammers[hammerPos - 1].levelTxt;
  Engine::Transform* group = text ? text->transform()->parent() : nullptr;
  return group ? group->gameObject() : nullptr;
}

// Here hammerPos is the number of hammers to show. All groups are hidden first, so going from
// three to one leaves none over, and a number out of range shows none.
void PinkBGPopUps::SetGateLevelHammerView(int32_t hammerPos) {
  for (int32_t p = 1; p <= 3; ++p) Show(HammerGroup(p), false);
  // One row per count: two hammers stand at x = -100 and 100, three at -200, 0 and 200. The unset
  // entries of the shorter rows are not read, because p stops at hammerPos.
  static const float kRows[3][3] = {{0.0f}, {-100.0f, 100.0f}, {-200.0f, 0.0f, 200.0f}};
  if (hammerPos < 1 || hammerPos > 3) return;
  for (int32_t p = 1; p <= hammerPos; ++p) {
    Show(HammerGroup(p), true);
    Place(HammerGroup(p), {kRows[hammerPos - 1][p - 1], 112.0f, 0.0f});
  }
}

SpriteRef PinkBGPopUps::GetLevelGateIcon(const std::string& spriteName) const { return FirstNamed(levelGateIcons, spriteName); }

// Fills in one hammer, counted from 1, while SetGateLevelHammerView decides which groups are
// visible. Status 2 shows the disabled picture; any other value shows the active one.
void PinkBGPopUps::SetGateLevelHammerData(int32_t hammerPos, const std::string& levelTxt, const std::string& levelIcon,
                                          int32_t status) {
  if (hammerPos < 1 || hammerPos > 3) return;
  Hammer& row = hammers[hammerPos - 1];
  Show(row.activeImg, status != 2);
  Show(row.disabledImg, status == 2);
  if (row.levelTxt) row.levelTxt->text = levelTxt;
  if (row.levelImg) {
    // A name no gate icon bears leaves the level picture empty, not a blank square.
    row.levelImg->sprite = GetLevelGateIcon(levelIcon);
    Show(row.levelImg, row.levelImg->sprite != nullptr);
  }
}

void PinkBGPopUps::ShowStarterPack() {
  Show(baseBodyDescText, false);
  ShowPopup(starterPack);
  SetBaseFooterButtonsUI(false, false, 200.0f, 200.0f);
  // Hidden here because the episode popup switches it on and the part is shared.
  Show(baseSubPopup, false);
}

// Sets up one purchase window for several kinds of goods, with iconType choosing the picture. The
// footer buttons are parked, and the strike-through number and star background start hidden.
void PinkBGPopUps::ShowPurchaseMovesLivesBoostersPopup(const std::string& iconType) {
  Show(heartRayAnimgo, true);
  Show(closeBtn, true);
  ShowPopup(iapPurchasePopup);
  SetBaseFooterButtonsUI(false, false, 200.0f, 200.0f);
  Show(purchaseBar, true);
  Show(iapPurchaseNumTxtStrike, false);
  Show(iapPurchaseImgStarsBG, false);
  // "X7Moves" has its picture under another name, "X7Moves2Hammers"; other types are looked up as
  // they come.
  const SpriteRef sprite = GetBoostericonType(iconType == "X7Moves" ? "X7Moves2Hammers" : iconType);
  if (iapPurchaseImg) {
    iapPurchaseImg->sprite = sprite;
    // The size is taken from the sprite, so without one the image keeps its last size.
    if (sprite) SetSize(Of(iapPurchaseImg), {sprite->rect.width, sprite->rect.height});
  }
}

// "IncreaseLives" also accepts a sprite named "ExtraLives". If the list holds both, whichever
// comes first is returned.
SpriteRef PinkBGPopUps::GetBoostericonType(const std::string& spriteName) const {
  for (const SpriteRef& sprite : boosterTypeImgs) {
    if (!sprite) continue;
    if (sprite->name == spriteName || (spriteName == "IncreaseLives" && sprite->name == "ExtraLives")) return sprite;
  }
  return nullptr;
}
