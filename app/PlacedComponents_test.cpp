// The small presentation components as the game's own scenes and templates place them, in the
// offscreen window over the whole game: the opening scene's clip receivers, shooting star and
// sparkle; the habitat's camera fit, its items' build animation and the list's download fill; the
// shop's no-ads badge and the download popup's fill; the mini-game's host, music and goal; the
// tutorial dialog's punctuation flip-books; and the stage preview scene's camera fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/LevelScene.h"
#include "app/testing/GameOnMenu.h"
#include "app/testing/MiniGameOffer.h"
#include "collectibles/MemoryGame.h"
#include "collectibles/MiniGamePopups.h"
#include "foundation/assets/MusicContainer.h"
#include "foundation/data/DateUtils.h"
#include "habitats/display/HabitatCamera.h"
#include "habitats/display/HabitatMapController.h"
#include "habitats/views/HabitatListView.h"
#include "matchthree/play/ActStageManager.h"
#include "matchthree/play/StageStudioSetting.h"
#include "matchthree/play/camera/MatchThreeCamera.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/effects/BoosterDwimble.h"
#include "matchthree/play/effects/Projectiles.h"
#include "matchthree/play/effects/SpriteSheet.h"
#include "platform/engine/DebugConsole.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "store/NoAdsBanner.h"
#include "store/StorePopup.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/story/IntroStory.h"
#include "tutorial/story/IntroStoryAnimEvents.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/presentation/AnimationComponents.h"
#include "ui/framework/presentation/CharacterAnimation.h"
#include "ui/framework/presentation/SimpleMusicManager.h"
#include "ui/framework/widgets/RadialProgressView.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/areas/MainMenuHome.h"
#include "ui/mainmenu/popups/NoticePopups.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;
namespace M3 = Harrowind::TQV::MatchThree;

// Fixture that puts a recording audio device in place for the length of a test, so a test can ask
// which clips were started. Tests take audio.Voices().size() as a mark before an action and hand
// it to Played, which then ignores what sounded earlier.
class PlacedComponents : public Testing::GameOnMenu {
 protected:
  PlacedComponents() { Engine::SetAudioDevice(&audio); }
  // The device is a member, so it is destroyed right after this body and before the base class is
  // torn down. Unhooking it here keeps the engine from holding a pointer to a dead device in
  // between.
  ~PlacedComponents() override { Engine::SetAudioDevice(nullptr); }

  // Voices started since `from` whose file names this clip.
  int Played(const std::string& clip, size_t from = 0) const {
    const auto& voices = audio.Voices();
    // The mark is clamped to the list's size, so a mark past the end counts nothing instead of
    // moving the iterator out of range: with 3 voices and a mark of 5 the search starts at the end
    // and gives 0. The match is by substring, so a clip name without folder or extension is
    // enough.
    return static_cast<int>(std::count_if(voices.begin() + static_cast<std::ptrdiff_t>(std::min(from, voices.size())), voices.end(),
                                          [&](const auto& v) { return v.request.file.find(clip) != std::string::npos; }));
  }

  Engine::NullAudioDevice audio;
};

// Follows the opening scene along its timeline: the star has landed and the first line has sounded
// by 3.2 seconds, the sparkle bursts after that, and the story then removes itself. The checks
// depend on this order, as each wait moves the same game clock forward.
TEST_F(PlacedComponents, TheOpeningSceneFliesItsStarBlastsItsSparkleAndPlaysAndEndsItsStoryByItsClip) {
  // A returning player's folder that has not seen the opening scene.
  Testing::GiveConsent(dataDir);
  // The key is cleared and saved before the boot, because a stored value would mark the story as
  // seen. The same key is read back at the end of the test, where it must be 1.
  Engine::PlayerPrefs::DeleteKey("PlayIntroStory");
  Engine::PlayerPrefs::Save();
  AppOptions options;
  options.dataDir = dataDir;
  options.seed = 7;
  // The tutorial switch is static, so it can be set before any manager exists. It has to be off
  // before BootGame for the boot to run without tutorials.
  TQV::TutorialManager::isEnabled = false;
  BootGame(options);

  TQV::IntroStoryAnimEvents* receivers = nullptr;
  // The predicate assigns as it tests, so the wait ends with the found component already stored in
  // receivers. On a timeout the pointer stays null and the assertion stops the test before it is
  // used.
  ASSERT_TRUE(runtime.RunUntil([&] { return (receivers = Engine::Object::FindObjectOfType<TQV::IntroStoryAnimEvents>()) != nullptr; }, 3000))
      << "the opening scene carries no clip receivers";
  ASSERT_TRUE(receivers->introStory);
  EXPECT_NE(receivers->GetComponent<Engine::Animator>(), nullptr) << "the receivers are not beside the clip's animator";
  auto* star = Engine::Object::FindObjectOfType<TQV::FlyAnimation>();
  auto* blast = Engine::Object::FindObjectOfType<TQV::TriggerAnimation>();
  ASSERT_NE(star, nullptr);
  ASSERT_NE(blast, nullptr);
  ASSERT_TRUE(blast->animator);
  const size_t before = audio.Voices().size();

  // 3.2 seconds is chosen to fall between two events: the star must already be within 1 unit of
  // its target on both axes, while the sparkle's animator must not have entered Blast yet. A
  // shorter or longer step would break one of the two checks.
  runtime.AdvanceTime(3.2);
  runtime.RunFrames(2);
  const Engine::Vector3 at = star->transform()->localPosition();
  EXPECT_NEAR(at.x, star->target.x, 1.0f);
  EXPECT_NEAR(at.y, star->target.y, 1.0f);
  EXPECT_FALSE(blast->animator->GetCurrentAnimatorStateInfo(0).IsName("Blast")) << "the sparkle burst before its wait";
  EXPECT_GE(Played("stroyDialogueClip", before), 1) << "the clip's first event played no story sound";

  ASSERT_TRUE(runtime.RunUntil([&] { return blast->animator->GetCurrentAnimatorStateInfo(0).IsName("Blast"); }, 600))
      << "the sparkle never burst";
  EXPECT_GE(Played("dwimbletteCry", before), 1);
  // The clip's end hands over: the story is gone and marked as seen.
  ASSERT_TRUE(runtime.RunUntil([] { return Engine::Object::FindObjectOfType<TQV::IntroStory>() == nullptr; }, 3000));
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("PlayIntroStory", 0), 1);
  // The count still runs from the same mark, so the first line's sound is included and the closing
  // line has to bring the total to 2.
  EXPECT_GE(Played("stroyDialogueClip", before), 2) << "the closing line's sound did not play";
}

TEST_F(PlacedComponents, TheHabitatFitsItsCameraPunchesABuiltItemAndTheListFillsADownload) {
  ASSERT_NE(StartToMenu(), nullptr);
  auto* fit = Engine::Object::FindObjectOfType<TQV::HabitatAutoFit>();
  ASSERT_NE(fit, nullptr) << "the world map has no habitat camera fit";
  ASSERT_TRUE(fit->habitatCamera);
  EXPECT_FLOAT_EQ(fit->habitatCamera->orthographicSize, fit->requiredCameraSize);

  // An item a task builds punches into place, with the habitat item's sound, while the map shows
  // a completion.
  TQV::HabitatMapController* map = TQV::HabitatMapController::Instance();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(runtime.RunUntil([map] { return map->IsInitialized; }, 600));
  TQV::CustomAnimations* item = nullptr;
  // Inactive objects are included in the search because an unbuilt item is switched off.
  // activeSelf is tested, so an item that is itself on under a hidden parent is passed over. With
  // several candidates the last one found is used.
  for (auto* candidate : Engine::Object::FindObjectsOfType<TQV::CustomAnimations>(true))
    if (!candidate->gameObject()->activeSelf()) item = candidate;
  ASSERT_NE(item, nullptr) << "no habitat item waits to be built";
  EXPECT_EQ(item->currentAnimation, TQV::CustomAnimations::AnimationType::Upgrade);
  // The flag goes up before the item is activated, so that it already holds when the activation
  // starts the animation, and comes down again after the last sampled frame.
  map->showEffect = true;
  const size_t before = audio.Voices().size();
  item->gameObject()->SetActive(true);
  float largest = 1.0f;
  // The punch is temporary, so the scale is sampled after every single frame and the peak kept. A
  // swing from 1.0 to 1.2 and back leaves largest at 1.2 while the final scale reads 1.0, which
  // satisfies both checks below.
  for (int frame = 0; frame < 40; ++frame) {
    runtime.RunFrames(1);
    largest = std::max(largest, item->transform()->localScale().x);
  }
  map->showEffect = false;
  EXPECT_GT(largest, 1.05f) << "the item did not punch";
  EXPECT_NEAR(item->transform()->localScale().x, 1.0f, 0.01f);
  EXPECT_GE(Played("habitatItemUnlock", before), 1) << "the build played no sound";

  // Each habitat card follows its download on a radial fill.
  auto* list = Engine::Object::FindObjectOfType<TQV::HabitatListView>(true);
  ASSERT_NE(list, nullptr);
  TQV::RadialProgressView* fill = nullptr;
  // Other screens may hold radial fills too, so a view counts only if it sits under the habitat
  // list. Hidden ones are searched as well, since the list need not be open.
  for (auto* view : Engine::Object::FindObjectsOfType<TQV::RadialProgressView>(true))
    if (view->transform()->IsChildOf(list->transform())) fill = view;
  ASSERT_NE(fill, nullptr) << "no habitat card has a download fill";
  ASSERT_TRUE(fill->radialImage);
  // The fill amount is read after 0.3 seconds of game time and two frames, which leaves room for
  // the view to move to the new value instead of jumping there at once.
  fill->SetPercentage(0.5f);
  runtime.AdvanceTime(0.3);
  runtime.RunFrames(2);
  EXPECT_NEAR(fill->radialImage->fillAmount(), 0.5f, 0.01f);
}

TEST_F(PlacedComponents, TheShopsNoAdsBadgeExplainsItselfAndGoesOnceRemoveAdsIsBought) {
  TQV::MainMenuPopup* menu = StartToMenu();
  ASSERT_NE(menu, nullptr);
  menu->shopButton->onClick.Invoke();
  auto* store = WaitForTop<TQV::StorePopup>();
  ASSERT_NE(store, nullptr);
  auto* badge = store->GetComponentInChildren<KTZ::TQV::Store::NoAdsBanner>();
  ASSERT_NE(badge, nullptr) << "the shop has no no-ads badge";
  ASSERT_TRUE(badge->m_button);
  badge->m_button->onClick.Invoke();
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(3);
  auto* box = Engine::Object::FindObjectOfType<MessageBox>();
  ASSERT_NE(box, nullptr) << "a tap on the badge explained nothing";
  ASSERT_TRUE(box->title);
  EXPECT_NE(box->title->text.find("NO ADS"), std::string::npos) << box->title->text;
  // The message box is closed and given a second to leave before the purchase state changes, so
  // the badge is checked with the shop no longer covered by it.
  box->closeButton->onClick.Invoke();
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(3);

  // The purchase is simulated by setting the sale state directly, with no store involved. The
  // badge is expected to notice within two frames and switch itself off, while the object stays
  // alive and can still be asked for activeSelf.
  GameManager::Instance()->showRemoveAdSale = GameManager::RemoveAdSaleBought;
  runtime.RunFrames(2);
  EXPECT_FALSE(badge->gameObject()->activeSelf());
}

TEST_F(PlacedComponents, TheDownloadPopupFollowsItsDownloadOnARadialFill) {
  ASSERT_NE(StartToMenu(), nullptr);
  Popups()->ShowPopup<TQV::DownloadContentPopup>();
  auto* popup = WaitForTop<TQV::DownloadContentPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->progressView);
  popup->progressView->SetPercentage(0.25f);
  runtime.AdvanceTime(0.3);
  runtime.RunFrames(2);
  EXPECT_NEAR(popup->progressView->radialImage->fillAmount(), 0.25f, 0.01f);
}

TEST_F(PlacedComponents, TheMiniGamesHostIdlesWithVariationsItsMusicFollowsTheSwitchAndItsGoalPicksVariants) {
  TQV::MainMenuPopup* menu = StartToMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(Testing::OfferTheMiniGame());
  runtime.RunFrames(3);
  menu->miniGameButton->onClick.Invoke();
  auto* start = WaitForTop<TQV::MiniGameStartPopup>();
  ASSERT_NE(start, nullptr);
  start->playOnButton->onClick.Invoke();
  ASSERT_TRUE(runtime.RunUntil(Testing::MiniGameDealt, 3600));
  // Taken once the cards are dealt, so the wait for the host's clip sound further down does not
  // count anything played on the way into the mini-game.
  const size_t before = audio.Voices().size();

  // The music: the track made from its template, on while music is on, handed to the fader.
  auto* music = Engine::Object::FindObjectOfType<SimpleMusicManager>();
  ASSERT_NE(music, nullptr) << "the mini-game has no music manager";
  ASSERT_TRUE(music->musicContainer);
  Engine::AudioSource* source = music->musicContainer->source.get();
  ASSERT_NE(source, nullptr) << "the fader was given no source";
  // A source on an object other than the manager's own shows that the track was made separately
  // and not added to the manager itself.
  EXPECT_NE(source->gameObject(), music->gameObject());
  EXPECT_TRUE(source->enabled());
  EXPECT_TRUE(source->isPlaying());

  // The host: its model made from its template, idling in its mood, a variation now and then
  // with the sounds its clips' events play.
  auto* host = Engine::Object::FindObjectOfType<TQV::AnimationHelper>();
  ASSERT_NE(host, nullptr) << "the mini-game has no host";
  ASSERT_TRUE(host->animMan) << "the host's model has no manager";
  EXPECT_EQ(host->CurrentState(), TQV::EDwimbleState::Happy);
  EXPECT_NE(host->DwimbleModel()->GetComponent<TQV::AnimationEvents>(), nullptr);
  // Between its variations it comes back to its looping idle clip.
  using State = TQV::AnimationManager::VantorAnimState;
  bool idled = false, varied = false;
  // Up to 120 steps of half a second give the host one minute of game time to show both its idle
  // clip and a variation; the loop stops as soon as both were seen. At every sample the playing
  // clip's name must also agree with the manager's current state.
  for (int i = 0; i < 120 && !(idled && varied); ++i) {
    runtime.AdvanceTime(0.5);
    runtime.RunFrames(1);
    const bool idle = host->animMan->currAnimState == State::Idle01;
    EXPECT_EQ(host->GetCurrentAnimationName(), TQV::AnimationManager::ClipName(host->animMan->currAnimState));
    (idle ? idled : varied) = true;
  }
  EXPECT_TRUE(idled && varied) << "the host did not idle with variations";
  ASSERT_TRUE(runtime.RunUntil([&] { return Played("FlowerEarned", before) > 0; }, 6000)) << "no clip event of the host sounded";

  // The goal's state machine is given a new variant every 3 seconds.
  auto* goal = Engine::Object::FindObjectOfType<TQV::HBT_Animation_Index>();
  ASSERT_NE(goal, nullptr);
  auto* machine = goal->GetComponent<Engine::Animator>();
  ASSERT_NE(machine, nullptr);
  bool picked = false;
  // Zero is a valid pick as well as the starting value, so a single zero proves nothing. Up to 20
  // rounds of 3 seconds are tried until a nonzero index appears, and each one read must lie from 0
  // to numberOfAnimations, both ends included.
  for (int i = 0; i < 20 && !picked; ++i) {
    runtime.AdvanceTime(3.0);
    runtime.RunFrames(1);
    const int32_t index = machine->GetInteger("Animation Index");
    EXPECT_GE(index, 0);
    EXPECT_LE(index, goal->numberOfAnimations);
    picked = index != 0;
  }
  EXPECT_TRUE(picked) << "the goal was never given a variant";
}

// Drives the dialog's punctuation step by itself, without running a tutorial: a hand-made step is
// passed to the dispatcher entry for showPunctuation. The flip-book must start, run out and leave
// its mark visible.
TEST_F(PlacedComponents, TheTutorialDialogFlipsThePunctuationMarkAStepPicks) {
  ASSERT_NE(StartToMenu(), nullptr);
  TQV::TutorialManager* manager = TQV::TutorialManager::Instance();
  ASSERT_NE(manager, nullptr);
  TQV::TutorialDialog* dialog = manager->dialog.get();
  ASSERT_NE(dialog, nullptr);
  ASSERT_FALSE(dialog->punctuationObjects.empty()) << "the dialog has no punctuation marks";
  ASSERT_TRUE(dialog->punctuationObjects.front());
  Engine::Transform* marks = dialog->punctuationObjects.front()->transform();
  ASSERT_GE(marks->childCount(), 2);
  auto* second = marks->GetChild(1)->gameObject()->GetComponent<M3::SpriteSheet>();
  ASSERT_NE(second, nullptr);

  TQV::TutorialData::Data step;
  // With this text the step is expected to pick child 1 of the first punctuation object: its
  // renderer is on and child 0's is off. That is why at least two children are required above.
  step.text = "0,1";
  dialog->mapDialogDispatcher[static_cast<int32_t>(TQV::TutorialData::DialogType::showPunctuation)](step, "");
  runtime.RunFrames(3);
  EXPECT_FALSE(marks->GetChild(0)->gameObject()->GetComponent<Engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(marks->GetChild(1)->gameObject()->GetComponent<Engine::SpriteRenderer>()->enabled());
  EXPECT_FLOAT_EQ(second->startLifeTime, 0.4f) << "the picked mark's flip-book was not started";
  EXPECT_GT(second->lifeTime, 0.0f);
  // One second is well past the flip-book's 0.4, so it must have ended and reset startLifeTime to
  // 0. The renderer is checked again because the end of the animation must not hide the mark.
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(3);
  EXPECT_FLOAT_EQ(second->startLifeTime, 0.0f) << "the flip-book did not end";
  EXPECT_TRUE(marks->GetChild(1)->gameObject()->GetComponent<Engine::SpriteRenderer>()->enabled()) << "the mark went with its flip-book";
}

TEST_F(PlacedComponents, TheStagePreviewFramesItsBoardCameraOnTheWellAndShowsTheStage) {
  ASSERT_NE(StartToMenu(), nullptr);
  ASSERT_TRUE(Engine::DebugConsole::RunCommandLine("stagestudio 3"));
  M3::StageStudioSetting* setting = nullptr;
  ASSERT_TRUE(runtime.RunUntil([&] { return (setting = Engine::Object::FindObjectOfType<M3::StageStudioSetting>()) != nullptr; }, 600))
      << "the console opened no stage preview";
  runtime.RunFrames(3);
  ASSERT_TRUE(setting->matchCamera && setting->PuzzleWellTransform);
  const Engine::Vector3 well = setting->PuzzleWellTransform->position();
  // Just x and y are compared, since the camera has to be centred on the well but may stand at its
  // own depth.
  const Engine::Vector3 eye = setting->matchCamera->orthoCam->transform()->position();
  EXPECT_NEAR(eye.x, well.x, 0.01f);
  EXPECT_NEAR(eye.y, well.y, 0.01f);
  ASSERT_TRUE(runtime.RunUntil([] {
    const M3::ActStageManager* stages = M3::ActStageManager::Instance();
    return stages != nullptr && stages->currentStage;
  }, 600)) << "no stage was shown";
}

TEST_F(PlacedComponents, TheLevelsBoosterCharacterSpeaksWhenItsBoosterClipPlays) {
  ASSERT_NE(StartToMenu(), nullptr);
  GameData::Instance()->LoadSceneFromScaleform(LevelSceneName);
  ASSERT_TRUE(runtime.RunUntil([] {
    const M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
    return game != nullptr && game->IsLoadCompleted;
  }, 3000)) << "the level never loaded";
  // The character starts switched off, so this search and the one for its beam have to include
  // inactive objects. Without the flag both could come back null in a correctly built level.
  auto* voice = Engine::Object::FindObjectOfType<M3::BoosterDwimble>(true);
  ASSERT_NE(voice, nullptr) << "the level has no booster character";
  EXPECT_FALSE(voice->gameObject()->activeSelf()) << "the booster character shows before a booster";
  ASSERT_TRUE(voice->sound);
  auto* beam = voice->GetComponentInChildren<M3::BeamParticle>(true);
  ASSERT_NE(beam, nullptr) << "the booster character has no beam";
  const size_t before = audio.Voices().size();
  voice->gameObject()->SetActive(true);
  // The height is read after the activation but before the trigger, so it is the beam's resting
  // position and the fall can be measured from it. With a top of 5 and a descentY of 3 the beam
  // has to finish at 2.
  const float top = beam->transform()->position().y;
  voice->GetComponent<Engine::Animator>()->SetTrigger("Booster");
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(2);
  EXPECT_EQ(Played("boosterEatCake", before), 1);
  // The beam falls once the run-in is over and ends there.
  ASSERT_TRUE(runtime.RunUntil([beam] { return beam->finished; }, 300)) << "the beam never finished";
  EXPECT_NEAR(beam->transform()->position().y, top - beam->descentY, 0.01f);
}

}  // namespace
}  // namespace Dwimbles
