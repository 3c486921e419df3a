/*
 * Builds in code the object trees that the tutorial spawns by name: the overlay canvas, the finger
 * and the finger's picture. Register hands the builder functions to the template registry, while
 * BuildPunctuation is called directly with a parent. BuildCanvas assembles the overlay from back
 * to front and stores the pieces in TutorialSF's fields, which that class then works with.
 * Creation order is therefore behaviour: it decides what covers what and which element meets the
 * pointer first.
 */
#include "tutorial/presentation/TutorialTemplates.h"

#include "matchthree/play/effects/SpriteSheet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/Text.h"
#include "tutorial/presentation/FloatingSprite.h"
#include "tutorial/presentation/TutorialOverlayGraphics.h"
#include "tutorial/presentation/TutorialSF.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"

namespace Harrowind::TQV::TutorialTemplates {

namespace {

using UI::OverlayRectTransform;

Engine::RectTransform* Stretched(const char* name, Engine::Transform* parent) {
  Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
  rect->Stretch();
  return rect;
}

// A touch-eating picture nobody sees.
Engine::Image* Invisible(Engine::RectTransform* rect) {
  auto* image = rect->gameObject()->AddComponent<Engine::Image>();
  // Zero alpha hides the picture while the graphic stays enabled, so it still takes part in
  // raycasts. Disabling it instead would let touches through.
  image->color = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
  image->raycastTarget = true;
  return image;
}

// The arrows by name, each turned to point where its name says; the picture points up.
void BuildArrows(Engine::Transform* parent, TutorialSF& overlay) {
  const struct {
    const char* name;
    // Degrees counterclockwise: 90 turns the upward picture to the left, -90 to the right.
    float rotation;
  } arrows[] = {{"ArrowUp", 0.0f}, {"ArrowDown", 180.0f}, {"ArrowLeft", 90.0f}, {"ArrowRight", -90.0f}};
  for (const auto& arrow : arrows) {
    Engine::Image* picture = UISystem::BuildPicture(parent, arrow.name, "tutorial_arrow", {}, kArrowSize);
    picture->transform()->SetLocalRotation(arrow.rotation);
    // The object keeps the arrow's name, which is how an entry such as "ArrowDown" is matched to
    // it.
    overlay.arrows.emplace_back(picture->gameObject());
  }
}

void BuildDialog(Engine::RectTransform* root, TutorialSF& overlay) {
  Engine::RectTransform* panel = Engine::CreateUiObject("TutorialPanel", root);
  panel->SetAnchorMin({0.0f, 1.0f});
  panel->SetAnchorMax({1.0f, 1.0f});
  // The anchors span the parent's full width, so x is a difference: with a margin of 50, a 1000
  // wide canvas gives a 900 wide panel. The height is absolute, as both anchors share the same y.
  panel->SetSizeDelta({-2.0f * kDialogMargin, kDialogHeight});
  panel->SetAnchoredPosition({0.0f, kTopPos});
  auto* animator = panel->gameObject()->AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(Engine::AnimatorController::Load("TutorialDialog"));
  Engine::RectTransform* content = Stretched("Content", panel);
  // Created before the text and the button, so it is drawn behind them.
  UISystem::Sliced(Stretched("Frame", content)->gameObject(), "tutorial_dialog")->raycastTarget = false;
  Engine::Text* text = UISystem::BuildLabel(content, "Description", {-kNextSize.x / 2.0f, 0.0f}, {}, kTextSize);
  auto* textRect = dynamic_cast<Engine::RectTransform*>(text->transform());
  textRect->Stretch();
  // Leaves room for the button on the right. With an inset of 40, a button 100 wide and content
  // 1000 wide, the text is 1000 - 80 - 100 = 820 wide; shifted 50 left it runs from 40 to 860.
  // Size and shift must change together, or the left inset is lost.
  textRect->SetSizeDelta({-2.0f * kTextInset.x - kNextSize.x, -2.0f * kTextInset.y});
  textRect->SetAnchoredPosition({-kNextSize.x / 2.0f, 0.0f});
  text->color = Engine::Color(0.29f, 0.17f, 0.10f, 1.0f);
  Engine::Button* next = UISystem::BuildButton(content, "NextButton", "tutorial_next", {}, kNextSize, "");
  auto* nextRect = dynamic_cast<Engine::RectTransform*>(next->transform());
  nextRect->SetAnchorMin({1.0f, 0.5f});
  nextRect->SetAnchorMax({1.0f, 0.5f});
  // In the same example the centre lies 70 from the right edge, so the button covers 880 to 980:
  // the extra 20 moves it into the right inset, away from the text.
  nextRect->SetAnchoredPosition({-kTextInset.x - kNextSize.x / 2.0f + 20.0f, 0.0f});
  overlay.tutorialPanel = panel->gameObject();
  overlay.description = text;
  overlay.nextBtn = next;
  overlay.dialogAniController = animator;
}

Engine::GameObject* BuildCanvas() {
  Engine::RectTransform* root = Engine::CreateUiObject(Canvas);
  // Stays inactive until the tree is complete, so that TutorialSF does not wake with its
  // references still empty.
  root->gameObject()->SetActive(false);
  auto* canvas = root->gameObject()->AddComponent<Engine::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  auto* scaler = root->gameObject()->AddComponent<Engine::CanvasScaler>();
  scaler->referenceResolution = kReference;
  scaler->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  auto* overlay = root->gameObject()->AddComponent<TutorialSF>();
  // These assignments replace the header's defaults, so a placement change for the spawned overlay
  // belongs in the constants.
  overlay->taskAlignPos = kTaskPos;
  overlay->topAlignPos = kTopPos;
  overlay->middleAlignPos = kMiddlePos;
  overlay->bottomAlignPos = kBottomPos;
  overlay->topOpenDimmPos = kOpenDimmPos;
  overlay->frameMaskImage = Engine::SpriteCatalog::Find("tutorial_hole_mask");

  // Fills the canvas and does not move with the hole, which gives the veil a fixed rect to follow.
  Engine::RectTransform* reference = Stretched("VeilReference", root);
  // Must come before MaskFrame: later siblings lie on top, so the click area inside the frame gets
  // the pointer ahead of this full-screen blocker.
  overlay->clickBlocker = Invisible(Stretched("ClickBlocker", root));

  // The hole: the veil is a child of its frame and keeps still on the screen as the frame moves.
  Engine::RectTransform* frame = Engine::CreateUiObject("MaskFrame", root);
  // No hole until a highlighted rect sizes the frame.
  frame->SetSizeDelta({0.0f, 0.0f});
  auto* framePicture = UISystem::Sliced(frame->gameObject(), "tutorial_hole_mask");
  framePicture->raycastTarget = false;
  auto* frameRect = frame->gameObject()->AddComponent<OverlayRectTransform>();
  Engine::RectTransform* area = Engine::CreateUiObject("MaskArea", frame);
  area->SetSizeDelta(kReference);
  auto* areaRect = area->gameObject()->AddComponent<OverlayRectTransform>();
  areaRect->reference = reference;
  auto* veil = Stretched("Veil", area)->gameObject()->AddComponent<TutorialVeil>();
  // Touches are the click blocker's job; a veil that took them would also cover the hole's
  // surroundings twice.
  veil->raycastTarget = false;
  veil->hole = framePicture;
  overlay->fadeBG = veil;
  overlay->maskArea = areaRect;
  // Stretched inside the frame, so the click area takes the hole's size and place without code of
  // its own.
  Engine::RectTransform* clickArea = Stretched("BoxAreaButton", frame);
  Invisible(clickArea);
  overlay->boxAreaButton = clickArea->gameObject()->AddComponent<Engine::Button>();

  Engine::RectTransform* background = Engine::CreateUiObject("MaskBackground", root);
  UISystem::Sliced(background->gameObject(), "tutorial_hole_frame")->raycastTarget = false;
  auto* backgroundRect = background->gameObject()->AddComponent<OverlayRectTransform>();
  // The order is fixed: TutorialSF reads index 0 as the mask frame and index 1 as the background.
  overlay->boxArea = {frameRect, backgroundRect};
  // As children of the background the arrows move with it and disappear when it is switched off.
  BuildArrows(background, *overlay);

  auto* layer = Stretched("TutorialLayer", root)->gameObject()->AddComponent<TutorialLayerImage>();
  (void)layer;
  BuildDialog(root, *overlay);

  Engine::RectTransform* skipParent = Engine::CreateUiObject("SkipParent", root);
  skipParent->SetAnchorMin({1.0f, 0.0f});
  skipParent->SetAnchorMax({1.0f, 0.0f});
  // Above the level's bottom bar, whose booster counts it would otherwise cover.
  skipParent->SetAnchoredPosition({-kSkipSize.x / 2.0f - 40.0f, kSkipSize.y / 2.0f + 270.0f});
  skipParent->SetSizeDelta(kSkipSize);
  overlay->skipAllButton = UISystem::BuildButton(skipParent, "SkipAllButton", "popup_button_no", {}, kSkipSize,
                                                 UISystem::PopupTemplates::Localized("id_hud_skip", "Skip"));
  // The parent is switched off, not the button, so activating skipAllButton's own object is not
  // enough to show it.
  skipParent->gameObject()->SetActive(false);
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

Engine::GameObject* BuildFingerPicture() {
  Engine::GameObject* hand = Engine::GameObject::Create(FingerPicture);
  // The scale sits on the outer object and so also shrinks or grows the picture's offset below,
  // keeping the fingertip on the origin at other scales.
  hand->transform()->SetLocalScale({kFingerScale, kFingerScale, 1.0f});
  Engine::GameObject* picture = Engine::GameObject::Create("Hand", hand->transform());
  auto* renderer = picture->AddComponent<Engine::SpriteRenderer>();
  renderer->SetSprite("tutorial_hand");
  // The fingertip, at the picture's top left, is the point the finger shows.
  picture->transform()->SetLocalPosition({0.55f, -0.8f, 0.0f});
  hand->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(Engine::AnimatorController::Load("Finger"));
  return hand;
}

Engine::GameObject* BuildFinger() {
  Engine::GameObject* finger = Engine::GameObject::Create(Finger);
  // Holds the picture's template name, not an object, so FingerPicture has to be registered as
  // well.
  finger->AddComponent<FloatingSprite>()->fingerTemplate = FingerPicture;
  return finger;
}

}  // namespace

Engine::GameObject* BuildPunctuation(Engine::Transform* parent) {
  Engine::GameObject* marks = Engine::GameObject::Create("Punctuation", parent);
  for (const char* sprite : {"Fx_Burst", "Fx_Orb"}) {
    // The sprite name doubles as the object name, so renaming a sprite renames its mark.
    Engine::GameObject* mark = Engine::GameObject::Create(sprite, marks->transform());
    auto* renderer = mark->AddComponent<Engine::SpriteRenderer>();
    renderer->sprite = Engine::SpriteCatalog::Find(sprite);
    renderer->SetEnabled(false);
    auto* sheet = mark->AddComponent<MatchThree::SpriteSheet>();
    // Shown only when its step picks it: the sheet leaves its renderer as the dialog sets it.
    sheet->behaveLikeTobrenWants = true;
    sheet->_totalFrame = 1;
  }
  return marks;
}

// The checks make repeated calls harmless, as when a test fixture registers for each test, and
// leave an existing registration under the same name in place.
void Register() {
  if (!Engine::Templates::Has(Canvas)) Engine::Templates::Register(Canvas, BuildCanvas);
  if (!Engine::Templates::Has(Finger)) Engine::Templates::Register(Finger, BuildFinger);
  if (!Engine::Templates::Has(FingerPicture)) Engine::Templates::Register(FingerPicture, BuildFingerPicture);
}

}  // namespace Harrowind::TQV::TutorialTemplates
