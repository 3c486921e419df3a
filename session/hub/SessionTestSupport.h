/*
 * Gives the hub's tests a world they can steer and question: the fakes hold plain public fields
 * that a test sets before an action, and record the calls that it inspects afterwards. The fixture
 * registers the scenes and the audio prefab, and its start helpers load the main scene and run the
 * frames that bring the hub up. The free function does the same for a runtime the caller owns, so
 * one test can start the session repeatedly on the same folder. The kill helper ends child
 * processes and waits for them before anything they left is read.
 */
#pragma once
// Test support for the session hub: a headless runtime with the session's scenes registered, the
// log captured and the services reset afterwards; a start of the app's main scene in a data
// folder, and children of a kill test killed at their moments.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/IScaleformUI.h"
#include "session/hub/ISocialManager.h"
#include "session/ports/testing/FakeLevelPlay.h"
#include "session/ports/testing/FakePopups.h"
#include "session/ports/testing/FakeScreens.h"
#include "session/ports/Port.h"

// A legacy facade that records what the session asks of it.
class FakeScaleformUI : public Engine::MonoBehaviour, public IScaleformUI {
 public:
  bool shouldSkip = false;
  bool loadingNewScene = false;
  bool quitRequested = false;
  bool popupOpen = false;
  bool popupAnimFinished = true;
  std::set<int32_t> activeScreens;
  std::set<int32_t> existingScreens;
  std::set<int32_t> activePopups;
  // One text per recorded call, in order, with the arguments after the name; enum values appear as
  // their numbers. Setters that have a field of their own store the value there and add nothing
  // here.
  std::vector<std::string> calls;
  std::vector<int32_t> percentages;
  std::array<BoosterView, 3> boosters{};

  bool ShouldSkip() const override { return shouldSkip; }
  void SetShouldSkip(bool value) override { shouldSkip = value; }
  // The two flags are written without a space: "ShowSkipButton 10" means shown, and not for a
  // movie.
  void ShowSkipButton(bool show, bool movie) override {
    calls.push_back(std::string("ShowSkipButton ") + (show ? "1" : "0") + (movie ? "1" : "0"));
  }
  // Reports success but leaves popupOpen as it was; a test that needs the popup gone clears the
  // field itself.
  bool HidePopup() override {
    calls.push_back("HidePopup");
    return true;
  }
  void EnableUIInput(bool enable, UIScreen screen) override {
    calls.push_back("EnableUIInput " + std::to_string(enable) + " " + std::to_string(static_cast<int32_t>(screen)));
  }
  // std::to_string writes a float with six decimals, so half a second is recorded as "BlockUITimer
  // 0.500000".
  void BlockUITimer(float seconds) override { calls.push_back("BlockUITimer " + std::to_string(seconds)); }
  bool LoadingNewScene() const override { return loadingNewScene; }
  void SetLoadingNewScene(bool value) override { loadingNewScene = value; }
  void SetIsQuitRequested(bool value) override { quitRequested = value; }
  // Answers from the set the test filled. ShowUI and HideUI are recorded but do not change it.
  bool IsUIActive(UIScreen screen) const override { return activeScreens.contains(static_cast<int32_t>(screen)); }
  bool IsPopupActive(Popup popup) const override { return activePopups.contains(static_cast<int32_t>(popup)); }
  bool IsPopupActive() const override { return popupOpen; }
  bool IsPopupAnimFinished() const override { return popupAnimFinished; }
  void UpdateLifeTimer(int32_t seconds) override { calls.push_back("UpdateLifeTimer " + std::to_string(seconds)); }
  // Keeps the latest views only; an earlier set is overwritten and no call is recorded.
  void SetAvailableBoosters(const std::array<BoosterView, 3>& views) override { boosters = views; }
  void SetNumberMessages(int32_t count) override { calls.push_back("SetNumberMessages " + std::to_string(count)); }
  void setScaleformState(ScaleformState state) override {
    calls.push_back("setScaleformState " + std::to_string(static_cast<int32_t>(state)));
  }
  void SetLoadingText(const std::string& text) override { calls.push_back("SetLoadingText " + text); }
  void SetLoadingPercentage(int32_t percent) override { percentages.push_back(percent); }
  void CreateUI(UIScreen screen) override {
    calls.push_back("CreateUI " + std::to_string(static_cast<int32_t>(screen)));
    existingScreens.insert(static_cast<int32_t>(screen));
  }
  void ShowUI(UIScreen screen) override { calls.push_back("ShowUI " + std::to_string(static_cast<int32_t>(screen))); }
  void HideUI(UIScreen screen) override { calls.push_back("HideUI " + std::to_string(static_cast<int32_t>(screen))); }
  // Only recorded: the screen stays in existingScreens, so DoesUIExist goes on answering true
  // until the test erases it.
  void UnloadUI(UIScreen screen) override { calls.push_back("UnloadUI " + std::to_string(static_cast<int32_t>(screen))); }
  bool DoesUIExist(UIScreen screen) const override { return existingScreens.contains(static_cast<int32_t>(screen)); }
  void ClearCallQueue() override { calls.push_back("ClearCallQueue"); }
  // Stored twice on purpose of two questions: boosterClicked is the pending slot, which
  // SetBoosterIndexClicked may reset, and boosterReports keeps the history.
  void OnBoosterClicked(int32_t slot) override {
    boosterClicked = slot;
    boosterReports.push_back(slot);
  }
  int32_t BoosterIndexClicked() const override { return boosterClicked; }
  void SetBoosterIndexClicked(int32_t slot) override { boosterClicked = slot; }
  void ObjectiveCompleteSound() override { calls.push_back("ObjectiveCompleteSound"); }
  void OnWinAnimationComplete() override { calls.push_back("OnWinAnimationComplete"); }
  int32_t boosterClicked = -1;
  // Every slot reported, also those that level play has read and cleared since.
  std::vector<int32_t> boosterReports;
  bool shouldQuit = false;
  bool GetShouldQuit() const override { return shouldQuit; }
  void SetShouldQuit(bool value) override { shouldQuit = value; }
  bool shouldContinue = false;
  bool GetShouldContinue() const override { return shouldContinue; }
  void SetShouldContinue(bool value) override { shouldContinue = value; }
  bool IsQuitRequested() const override { return quitRequested; }
  PopupResultType popupResult = PopupResultType::None;
  PopupResultType GetPopupResult() const override { return popupResult; }
  void ResetPopupResult() override { popupResult = PopupResultType::None; }
  const void* popupOwner = nullptr;
  // popupOwner starts as null, so without the first test a null owner would match when no owner is
  // set.
  bool IsPopupOwner(const void* owner) const override { return owner != nullptr && owner == popupOwner; }
  bool resumeTimer = false;
  bool GetResumeTimer() const override { return resumeTimer; }
  void SetResumeTimer(bool value) override { resumeTimer = value; }
  void DisplayLevelMenu(LevelMenu menu, int32_t stars) override {
    calls.push_back("DisplayLevelMenu " + std::to_string(static_cast<int32_t>(menu)) + " " + std::to_string(stars));
  }
  void ShowLoseProgressText(bool show) override { calls.push_back(std::string("ShowLoseProgressText ") + (show ? "1" : "0")); }
  void SetLimitBoost(bool on) override { calls.push_back(std::string("SetLimitBoost ") + (on ? "1" : "0")); }

  // Compares the whole text, arguments included, so "CreateUI" alone does not match a recorded
  // "CreateUI 3".
  bool Called(const std::string& call) const {
    for (const auto& c : calls) {
      if (c == call) return true;
    }
    return false;
  }
};

// The older social client as the game below it sees it: a login state, a friend list and
// app-request deletes.
class FakeSocialManager : public ISocialManager {
 public:
  std::vector<SocialFriend> friends;
  std::vector<std::string> deleted;
  bool loggedIn = false;
  // The flag counts for one service type; asked about another, the fake answers false even while
  // loggedIn is true.
  bool isLoggedIn(SocialServiceType type) const override { return loggedIn && type == SocialServiceType_Facebook; }
  void logout(SocialServiceType) override {}
  // The pointer leads into `friends`, so it holds only until a test changes that vector.
  const SocialFriend* getFriendWithId(const std::string& userId) const override {
    for (const SocialFriend& f : friends)
      if (f.userId == userId) return &f;
    return nullptr;
  }
  // Succeeds for any id, known or not, and ignores the number before it.
  bool deleteAppRequest(int32_t, const std::string& id) override {
    deleted.push_back(id);
    return true;
  }
  int32_t invites = 0;
  void triggerInviteFriendDialog() override { ++invites; }
  void StopGettingHighScores() override {}
  bool isShowingFriendInvitePrompt() const override { return false; }
  void setShowingFriendInvitePrompt(bool) override {}
};

// Members are built in the order declared, with the runtime first, so it already exists when the
// constructor registers templates and scenes.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest() {
    Engine::Templates::Register("Prefabs/AudioClips", [] {
      auto* clips = Engine::GameObject::Create("AudioClips");
      clips->AddComponent<AudioData>();
      return clips;
    });
    // The scene's whole content is one object with the hub on it. Registration just stores this
    // function; the object appears when the scene is loaded.
    Engine::SceneManager::Register("AppMain", [this](Engine::Scene&) {
      auto* hub = Engine::GameObject::Create("GameData");
      hub->AddComponent<GameData>()->m_SingletonType = Harrowind::Utilities::SingletonType::DontDestroyOnLoad;
    });
    // Empty scenes, so that the session can load them by name without their content.
    for (const char* name : {"Loading", "MainMenu", "WorldMap", "MatchThree", "MiniGame", "LoadSystem"}) {
      Engine::SceneManager::Register(name, [](Engine::Scene&) {});
    }
  }
  ~SessionTest() override {
    // Runs before the members are destroyed: the null objects are bound while the fakes still
    // exist, then the fakes go in reverse order and the runtime last.
    Ports::BindNullObjects();
  }

  GameData* StartHub() {
    Engine::SceneManager::LoadScene("AppMain");
    runtime.RunFrames(2);  // the scene loads at the end of the first frame and starts in the next
    return GameData::Instance();
  }

  // Starts the hub with a recording legacy facade on its object.
  FakeScaleformUI* StartHubWithFacade() {
    // Must be set before StartHub, which loads the scene and runs the frames in which the hub
    // comes up.
    screens->onAddScaleformUI = [](Engine::GameObject& hub) -> IScaleformUI* {
      return hub.AddComponent<FakeScaleformUI>();
    };
    GameData* hub = StartHub();
    // Null when no hub came up or its facade is not this fake, so a test should check the result
    // before using it.
    return hub ? dynamic_cast<FakeScaleformUI*>(hub->sfUI()) : nullptr;
  }

  // Matches the whole message in any log line, whatever its type.
  bool Logged(const std::string& message) const {
    for (const auto& line : log.lines) {
      if (line.message == message) return true;
    }
    return false;
  }

  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  Ports::Testing::ScopedFakePopups popups;
  Ports::Testing::ScopedFakeScreens screens;
  Ports::Testing::ScopedFakeLevelPlay levelPlay;
};

// A start of the app's main scene with the data folder's save: a new runtime in `runtime`, its
// first frames run, and the session hub it loaded.
inline GameData* StartSessionIn(std::optional<Engine::HeadlessRuntime>& runtime, const std::string& folder) {
  // Destroys a runtime still held there before building the new one, so a second call with the
  // same folder acts as a restart of the app.
  runtime.emplace();
  // Set after the new runtime is built and before the scene loads, so that the hub starts with
  // this folder.
  Engine::Application::SetPersistentDataPath(folder);
  Engine::Templates::Register("Prefabs/AudioClips", [] {
    auto* clips = Engine::GameObject::Create("AudioClips");
    clips->AddComponent<AudioData>();
    return clips;
  });
  Engine::SceneManager::Register("AppMain", [](Engine::Scene&) { Engine::GameObject::Create("GameData")->AddComponent<GameData>(); });
  Engine::SceneManager::LoadScene("AppMain");
  runtime->RunFrames(2);
  return GameData::Instance();
}

// Kills every lane's child at its moment (`killAt`) first and reaps them after, so that their ends
// overlap; `reaped` then reads what each lane left.
template <typename Lane, typename Reaped>
void KillAtTheirMoments(std::vector<Lane>& lanes, Reaped reaped) {
  // The lanes are taken in the order given, so they should be sorted by killAt. With moments at 30
  // ms and then 10 ms, the second child would be killed at about 30 ms, because sleep_until
  // returns at once for a time that has passed.
  for (Lane& lane : lanes) {
    std::this_thread::sleep_until(lane.killAt);
    kill(lane.child, SIGKILL);
  }
  for (Lane& lane : lanes) {
    int status = 0;
    // Blocks until this child has ended, so `reaped` does not read files that the child could
    // still be writing. The exit status is not looked at.
    waitpid(lane.child, &status, 0);
    reaped(lane);
  }
}
