/*
 * Builds the story popup, the tutorial skip question and the intro scene as object trees in code.
 * Each builder makes a root, hangs the visual pieces under it, stores the ones the screen's class
 * needs in that class's public fields, and returns the root. Pieces that must not show at first
 * are switched off before the return. The builders add no click listeners themselves; the screen
 * classes work through the fields filled here. Register and RegisterIntro pass the builders on as
 * functions under a name, so no tree is built at registration.
 */
#include "tutorial/story/StoryTemplates.h"

#include <string>

#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/Text.h"
#include "tutorial/story/IntroStory.h"
#include "tutorial/story/IntroStoryAnimEvents.h"
#include "tutorial/story/StoryPopup.h"
#include "tutorial/story/TutorialSkipPopup.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/presentation/AnimationComponents.h"
#include "ui/framework/templates/TemplateKit.h"

namespace Harrowind::TQV::StoryTemplates {
namespace {

using UISystem::PopupTemplates::Localized;
namespace PL = UISystem::PopupLayout;

// Layout units of a 1080 by 1920 portrait screen. The 1000 wide bubble, placed at x 0, leaves 40
// units free on each side.
constexpr Engine::Vector2 kCanvas{1080.0f, 1920.0f};
constexpr Engine::Vector2 kPortrait{420.0f, 504.0f};
constexpr Engine::Vector2 kPlate{380.0f, 96.0f};
constexpr Engine::Vector2 kBubble{1000.0f, 420.0f};
constexpr float kPortraitY = 120.0f;
constexpr float kBubbleY = -420.0f;
// Start and end of the shooting star in the intro: it travels 840 units to the right and 560 down.
constexpr Engine::Vector2 kStarFrom{-460.0f, 860.0f};
constexpr Engine::Vector2 kStarTo{380.0f, 300.0f};
constexpr float kSparkleWait = 4.5f;

// Returns the Image rather than its object, so callers can change the colour or add components to
// it directly.
Engine::Image* Picture(Engine::Transform* parent, const std::string& name, const std::string& sprite, Engine::Vector2 offset,
                       Engine::Vector2 size) {
  return UISystem::BuildPicture(parent, name, sprite, offset, size);
}

// A speaker slot: child 0 the portrait, child 1 the name plate with its text.
Engine::GameObject* Slot(Engine::Transform* panel, const std::string& name, float x, Engine::Text** nameText) {
  // The slot has the portrait's own size, so the picture at offset zero fills it. Hiding the slot
  // hides the portrait and name plate together.
  Engine::RectTransform* slot = UISystem::BuildBox(panel, name, {x, kPortraitY}, kPortrait);
  // The portrait has to be created before the plate, because creation order gives them child
  // indexes 0 and 1.
  Picture(slot, "Portrait", "Story_wobbert", {0.0f, 0.0f}, kPortrait);
  // Centred just under the portrait's lower edge: -504 / 2 - 10 gives y -262, so the plate's upper
  // part overlaps the picture.
  Engine::RectTransform* plate = UISystem::BuildBox(slot, "NamePlate", {0.0f, -kPortrait.y / 2.0f - 10.0f}, kPlate);
  UISystem::Sliced(plate->gameObject(), "story_nameplate");
  Engine::Text* text =
      UISystem::BuildTintedLabel(plate, "Name", {0.0f, 0.0f}, {kPlate.x - 40.0f, kPlate.y - 16.0f}, 44, Engine::Color::white());
  // The label is created at 44 and the maximum is also 44, so a name is never enlarged. A long one
  // shrinks to fit the 340 by 80 box, down to the smallest popup font size.
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = PL::kSmallestFontSize;
  text->resizeTextMaxSize = 44;
  *nameText = text;
  return slot->gameObject();
}

}  // namespace

// The order matters in places: the root components come first so that the popup's fields can be
// filled as pieces appear, and siblings created later are drawn over earlier ones, which keeps the
// backdrop behind the panel.
Engine::GameObject* BuildStoryPopup() {
  Engine::RectTransform* root = Engine::CreateUiObject("StoryPopup");
  root->Stretch();
  auto* animator = root->gameObject()->AddComponent<Engine::Animator>();
  animator->SetController(PL::kWindowAnimator);
  // Placed on the same object as the Animator, which is also where
  // TutorialSkipPopup::CloseAnimatio looks for this component on its own popup.
  root->gameObject()->AddComponent<::AnimationEvent>();
  auto* popup = root->gameObject()->AddComponent<StoryPopup>();
  popup->baseAnimator = animator;
  popup->BackButtonType = UISystem::EBackButtonType::CloseCancel;
  Engine::RectTransform* content = Engine::CreateUiObject("Content", root);
  content->Stretch();
  popup->content = content->gameObject();
  // The backdrop stretches with the screen while the panel below keeps its fixed size, so a screen
  // of another shape is still covered and the layout inside the panel does not shift.
  Engine::RectTransform* back = Engine::CreateUiObject("Background", content);
  back->Stretch();
  auto* backImage = back->gameObject()->AddComponent<Engine::Image>();
  backImage->sprite = Engine::SpriteCatalog::Find("story_backdrop");
  popup->backGrond = backImage;

  Engine::RectTransform* panel = Engine::CreateUiObject("Panel", content);
  panel->SetSizeDelta(kCanvas);
  // The group covers everything in the panel but not the backdrop, which is the panel's sibling.
  // Fading the group therefore leaves the background visible.
  popup->panelGroup = panel->gameObject()->AddComponent<Engine::CanvasGroup>();
  // One variable serves all three slots. Slot overwrites it on each call, so it must be copied
  // into the popup's field before the next call.
  Engine::Text* name = nullptr;
  popup->mainSpeaker = Slot(panel, "MainSpeaker", 0.0f, &name);
  popup->mainSpeakerText = name;
  // At x -260 and 260 the two 420 wide portraits span -470 to -50 and 50 to 470, leaving 100 units
  // between them. Both overlap the main speaker's place in the middle.
  popup->speaker1 = Slot(panel, "Speaker1", -260.0f, &name);
  popup->speaker1NameText = name;
  popup->speaker2 = Slot(panel, "Speaker2", 260.0f, &name);
  popup->speaker2NameText = name;

  Engine::RectTransform* bubble = UISystem::BuildBox(panel, "Bubble", {0.0f, kBubbleY}, kBubble);
  UISystem::Sliced(bubble->gameObject(), "story_bubble");
  Engine::Text* line = UISystem::BuildTintedLabel(bubble, "DialogueText", {0.0f, 20.0f}, {kBubble.x - 120.0f, kBubble.y - 150.0f}, 48,
                                                  Engine::Color{0.25f, 0.16f, 0.08f});
  line->resizeTextForBestFit = true;
  line->resizeTextMinSize = PL::kSmallestFontSize;
  line->resizeTextMaxSize = 48;
  popup->dialogueText = line;

  // Sits at the bubble's lower right corner: 500 - 110 gives x 390 and -210 + 40 gives y -170, so
  // the 140 high button hangs 30 units over the lower edge.
  popup->nextButton = UISystem::BuildButton(bubble, "NextButton", "story_next", {kBubble.x / 2.0f - 110.0f, -kBubble.y / 2.0f + 40.0f},
                                            {140.0f, 140.0f}, "");
  Engine::Text* skipLabel = nullptr;
  // The bubble ends at y -630 and this button's centre is at -720, so its top is 30 units below
  // the bubble. The Face box is then moved to the front of the button's children, which pushes the
  // label from index 0 to index 1.
  popup->skipButton = UISystem::BuildButton(panel, "SkipButton", "story_skip", {-300.0f, kBubbleY - kBubble.y / 2.0f - 90.0f},
                                            {300.0f, 120.0f}, Localized("id_story_skip", "Skip"), &skipLabel);
  // The popup renames the skip button's second child at the last line.
  UISystem::BuildBox(popup->skipButton->transform(), "Face", {0.0f, 0.0f}, {300.0f, 120.0f})->SetAsFirstSibling();
  (void)skipLabel;

  // The corner close ends the story at any line, as the back key does.
  popup->closeButotn = UISystem::BuildButton(panel, "CloseButton", PL::kCloseSprite, {kCanvas.x / 2.0f - 90.0f, kCanvas.y / 2.0f - 280.0f},
                                             PL::kCloseSize, "");
  // Both fields refer to the same button, so a listener added through either one hears the same
  // click.
  popup->closeButton = popup->closeButotn;
  Engine::RectTransform* book = UISystem::BuildBox(panel, "BookContainer", {300.0f, kBubbleY - kBubble.y / 2.0f - 110.0f}, {220.0f, 220.0f});
  popup->bookContainer = book->gameObject();
  popup->bookCoverContainer = UISystem::BuildBox(book, "BookCoverContainer", {0.0f, 0.0f}, {220.0f, 220.0f})->gameObject();
  // The book and the side speakers start hidden, while the main speaker stays active. They are
  // switched off only after their children are built and stored in the popup's fields.
  book->gameObject()->SetActive(false);
  popup->speaker1->SetActive(false);
  popup->speaker2->SetActive(false);
  return root->gameObject();
}

Engine::GameObject* BuildTutorialSkipPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("TutorialSkipPopup", {860.0f, 700.0f});
  auto* popup = frame.root->AddComponent<TutorialSkipPopup>();
  popup->content = frame.content;
  // Replaces the frame's controller. The new one has to answer the triggers that TutorialSkipPopup
  // sets by name: "Open", "Close" and "MoveToSettings".
  frame.animator->SetController("TutorialSkipPopup");
  popup->baseAnimator = frame.animator;
  if (frame.title) {
    frame.title->text = Localized("id_tut_autoskip_title", "Skip tutorials?");
    // A long question shrinks to the banner rather than wrapping out of it.
    frame.title->resizeTextForBestFit = true;
    frame.title->resizeTextMinSize = PL::kSmallestFontSize;
    frame.title->resizeTextMaxSize = PL::kTitleFontSize;
  }
  // The popup's own buttons decide; the frame's close button is not one of them.
  if (frame.closeButton) frame.closeButton->gameObject()->SetActive(false);
  Engine::Text* message = UISystem::BuildTintedLabel(
      frame.panel, "Message", {0.0f, 60.0f}, {720.0f, 300.0f}, PL::kMessageFontSize, Engine::Color{0.3f, 0.2f, 0.1f},
      Localized("id_tut_autoskip_text", "Already know how to play? We can skip the tips from now on."));
  message->resizeTextForBestFit = true;
  message->resizeTextMinSize = PL::kSmallestFontSize;
  message->resizeTextMaxSize = PL::kMessageFontSize;
  // The two 320 wide buttons at x -190 and 190 leave 60 units between them and stay inside the 860
  // wide panel.
  popup->yes = UISystem::BuildButton(frame.panel, "YesButton", PL::kYesSprite, {-190.0f, -220.0f}, {320.0f, 120.0f},
                                     Localized("id_tut_autoskip_yes", "Skip"));
  popup->no = UISystem::BuildButton(frame.panel, "NoButton", PL::kNoSprite, {190.0f, -220.0f}, {320.0f, 120.0f},
                                    Localized("id_tut_autoskip_no", "Show me"));
  return frame.root;
}

Engine::GameObject* BuildIntroStory() {
  Engine::RectTransform* root = Engine::CreateUiObject("IntroStory");
  auto* canvas = root->gameObject()->AddComponent<Engine::Canvas>();
  // The high order counts together with overrideSorting and lifts the scene above the loading
  // screen.
  canvas->sortingOrder = 30000;
  canvas->overrideSorting = true;
  // Laid out on the game's reference screen, whatever the screen's size.
  root->gameObject()->AddComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  auto* intro = root->gameObject()->AddComponent<IntroStory>();
  intro->canvas = canvas;
  Engine::RectTransform* panel = Engine::CreateUiObject("AnimPanel", root);
  panel->Stretch();
  // The Animator and the event receiver added below share this object, since animation events are
  // delivered to components beside the Animator.
  auto* animator = panel->gameObject()->AddComponent<Engine::Animator>();
  animator->SetController("IntroStory");
  intro->AnimPanel = animator;
  // The clip's events play the story's sounds and end it.
  panel->gameObject()->AddComponent<IntroStoryAnimEvents>()->introStory = intro;
  Engine::RectTransform* night = Engine::CreateUiObject("Night", panel);
  night->Stretch();
  night->gameObject()->AddComponent<Engine::Image>()->sprite = Engine::SpriteCatalog::Find("intro_night");
  Picture(panel, "Dwimbles", "intro_dwimbles", {0.0f, -380.0f}, {1000.0f, 740.0f});
  // A shooting star crosses the night sky once.
  Engine::Image* star = Picture(panel, "ShootingStar", "Fx_Orb", kStarFrom, {72.0f, 72.0f});
  star->gameObject()->AddComponent<FlyAnimation>()->target = {kStarTo.x, kStarTo.y, 0.0f};
  // A little later a sparkle bursts over the dwimbles.
  Engine::RectTransform* sparkle = UISystem::BuildBox(panel, "Sparkle", {220.0f, -160.0f}, {160.0f, 160.0f});
  auto* sparkleAnimator = sparkle->gameObject()->AddComponent<Engine::Animator>();
  sparkleAnimator->SetController("IntroSparkle");
  Engine::Image* flash = Picture(sparkle, "Visual", "Fx_Flash", {0.0f, 0.0f}, {160.0f, 160.0f});
  // Fully transparent at the start, so the flash stays unseen until the sparkle's animation raises
  // its alpha.
  flash->color.a = 0.0f;
  auto* blast = sparkle->gameObject()->AddComponent<TriggerAnimation>();
  blast->animator = sparkleAnimator;
  blast->waitTime = kSparkleWait;
  Engine::RectTransform* bubble = UISystem::BuildBox(panel, "Caption", {0.0f, 560.0f}, {960.0f, 320.0f});
  UISystem::Sliced(bubble->gameObject(), "story_bubble");
  Engine::Text* caption = UISystem::BuildTintedLabel(
      bubble, "Text", {0.0f, 0.0f}, {860.0f, 240.0f}, 48, Engine::Color{0.25f, 0.16f, 0.08f},
      Localized("id_intro_story", "Night fell on Thistlewick, and the little dwimbles lost their way home. Will you help them?"));
  caption->resizeTextForBestFit = true;
  caption->resizeTextMinSize = PL::kSmallestFontSize;
  caption->resizeTextMaxSize = 48;
  intro->skipButton = UISystem::BuildButton(panel, "SkipButton", "story_skip", {330.0f, -860.0f}, {300.0f, 120.0f},
                                            Localized("id_story_skip", "Skip"));
  intro->playButton = UISystem::BuildButton(panel, "PlayButton", PL::kYesSprite, {0.0f, -860.0f}, {320.0f, 120.0f},
                                            Localized("id_intro_play", "Play"));
  // Play starts hidden and skip visible, so skipping is the one choice offered at first. Their
  // places do not overlap: play ends at x 160 and skip begins at 180.
  intro->playButton->gameObject()->SetActive(false);
  return root->gameObject();
}

void Register(PrefabGroup& group) {
  // The name given here is the key for the popup in the group, so it must stay equal to the name
  // used to open it.
  UISystem::PopupTemplates::Add(group, "StoryPopup", BuildStoryPopup);
  UISystem::PopupTemplates::Add(group, "TutorialSkipPopup", BuildTutorialSkipPopup);
}

// Takes the name from the controller's own constant, so the registered name follows any change to
// it.
void RegisterIntro() { Engine::Templates::Register(IntroStoryController::ResourcePath, BuildIntroStory); }

}  // namespace Harrowind::TQV::StoryTemplates
