/*
 * Builds the popup screen's blue and pink layouts and the shop row in code, as trees of UI
 * objects, and registers the builders as templates. The small helpers each make one element;
 * BuildFrame uses them for the panel both layouts share, and each layout builder then adds its
 * sub-panels. A builder writes raw pointers to the finished elements into the layout component on
 * the root, so those pointers hold only while the tree lives. Sub-panels are built inactive beside
 * the frame, waiting for the layout to show them. Creation order is part of the design, because
 * later siblings are drawn over earlier ones.
 */
#include "ui/legacy/PopUpTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Templates.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Shadow.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "ui/legacy/LevelWindowPanels.h"
#include "ui/legacy/PopUpLayouts.h"

namespace PopUpTemplates {
namespace {

using Engine::RectTransform;
using Engine::Vector2;

// The frame's title, body and footer widths are derived from this: 860 - 240 = 620 for the title,
// 860 - 100 = 760 for body and footer. Most sub-panels are 720 wide so that they fit in the 760 of
// the body; a narrower base needs those numbers changed too.
constexpr float kBaseWidth = 860.0f;
const Engine::Color kVeil{0.05f, 0.04f, 0.12f, 0.6f};
const Engine::Color kTitleEdge{0.35f, 0.08f, 0.22f, 1.0f};

// Creates every positioned element here. The size is a size delta, so it is the real size only
// while both anchors are at one point; after Stretch or split anchors it counts as an addition to
// the anchored area. Callers that go on to AnchorAt pass a zero position, since that call replaces
// it.
RectTransform* Node(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 at) {
  RectTransform* rect = Engine::CreateUiObject(name, parent);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return rect;
}

// Returns the image so that a caller can tint it or keep it in the same expression. Pass sliced
// for frames, buttons and strips that are used at many sizes: the sprite's corners then keep their
// shape while the middle stretches.
Engine::Image* Picture(RectTransform* rect, const char* sprite, bool sliced = false) {
  auto* image = rect->gameObject()->AddComponent<Engine::Image>();
  image->SetSprite(sprite);
  if (sliced) image->type = Engine::Image::Type::Sliced;
  return image;
}

// A label that shrinks to fit, so that no language's text runs out of its box.
Engine::Text* Label(Engine::Transform* parent, const std::string& name, Vector2 size, Vector2 at, int32_t fontSize,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter, Engine::Color colour = Engine::Color::white()) {
  RectTransform* rect = Node(name, parent, size, at);
  auto* text = rect->gameObject()->AddComponent<Engine::Text>();
  text->fontSize = fontSize;
  text->resizeTextForBestFit = true;
  // The largest size is the wanted size, so best fit can only shrink the text, never enlarge a
  // short caption. The floor of 14 is the limit for long translations; a box too small for its
  // text at 14 has to be made bigger.
  text->resizeTextMaxSize = fontSize;
  text->resizeTextMinSize = 14;
  text->alignment = alignment;
  text->color = colour;
  // Labels lie over buttons and panels, so they must not catch the taps meant for what is
  // underneath.
  text->raycastTarget = false;
  return text;
}

// Adds a new outline component at each call without looking for an existing one, so call it once
// per label. Labels made by PictureButton and the frame's title already have theirs.
void Edge(Engine::Text* text, Engine::Color colour) {
  auto* outline = text->gameObject()->AddComponent<Engine::Outline>();
  outline->effectColor = colour;
  outline->effectDistance = {2.0f, -2.0f};
}

// Returns the button with its caption, in that order, so callers can unpack the pair straight into
// two layout fields. The caption box is derived from the button's size: a 340 by 80 button gets a
// 310 by 56 label, raised by 4. A button narrower than 30 or lower than 24 would give a negative
// box.
std::pair<Engine::Button*, Engine::Text*> PictureButton(Engine::Transform* parent, const std::string& name, Vector2 size, Vector2 at,
                                                        const char* sprite, int32_t fontSize = 36) {
  RectTransform* rect = Node(name, parent, size, at);
  Picture(rect, sprite, true);
  auto* button = rect->gameObject()->AddComponent<Engine::Button>();
  Engine::Text* text = Label(rect, "Txt", {size.x - 30.0f, size.y - 24.0f}, {0.0f, 4.0f}, fontSize);
  Edge(text, Engine::Color(0.1f, 0.1f, 0.1f, 0.6f));
  return {button, text};
}

Engine::Button* IconButton(Engine::Transform* parent, const std::string& name, Vector2 size, const char* sprite) {
  RectTransform* rect = Node(name, parent, size, {0.0f, 0.0f});
  Picture(rect, sprite);
  return rect->gameObject()->AddComponent<Engine::Button>();
}

// Anchored to a corner or edge of the parent, the position counted from there.
void AnchorAt(RectTransform* rect, Vector2 anchor, Vector2 at) {
  // Both anchors go to the same point, so the element is not stretched and keeps the size given to
  // Node. It then follows that corner or edge when the parent is resized: the title, at the top
  // edge with y -62, stays 62 below the top whatever height the base gets.
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition(at);
}

// The canvas and the scaler sit on the root, so each layout is a canvas of its own with its own
// place in the drawing order. The layout component is added to this same object by the builders.
// The root itself stays active; only what is below it is hidden.
RectTransform* Root(const std::string& name) {
  RectTransform* root = Engine::CreateUiObject(name);
  root->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = kSortingOrder;
  root->gameObject()->AddComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  // The veil over the screen behind the window; it takes the taps that miss the window.
  root->gameObject()->AddComponent<Engine::Image>()->color = kVeil;
  return root;
}

// Deactivates the object and returns it, so that a panel can be hidden and stored in its field in
// one statement. The children keep their own active flag: they reappear with the panel, or as soon
// as they are moved under an active parent, as with the parked footer buttons.
Engine::GameObject* Hidden(RectTransform* rect) {
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

// The catalogue's sprite of that name; none, and no warning, while no catalogue lists it.
std::shared_ptr<const Engine::Sprite> Known(const char* name) {
  // Contains is asked before Find to keep the lookup quiet for a name that is not listed. Callers
  // must test the result, since it may be null.
  return Engine::SpriteCatalog::Contains(name) ? Engine::SpriteCatalog::Find(name) : nullptr;
}

// The frame every menu of a layout shares: base panel with title, close button, body and footer.
struct Frame {
  RectTransform* base;
  Engine::Text* title;
  Engine::Button* close;
  RectTransform* body;
  RectTransform* footer;
};

// Title and close button are anchored to the top of the base and the footer to its bottom, so they
// keep their margins when a layout changes the base's height; 500 is only the starting value. The
// body is placed from the centre instead. Everything here is a child of the base, so hiding the
// base hides the whole frame.
Frame BuildFrame(RectTransform* root, const char* frameSprite) {
  Frame f{};
  f.base = Node("Base", root, {kBaseWidth, 500.0f}, {0.0f, 0.0f});
  Picture(f.base, frameSprite, true);
  RectTransform* title = Node("Title", f.base, {kBaseWidth - 240.0f, 90.0f}, {0.0f, 0.0f});
  AnchorAt(title, {0.5f, 1.0f}, {0.0f, -62.0f});
  f.title = title->gameObject()->AddComponent<Engine::Text>();
  f.title->fontSize = 56;
  f.title->resizeTextForBestFit = true;
  // A long title shrinks from 56 down to 20 inside its 620 wide box, which leaves 120 free on each
  // side of the base for the corner buttons.
  f.title->resizeTextMaxSize = 56;
  f.title->resizeTextMinSize = 20;
  f.title->alignment = Engine::TextAnchor::MiddleCenter;
  f.title->fontStyle = Engine::TextFontStyle::Bold;
  f.title->color = Engine::Color::white();
  f.title->raycastTarget = false;
  Edge(f.title, kTitleEdge);
  f.close = IconButton(f.base, "CloseBtn", {100.0f, 100.0f}, kCloseButton);
  // The button only gives its general transform, so it is cast back to the rectangle type. The
  // cast holds because IconButton makes its object through Node.
  AnchorAt(dynamic_cast<RectTransform*>(f.close->transform()), {1.0f, 1.0f}, {-30.0f, -30.0f});
  f.body = Node("Body", f.base, {kBaseWidth - 100.0f, 300.0f}, {0.0f, -20.0f});
  f.footer = Node("Footer", f.base, {kBaseWidth - 100.0f, 100.0f}, {0.0f, 0.0f});
  AnchorAt(f.footer, {0.5f, 0.0f}, {0.0f, 80.0f});
  return f;
}

// The green and orange footer buttons in their parking place.
std::pair<std::pair<Engine::Button*, Engine::Text*>, std::pair<Engine::Button*, Engine::Text*>> FooterButtons(RectTransform* parking) {
  auto green = PictureButton(parking, "GreenBtn", {200.0f, 96.0f}, {0.0f, 0.0f}, kGreenButton);
  auto orange = PictureButton(parking, "OrangeBtn", {200.0f, 96.0f}, {0.0f, 0.0f}, kOrangeButton);
  return {green, orange};
}

// A settings row: a light strip with its caption on the left.
RectTransform* Row(Engine::Transform* parent, const std::string& name, float y) {
  RectTransform* row = Node(name, parent, {700.0f, 76.0f}, {0.0f, y});
  Picture(row, kRow, true);
  return row;
}

// Writes the caption through the label argument and returns the toggle, so the field passed in is
// filled before the call returns. The switch is two pictures: the back is always there for the off
// state and takes the taps, and the mark is the graphic the toggle shows while it is on.
Engine::Toggle* OnOff(Engine::Transform* parent, const std::string& name, Vector2 at, Engine::Text** label) {
  RectTransform* rect = Node(name, parent, {210.0f, 64.0f}, at);
  auto* back = Picture(rect, kToggleOff, true);
  auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
  toggle->targetGraphic = back;
  RectTransform* on = Node("On", rect, {210.0f, 64.0f}, {0.0f, 0.0f});
  // The mark fills the back completely, so it covers the off picture when shown and follows any
  // later change of the switch's size.
  on->Stretch();
  auto* mark = Picture(on, kToggleOn, true);
  mark->raycastTarget = false;
  toggle->graphic = mark;
  // The caption stays clear of the knob: PinkBGPopUps moves it to the free side as the switch turns,
  // and it shrinks there ("Disconnect", "Déconnecter") instead of running under the knob.
  *label = Label(rect, "Label", {PopUpLayout::kCaptionWidth, 50.0f}, {PopUpLayout::kCaptionShift, 2.0f}, 30);
  (*label)->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  Edge(*label, Engine::Color(0.1f, 0.1f, 0.1f, 0.6f));
  return toggle;
}

}  // namespace

// Builds the pink layout and returns its root. Every panel is a child of the root beside the
// frame, inactive, with its texts mostly left for the layout's users to fill. A new panel needs a
// field in PinkBGPopUps and a call to Hidden, or it would lie open over every window.
Engine::GameObject* BuildPinkBGPopUps() {
  RectTransform* root = Root("PinkBGPopUps");
  Engine::Transform* r = root;
  auto* pink = root->gameObject()->AddComponent<PinkBGPopUps>();

  // Both ray pictures are made before the frame so that they are drawn behind the window. They
  // share one sprite and differ by tint and size, pink for the first and gold for the second.
  RectTransform* hearts = Node("HeartRays", root, {1000.0f, 1000.0f}, {0.0f, 100.0f});
  Picture(hearts, kRays)->color = Engine::Color(1.0f, 0.75f, 0.85f, 0.8f);
  pink->heartRayAnimgo = Hidden(hearts);
  RectTransform* rays = Node("EpisodeRays", root, {1100.0f, 1100.0f}, {0.0f, 130.0f});
  Picture(rays, kRays)->color = Engine::Color(1.0f, 0.93f, 0.6f, 0.85f);
  pink->episodeRayAnimgo = Hidden(rays);

  Frame f = BuildFrame(root, kPinkFrame);
  pink->basego = f.base->gameObject();
  pink->baseTitleTxt = f.title;
  pink->closeBtn = f.close;
  pink->baseBodygo = f.body->gameObject();
  pink->baseFootergo = f.footer->gameObject();
  pink->baseBodyDescText = Label(f.body, "BodyDesc", {720.0f, 280.0f}, {0.0f, 0.0f}, 38);
  Edge(pink->baseBodyDescText, kTitleEdge);

  RectTransform* parking = Node("Buttons", root, {10.0f, 10.0f}, {0.0f, 0.0f});
  // The child buttons stay active inside the hidden parking object, so moving one under an active
  // parent is enough to make it visible.
  auto [green, orange] = FooterButtons(parking);
  pink->baseButtonsgo = Hidden(parking);
  pink->baseGreenBtn = green.first;
  pink->baseGreenBtnTxt = green.second;
  pink->baseOrangeBtn = orange.first;
  pink->baseOrangeBtnTxt = orange.second;
  RectTransform* longParking = Node("LongButtons", root, {10.0f, 10.0f}, {0.0f, 0.0f});
  auto longGreen = PictureButton(longParking, "LongGreenBtn", {560.0f, 76.0f}, {0.0f, 0.0f}, kGreenButton);
  auto longOrange = PictureButton(longParking, "LongOrangeBtn", {560.0f, 76.0f}, {0.0f, 0.0f}, kOrangeButton);
  auto longOrange2 = PictureButton(longParking, "LongOrange2Btn", {560.0f, 76.0f}, {0.0f, 0.0f}, kOrangeButton);
  pink->baseLongButtonsgo = Hidden(longParking);
  std::tie(pink->baseLongGreenBtn, pink->baseLongGreenBtnTxt) = longGreen;
  std::tie(pink->baseLongOrangeBtn, pink->baseLongOrangeBtnTxt) = longOrange;
  std::tie(pink->baseLongOrange2Btn, pink->baseLongOrange2BtnTxt) = longOrange2;

  RectTransform* note = Node("SubPopup", f.base, {640.0f, 200.0f}, {0.0f, 0.0f});
  // The note hangs under the window: its centre is 130 below the base's bottom edge and it is 200
  // high, so its top edge is 30 below the base. As a child of the base it moves with that edge and
  // disappears with the frame.
  AnchorAt(note, {0.5f, 0.0f}, {0.0f, -130.0f});
  Picture(note, kNote, true);
  const Engine::Color ink{0.35f, 0.2f, 0.1f, 1.0f};
  pink->baseSubPPTitleTxt = Label(note, "Title", {560.0f, 60.0f}, {0.0f, 50.0f}, 40, Engine::TextAnchor::MiddleCenter, ink);
  pink->baseSubPPDescTxt = Label(note, "Desc", {560.0f, 90.0f}, {0.0f, -30.0f}, 28, Engine::TextAnchor::MiddleCenter, ink);
  pink->baseSubPopup = Hidden(note);

  // settings
  RectTransform* settings = Node("SettingsPopup", root, {720.0f, 340.0f}, {0.0f, 0.0f});
  // The rows are 76 high with centres 84 apart, which leaves a gap of 8. In a row the caption
  // spans -330 to 90 and the switch 125 to 335, within the row's -350 to 350, so a wider caption
  // would soon reach the switch.
  RectTransform* notifyRow = Row(settings, "NotificationsRow", 120.0f);
  pink->notifiTxt = Label(notifyRow, "Caption", {420.0f, 60.0f}, {-120.0f, 0.0f}, 34, Engine::TextAnchor::MiddleLeft, ink);
  pink->notifiToggle = OnOff(notifyRow, "NotificationsToggle", {230.0f, 0.0f}, &pink->notifiToggleTxt);
  RectTransform* socialRow = Row(settings, "SocialRow", 36.0f);
  pink->socialTxt = Label(socialRow, "Caption", {420.0f, 60.0f}, {-120.0f, 0.0f}, 34, Engine::TextAnchor::MiddleLeft, ink);
  pink->socialToggle = OnOff(socialRow, "SocialToggle", {230.0f, 0.0f}, &pink->socialToggleTxt);
  std::tie(pink->inviteBtn, pink->inviteTxt) = PictureButton(settings, "InviteBtn", {340.0f, 80.0f}, {-180.0f, -52.0f}, kGreenButton, 32);
  std::tie(pink->helpBtn, pink->helpTxt) = PictureButton(settings, "HelpBtn", {340.0f, 80.0f}, {180.0f, -52.0f}, kGreenButton, 32);
  std::tie(pink->legalBtn, pink->legalTxt) = PictureButton(settings, "LegalBtn", {340.0f, 80.0f}, {-180.0f, -140.0f}, kOrangeButton, 32);
  std::tie(pink->restoreBtn, pink->restoreBtnTxt) =
      PictureButton(settings, "RestoreBtn", {340.0f, 80.0f}, {180.0f, -140.0f}, kOrangeButton, 32);
  pink->settingsPopup = Hidden(settings);

  // shop
  RectTransform* shop = Node("IAPShopPopup", root, {720.0f, 480.0f}, {0.0f, 0.0f});
  RectTransform* container = Node("Container", shop, {700.0f, 460.0f}, {0.0f, 0.0f});
  auto* column = container->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  column->spacing = 8.0f;
  // The column leaves the entries their own height and does not spread them out, so a short list
  // stays packed at the top. With entries 100 high and spacing 8, four take 4 * 100 + 3 * 8 = 424
  // of the container's 460.
  column->childControlHeight = false;
  column->childForceExpandHeight = false;
  column->childAlignment = Engine::TextAnchor::UpperCenter;
  pink->iapShopContainer = container->gameObject();
  pink->iapNoShopTxt = Label(shop, "NoShopTxt", {640.0f, 120.0f}, {0.0f, 0.0f}, 34);
  // The layout keeps the entry's template name, not an object. It must be the name that Register
  // gives to BuildShopEntry, which is why both use the same constant.
  pink->IAPPrefab = kShopEntry;
  pink->iapShopPopup = Hidden(shop);

  // more lives
  RectTransform* more = Node("MoreLivesPopup", root, {720.0f, 300.0f}, {0.0f, 0.0f});
  pink->outOfLivesDescTxt = Label(more, "Desc", {680.0f, 100.0f}, {0.0f, 90.0f}, 32);
  std::tie(pink->getMoreLivesBtn, pink->getMoreLivesBtnTxt) = PictureButton(more, "GetMoreLivesBtn", {340.0f, 80.0f}, {-180.0f, -20.0f}, kGreenButton, 30);
  std::tie(pink->askForHelpBtn, pink->askForHelpBtnTxt) = PictureButton(more, "AskForHelpBtn", {340.0f, 80.0f}, {180.0f, -20.0f}, kOrangeButton, 30);
  std::tie(pink->upgradeLivesBtn, pink->upgradeLivesBtnTxt) = PictureButton(more, "UpgradeLivesBtn", {400.0f, 80.0f}, {0.0f, -110.0f}, kOrangeButton, 30);
  pink->moreLivesPopup = Hidden(more);

  // purchase bar, over the top of the screen
  RectTransform* bar = Node("PurchaseBar", root, {900.0f, 110.0f}, {0.0f, 0.0f});
  AnchorAt(bar, {0.5f, 1.0f}, {0.0f, -120.0f});
  std::tie(pink->buyCoinsBtn, pink->buyCoinsNumTxt) = PictureButton(bar, "BuyCoinsBtn", {300.0f, 90.0f}, {-200.0f, 0.0f}, kGreenButton, 34);
  std::tie(pink->buyStarsBtn, pink->buyStarsNumTxt) = PictureButton(bar, "BuyStarsBtn", {300.0f, 90.0f}, {200.0f, 0.0f}, kGreenButton, 34);
  // The coin is a child of the button, so it moves and hides with it. It sticks out at the left on
  // purpose of the numbers: its left edge is at -130 - 35 = -165, while the button ends at -150.
  // The star is set the same way.
  RectTransform* coin = Node("Coin", pink->buyCoinsBtn->transform(), {70.0f, 70.0f}, {-130.0f, 4.0f});
  Picture(coin, "Icon_Coin");
  RectTransform* star = Node("Star", pink->buyStarsBtn->transform(), {70.0f, 70.0f}, {-130.0f, 4.0f});
  Picture(star, "Icon_Star");
  pink->purchaseBar = Hidden(bar);

  // episode complete
  RectTransform* episode = Node("EpisodeCompletePopup", root, {720.0f, 300.0f}, {0.0f, 0.0f});
  pink->epCompTxt = Label(episode, "EpComp", {680.0f, 70.0f}, {0.0f, 100.0f}, 40);
  pink->epCompDescTxt = Label(episode, "EpCompDesc", {680.0f, 90.0f}, {0.0f, 10.0f}, 30);
  pink->epGenericDescTxt = Label(episode, "EpGenericDesc", {680.0f, 90.0f}, {0.0f, -90.0f}, 28);
  pink->episodeCompletePopup = Hidden(episode);

  // out of lives
  RectTransform* out = Node("OutOfLivesPopup", root, {720.0f, 320.0f}, {0.0f, 0.0f});
  RectTransform* heart = Node("Heart", out, {120.0f, 120.0f}, {-250.0f, 10.0f});
  Picture(heart, "Icon_HeartBroken");
  pink->timeUntilDescTxt = Label(out, "TimeUntil", {420.0f, 60.0f}, {0.0f, 42.0f}, 32);
  pink->livesTimerTxt = Label(out, "LivesTimer", {420.0f, 70.0f}, {0.0f, -26.0f}, 48);
  // This button takes the same place as the broken heart and is a little larger, 130 against 120.
  // Being created later, it covers the broken heart whenever it is shown.
  RectTransform* tamblin = Node("UpgradeBtn", out, {130.0f, 130.0f}, {-250.0f, 10.0f});
  Picture(tamblin, "Icon_Heart");
  pink->tamblinBtn = tamblin->gameObject()->AddComponent<Engine::Button>();
  std::tie(pink->olGetMoreLivesBtn, pink->olGetMoreLivesBtnTxt) = PictureButton(out, "GetMoreLivesBtn", {340.0f, 80.0f}, {-180.0f, -120.0f}, kGreenButton, 30);
  std::tie(pink->olAskForHelpBtn, pink->olAskForHelpBtnTxt) = PictureButton(out, "AskForHelpBtn", {340.0f, 80.0f}, {180.0f, -120.0f}, kOrangeButton, 30);
  std::tie(pink->dressDwimbletteBtn, pink->dressDwimbletteBtnTxt) = PictureButton(out, "DressBtn", {340.0f, 80.0f}, {0.0f, -210.0f}, kOrangeButton, 30);
  pink->outOfLivesPopup = Hidden(out);

  // starter pack: two packs side by side
  RectTransform* starter = Node("StarterPack", root, {720.0f, 360.0f}, {0.0f, 0.0f});
  // Fills one pack's fields through references to the pointers, so both packs share one set of
  // measures. The stars, coins and price arguments have the same type, and a swapped pair would
  // compile and put the numbers in the wrong places. At x -180 and 180 the 330 wide cards leave 30
  // between them.
  auto pack = [&](const std::string& name, float x, Engine::Text*& stars, Engine::Text*& coins, Engine::Text*& price,
                  Engine::Button*& buy, Engine::Text*& buyTxt, Engine::Text*& offer) {
    RectTransform* card = Node(name, starter, {330.0f, 300.0f}, {x, 10.0f});
    Picture(card, kNote, true);
    offer = Label(card, "Offer", {300.0f, 50.0f}, {0.0f, 110.0f}, 28, Engine::TextAnchor::MiddleCenter, ink);
    stars = Label(card, "Stars", {180.0f, 50.0f}, {40.0f, 50.0f}, 34, Engine::TextAnchor::MiddleCenter, ink);
    Picture(Node("Star", card, {56.0f, 56.0f}, {-90.0f, 50.0f}), "Icon_Star");
    coins = Label(card, "Coins", {180.0f, 50.0f}, {40.0f, -6.0f}, 34, Engine::TextAnchor::MiddleCenter, ink);
    Picture(Node("Coin", card, {56.0f, 56.0f}, {-90.0f, -6.0f}), "Icon_Coin");
    price = Label(card, "Price", {280.0f, 44.0f}, {0.0f, -60.0f}, 30, Engine::TextAnchor::MiddleCenter, ink);
    std::tie(buy, buyTxt) = PictureButton(card, "BuyBtn", {260.0f, 70.0f}, {0.0f, -115.0f}, kGreenButton, 28);
  };
  pack("Pack1", -180.0f, pink->pk1StarNumTxt, pink->pk1CoinsNumTxt, pink->pk1PriceNumTxt, pink->pk1BuyBtn, pink->pk1BuyBtnTxt, pink->pk1OfferTxt);
  pack("Pack2", 180.0f, pink->pk2StarNumTxt, pink->pk2CoinsNumTxt, pink->pk2PriceNumTxt, pink->pk2BuyBtn, pink->pk2BuyBtnTxt, pink->pk2OfferTxt);
  pink->pktimeLeftTxt = Label(starter, "TimeLeft", {300.0f, 44.0f}, {-140.0f, -170.0f}, 28);
  pink->pktimeLeftNumTxt = Label(starter, "TimeLeftNum", {260.0f, 44.0f}, {160.0f, -170.0f}, 32);
  pink->starterPack = Hidden(starter);

  // level gate: three hammer positions, each a group holding its level text
  RectTransform* gate = Node("GateLevelHammer", root, {720.0f, 340.0f}, {0.0f, 0.0f});
  // Index 0 is position 1, so the names run from Hammer1 to Hammer3. All three groups start hidden
  // at the same spot, and showing the gate panel alone shows none of them: a position has to be
  // switched on, and placed, separately.
  for (int32_t p = 0; p < 3; ++p) {
    RectTransform* group = Node("Hammer" + std::to_string(p + 1), gate, {180.0f, 150.0f}, {0.0f, 112.0f});
    PinkBGPopUps::Hammer& h = pink->hammers[p];
    RectTransform* level = Node("LevelImg", group, {110.0f, 110.0f}, {0.0f, 10.0f});
    h.levelImg = level->gameObject()->AddComponent<Engine::Image>();
    level->gameObject()->SetActive(false);
    h.activeImg = Picture(Node("HammerActive", group, {70.0f, 70.0f}, {50.0f, 40.0f}), "Block_Hammer");
    // Lies exactly over the active hammer and is the same sprite darkened by its tint. Both are
    // active when built, so one of them has to be hidden for the position's state to be readable.
    h.disabledImg = Picture(Node("HammerDisabled", group, {70.0f, 70.0f}, {50.0f, 40.0f}), "Block_Hammer");
    h.disabledImg->color = Engine::Color(0.35f, 0.35f, 0.35f, 0.9f);
    // The label must stay a direct child of the group, because the layout's Hammer record finds
    // the group as this text's parent.
    h.levelTxt = Label(group, "LevelTxt", {170.0f, 40.0f}, {0.0f, -60.0f}, 28);
    group->gameObject()->SetActive(false);
  }
  pink->glDescTxt = Label(gate, "Desc", {680.0f, 60.0f}, {0.0f, 20.0f}, 30);
  pink->glDescplayNowTxt = Label(gate, "PlayNowTxt", {400.0f, 50.0f}, {0.0f, -30.0f}, 34);
  std::tie(pink->glRepairBtn, pink->glRepairBtnTxt) = PictureButton(gate, "RepairBtn", {330.0f, 80.0f}, {-180.0f, -100.0f}, kOrangeButton, 30);
  std::tie(pink->glPlayBtn, pink->glPlayBtnTxt) = PictureButton(gate, "PlayBtn", {330.0f, 80.0f}, {180.0f, -100.0f}, kGreenButton, 30);
  std::tie(pink->glAskforHelpBtn, pink->glAskforHelpBtnTxt) = PictureButton(gate, "AskForHelpBtn", {330.0f, 70.0f}, {-180.0f, -180.0f}, kOrangeButton, 26);
  std::tie(pink->glWatchVideoBtn, pink->glWatchVideoBtnTxt) = PictureButton(gate, "WatchVideoBtn", {330.0f, 70.0f}, {180.0f, -180.0f}, kGreenButton, 26);
  for (const char* name : {"Rebuild"}) {
    // Unlisted sprites are skipped, so the list may be shorter than the names here or empty. Look
    // entries up by sprite name, not by index.
    if (auto sprite = Known(name)) pink->levelGateIcons.push_back(sprite);
  }
  pink->gateLevelHammer = Hidden(gate);

  // target
  RectTransform* target = Node("TargetInfoPopup", root, {760.0f, 560.0f}, {0.0f, 0.0f});
  Picture(target, kPinkFrame, true);
  pink->targetInfoImg = Picture(Node("TargetImg", target, {240.0f, 240.0f}, {0.0f, 80.0f}), kNote);
  pink->targetInfoTxt = Label(target, "TargetTxt", {680.0f, 140.0f}, {0.0f, -150.0f}, 40);
  Edge(pink->targetInfoTxt, kTitleEdge);
  // The button sits on the panel itself, so a tap anywhere on the target window counts. The panel
  // has its own frame picture and does not depend on the shared base.
  pink->targetPopupBtn = target->gameObject()->AddComponent<Engine::Button>();
  pink->targetInfoPopup = Hidden(target);

  // purchase
  RectTransform* purchase = Node("IAPPurchasePopup", root, {720.0f, 340.0f}, {0.0f, 0.0f});
  RectTransform* starsBack = Node("StarsBG", purchase, {200.0f, 200.0f}, {-200.0f, 60.0f});
  Picture(starsBack, kRays)->color = Engine::Color(1.0f, 0.95f, 0.6f, 0.9f);
  pink->iapPurchaseImgStarsBG = Hidden(starsBack);
  pink->iapPurchaseImg = Picture(Node("PurchaseImg", purchase, {160.0f, 160.0f}, {-200.0f, 60.0f}), kNote);
  pink->iapPurchaseNumTxt = Label(purchase, "NumTxt", {160.0f, 70.0f}, {100.0f, -5.0f}, 48);
  Edge(pink->iapPurchaseNumTxt, kTitleEdge);
  pink->iapPurchaseNumTxtStrike = Label(purchase, "NumTxtStrike", {120.0f, 50.0f}, {20.0f, -5.0f}, 34,
                                        Engine::TextAnchor::MiddleCenter, Engine::Color(0.8f, 0.8f, 0.8f, 1.0f));
  pink->iapPurchaseNumTxtStrike->text = "";
  pink->iapPurchaseDescTxt = Label(purchase, "Desc", {420.0f, 120.0f}, {110.0f, 90.0f}, 28);
  auto [buy, buyTxt] = PictureButton(purchase, "BuyBtn", {300.0f, 86.0f}, {0.0f, -120.0f}, kGreenButton, 32);
  (void)buyTxt;
  pink->iapPurchaseBtn = buy;
  // The buy button shows an icon and a price instead of a plain caption, so the caption
  // PictureButton made is hidden. The icon spans -128 to -72 and the price -50 to 110, both inside
  // the 300 wide button.
  buyTxt->gameObject()->SetActive(false);
  pink->iapPurchaseIcon = Picture(Node("Icon", buy->transform(), {56.0f, 56.0f}, {-100.0f, 4.0f}), "Icon_Coin");
  pink->iapPurchasePriceTxt = Label(buy->transform(), "Price", {160.0f, 60.0f}, {30.0f, 4.0f}, 34);
  std::tie(pink->iapWatchVideoBtn, pink->iapWatchVideoBtnTxt) =
      PictureButton(purchase, "WatchVideoBtn", {300.0f, 70.0f}, {0.0f, -200.0f}, kOrangeButton, 26);
  for (const char* name : {"X7Moves2Hammers", "ExtraLives", "UnlockBlocker"}) {
    if (auto sprite = Known(name)) pink->boosterTypeImgs.push_back(sprite);
  }
  pink->iapPurchasePopup = Hidden(purchase);

  // gate complete
  RectTransform* complete = Node("GateLevelHammerComplete", root, {720.0f, 300.0f}, {0.0f, 0.0f});
  pink->glcHammerImg = Picture(Node("HammerImg", complete, {140.0f, 140.0f}, {0.0f, 80.0f}), "Block_Hammer");
  pink->glcDescTxt = Label(complete, "Desc", {680.0f, 80.0f}, {0.0f, -30.0f}, 30);
  std::tie(pink->glcRepairBtn, pink->glcRepairBtnTxt) = PictureButton(complete, "RepairBtn", {340.0f, 80.0f}, {0.0f, -120.0f}, kGreenButton, 30);
  pink->gateLevelHammerComplete = Hidden(complete);
  (void)r;
  return root->gameObject();
}

// Builds the blue layout and returns its root. It follows the same pattern as the pink one, but
// its frame has two body rows in place of the single body, and extra buttons in the top corners.
Engine::GameObject* BuildBlueBGPopUps() {
  RectTransform* root = Root("BlueBGPopUps");
  auto* blue = root->gameObject()->AddComponent<BlueBGPopUps>();
  Frame f = BuildFrame(root, kBlueFrame);
  blue->basego = f.base->gameObject();
  blue->baseTitleTxt = f.title;
  blue->closeBtn = f.close;
  blue->baseFootergo = f.footer->gameObject();
  f.body->gameObject()->SetActive(true);
  blue->baseBodyRow1go = Node("BodyRow1", f.base, {0.0f, 180.0f}, {0.0f, 90.0f})->gameObject();
  blue->baseBodyRow2go = Node("BodyRow2", f.base, {0.0f, 200.0f}, {0.0f, -95.0f})->gameObject();
  for (Engine::GameObject* row : {blue->baseBodyRow1go, blue->baseBodyRow2go}) {
    auto* rect = dynamic_cast<RectTransform*>(row->transform());
    // The rows span 5% to 95% of the base's width, and their size delta of 0 in x adds nothing:
    // 0.9 * 860 = 774. Both vertical anchors are at the middle, so the heights of 180 and 200 stay
    // fixed when the base's height changes.
    rect->SetAnchorMin({0.05f, 0.5f});
    rect->SetAnchorMax({0.95f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
  }
  // The two rows replace the shared body here, so it is removed. No field of the layout points to
  // it, and f.body must not be used after this.
  Engine::Object::Destroy(f.body->gameObject());
  RectTransform* desc = Node("BodyDesc", blue->baseBodyRow2go->transform(), {0.0f, 0.0f}, {0.0f, 0.0f});
  // The text has no size of its own; it fills row 2 and follows whatever size that row is given.
  desc->Stretch();
  blue->baseBodyDescTxt = desc->gameObject()->AddComponent<Engine::Text>();
  blue->baseBodyDescTxt->fontSize = 34;
  blue->baseBodyDescTxt->resizeTextForBestFit = true;
  blue->baseBodyDescTxt->resizeTextMaxSize = 34;
  blue->baseBodyDescTxt->resizeTextMinSize = 14;
  blue->baseBodyDescTxt->alignment = Engine::TextAnchor::MiddleCenter;
  blue->baseBodyDescTxt->raycastTarget = false;

  RectTransform* back = Node("TopBackBtn", f.base, {100.0f, 100.0f}, {0.0f, 0.0f});
  AnchorAt(back, {0.0f, 1.0f}, {30.0f, -30.0f});
  Picture(back, kBackButton);
  blue->topBackBtn = back->gameObject()->AddComponent<Engine::Button>();
  auto [selectAll, selectAllTxt] = PictureButton(f.base, "SelectAllBtn", {200.0f, 70.0f}, {0.0f, 0.0f}, kGreenButton, 26);
  AnchorAt(dynamic_cast<RectTransform*>(selectAll->transform()), {1.0f, 1.0f}, {-200.0f, -40.0f});
  // The layout has no field for this caption, nor for the tutorial's next button, so both texts
  // are written here while the label is at hand.
  selectAllTxt->text = "All";
  blue->selectAllBtn = selectAll;

  RectTransform* parking = Node("Buttons", root, {10.0f, 10.0f}, {0.0f, 0.0f});
  auto [green, orange] = FooterButtons(parking);
  blue->baseButtonsgo = Hidden(parking);
  std::tie(blue->baseGreenBtn, blue->baseGreenBtnTxt) = green;
  std::tie(blue->baseOrangeBtn, blue->baseOrangeBtnTxt) = orange;

  // The help pages' pictures: the power tiles and what they do.
  RectTransform* help = Node("HelpPopups", root, {10.0f, 10.0f}, {0.0f, 0.0f});
  // The pages are stored in the order of this list, from index 0 for the horizontal tile to 4 for
  // the spellbook, so inserting one in the middle shifts the later indices. Each page is inactive
  // on its own as well as through its hidden parent.
  for (const char* sprite : {"Block_PowerTileHorizontal", "Block_PowerTileHomingBomb", "Block_PowerTileSmallBomb",
                             "Block_PowerTileRainbowBomb", "Block_PowerTileSpellbook"}) {
    RectTransform* page = Node(std::string("HelpPage_") + sprite, help, {150.0f, 150.0f}, {0.0f, 0.0f});
    Picture(page, sprite)->preserveAspect = true;
    page->gameObject()->SetActive(false);
    blue->helpInfoArraygo.push_back(page->gameObject());
  }
  blue->helpPopupsgo = Hidden(help);

  RectTransform* social = Node("SocialFB", root, {170.0f, 170.0f}, {0.0f, 0.0f});
  Picture(social, "menu_icon_facebook");
  blue->socialFBgo = Hidden(social);

  RectTransform* legal = Node("LegalSupport", root, {620.0f, 360.0f}, {0.0f, 0.0f});
  std::tie(blue->gameInfoBtn, blue->gameInfoTxt) = PictureButton(legal, "GameInfoBtn", {520.0f, 76.0f}, {0.0f, 135.0f}, kGreenButton, 30);
  std::tie(blue->privacyBtn, blue->privacyTxt) = PictureButton(legal, "PrivacyBtn", {520.0f, 76.0f}, {0.0f, 45.0f}, kGreenButton, 30);
  std::tie(blue->termsBtn, blue->termsTxt) = PictureButton(legal, "TermsBtn", {520.0f, 76.0f}, {0.0f, -45.0f}, kGreenButton, 30);
  std::tie(blue->devInfoBtn, blue->devInfoTxt) = PictureButton(legal, "DevInfoBtn", {520.0f, 76.0f}, {0.0f, -135.0f}, kOrangeButton, 30);
  blue->legalSupportgo = Hidden(legal);

  RectTransform* tutorial = Node("TutorialPanel", root, {760.0f, 300.0f}, {0.0f, -500.0f});
  Picture(tutorial, kNote, true);
  // The message box and the next button just meet: the message ends at 30 - 90 = -60 and the
  // button begins at -100 + 40 = -60. Making either one taller makes them overlap.
  blue->tutorialMsgTxt = Label(tutorial, "Msg", {660.0f, 180.0f}, {0.0f, 30.0f}, 32, Engine::TextAnchor::MiddleCenter,
                               Engine::Color(0.35f, 0.2f, 0.1f, 1.0f));
  auto [nextBtn, nextTxt] = PictureButton(tutorial, "NextBtn", {200.0f, 80.0f}, {220.0f, -100.0f}, kGreenButton, 30);
  nextTxt->text = "Next";
  blue->tutorialNextbtn = nextBtn;
  blue->tutorialPanelgo = Hidden(tutorial);

  RectTransform* news = Node("WhatsNew", root, {700.0f, 360.0f}, {0.0f, 0.0f});
  // The order gives the page index: 0 star, 1 coin, 2 heart. Only the page object is stored, so
  // its title and info labels have to be reached through it; keep the child names and their order
  // when changing a page.
  for (const char* sprite : {"Icon_Star", "Icon_Coin", "Icon_Heart"}) {
    RectTransform* page = Node(std::string("Page_") + sprite, news, {700.0f, 360.0f}, {0.0f, 0.0f});
    Picture(Node("Picture", page, {130.0f, 130.0f}, {0.0f, 90.0f}), sprite);
    Edge(Label(page, "TitleTxt", {660.0f, 60.0f}, {0.0f, -20.0f}, 40), kTitleEdge);
    Label(page, "InfoTxt", {660.0f, 100.0f}, {0.0f, -110.0f}, 30);
    page->gameObject()->SetActive(false);
    blue->whatsNewInfoArraygo.push_back(page->gameObject());
  }
  blue->whatsNewgo = Hidden(news);
  for (const char* name : {"TimeAttack", "ScoreAttack", "Objective", "Timed", "Moves"}) {
    if (auto sprite = Known(name)) blue->spriteContainer.push_back(sprite);
  }
  return root->gameObject();
}

// Builds one shop row with its view component. The root takes the template's name, and its height
// of 100 is what the shop's column stacks, since that column does not set heights itself.
Engine::GameObject* BuildShopEntry() {
  RectTransform* rect = Engine::CreateUiObject(kShopEntry);
  rect->SetSizeDelta({680.0f, 100.0f});
  rect->gameObject()->tag = "IAPPack";
  Picture(rect, kRow, true);
  auto* view = rect->gameObject()->AddComponent<ItemPanelItemRenderer>();
  const Engine::Color ink = LevelWindowRows::kRowTextColour;
  view->moneyIcon = Picture(Node("MoneyIcon", rect, {80.0f, 80.0f}, {-290.0f, 0.0f}), "Icon_Star");
  view->title = Label(rect, "Title", {260.0f, 50.0f}, {-110.0f, 18.0f}, 30, Engine::TextAnchor::MiddleLeft, ink);
  view->currencyIcon = Picture(Node("CurrencyIcon", rect, {44.0f, 44.0f}, {-220.0f, -24.0f}), "Icon_Star");
  view->numCurrency = Label(rect, "NumCurrency", {200.0f, 40.0f}, {-100.0f, -24.0f}, 26, Engine::TextAnchor::MiddleLeft, ink);
  view->videoText = Label(rect, "VideoText", {300.0f, 40.0f}, {-90.0f, -24.0f}, 26, Engine::TextAnchor::MiddleLeft, ink);
  auto [cost, costTxt] = PictureButton(rect, "CostBtn", {200.0f, 76.0f}, {220.0f, 0.0f}, kGreenButton, 30);
  (void)cost;
  // The view keeps only the caption of the cost button. The button itself is the caption's parent
  // object.
  view->costTxt = costTxt;
  // The row looks its currencies up as "star" and "coin".
  for (auto [name, as] : {std::pair{"Icon_Star", "star"}, std::pair{"Icon_Coin", "coin"}}) {
    if (auto sprite = Known(name)) {
      // The catalogue's sprite is shared and constant, so the row renames a copy. The copy keeps
      // the picture and changes only the name used for the lookup; a sprite that is not listed
      // simply leaves its currency out.
      auto named = std::make_shared<Engine::Sprite>(*sprite);
      named->name = as;
      view->currencyIcons.push_back(std::move(named));
    }
  }
  return rect->gameObject();
}

// Hands over the builder functions, so no window is built here. The two layouts are appended to
// the group without a check, so call this once per group. The shop entry goes into the global
// template list instead and is registered only if absent, which lets several groups be registered
// one after another.
void Register(PrefabGroup& group) {
  group.m_Prefabs.push_back({"BlueBGPopUps", Engine::Template{"BlueBGPopUps", BuildBlueBGPopUps}});
  group.m_Prefabs.push_back({"PinkBGPopUps", Engine::Template{"PinkBGPopUps", BuildPinkBGPopUps}});
  if (!Engine::Templates::Has(kShopEntry)) Engine::Templates::Register(kShopEntry, BuildShopEntry);
}

}  // namespace PopUpTemplates
