// A new offline player's first start from a fresh data folder, as the game runs it: the consent
// popup, accepted by its button; the opening scene; level 1 with its story's first line; the
// story's next line tapped and the guided swap that follows.
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "session/hub/GameManager.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/story/IntroStory.h"
#include "tutorial/story/StoryPopup.h"
#include "ui/mainmenu/gates/PrivacyGates.h"

namespace Dwimbles::Gallery {

namespace {

namespace TQV = Harrowind::TQV;

// Finds the consent popup while it is really on show: the app must exist, hold the popup's object
// and have it active together with its parents. Otherwise the answer is null, so callers can poll
// it from the first frame on.
TQV::GDPRPopup* Consent() {
  const GameManager* app = GameManager::Instance();
  return app != nullptr && app->GDPRPopup && app->GDPRPopup->activeInHierarchy() ? app->GDPRPopup->GetComponent<TQV::GDPRPopup>()
                                                                                 : nullptr;
}

// Null while no story popup is showing, which both the wait and the tap below count on.
TQV::StoryPopup* Story() { return GalleryStage::Showing<TQV::StoryPopup>(); }

bool InLevel() { return Engine::SceneManager::GetActiveScene().name() == "MatchThree"; }

}  // namespace

// These four screens are stages of one first start, so their order matters: each goes on from
// where the one before it left the game, and none of them puts anything back.
void AddFirstStartScreens(GalleryScreens& screens) {
  screens.Add({"first_start_consent", "First start from a fresh folder: the consent popup", GalleryPlace::FirstStart,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Waiting for the popup alone would be too early. The closing function presses
                 // this button, so the wait lasts until the button takes input.
                 co_await stage.Until(
                     [] {
                       const TQV::GDPRPopup* consent = Consent();
                       return consent != nullptr && consent->acceptButton && consent->acceptButton->IsInteractable();
                     },
                     "the consent popup");
                 co_await stage.Seconds(1.0f);
               },
               [] {
                 // This closing function moves the game forward instead of undoing anything:
                 // accepting the consent is what lets the opening scene of the next screen come.
                 if (TQV::GDPRPopup* consent = Consent()) GalleryStage::Press(consent->acceptButton.get());
               }});
  screens.Add({"first_start_intro", "First start: the opening scene after the consent", GalleryPlace::FirstStart,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Nothing is pressed here; the routine waits for the opening scene to turn up by
                 // itself.
                 co_await stage.Until([] { return Engine::Object::FindObjectOfType<TQV::IntroStory>() != nullptr; },
                                      "the opening scene");
                 co_await stage.Seconds(1.5f);
               }});
  screens.Add({"first_start_story", "First start: level 1 and its story's first line", GalleryPlace::FirstStart,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Both conditions are needed, as a story popup by itself would not prove that the
                 // level's scene is the active one.
                 co_await stage.Until([] { return InLevel() && Story() != nullptr; }, "the first level's story");
                 co_await stage.Seconds(1.0f);
               }});
  screens.Add({"first_start_guided_swap", "First start: the story's next line tapped, then the guided swap",
               GalleryPlace::FirstStart, [](GalleryStage& stage) -> Engine::Routine {
                 // The tap needs the story line the screen before left open. If it is gone,
                 // nothing is pressed and the wait below decides whether the guided swap arrives.
                 if (TQV::StoryPopup* story = Story()) GalleryStage::Press(story->nextButton.get());
                 co_await stage.Until(
                     [] {
                       // The tests run from left to right, so a missing dialog is never read. An
                       // active dialog without step data doesn't count yet, since it has no swap
                       // to guide.
                       const auto* step = Engine::Object::FindObjectOfType<TQV::TutorialDialog>();
                       return step != nullptr && step->gameObject()->activeInHierarchy() && step->CurrentStepData() != nullptr;
                     },
                     "the guided swap");
                 co_await stage.Seconds(1.5f);
               }});
}

}  // namespace Dwimbles::Gallery
