#include "tutorial/story/StoryPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "tuning/sheets/ByteTableReader.h"
#include "tutorial/data/TutorialData.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/data/tool/TutorialTableFiles.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/story/IntroStory.h"
#include "tutorial/story/StoryTemplates.h"
#include "tutorial/story/TutorialSkipPopup.h"
#include "ui/level/loss/testing/LossTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

using Lines = std::vector<Dialogue>;

class Stories : public LossTest {
 protected:
  Stories() {
    StoryTemplates::Register(*manager->popupPrefabGroup);
    MatchThree::MatchThreeGameSetting::Publish(std::make_shared<const MatchThree::MatchThreeGameSetting>());
    Engine::GameObject* object = Engine::GameObject::Create("TutorialManager");
    executor = object->AddComponent<TutorialDialog>();
    tutorials = object->AddComponent<TutorialManager>();
    tutorials->dialog = executor;
    runtime.RunFrames(1);
  }
  ~Stories() override {
    TutorialData::unload();
    MatchThree::MatchThreeGameSetting::Publish(nullptr);
  }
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
    args->PutListner("OnClose", [this](const ArgBundle&) { ++closes; });
    StoryPopup* popup = Open<StoryPopup>(args);
    runtime.RunFrames(2);
    return popup;
  }
  // A tutorial waiting for the story's end: two steps on endStoryDialog of the key, so that a
  // second firing would move it past the first.
  void WaitForStoryEnd(const std::string& key) {
    TutorialData::Data first;
    first.trigger = static_cast<int32_t>(TutorialTriggerType::endStoryDialog);
    first.args = {key};
    first.dismiss = static_cast<int32_t>(TutorialDismissType::immediate);
    first.dialogType = static_cast<int32_t>(TutorialData::DialogType::nothing);
    TutorialData::Data second = first;
    second.dismiss = static_cast<int32_t>(TutorialDismissType::button);
    ByteTableReader reader(TutorialTableFiles::StepsToBytes({first, second}));
    ASSERT_TRUE(TutorialData::load(reader, "story"));
    ASSERT_TRUE(executor->OnLoaded());
  }
  static std::string Portrait(const Engine::Ref<Engine::GameObject>& slot) {
    auto* image = slot->transform()->GetChild(0)->GetComponent<Engine::Image>();
    return image->sprite ? image->sprite->name : std::string();
  }
  static float Scale(const Engine::Ref<Engine::GameObject>& slot) { return slot->transform()->GetChild(0)->localScale().x; }
  static bool Plate(const Engine::Ref<Engine::GameObject>& slot) { return slot->transform()->GetChild(1)->gameObject()->activeSelf(); }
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
  runtime.AdvanceTime(0.5);
  EXPECT_FLOAT_EQ(Scale(popup->speaker1), 1.0f);
  EXPECT_FLOAT_EQ(Scale(popup->speaker2), 0.8f);
  EXPECT_TRUE(Plate(popup->speaker1));
  EXPECT_FALSE(Plate(popup->speaker2));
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
  popup->nextButton->onClick.Invoke();
  popup->nextButton->onClick.Invoke();
  EXPECT_EQ(Portrait(popup->speaker2), "Story_specklow_indoor");
  EXPECT_EQ(popup->speaker2NameText->text, NameOf("specklow_indoor"));
  popup->CloseAnimation();
  runtime.AdvanceTime(1.0);

  StoryPopup* single = OpenStory(Speakers({"dwimblette", "dwimblette"}), "Post_Level1");
  EXPECT_EQ(single->speakersCount, 1);
  EXPECT_TRUE(single->mainSpeaker->activeSelf());
  EXPECT_FALSE(single->speaker1->activeSelf());
  EXPECT_EQ(Portrait(single->mainSpeaker), "Story_dwimblette");
  EXPECT_EQ(single->mainSpeakerText->text, NameOf("dwimblette"));
}

TEST_F(Stories, AnEventPortraitIsTakenWhenItExistsElseThePlainOne) {
  ASSERT_TRUE(Engine::SpriteCatalog::Contains("Story_wobbert_Halloween"));
  ASSERT_FALSE(Engine::SpriteCatalog::Contains("Story_specklow_indoor_Halloween"));
  StoryPopup* popup = OpenStory(Speakers({"wobbert", "specklow_indoor"}), "Halloween_1", "Halloween");
  EXPECT_EQ(popup->eventSpeaker, "_Halloween");
  EXPECT_EQ(Portrait(popup->speaker1), "Story_wobbert_Halloween");
  EXPECT_EQ(Portrait(popup->speaker2), "Story_specklow_indoor");
}

TEST_F(Stories, TheFirstLevelsStoryWaitsAfterTwoLinesForABlueMatch) {
  StoryPopup* popup = OpenStory(Speakers({"wobbert", "dwimblette", "wobbert"}), "Inside_Level1");
  popup->nextButton->onClick.Invoke();
  EXPECT_EQ(popup->count, 2);
  EXPECT_FALSE(popup->nextButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->skipButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->backGrond->raycastTarget) << "the board takes the swap beneath";
  ASSERT_TRUE(game->StoryCheck);
  ArgBundle green;
  green.PutInt("ColorType", static_cast<int32_t>(EColorType::Green));
  game->StoryCheck(green);
  EXPECT_EQ(popup->count, 2);
  ArgBundle blue;
  blue.PutInt("ColorType", static_cast<int32_t>(EColorType::Blue));
  game->StoryCheck(blue);
  EXPECT_EQ(popup->count, 3);
  EXPECT_EQ(popup->dialogueText->text, "id_line_2");
}

TEST_F(Stories, TheLastLineClosedByEitherButtonEndsTheStoryOnce) {
  for (const bool bySkip : {false, true}) {
    WaitForStoryEnd("Winning_Level5");
    closes = 0;
    StoryPopup* popup = OpenStory(Speakers({"wobbert", "dwimblette"}), "Winning_Level5");
    popup->nextButton->onClick.Invoke();
    ASSERT_EQ(popup->count, 2);
    EXPECT_TRUE(popup->skipButton->gameObject()->activeSelf());
    Engine::Button* last = bySkip ? popup->skipButton.get() : popup->nextButton.get();
    last->onClick.Invoke();
    last->onClick.Invoke();
    runtime.AdvanceTime(1.0);
    EXPECT_EQ(closes, 1) << bySkip;
    EXPECT_EQ(executor->tutorialStep, 1) << "endStoryDialog came once";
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
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(executor->tutorialStep, 1);
  EXPECT_FALSE(manager->PopupTypeOpen<StoryPopup>());
}

TEST_F(Stories, TheSkipQuestionCallsItsChoiceAfterClosingAndTheBackKeyNeither) {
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
    events.clear();
    auto* popup = Open<TutorialSkipPopup>(args);
    runtime.RunFrames(2);
    const std::string press = c.press;
    if (press == "yes") popup->yes->onClick.Invoke();
    if (press == "no") popup->no->onClick.Invoke();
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
  Engine::PlayerPrefs::DeleteKey(IntroStoryController::PlayIntroStoryKey);
  auto* step = Engine::GameObject::Create("IntroStoryController")->AddComponent<IntroStoryController>();
  EXPECT_EQ(step->intro(), nullptr) << "nothing before the sequencer reaches the step";
  EXPECT_TRUE(step->Initalize());
  ASSERT_NE(step->intro(), nullptr);
  runtime.RunFrames(3);
  EXPECT_FALSE(step->IsCompleted());
  step->intro()->skipButton->onClick.Invoke();
  runtime.AdvanceTime(0.3);
  EXPECT_TRUE(step->IsCompleted());
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(IntroStoryController::PlayIntroStoryKey, 0), 1);
  EXPECT_EQ(Engine::GameObject::Find("IntroStory(Clone)"), nullptr);

  auto* again = Engine::GameObject::Create("IntroStoryController")->AddComponent<IntroStoryController>();
  again->Initalize();
  EXPECT_EQ(again->intro(), nullptr) << "not loaded again";
  runtime.RunFrames(1);
  EXPECT_TRUE(again->IsCompleted());
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
