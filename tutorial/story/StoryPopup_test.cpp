/*
 * Tests the story popup, the skip question, the intro step and the cutscene controller against a
 * running engine with a real tutorial manager. The fixture registers the story templates and wires
 * the manager to its dialog; the tests open popups with hand-made lines, press their buttons and
 * advance the time past the tweens. Whether the tutorials heard of a story's end is read from the
 * dialog's step number, and OnClose calls are counted in the fixture.
 */
#include "tutorial/story/StoryPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/system/AtomicFile.h"
#include "platform/engine/Templates.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "tuning/sheets/ByteTableReader.h"
#include "tutorial/data/TutorialData.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/data/tool/TutorialTableFiles.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/data/TutorialHelper.h"
#include "tutorial/story/CutsceneTutorialController.h"
#include "tutorial/story/IntroStory.h"
#include "tutorial/story/StoryTemplates.h"
#include "tutorial/story/TutorialSkipPopup.h"
#include "ui/level/loss/testing/LossTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

using Lines = std::vector<Dialogue>;

// Adds the story templates and a working tutorial manager to the shared level fixture, plus
// helpers that build lines, open a story and read a speaker slot.
class Stories : public LossTest {
 protected:
  Stories() {
    StoryTemplates::Register(*manager->popupPrefabGroup);
    MatchThree::MatchThreeGameSetting::Publish(std::make_shared<const MatchThree::MatchThreeGameSetting>());
    Engine::GameObject* object = Engine::GameObject::Create("TutorialManager");
    executor = object->AddComponent<TutorialDialog>();
    tutorials = object->AddComponent<TutorialManager>();
    // The manager gets its dialog before the first frame runs.
    tutorials->dialog = executor;
    runtime.RunFrames(1);
  }
  ~Stories() override {
    // The tutorial table and the published setting are shared beyond the fixture, so both are
    // cleared for the next test.
    TutorialData::unload();
    MatchThree::MatchThreeGameSetting::Publish(nullptr);
  }
  // Makes one line per speaker id, with the text ids "id_line_0", "id_line_1" and so on, and the
  // same user value on each.
  static Lines Speakers(const std::vector<std::string>& ids, const std::string& user = "") {
    Lines lines;
    for (size_t i = 0; i < ids.size(); ++i) lines.push_back({ids[i], "id_line_" + std::to_string(i), "", user});
    return lines;
  }
  StoryPopup* OpenStory(const Lines& lines, const std::string& key, const std::string& event = "") {
    auto args = std::make_shared<ArgBundle>();
    args->PutObject("Dialogues", lines, false);
    args->PutString("StoryKey", key);
    if (!event.empty()) args->PutString("eventSpeaker", event);
    // Counts every OnClose call, so a test can tell a single close from a double one.
    args->PutListner("OnClose", [this](const ArgBundle&) { ++closes; });
    return OpenSettled<StoryPopup>(args);
  }
  // A tutorial waiting for the story's end: two steps on endStoryDialog of the key, so that a
  // second firing would move it past the first.
  void WaitForStoryEnd(const std::string& key) {
    TutorialData::Data first;
    first.trigger = static_cast<int32_t>(TutorialTriggerType::endStoryDialog);
    first.args = {key};
    // The first step dismisses itself as soon as it is triggered, so one firing leaves
    // tutorialStep at 1. The second waits for a button and would stay triggered if the story's end
    // came twice.
    first.dismiss = static_cast<int32_t>(TutorialDismissType::immediate);
    first.dialogType = static_cast<int32_t>(TutorialData::DialogType::nothing);
    TutorialData::Data second = first;
    second.dismiss = static_cast<int32_t>(TutorialDismissType::button);
    ByteTableReader reader(TutorialTableFiles::StepsToBytes({first, second}));
    ASSERT_TRUE(TutorialData::load(reader, "story"));
    ASSERT_TRUE(executor->OnLoaded());
  }
  // Reads the portrait at child 0 of the slot; an empty string means it has no sprite. The name
  // plate read by Plate is child 1.
  static std::string Portrait(const Engine::Ref<Engine::GameObject>& slot) {
    auto* image = slot->transform()->GetChild(0)->GetComponent<Engine::Image>();
    return image->sprite ? image->sprite->name : std::string();
  }
  static float Scale(const Engine::Ref<Engine::GameObject>& slot) { return slot->transform()->GetChild(0)->localScale().x; }
  static bool Plate(const Engine::Ref<Engine::GameObject>& slot) { return slot->transform()->GetChild(1)->gameObject()->activeSelf(); }
  // Uses the popup's own fallback to the id, so the expectations hold with or without a stored
  // name.
  std::string NameOf(const std::string& id) const { return app->GetHabitatStorySpeakerName(id).value_or(id); }

  TutorialDialog* executor = nullptr;
  TutorialManager* tutorials = nullptr;
  int closes = 0;
};

TEST_F(Stories, TwoSpeakersTakeTheirSlotsAndTheOneSpeakingIsBroughtForward) {
  StoryPopup* popup = OpenStory(Speakers({"wobbert", "wobbert", "dwimblette"}), "Pre_Level2");
  EXPECT_EQ(popup->speakersCount, 2);
  EXPECT_FALSE(popup->mainSpeaker->activeSelf());
  EXPECT_EQ(Portrait(popup->speaker1), "Story_wobbert");
  EXPECT_EQ(Portrait(popup->speaker2), "Story_dwimblette");
  // Half a second outlasts the 0.3 second scale tween, so the final sizes can be compared.
  runtime.AdvanceTime(0.5);
  EXPECT_FLOAT_EQ(Scale(popup->speaker1), 1.0f);
  EXPECT_FLOAT_EQ(Scale(popup->speaker2), 0.8f);
  EXPECT_TRUE(Plate(popup->speaker1));
  EXPECT_FALSE(Plate(popup->speaker2));
  // The first press shows wobbert's second line and the next one dwimblette's, which takes the
  // count from 1 to 3 and swaps the emphasis.
  popup->nextButton->onClick.Invoke();
  popup->nextButton->onClick.Invoke();
  runtime.AdvanceTime(0.5);
  EXPECT_EQ(popup->count, 3);
  EXPECT_FLOAT_EQ(Scale(popup->speaker2), 1.0f);
  EXPECT_FLOAT_EQ(Scale(popup->speaker1), 0.8f);
  EXPECT_TRUE(Plate(popup->speaker2));
  EXPECT_EQ(popup->speaker2NameText->text, NameOf("dwimblette"));
}

TEST_F(Stories, AThirdSpeakerTakesTheSecondSlotAndOneSpeakerTheMainOne) {
  StoryPopup* popup = OpenStory(Speakers({"wobbert", "dwimblette", "specklow_indoor"}), "Pre_Level3");
  // Two presses reach the third line, whose speaker replaces dwimblette's portrait and name in the
  // second slot.
  popup->nextButton->onClick.Invoke();
  popup->nextButton->onClick.Invoke();
  EXPECT_EQ(Portrait(popup->speaker2), "Story_specklow_indoor");
  EXPECT_EQ(popup->speaker2NameText->text, NameOf("specklow_indoor"));
  popup->CloseAnimation();
  // Gives the first popup time to go before the next story opens.
  runtime.AdvanceTime(1.0);

  StoryPopup* single = OpenStory(Speakers({"dwimblette", "dwimblette"}), "Post_Level1");
  EXPECT_EQ(single->speakersCount, 1);
  EXPECT_TRUE(single->mainSpeaker->activeSelf());
  EXPECT_FALSE(single->speaker1->activeSelf());
  EXPECT_EQ(Portrait(single->mainSpeaker), "Story_dwimblette");
  EXPECT_EQ(single->mainSpeakerText->text, NameOf("dwimblette"));
}

TEST_F(Stories, AnEventPortraitIsTakenWhenItExistsElseThePlainOne) {
  // The test rests on the catalog holding an event portrait for one speaker and none for the
  // other, so this is checked first.
  ASSERT_TRUE(Engine::SpriteCatalog::Contains("Story_wobbert_Halloween"));
  ASSERT_FALSE(Engine::SpriteCatalog::Contains("Story_specklow_indoor_Halloween"));
  StoryPopup* popup = OpenStory(Speakers({"wobbert", "specklow_indoor"}), "Halloween_1", "Halloween");
  EXPECT_EQ(popup->eventSpeaker, "_Halloween");
  EXPECT_EQ(Portrait(popup->speaker1), "Story_wobbert_Halloween");
  EXPECT_EQ(Portrait(popup->speaker2), "Story_specklow_indoor");
}

TEST_F(Stories, TheFirstLevelsStoryWaitsAfterTwoLinesForABlueMatch) {
  // The level's guided swap waits for the pause, not for the story's end.
  WaitForStoryEnd("Inside_Level1_Pause");
  StoryPopup* popup = OpenStory(Speakers({"wobbert", "dwimblette", "wobbert"}), "Inside_Level1");
  EXPECT_EQ(executor->tutorialStep, 0);
  popup->nextButton->onClick.Invoke();
  EXPECT_EQ(popup->count, 2);
  EXPECT_EQ(executor->tutorialStep, 1) << "the pause told the tutorials once";
  EXPECT_FALSE(popup->nextButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->skipButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->backGrond->raycastTarget) << "the board takes the swap beneath";
  ASSERT_TRUE(game->StoryCheck);
  ArgBundle green;
  green.PutInt("ColorType", static_cast<int32_t>(EColorType::Green));
  // A match of another colour leaves the story waiting at a count of 2.
  game->StoryCheck(green);
  EXPECT_EQ(popup->count, 2);
  ArgBundle blue;
  blue.PutInt("ColorType", static_cast<int32_t>(EColorType::Blue));
  // The blue match shows the third line, index 2, without a tap.
  game->StoryCheck(blue);
  EXPECT_EQ(popup->count, 3);
  EXPECT_EQ(popup->dialogueText->text, "id_line_2");
  // The last line's buttons take taps again.
  EXPECT_TRUE(popup->nextButton->gameObject()->activeSelf());
  EXPECT_TRUE(popup->nextButton->GetComponent<Engine::Image>()->raycastTarget);
  EXPECT_TRUE(popup->backGrond->raycastTarget);
  // Resuming must not fire the trigger again, so the step is still 1.
  EXPECT_EQ(executor->tutorialStep, 1);
  executor->ForceDismissAll(false);
}

// The shipped first level's swap: not on the story's first lines, whatever the clock does, but on
// its pause after line 2, or on its end when the player closed it before then.
TEST_F(Stories, TheFirstLevelsSwapFollowsTheStorysPauseOrItsEnd) {
  std::string bytes;
  ASSERT_TRUE(System::AtomicFile::Read(Engine::Application::dataPath() + "/Data/TutorialData_Level1_EN.bytes", bytes));
  // Each key gets a freshly loaded table, because the first round uses up the swap step.
  for (const char* key : {StoryPopup::InsideLevel1Pause, StoryPopup::InsideLevel1}) {
    ByteTableReader reader(bytes);
    ASSERT_TRUE(TutorialData::load(reader, "Level1"));
    ASSERT_TRUE(executor->OnLoaded());
    // Neither waiting, nor an end without a key, nor the level's start may bring the swap up; only
    // the story's key does.
    runtime.AdvanceTime(4.0);
    tutorials->Trigger(TutorialTriggerType::endStoryDialog, "");
    tutorials->Trigger(TutorialTriggerType::startLevel, "");
    EXPECT_FALSE(executor->triggered()) << key;
    tutorials->Trigger(TutorialTriggerType::endStoryDialog, key);
    EXPECT_TRUE(executor->triggered()) << key;
    EXPECT_EQ(executor->CurrentStepData()->uid, "level1_swap");
    executor->ForceDismissAll(false);
  }
}

// Without the story (seen before, or stories off) the first level still lets a tutorial that
// waits for the story's end go on.
TEST_F(Stories, ALevelWhoseStoryDoesNotShowStillEndsItForTheTutorials) {
  WaitForStoryEnd("Inside_Level1");
  // Sets the same mark that the popup stores on opening, so the level takes the story as seen.
  hub->playerData->SetStorylVariable("Inside_Level1", "1");
  game->CheckStory();
  EXPECT_FALSE(game->isHavingStory);
  EXPECT_FALSE(manager->PopupTypeOpen<StoryPopup>());
  // The step moved although no popup opened, so the level itself fired the trigger.
  EXPECT_EQ(executor->tutorialStep, 1);
  executor->ForceDismissAll(false);
}

TEST_F(Stories, TheLastLineClosedByEitherButtonEndsTheStoryOnce) {
  for (const bool bySkip : {false, true}) {
    // Loaded anew in each round, so the step number starts from 0 for both buttons.
    WaitForStoryEnd("Winning_Level5");
    closes = 0;
    StoryPopup* popup = OpenStory(Speakers({"wobbert", "dwimblette"}), "Winning_Level5");
    // The second of two lines is the last one, where Next and Skip both turn into closing buttons.
    popup->nextButton->onClick.Invoke();
    ASSERT_EQ(popup->count, 2);
    EXPECT_TRUE(popup->skipButton->gameObject()->activeSelf());
    Engine::Button* last = bySkip ? popup->skipButton.get() : popup->nextButton.get();
    last->onClick.Invoke();
    // The second press falls on a story that is already closing and must change nothing.
    last->onClick.Invoke();
    runtime.AdvanceTime(1.0);
    EXPECT_EQ(closes, 1) << bySkip;
    EXPECT_EQ(executor->tutorialStep, 1) << "endStoryDialog came once";
    // A second firing would have triggered the waiting second step.
    EXPECT_FALSE(executor->triggered());
    EXPECT_FALSE(manager->PopupTypeOpen<StoryPopup>());
    EXPECT_EQ(hub->playerData->GetStoryAvaliable("Winning_Level5"), true);
    executor->ForceDismissAll(false);
  }
}

TEST_F(Stories, AStoryWithoutLinesClosesAtOnceAndStillEnds) {
  WaitForStoryEnd("Empty");
  OpenStory({}, "Empty");
  runtime.AdvanceTime(1.0);
  // Even without a line to show, the OnClose listener and the story's end each come once.
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(executor->tutorialStep, 1);
  EXPECT_FALSE(manager->PopupTypeOpen<StoryPopup>());
}

TEST_F(Stories, TheSkipQuestionCallsItsChoiceAfterClosingAndTheBackKeyNeither) {
  // One row per way out of the question: the button pressed, the listener expected and the status
  // expected in the event. The back row expects neither.
  struct Case {
    const char* press;
    const char* listener;
    const char* status;
  };
  for (const Case c : {Case{"yes", "ProUser", "true"}, Case{"no", "NormalUser", "false"}, Case{"back", "", ""}}) {
    std::vector<std::string> heard;
    auto args = std::make_shared<ArgBundle>();
    args->AddListner("ProUser", [&](const ArgBundle&) { heard.push_back("ProUser"); });
    args->AddListner("NormalUser", [&](const ArgBundle&) { heard.push_back("NormalUser"); });
    // Drops the events of the previous round, so the size check below counts this round's only.
    events.clear();
    auto* popup = OpenSettled<TutorialSkipPopup>(args);
    const std::string press = c.press;
    if (press == "yes") popup->yes->onClick.Invoke();
    if (press == "no") popup->no->onClick.Invoke();
    // Closes the popup without a choice, standing in for the back key.
    if (press == "back") popup->CloseAnimation();
    EXPECT_TRUE(heard.empty()) << "the choice waits for the close animation";
    runtime.AdvanceTime(1.5);
    EXPECT_FALSE(manager->PopupTypeOpen<TutorialSkipPopup>()) << c.press;
    if (press == "back") {
      EXPECT_TRUE(heard.empty());
      EXPECT_TRUE(events.empty());
      continue;
    }
    EXPECT_EQ(heard, std::vector<std::string>{c.listener});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "Tutorial_AutoSkip");
    EXPECT_EQ(events[0].second["Status"], c.status);
  }
}

TEST_F(Stories, TheIntroPlaysOnceAndAPlayedIntroCompletesAtOnce) {
  StoryTemplates::RegisterIntro();
  // Removes any stored mark, so the first step really plays the intro.
  Engine::PlayerPrefs::DeleteKey(IntroStoryController::PlayIntroStoryKey);
  auto* step = Engine::GameObject::Create("IntroStoryController")->AddComponent<IntroStoryController>();
  EXPECT_EQ(step->intro(), nullptr) << "nothing before the sequencer reaches the step";
  EXPECT_TRUE(step->Initalize());
  ASSERT_NE(step->intro(), nullptr);
  runtime.RunFrames(3);
  EXPECT_FALSE(step->IsCompleted());
  step->intro()->skipButton->onClick.Invoke();
  // Outlasts the 0.15 second wait between the tap and the completion event.
  runtime.AdvanceTime(0.3);
  EXPECT_TRUE(step->IsCompleted());
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(IntroStoryController::PlayIntroStoryKey, 0), 1);
  // The spawned copy must be gone, not just hidden.
  EXPECT_EQ(Engine::GameObject::Find("IntroStory(Clone)"), nullptr);

  // The mark stored by the first run makes this step finish without spawning anything.
  auto* again = Engine::GameObject::Create("IntroStoryController")->AddComponent<IntroStoryController>();
  again->Initalize();
  EXPECT_EQ(again->intro(), nullptr) << "not loaded again";
  runtime.RunFrames(1);
  EXPECT_TRUE(again->IsCompleted());
}

// The cutscene plays its tracks, clears the cinematic mark, hides the HUD and, once its tutorial
// has ended while the tutorial screen is up, clears the popups and hands over to the first level.
TEST_F(Stories, ACutsceneHandsOverToTheFirstLevelOnlyOnceItsTutorialHasEnded) {
  // Only the music template is registered; the ambience name below has none, which covers the
  // missing track.
  Engine::Templates::Register("Test/Music", [] {
    Engine::GameObject* track = Engine::GameObject::Create("Music");
    track->AddComponent<Engine::AudioSource>();
    return track;
  });
  // A leftover id, so the check below proves that Start clears it.
  TutorialHelper::SaveValueString("cinematicId", "7");
  Engine::GameObject* scene = Engine::GameObject::Create("Cutscene");
  // Kept inactive while the fields are set, so that Awake finds the track names when the object is
  // switched on.
  scene->SetActive(false);
  auto* cutscene = scene->AddComponent<CutsceneTutorialController>();
  cutscene->tutorialDialog = executor;
  cutscene->musicTrack = "Test/Music";
  cutscene->ambienceTrack = "Test/None";
  scene->SetActive(true);
  runtime.RunFrames(1);
  ASSERT_TRUE(cutscene->music);
  EXPECT_TRUE(cutscene->music->GetComponent<Engine::AudioSource>()->enabled());
  EXPECT_FALSE(cutscene->ambience) << "a missing track is left out";
  EXPECT_EQ(TutorialHelper::LoadValueString("cinematicId", "x"), "");
  EXPECT_EQ(hub->lastLoadedCinematic.cinematicId, 1);
  EXPECT_FALSE(hub->lastLoadedCinematic.skipped);
  EXPECT_NE(std::find(ui->calls.begin(), ui->calls.end(), "HideUI 1"), ui->calls.end()) << "the HUD stays";

  // Hiding the popups screen is the first act of the hand-over, and the fake UI logs it as "HideUI
  // 4".
  const auto handedOver = [&] { return std::find(ui->calls.begin(), ui->calls.end(), "HideUI 4") != ui->calls.end(); };
  // An open popup makes the hand-over take its HidePopup branch too.
  ui->popupOpen = true;
  runtime.RunFrames(2);
  EXPECT_FALSE(handedOver()) << "no tutorial screen is up yet";
  // The conditions are met one at a time: first the screen without a finished tutorial, then both
  // together.
  ui->activeScreens.insert(static_cast<int32_t>(IScaleformUI::UIScreen::Tutorial));
  executor->IsFinished = false;
  runtime.RunFrames(2);
  EXPECT_FALSE(handedOver()) << "its tutorial still runs";
  executor->IsFinished = true;
  LogLines log;
  runtime.RunFrames(1);
  EXPECT_TRUE(handedOver());
  EXPECT_NE(std::find(ui->calls.begin(), ui->calls.end(), "HidePopup"), ui->calls.end());
  // Either sign is enough to show that the load was asked for: a log line naming the scene or the
  // UI's block timer.
  EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(),
                          [](const std::string& line) { return line.find("MatchThree") != std::string::npos; }) ||
              std::find(ui->calls.begin(), ui->calls.end(), "BlockUITimer 1.000000") != ui->calls.end())
      << "the first level was not asked for";
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
