#include "app/StartupScene.h"

#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "backend/loader/AccountSteps.h"
#include "backend/loader/ContentSteps.h"
#include "backend/loader/PlayFabDataLoader.h"
#include "backend/loader/ScriptableResourceLoader.h"
#include "backend/loader/RemoteContentDownloader.h"
#include "backend/loader/RemoteContentLoader.h"
#include "backend/loader/ServiceSteps.h"
#include "backend/loader/SystemLoader.h"
#include "backend/loader/TQVEventSystemLoader.h"
#include "foundation/actions/ActionNode.h"
#include "foundation/actions/ApplicationQuit.h"
#include "foundation/actions/InstantAction.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/MessageBroker.h"
#include "platform/engine/Routine.h"
#include "session/hub/GameData.h"
#include "tools/test/UnitTestComp.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningResources.h"
#include "tools/test/UnitTestLoader.h"
#include "matchthree/play/effects/AudioSystem.h"
#include "ui/framework/actions/FlowSceneNodes.h"
#include "tutorial/story/IntroStory.h"
#include "ui/framework/scenes/SceneInitializers.h"
#include "ui/legacy/LoadingSF.h"
#include "ui/legacy/UIManager.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::Loader::RemoteContentLoader;

// Shows the loading screen for the whole start-up and writes the steps' progress and the content
// download on it.
class StartupProgressText : public Engine::MonoBehaviour {
 protected:
  void Awake() override {
    if (LoadingSF* screen = Screen()) screen->ShowLoadingScreen(false, nullptr);
    steps_ = Rx::MessageBroker::Default().Receive<SystemLoader::LoadingEvent>().Subscribe(
        [](const SystemLoader::LoadingEvent& event) {
          if (LoadingSF* screen = Screen()) screen->OnLoadingEvent(event.EventInfo);
        });
    content_ = Rx::MessageBroker::Default().Receive<RemoteContentLoader::RemoteContentUpdateProgress>().Subscribe(
        [](const RemoteContentLoader::RemoteContentUpdateProgress& progress) {
          if (LoadingSF* screen = Screen()) screen->OnRemoteContentProgress(progress.Progress);
        });
  }
  void OnDestroy() override {
    steps_.Dispose();
    content_.Dispose();
  }

 private:
  static LoadingSF* Screen() {
    UIManager* manager = UIManager::SafeInstance();
    return manager ? manager->GetLoadingSF() : nullptr;
  }

  Rx::Disposable steps_;
  Rx::Disposable content_;
};

// Opens the first screen through the session hub, whose loading routine outlives this scene;
// with the popup test on, only once the test has ended.
class OpenFirstScreen : public ActionBehaviour::ActionNode {
 public:
  Engine::Ref<Harrowind::TQV::Test::UnitTestComp> popupTest;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<OpenFirstScreen>(*this); }

 protected:
  ActionBehaviour::ActionState OnUpdate() override {
    const ActionBehaviour::ActionState result = ActionNode::OnUpdate();
    if (!ActsOnNoneOrSuccess(result)) return result;
    if (popupTest && !popupTest->IsCompletedPopup) {
      popupTest->StartPopupTest();
      // On the test's own object, which stays on while this node's may not.
      popupTest->StartRoutine(OpenAfterPopupTest(popupTest));
      return ActionBehaviour::ActionState::Success;
    }
    Open();
    return ActionBehaviour::ActionState::Success;
  }

 private:
  static void Open() {
    if (GameData* hub = GameData::Instance()) hub->LoadSceneFromScaleform(FirstScreen);
  }
  static Engine::Routine OpenAfterPopupTest(Engine::Ref<Harrowind::TQV::Test::UnitTestComp> test) {
    const std::function<bool()> ended = [test] { return !test || test->IsCompletedPopup; };
    co_await Engine::Wait::Until(ended);
    Open();
  }
};

// The end of a failed start-up: one line saying why, then the message box, whose buttons end the
// program with a failing code. With no one to read the box the program ends at once.
class StartupStopped : public ActionBehaviour::InstantAction {
 public:
  std::string reason;
  Engine::Ref<Harrowind::TQV::ShowMessageBox> box;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<StartupStopped>(*this); }

 protected:
  void Work() override {
    std::cerr << "dwimbles: start-up stopped: " << reason << std::endl;
    if (Engine::Application::isBatchMode() || !box) {
      Engine::Application::Quit(1);
      return;
    }
    box->Show(reason);
  }
};

template <typename Step>
Step* AddStep(Engine::GameObject* root, SystemLoader* loader, const char* name) {
  auto* step = Engine::GameObject::Create(name, root->transform())->AddComponent<Step>();
  loader->Loaders.push_back(step);
  return step;
}

void BuildStartupScene(Engine::Scene&) {
  Engine::GameObject* root = Engine::GameObject::Create("SystemLoader");
  root->AddComponent<StartupProgressText>();
  root->AddComponent<RemoteContentDownloader>();

  Engine::GameObject* nodes = Engine::GameObject::Create("Actions", root->transform());
  auto* success = nodes->AddComponent<OpenFirstScreen>();
  auto* box = nodes->AddComponent<Harrowind::TQV::ShowMessageBox>();
  box->Title = "Error";
  box->buttonText = "OK";
  auto* quit = nodes->AddComponent<Harrowind::TQV::ApplicationQuit>();
  quit->exitCode = 1;
  box->onClickOk = quit;
  box->onClickClose = quit;
  auto* failure = nodes->AddComponent<StartupStopped>();
  failure->box = box;

  // Steps wake with the scene, but their work starts only from the sequencer.
  auto* loader = root->AddComponent<SystemLoader>();
  loader->OnSuccessLoaded = success;
  loader->OnFailLoaded = failure;
  loader->updateFailText = [node = Engine::Ref<StartupStopped>(failure)](const std::string& text) {
    if (node) node->reason = text;
  };

  AddStep<AccountServiceLoader>(root, loader, "AccountServiceLoader");
  // The texts packed with the game, before the first popup that asks the player anything: a first
  // start's consent reads in the player's language, not in the fallback English.
  AddStep<EssentialLocalizationLoader>(root, loader, "EssentialLocalizationLoader")->essentialLocJson =
      Harrowind::TQV::TuningResources::LoadText(Harrowind::TQV::TuningData::LocalizationAddress);
  AddStep<AgeVerificationLoader>(root, loader, "AgeVerificationLoader");
  AddStep<PrivacyPolicyLoader>(root, loader, "PrivacyPolicyLoader");
  AddStep<LoginLoader>(root, loader, "LoginLoader");
  AddStep<Harrowind::TQV::Loader::AddressableLoader>(root, loader, "AddressableLoader");
  AddStep<ScriptableResourceLoader>(root, loader, "ScriptableResourceLoader");
  AddStep<RemoteContentLoader>(root, loader, "RemoteContentLoader");
  AddStep<Harrowind::TQV::Loader::RemoteContentTuningLoader>(root, loader, "RemoteContentTuningLoader");
  AddStep<LocalFileDataLoader>(root, loader, "LocalFileDataLoader");
  AddStep<PlayFabDataLoader>(root, loader, "PlayFabDataLoader");
  AddStep<Harrowind::TQV::IntroStoryController>(root, loader, "IntroStoryController");
  // The scene-free sound player lives across scenes from this step on.
  AudioSystemLoader::install() = [] {
    if (Harrowind::TQV::MatchThree::AudioSystem::Instance() != nullptr) return;
    Engine::GameObject* player = Engine::GameObject::Create("AudioSystem");
    Engine::Object::DontDestroyOnLoad(player);
    player->AddComponent<Harrowind::TQV::MatchThree::AudioSystem>();
  };
  AddStep<AudioSystemLoader>(root, loader, "AudioSystemLoader");
  AddStep<FXSystemLoader>(root, loader, "FXSystemLoader");
  AddStep<FacebookLoader>(root, loader, "FacebookLoader");
  AddStep<FirebaseLoader>(root, loader, "FirebaseLoader");
  AddStep<IAPLoader>(root, loader, "IAPLoader");
  AddStep<AdsLoader>(root, loader, "AdsLoader");
  AddStep<IOSAppTrackingLoader>(root, loader, "IOSAppTrackingLoader");
  AddStep<CampaignTrackingLoader>(root, loader, "CampaignTrackingLoader");
  AddStep<NotificationLoader>(root, loader, "NotificationLoader");
  AddStep<TQVEventSystemLoader>(root, loader, "TQVEventSystemLoader");
  // The tester's popup test, while "CorvaneTest" is on: its step, then its popups before the
  // first screen.
  if (Harrowind::TQV::Test::UnitTestComp::IsEnabled()) {
    AddStep<Harrowind::TQV::Loader::UnitTestLoader>(root, loader, "UnitTestLoader");
    success->popupTest = root->AddComponent<Harrowind::TQV::Test::UnitTestComp>();
  }
  Engine::GameObject::Create("SceneInitializer")->AddComponent<SceneInitializeGame>();
}

}  // namespace

void RegisterStartupScene() { Engine::SceneManager::Register(StartupSceneName, BuildStartupScene); }

}  // namespace Dwimbles
