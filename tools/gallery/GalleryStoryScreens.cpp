// The stories and what comes with the tutorials' steps: the story popup with one and two
// speakers and an event's portraits, the story inside the first level waiting for a blue match,
// the opening scene, the auto-skip question and the skip button a step offers.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "session/hub/ArgBundle.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "tuning/tables/Story.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/presentation/TutorialSF.h"
#include "tutorial/story/IntroStory.h"
#include "tutorial/story/StoryPopup.h"
#include "tutorial/story/StoryTemplates.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Dwimbles::Gallery {

namespace {

using namespace Harrowind::TQV;

// Arguments for the story popup. "eventSpeaker" is left out of the bundle when no event is given,
// not stored as an empty string, so a plain story carries only its lines and its key.
ArgBundle StoryArgs(const std::string& key, const std::vector<Dialogue>& lines, const std::string& event = "") {
  ArgBundle args;
  args.PutObject("Dialogues", lines, false);
  args.PutString("StoryKey", key);
  if (!event.empty()) args.PutString("eventSpeaker", event);
  return args;
}

// Turns speaker and line-id pairs into dialogue records in the same order, which is the order they
// are spoken in. The third field stays empty, and `user` is the same for all lines of one call:
// {"wobbert", "x"} becomes {"wobbert", "x", "", "left"} unless the caller passes another value.
std::vector<Dialogue> Lines(const std::vector<std::pair<std::string, std::string>>& lines, const std::string& user = "left") {
  std::vector<Dialogue> out;
  for (const auto& [speaker, id] : lines) out.push_back({speaker, id, "", user});
  return out;
}

// The leave step shared by the popup screens. It dismisses whatever popups are open instead of
// remembering the one its screen opened, so it also works when the popup never came up.
void CloseAll() {
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current()) popups->dismissAllOpenPopups();
}

// Keeps the opening scene's object between the two callbacks of its screen: they capture nothing,
// so the one that destroys the scene can reach it only through this static.
Engine::Ref<Engine::GameObject>& Intro() {
  static Engine::Ref<Engine::GameObject> intro;
  return intro;
}

void HideSkip() {
  if (TutorialSF* overlay = TutorialSF::Instance()) {
    // The button's parent is switched off, not the button alone, so anything else under that
    // parent disappears with it.
    if (overlay->skipAllButton) overlay->skipAllButton->transform()->parent()->gameObject()->SetActive(false);
    overlay->HideMenu(nullptr, 0);
  }
}

}  // namespace

// Only registers the screens. The lambdas capture nothing and build their arguments when they run,
// so a screen can be shown again and starts from the same state each time. The last callback of an
// entry has to undo what its routine left on the stage.
void AddStoryScreens(GalleryScreens& screens) {
  screens.Add({"story_two_speakers", "A story: two speakers, the one speaking brought forward with her name",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Two lines by two speakers and no press on the next button, so the popup stays
                 // on the first line with "dwimblette" speaking.
                 ArgBundle args = StoryArgs("Gallery_Story", Lines({{"dwimblette", "id_story_pre2_1"},
                                                                                            {"wobbert", "id_story_pre2_2"}}));
                 // `args` is a local of the coroutine and lives in its frame, so it stays valid
                 // while the opening is awaited.
                 co_await stage.OpenPopup("StoryPopup", args);
                 co_await stage.Seconds(0.6f);
               },
               CloseAll});
  screens.Add({"story_last_line", "A story on its last line: the next arrow and the close button",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ArgBundle args = StoryArgs("Gallery_Story", Lines({{"dwimblette", "id_story_post2_1"},
                                                                                            {"wobbert", "id_story_post2_2"}}));
                 co_await stage.OpenPopup("StoryPopup", args);
                 // One press takes a story of two lines from the first to the last. The number of
                 // presses depends on the list above: a third line would need a second press. If
                 // the popup is not showing, the press is skipped.
                 if (auto* popup = GalleryStage::Showing<StoryPopup>()) GalleryStage::Press(popup->nextButton.get());
                 co_await stage.Seconds(0.6f);
               },
               CloseAll});
  screens.Add({"story_one_speaker", "A story of one speaker in the middle", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The only story here that replaces the default "left", passing "User" for its
                 // speaker. With a single line, the first line is also the last.
                 ArgBundle args = StoryArgs("Gallery_Story", Lines({{"wobbert", "id_story_post1_1"}}, "User"));
                 co_await stage.OpenPopup("StoryPopup", args);
                 co_await stage.Seconds(0.6f);
               },
               CloseAll});
  screens.Add({"story_halloween", "A story of the Halloween event: the speakers in their hats", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The third argument puts "Halloween" into the bundle as "eventSpeaker". The
                 // lines are ordinary story lines, so the event changes only the bundle and not
                 // the dialogue list.
                 ArgBundle args = StoryArgs("Gallery_Story", Lines({{"wobbert", "id_story_inside1_1"},
                                                                                            {"dwimblette", "id_story_inside1_2"}}),
                                                                  "Halloween");
                 co_await stage.OpenPopup("StoryPopup", args);
                 co_await stage.Seconds(0.6f);
               },
               CloseAll});
  screens.Add({"story_inside_level1", "The first level's story over the board, waiting for a blue match after two lines",
               GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Uses the popup's own key for the first level in place of "Gallery_Story", since
                 // this story behaves differently from the plain ones: it stops for a match on the
                 // board.
                 ArgBundle args = StoryArgs(StoryPopup::InsideLevel1, Lines({{"wobbert", "id_story_inside1_1"},
                                                                                                    {"dwimblette", "id_story_inside1_2"},
                                                                                                    {"wobbert", "id_story_inside1_3"}}));
                 co_await stage.OpenPopup("StoryPopup", args);
                 // Of the three lines, the first is shown on opening and the second after this
                 // press. The third is left for after the match, so there must be no second press
                 // here.
                 if (auto* popup = GalleryStage::Showing<StoryPopup>()) GalleryStage::Press(popup->nextButton.get());
                 co_await stage.Seconds(1.2f);
               },
               CloseAll});
  screens.Add({"tutorial_autoskip_popup", "The question whether tutorials are skipped from now on", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("TutorialSkipPopup"); },
               CloseAll});
  screens.Add({"tutorial_autoskip_offer", "A tutorial step offering the skip button beside its dialog", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 TutorialSF* overlay = TutorialSF::SafeInstance();
                 // The dialog is put up before the skip button is asked for, because the offer
                 // belongs to a step that is already showing.
                 overlay->ShowDialog({UISystem::PopupTemplates::Localized("id_tut_moves", "Every swap uses one move.")},
                                     TutorialAlignment::Bottom, 1, true, false, 0.0f);
                 TutorialManager* manager = TutorialManager::Instance();
                 // The offer goes through the tutorial dialog's command dispatcher, as text, and
                 // not by switching on the overlay's button directly. Without a manager or its
                 // dialog the command is not sent and the step stands alone.
                 if (manager != nullptr && manager->dialog) manager->dialog->ActionDispatcher({"cmd_show_autoskip|1"});
                 co_await stage.Seconds(0.8f);
               },
               HideSkip});
  screens.Add({"intro_story", "The opening scene over the loading screen, its play button shown", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Registration has to come before Instantiate, which finds the scene by its
                 // resource path.
                 StoryTemplates::RegisterIntro();
                 Intro() = Engine::Object::Instantiate(IntroStoryController::ResourcePath);
                 // Longer than the waits of the popup screens, because the picture wanted is the
                 // later one in which the play button is already shown.
                 co_await stage.Seconds(3.0f);
               },
               [] {
                 // Does nothing if the scene was never made. The next showing assigns a new object
                 // to the same slot.
                 if (Intro()) Engine::Object::Destroy(Intro().get());
               }});
}

}  // namespace Dwimbles::Gallery
