// The log console docked at the foot of the menu; the level's debug windows and frame rate; the
// tester's sample popups and the content test's error box.
#include <functional>

#include "foundation/diagnostics/Log.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/GameObject.h"
#include "session/hub/GameData.h"
#include "store/BundleRewardPopup.h"
#include "tools/debug/HUDFPS.h"
#include "tools/debug/MatchThreeGameDebugMenu.h"
#include "tools/test/TestManger.h"
#include "tools/test/TestRewardScreens.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::Utilities::Log;

// A console of its own, fed the lines a tester meets at start-up; the game's log is off by then.
Log& OpenConsole() {
  // OpenConsole builds the console in a fixed order: the holder is switched off, the component
  // added and its capture flag cleared, and then the holder is switched on. That way the flag is
  // already false when the object first becomes active.
  Engine::GameObject* holder = Engine::GameObject::Create("Log Console");
  // The holder survives scene loads, so it stays until CloseConsole destroys it.
  Engine::Object::DontDestroyOnLoad(holder);
  holder->SetActive(false);
  Log& log = *holder->AddComponent<Log>();
  log.isCaptureLog = false;  // the picture shows these lines only
  holder->SetActive(true);
  log.CaptureLog("scene loaded: WorldMap (single)", "", Engine::LogType::Log);
  log.CaptureLog("Level list: 40 levels from the built-in tables", "", Engine::LogType::Log);
  log.CaptureLog("Title data key \"SalesCalendar\" is missing; the built-in table is used", "", Engine::LogType::Warning);
  // The order of these four lines matters: counted from zero this error is entry 3, the one the
  // collapsed state opens by index.
  log.CaptureLog("Sprite \"HabitatIcon_07\" is not in the catalogue",
                 "\nAssetSpriteContainer.Get (name)\nHabitatListPopup.Fill (row)\n", Engine::LogType::Error);
  return log;
}

void CloseConsole() {
  // DestroyImmediate takes the console away at once instead of leaving it over the next state.
  // With no console there is nothing to do, which covers a state that was given up before it
  // opened one.
  if (Log* log = Log::Instance()) Engine::Object::DestroyImmediate(log->gameObject());
}

namespace M3 = Harrowind::TQV::MatchThree;

// Both debug windows over the running level, the drops panel's list open, and the frame rate
// below them where it hides neither.
Engine::Routine OpenDebugMenu(GalleryStage& stage) {
  // Debug mode goes on before the game is looked up and stays on even if the routine returns
  // early; CloseDebugMenu switches it off in either case.
  GameData::IsDebugMode = true;
  M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
  auto* menu = game != nullptr ? game->GetComponent<M3::MatchThreeGameDebugMenu>() : nullptr;
  // Ending here still counts as shown: the director's Play carries on after the show routine and
  // marks the picture due, so the level is pictured without the windows.
  if (menu == nullptr) co_return;
  menu->SetEnabled(true);
  menu->devMode = M3::MatchThreeGameDebugMenu::DebugMenu::Drops;
  auto* rate = Engine::GameObject::Create("Gallery FPS")->AddComponent<HUDFPS>();
  // The newly enabled menu and the frame-rate object get some frames to run before the list is
  // opened and the rate's rectangle moved. The second wait lets those changes reach the screen.
  co_await stage.Seconds(0.6f);
  if (menu->dropDownPowerUps) menu->dropDownPowerUps->show = true;
  rate->startRect.y = 1000.0f;
  co_await stage.Seconds(0.6f);
}

void CloseDebugMenu() {
  // Undoes OpenDebugMenu piece by piece. The game, the menu and the rate object are looked up
  // afresh and may be missing, because the opening can stop halfway.
  GameData::IsDebugMode = false;
  if (M3::MatchThreeGame* game = M3::MatchThreeGame::Instance())
    if (auto* menu = game->GetComponent<M3::MatchThreeGameDebugMenu>()) menu->SetEnabled(false);
  if (Engine::GameObject* rate = Engine::GameObject::Find("Gallery FPS")) Engine::Object::DestroyImmediate(rate);
}

constexpr const char* kSamplesName = "Gallery TestManger";

// Finds the tester by its object's name, or makes it, so repeated calls share one tester until
// CloseSamples destroys the object.
TestManger& Samples() {
  Engine::GameObject* holder = Engine::GameObject::Find(kSamplesName);
  if (holder == nullptr) holder = Engine::GameObject::Create(kSamplesName);
  TestManger* samples = holder->GetComponent<TestManger>();
  return samples != nullptr ? *samples : *holder->AddComponent<TestManger>();
}

// Also serves the content error state, which makes no tester: the name is then not found and just
// the message boxes are closed.
void CloseSamples() {
  if (Engine::GameObject* holder = Engine::GameObject::Find(kSamplesName)) Engine::Object::DestroyImmediate(holder);
  for (MessageBox* box : Engine::Object::FindObjectsOfType<MessageBox>()) box->Quit(true);
}

// Waiting for the popup by name ties the picture to the popup itself and not to a guessed delay;
// the 0.8 seconds after it give it time to settle. If it never comes, the director's patience ends
// the wait.
Engine::Routine ShowSamplePopup(GalleryStage& stage) {
  Samples().Play();
  co_await stage.Until([] { return GalleryStage::TopPopupIs("Testpopup"); }, "the sample popup");
  co_await stage.Seconds(0.8f);
}

Engine::Routine ShowSampleText(GalleryStage& stage) {
  Samples().Dialog1();
  co_await stage.Until([] { return GalleryStage::Showing<DialogPopup>() != nullptr; }, "the sample dialog");
  co_await stage.Seconds(0.8f);
  // The dialog is looked up again after the pause. Pressing its yes button is what brings up the
  // sample text, and the picture follows 0.3 seconds later.
  GalleryStage::Press(GalleryStage::Showing<DialogPopup>()->yesBtn.get());
  co_await stage.Seconds(0.3f);
}

constexpr const char* kRewardTesterName = "Gallery reward tester";

// The search by name repeats until no holder is left. This needs DestroyImmediate: an object whose
// removal was put off to the end of the frame would be found again and the loop would not end.
void CloseRewardTesters() {
  while (Engine::GameObject* holder = Engine::GameObject::Find(kRewardTesterName)) Engine::Object::DestroyImmediate(holder);
  // After the loop widget state there is normally no such popup, and this loop does nothing.
  for (BundleRewardPopup* popup : Engine::Object::FindObjectsOfType<BundleRewardPopup>()) popup->ClosePopupClicked();
}

Engine::Routine ShowBundleReward(GalleryStage& stage) {
  // The tester sits on an object with the shared name, which is how CloseRewardTesters finds it
  // again.
  Engine::GameObject::Create(kRewardTesterName)->AddComponent<TestBundleRewardPopup>()->Test();
  co_await stage.Until([] { return GalleryStage::TopPopupIs("BundleRewardPopup"); }, "the bundle reward popup");
  co_await stage.Seconds(2.0f);
}

// The loop's widget after the tester's Test: the incoming serum shown and the bar moved on.
Engine::Routine ShowLoopWidget(GalleryStage& stage) {
  // The widget is a copy of the tester's template. Renaming the copy lets CloseRewardTesters
  // remove it by the same name as the bundle tester's object.
  Engine::GameObject* shown = Engine::Object::Instantiate(std::string(TestRewardScreens::EGLWidgetTemplate));
  shown->name = kRewardTesterName;
  // The fresh copy gets a moment to start up before Test changes it.
  co_await stage.Seconds(0.1f);
  shown->GetComponent<TestUIEGL>()->Test();
  co_await stage.Seconds(0.6f);
}

Engine::Routine ShowContentError(GalleryStage& stage) {
  // An empty function stands in for both callbacks, so the gallery attaches no action of its own
  // to the box.
  const std::function<void()> none;
  Harrowind::TQV::MessageBoxHelper::Show("Habitat Error", "Load fail 2 / 3 : habitat_02", "Quit", none, none, nullptr);
  co_await stage.Seconds(0.8f);
}

}  // namespace

// Each entry pairs a show routine with the function that undoes it. The director also calls that
// function for a state that never showed, so the Close functions look up what they remove and
// accept finding nothing.
void AddDiagnosticsScreens(GalleryScreens& screens) {
  screens.Add({"log_console", "Log console at the foot of the screen after a warning and an error", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 OpenConsole();
                 co_await stage.Seconds(0.2f);
               },
               CloseConsole, true});
  screens.Add({"log_console_collapsed", "Log console collapsed, the error opened to its stack trace", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 Log& log = OpenConsole();
                 // Repeats the fourth line with the same text, trace and type, so that collapsing
                 // has two equal entries to fold together.
                 log.CaptureLog("Sprite \"HabitatIcon_07\" is not in the catalogue",
                                "\nAssetSpriteContainer.Get (name)\nHabitatListPopup.Fill (row)\n", Engine::LogType::Error);
                 log.collapse = true;
                 // Index 3 is the first of the two equal errors, after the two plain lines and the
                 // warning at 0, 1 and 2.
                 log.entryAt(3).expanded = true;
                 co_await stage.Seconds(0.2f);
               },
               CloseConsole, true});
  screens.Add({"level_debug_menu", "A level in debug mode: the read-out window, the drops panel with its list open, the frame rate",
               GalleryPlace::Level, OpenDebugMenu, CloseDebugMenu, true});
  screens.Add({"test_sample_popup", "The tester's sample popup with its book and task buttons", GalleryPlace::Menu,
               ShowSamplePopup, CloseSamples, true});
  screens.Add({"test_sample_text", "The tester's sample dialog, its yes showing the sample text", GalleryPlace::Menu,
               ShowSampleText, CloseSamples, true});
  screens.Add({"test_content_error", "The content test's box for a habitat that failed to load", GalleryPlace::Menu,
               ShowContentError, CloseSamples, true});
  screens.Add({"test_bundle_reward", "The tester's reward popup with the sample bundle: boosters and coins", GalleryPlace::Menu,
               ShowBundleReward, CloseRewardTesters, true});
  screens.Add({"test_loop_widget", "The tester's end-game loop widget with its incoming serum and the bar moved on",
               GalleryPlace::Menu, ShowLoopWidget, CloseRewardTesters, true});
}

}  // namespace Dwimbles::Gallery
