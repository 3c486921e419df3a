/*
 * Builds the loading screen and the map HUD in code, as trees of UI objects whose root carries the
 * panel component that gets pointers to the parts. RegisterTemplates hands the builders over by
 * name: the level window and the player card directly, the two screens inside a prefab group on
 * the UI manager's object. Each builder makes the visible parts first and fills the panel's fields
 * afterwards, then returns the root object.
 */
#include "ui/legacy/LegacyScreens.h"

#include <memory>
#include <string>
#include <utility>

#include "foundation/core/PrefabGroup.h"
#include "foundation/core/PrefabManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "ui/legacy/LevelWindowTemplate.h"
#include "ui/legacy/LoadingSF.h"
#include "ui/legacy/MapHUDSF.h"
#include "ui/legacy/PopUpTemplates.h"
#include "ui/legacy/ScaleformUI.h"
#include "ui/legacy/UIManager.h"

namespace LegacyScreens {
namespace {

// Makes a child object with a centred white label and returns the text component, so the caller
// can keep it in a panel field or reach its object. The position is the offset of the object's
// pivot from its anchors.
Engine::Text* AddText(Engine::Transform* parent, const std::string& name, Engine::Vector2 at, Engine::Vector2 size,
                      int32_t fontSize, const std::string& text) {
  Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  auto* label = rect->gameObject()->AddComponent<Engine::Text>();
  label->fontSize = fontSize;
  label->alignment = Engine::TextAnchor::MiddleCenter;
  label->color = Engine::Color::white();
  label->text = text;
  return label;
}

// Adds the image itself, so the object should not carry one yet. Slicing keeps the sprite's
// corners unstretched when the bar or button takes another size than the picture.
void Sliced(Engine::GameObject* go, const char* sprite) {
  auto* image = go->AddComponent<Engine::Image>();
  image->SetSprite(sprite);
  image->type = Engine::Image::Type::Sliced;
}

}  // namespace

// Siblings made later draw over earlier ones, so the picture comes first, the veil second and the
// bar and texts after them.
Engine::GameObject* BuildLoadingScreen() {
  Engine::RectTransform* root = Engine::CreateUiObject("LoadingScreen");
  auto* canvas = root->gameObject()->AddComponent<Engine::Canvas>();
  // Above kMapHudSortingOrder (101), so the loading screen covers the map HUD when both are up.
  canvas->sortingOrder = 150;
  // Expand gives a screen of another shape extra room instead of cropping, so parts placed by
  // reference pixels stay in view.
  root->gameObject()->AddComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  // The world map under a dusk veil.
  Engine::RectTransform* back = Engine::CreateUiObject("Background", root);
  back->Stretch();
  back->gameObject()->AddComponent<Engine::Image>()->SetSprite(kLoadingPicture);
  Engine::RectTransform* veil = Engine::CreateUiObject("Veil", root);
  veil->Stretch();
  // An image without a sprite draws as a flat colour; at an alpha of 0.85 about 15 per cent of the
  // picture shows through.
  veil->gameObject()->AddComponent<Engine::Image>()->color = kLoadingBack;

  Engine::RectTransform* container = Engine::CreateUiObject("ProgressBar", root);
  container->SetSizeDelta({820.0f, 60.0f});
  container->SetAnchoredPosition({0.0f, -420.0f});
  Engine::RectTransform* body = Engine::CreateUiObject("Body", container);
  body->SetSizeDelta({800.0f, 40.0f});
  Sliced(body->gameObject(), kBarBodySprite);
  Engine::RectTransform* fill = Engine::CreateUiObject("Fill", body);
  // Anchors and pivot all lie at the middle of the left edge, so a change of width moves just the
  // right end. At the 100 set below, the fill covers the first eighth of the 800 wide body.
  fill->SetAnchorMin({0.0f, 0.5f});
  fill->SetAnchorMax({0.0f, 0.5f});
  fill->SetPivot({0.0f, 0.5f});
  fill->SetAnchoredPosition({0.0f, 0.0f});
  fill->SetSizeDelta({100.0f, 40.0f});
  Sliced(fill->gameObject(), kBarFillSprite);

  Engine::GameObject* tips = Engine::CreateUiObject("Tips", root)->gameObject();
  // The texts must number kTipCount. With fewer the array still compiles but ends in null
  // pointers, which cannot be turned into the std::string that AddText takes.
  static const char* const kEnglish[kTipCount] = {
      "Match four in a row to make a rocket.", "Match a square of four to make a homing bomb.",
      "Boosters picked before a level are used at its start.", "Swap two power tiles to combine them.",
      "Stars from levels restore your habitats.", "Lives refill over time while you rest."};

  auto* panel = root->gameObject()->AddComponent<LoadingSF>();
  panel->loadingBar = body;
  panel->progressBarContainer = container->gameObject();
  panel->_loadingProgressTime = 0.25f;
  panel->loadingTmproTxt = AddText(root, "Status", {0.0f, -340.0f}, {900.0f, 60.0f}, 40, "Loading...");
  panel->accountInfo = AddText(root, "Account", {0.0f, -880.0f}, {1000.0f, 50.0f}, 30, "");
  panel->loadingInfo = AddText(root, "StartupStep", {0.0f, -500.0f}, {900.0f, 50.0f}, 30, "");
  // The tips lie on one another in the same place and start switched off, so showing one means
  // activating its object. Names count from 1 and the list from 0: loadingTips[0] is
  // id_loading_tip_1.
  for (int32_t i = 0; i < kTipCount; ++i) {
    Engine::Text* tip = AddText(tips->transform(), "id_loading_tip_" + std::to_string(i + 1), {0.0f, 0.0f},
                                {900.0f, 240.0f}, 48, kEnglish[i]);
    tip->gameObject()->SetActive(false);
    panel->loadingTips.push_back(tip->gameObject());
  }
  Engine::RectTransform* help = Engine::CreateUiObject("NeedHelp", root);
  help->SetSizeDelta({320.0f, 90.0f});
  help->SetAnchoredPosition({0.0f, -700.0f});
  Sliced(help->gameObject(), kHelpButtonSprite);
  help->gameObject()->AddComponent<Engine::Button>();
  AddText(help, "Label", {0.0f, 0.0f}, {320.0f, 90.0f}, 34, "Need help?");
  // Not drawn at all until it grows: a speck of a button would show a word in no room.
  help->SetLocalScale({0.0f, 0.0f, 1.0f});
  panel->needHelpbutton = help->gameObject()->GetComponent<Engine::Button>();
  return root->gameObject();
}

// The backdrop is made before the buttons, so it darkens what lies behind the HUD and leaves the
// buttons bright. The new-stuff button and the message badge start hidden; the life and message
// buttons are visible from the start.
Engine::GameObject* BuildMapHud() {
  Engine::RectTransform* root = Engine::CreateUiObject("MapHud");
  root->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = kMapHudSortingOrder;
  root->gameObject()->AddComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  // The highlight backdrop, off until asked for; it must not eat the map's taps.
  Engine::RectTransform* fade = Engine::CreateUiObject("FadeBG", root);
  fade->Stretch();
  auto* fadeImage = fade->gameObject()->AddComponent<Engine::Image>();
  fadeImage->color = Engine::Color(0.0f, 0.0f, 0.0f, 0.55f);
  fadeImage->raycastTarget = false;
  fade->gameObject()->SetActive(false);

  // Returns the rectangle as well as the button because the badge needs the message button's
  // rectangle as its parent.
  auto button = [&](const std::string& name, float y, const char* sprite) {
    Engine::RectTransform* rect = Engine::CreateUiObject(name, root);
    rect->SetSizeDelta({kMapHudButtonSize, kMapHudButtonSize});
    rect->SetAnchoredPosition({kMapHudX, y});
    rect->gameObject()->AddComponent<Engine::Image>()->SetSprite(sprite);
    return std::pair{rect, rect->gameObject()->AddComponent<Engine::Button>()};
  };
  auto [life, lifeButton] = button("LifeBtn", kMapHudLifeY, kMapHudLifeSprite);
  auto [message, messageButton] = button("MessageBtn", kMapHudMessageY, kMapHudMessageSprite);
  auto [fresh, freshButton] = button("NewStuffBtn", kMapHudNewStuffY, kMapHudNewStuffSprite);
  (void)life;
  (void)fresh;
  // As a child of the message button the badge moves and hides with it. Its centre is 45 from the
  // button's and it reaches 30 further, to 75, so it juts 10 past the button's edge at 65.
  Engine::RectTransform* badge = Engine::CreateUiObject("Badge", message);
  badge->SetSizeDelta({60.0f, 60.0f});
  badge->SetAnchoredPosition({45.0f, 45.0f});
  badge->gameObject()->AddComponent<Engine::Image>()->SetSprite(kMapHudBadgeSprite);
  Engine::Text* count = AddText(badge, "MessageNum", {0.0f, 0.0f}, {60.0f, 60.0f}, 34, "0");
  // Switching off the badge also hides the number inside it, so a new count stays unseen until the
  // badge object is activated.
  badge->gameObject()->SetActive(false);
  freshButton->gameObject()->SetActive(false);

  auto* panel = root->gameObject()->AddComponent<MapHUDSF>();
  panel->lifeBtn = lifeButton;
  panel->messageBtn = messageButton;
  panel->newStuffBtn = freshButton;
  panel->messageNumTxt = count;
  panel->fadeBG = fadeImage;
  // A picture the catalogue does not find is left out, so the list may hold fewer than two
  // entries, and with the first one missing the broken heart would stand at index 0.
  for (const char* name : {"Icon_Heart", "Icon_HeartBroken"}) {
    if (auto sprite = Engine::SpriteCatalog::Find(name)) panel->heartIcons.push_back(sprite);
  }
  return root->gameObject();
}

// Passes builder functions and not finished objects. The two names used in the group are the keys
// its panels are listed under, so a renamed entry must be renamed wherever it is asked for.
void RegisterTemplates() {
  Engine::Templates::Register(kLevelWindowTemplate, BuildLevelWindow);
  Engine::Templates::Register(kPlayerCardTemplate, BuildPlayerCard);
  Engine::Templates::Register("Prefabs/UIManager", [] {
    Engine::GameObject* object = Engine::GameObject::Create("UIManager");
    auto group = std::make_shared<PrefabGroup>();
    group->name = "LegacyScreens";
    group->m_Prefabs.push_back({"LoadingScreen", Engine::Template{"LoadingScreen", BuildLoadingScreen}});
    group->m_Prefabs.push_back({"MapHud", Engine::Template{"MapHud", BuildMapHud}});
    // Adds the pop-ups to the same group, which has to happen before the pointer is moved away
    // below.
    PopUpTemplates::Register(*group);
    auto* prefabs = object->AddComponent<Harrowind::Utilities::PrefabManager>();
    prefabs->m_Groups.push_back(std::move(group));
    // Added last, so the prefab manager and its group are already on the object when the UI
    // manager comes to life.
    object->AddComponent<UIManager>();
    return object;
  });
}

}  // namespace LegacyScreens
