/*
 * Runs a test mode that loads each habitat in turn and then the episode and event stages, stopping
 * a series at its first failure. StartTestMode asks first, and its Ok creates the component whose
 * Start launches TestRoutine. That routine awaits HabitatLoad and StageLoad one at a time, so
 * loads do not overlap. Callbacks pass their answers to the waiting routines through shared flags,
 * and failed_ decides whether the closing success message appears.
 */
#include "tools/test/TestModeAssetBundleDownloading.h"

#include <memory>
#include <vector>

#include "foundation/core/PrefabManager.h"
#include "matchthree/play/ActStageManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/assets/Addressables.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "tuning/habitats/HabitatTuning.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/widgets/ToastMessage.h"

namespace {

using Harrowind::TQV::MessageBoxHelper;
using Harrowind::TQV::MatchThree::ActStageManager;
using StageType = Harrowind::TQV::MatchThree::ActStageType;
using StageList = std::vector<::ActStageContainer::Chucnk>;

// Falls back to the log when there is no toast object or it lacks a ToastMessage, so the progress
// text is not lost.
void Toast(const std::string& text) {
  Engine::GameObject* toast = GameManager::GetToastMessage();
  if (auto* message = toast != nullptr ? toast->GetComponent<ToastMessage>() : nullptr) message->PlayAnimation(text);
  else Engine::Debug::Log(text);
}

void ExitOnClose() { TestModeAssetBundleDownloading::ExitTestMode(); }

}  // namespace

void TestModeAssetBundleDownloading::StartTestMode() {
  if (IsEnabled) return;
  Engine::SceneManager::LoadScene("Loading");
  MessageBoxHelper::Show(
      "TestMode", "1.Habitat Tests\n2.Task Stage tests", "Ok",
      [] { Engine::GameObject::Create(ComponentName)->AddComponent<TestModeAssetBundleDownloading>(); }, ExitOnClose,
      nullptr);
}

void TestModeAssetBundleDownloading::ExitTestMode() {
  // Leaves the flag as it is; OnDestroy clears it when the component goes.
  if (!IsEnabled) return;
  if (GameData* hub = GameData::Instance()) hub->LoadSceneFromScaleform("WorldMap", false, true);
}

void TestModeAssetBundleDownloading::Start() {
  IsEnabled = true;
  if (Engine::Camera* camera = Engine::Camera::main()) camera->clearFlags = Engine::CameraClearFlags::SolidColor;
  StartRoutine(TestRoutine());
}

void TestModeAssetBundleDownloading::OnDestroy() {
  IsEnabled = false;
  DestroyAssetBundle();
}

// Lets go of the current habitat by one way only: a valid handle is released through Addressables,
// and a bare object is destroyed. Both fields are then reset, so calling it again with nothing
// loaded does no harm.
void TestModeAssetBundleDownloading::DestroyAssetBundle() {
  Engine::Debug::Log("Release bundle Asset");
  if (handle_.IsValid()) {
    Engine::Addressables::ReleaseInstance(handle_);
  } else if (Engine::GameObject* object = spawned_.get()) {
    Engine::Object::Destroy(object);
  }
  handle_ = {};
  spawned_ = nullptr;
  // The engine keeps no managed heap: what nothing holds is already gone.
}

void TestModeAssetBundleDownloading::ClearChildren() {
  Engine::Transform* own = transform();
  for (int32_t i = own->childCount() - 1; i >= 0; --i) {
    Engine::GameObject* child = own->GetChild(i)->gameObject();
    if (child->activeSelf()) Engine::Object::Destroy(child);
  }
}

// The texts are taken by value because they must live in the coroutine's own frame across its
// waits; references to the caller's temporaries could dangle.
Engine::Routine TestModeAssetBundleDownloading::HabitatLoad(std::string label, std::string habitatId, size_t habitat,
                                                            std::function<void(bool)> completed) {
  // The habitat before goes first, so two are not held at once.
  DestroyAssetBundle();
  ClearChildren();
  Toast("Loading " + label + " " + habitatId);
  co_await Engine::Wait::Seconds(1.0f);
  const Harrowind::TQV::HabitatTuning& tuning = Harrowind::TQV::HabitatTuning::Instance();
  // An index past the end gives a null reference, which leads to the failure branch below.
  const auto& reference = habitat < tuning.Habitats.size() ? tuning.Habitats[habitat].asset : nullptr;
  // Shared by this routine and the load callback, so the callback can still write to it if the
  // routine has gone.
  auto outcome = std::make_shared<int>(0);  // 0 waiting, 1 loaded, -1 failed
  if (reference && reference->RuntimeKeyIsValid()) {
    const Engine::Ref<TestModeAssetBundleDownloading> self(this);
    reference->InstantiateAsync(transform()).OnCompleted(
        [self, outcome](Engine::AsyncOperationHandle<Engine::GameObject> handle) {
          // By the outcome: a failed load still has a valid handle.
          const bool loaded = handle.Status() == Engine::AsyncOperationStatus::Succeeded && handle.Result() != nullptr;
          Engine::Debug::Log(std::string("Async load Habitat ") + (loaded ? "success" : "fail"));
          // The tester went away during the load. No field is left to keep the instance, so it is
          // released on the spot.
          if (!self) {
            if (loaded) Engine::Addressables::ReleaseInstance(handle.Result());
            return;
          }
          if (loaded) {
            // Kept for DestroyAssetBundle, which releases the habitat before the next load or at
            // the end.
            self->handle_ = handle;
            self->spawned_ = handle.Result();
            handle.Result()->transform()->SetLocalPosition({0.0f, -4.0f, 0.0f});
          }
          *outcome = loaded ? 1 : -1;
        });
  } else {
    Engine::Debug::Log("Async load Habitat fail");
    *outcome = -1;
  }
  const std::function<bool()> arrived = [outcome] { return *outcome != 0; };
  co_await Engine::Wait::Until(arrived);
  // Reports before the last pause, so the caller's note is already made while the habitat stays in
  // view for another second.
  if (completed) completed(*outcome > 0);
  co_await Engine::Wait::Seconds(1.0f);
}

// The failed flag is a reference into the caller's frame. That holds because TestRoutine stays
// suspended, with its locals alive, until this routine ends. It is only ever set to true, so the
// caller must start it at false.
Engine::Routine TestModeAssetBundleDownloading::StageLoad(int32_t index, int32_t count, int32_t type, std::string label,
                                                          bool& failed) {
  const auto stageType = static_cast<StageType>(type);
  // The index counts from 0 and the text from 1: index 0 of 12 reads "Loading Episode 1/12" and
  // then the label.
  Toast(System::Format("Loading {0} {1}/{2} {3}", stageType == StageType::Episode ? "Episode" : "Event", index + 1,
                       count, label));
  co_await Engine::Wait::Seconds(1.0f);
  auto answered = std::make_shared<int>(0);
  if (ActStageManager* stages = ActStageManager::Instance()) {
    stages->StartAct(index, stageType, [answered](bool success, auto*) { *answered = success ? 1 : -1; });
  } else {
    *answered = -1;
  }
  const std::function<bool()> came = [answered] { return *answered != 0; };
  co_await Engine::Wait::Until(came);
  if (*answered < 0) failed = true;
  co_await Engine::Wait::Seconds(1.0f);
  // The manager is looked up again, as it may have gone during the waits.
  if (ActStageManager* stages = ActStageManager::Instance()) stages->DestroyAssetBundle();
}

Engine::Routine TestModeAssetBundleDownloading::TestRoutine() {
  failed_ = false;
  // One flag serves both prompts and is shared with the button callbacks, which may outlive this
  // routine.
  auto go = std::make_shared<bool>(false);
  const std::function<bool()> pressed = [go] { return *go; };
  // The flag is reset before each box; left true from the first prompt, it would let the second
  // wait pass without a press.
  const auto ready = [go](const std::string& title) {
    *go = false;
    MessageBoxHelper::Show(title, "Are you ready?", "Ok", [go] { *go = true; }, ExitOnClose, nullptr);
  };

  ready("Habitat Test");
  co_await Engine::Wait::Until(pressed);

  // A copy, so the list and the ids taken from it stay the same across the waits.
  const std::vector<Harrowind::TQV::Habitat> habitats = Harrowind::TQV::HabitatTuning::Instance().Habitats;
  const auto count = static_cast<int32_t>(habitats.size());
  int32_t failedHabitat = -1;
  // Ends at the first failure. If the third of five fails, failedHabitat is 2 and the message
  // reads "Load fail 3 / 5".
  for (int32_t i = 0; i < count && failedHabitat < 0; ++i) {
    // Captures a local by reference, which holds because this routine is suspended in the co_await
    // below whenever HabitatLoad calls it.
    const std::function<void(bool)> noted = [&failedHabitat, i](bool loaded) {
      if (!loaded) failedHabitat = i;
    };
    co_await HabitatLoad(System::Format("{0} / {1}", i + 1, count), habitats[static_cast<size_t>(i)].Id,
                         static_cast<size_t>(i), noted);
  }
  if (failedHabitat >= 0) {
    failed_ = true;
    MessageBoxHelper::Show("Habitat Error",
                           System::Format("Load fail {0} / {1} : {2}", failedHabitat + 1, count,
                                          habitats[static_cast<size_t>(failedHabitat)].Id),
                           "Quit", ExitOnClose, ExitOnClose, nullptr);
  }
  // HabitatLoad clears only what came before it, so the last habitat is still up at this point.
  DestroyAssetBundle();
  ClearChildren();

  ready("Task Stage Test");
  co_await Engine::Wait::Until(pressed);

  Engine::GameObject* stageObject = nullptr;
  if (const auto* templates = Harrowind::Utilities::PrefabManager::Instance())
    stageObject = templates->Spawn("ActStageManager", transform(), Harrowind::Utilities::SpawnOption::None);
  if (stageObject == nullptr) {
    // A scene without the template still tests its stages, on a manager of its own.
    stageObject = Engine::GameObject::Create("ActStageManager", transform());
    stageObject->AddComponent<ActStageManager>();
  }
  stageObject->transform()->SetLocalPosition({0.0f, -1.0f, 0.0f});
  stageObject->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
  ActStageManager* stages = stageObject->GetComponent<ActStageManager>();
  bool stageFailed = false;
  // Episodes come first, and a failure among them also skips the events.
  for (const StageType type : {StageType::Episode, StageType::Event}) {
    if (stages == nullptr || stageFailed) break;
    const auto& container = type == StageType::Episode ? stages->stageContainer : stages->eventContainer;
    // A missing container counts as an empty list, so that type has no stages to run.
    const StageList list = container ? container->stages : StageList{};
    const auto stageCount = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < stageCount && !stageFailed; ++i) {
      const std::string label = list[static_cast<size_t>(i)].label;
      co_await StageLoad(i, stageCount, static_cast<int32_t>(type), label, stageFailed);
      if (stageFailed) {
        failed_ = true;
        MessageBoxHelper::Show("TaskStage Error", System::Format("Load fail {0} / {1} : {2}", i + 1, stageCount, label),
                               "Quit", ExitOnClose, ExitOnClose, nullptr);
      }
    }
  }
  // Covers both parts: a failed habitat or a failed stage has set failed_, and then only the error
  // message is shown.
  if (!failed_)
    MessageBoxHelper::Show("Success", "All resources are good\nExit to Main Menu", "Ok", ExitOnClose, ExitOnClose,
                           nullptr);
}
