/*
 * Polls background tasks in a single coroutine and fades a spinner in above the screen while they
 * last. Show makes the canvas if needed and adds the task; a task added while RunTask is going
 * joins its loop and shares its fade. Once no task is open, Finish removes the canvas and then
 * runs the completion callbacks.
 */
#include "ui/framework/popups/WaitingSpinner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace Harrowind::TQV::UI {

namespace {
constexpr int32_t kSpinnerSortingOrder = 10000;
}

void WaitingSpinner::Awake() {
  m_SingletonType = Utilities::SingletonType::DontDestroyOnLoad;
  SingletonMono::Awake();
}

std::shared_ptr<WaitingSpinner::TaskSet> WaitingSpinner::Show(std::function<bool()> predicate,
                                                              std::function<void()> completed) {
  WaitingSpinner* spinner = SafeInstance();
  if (spinner == nullptr) return nullptr;
  if (!spinner->working) {
    Engine::RectTransform* canvasRoot = Engine::CreateUiObject("WaitingSpinnerCanvas", spinner->transform());
    auto* canvas = canvasRoot->gameObject()->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = kSpinnerSortingOrder;
    spinner->working = canvasRoot->gameObject();
  }
  return spinner->AddTask(std::move(predicate), std::move(completed));
}

void WaitingSpinner::Close(bool ignored) {
  (void)ignored;
  WaitingSpinner* spinner = SafeInstance();
  if (spinner == nullptr) return;
  // Only sets the flags: RunTask notices them on its next pass, and Finish still runs the
  // completed callbacks, unlike after TaskSet::Cancel.
  for (const auto& task : spinner->runningTask) task->isDone = true;
}

std::shared_ptr<WaitingSpinner::TaskSet> WaitingSpinner::AddTask(std::function<bool()> predicate,
                                                                 std::function<void()> completed) {
  auto task = std::make_shared<TaskSet>();
  task->predicate = std::move(predicate);
  task->completed = std::move(completed);
  task->firstPass = firstPass;
  task->secondPass = secondPass;
  const bool wasEmpty = runningTask.empty();
  runningTask.push_back(task);
  if (wasEmpty || !coRunning) coRunning = StartRoutine(RunTask());
  return task;
}

Engine::Routine WaitingSpinner::RunTask() {
  Engine::Debug::Log("[WaitingSpiner] RunTask");
  // Without the template the tasks are polled and completed all the same, just with nothing drawn.
  if (working && Engine::Templates::Has("WaitingSpinner")) {
    Engine::GameObject* look = Engine::Object::Instantiate("WaitingSpinner", working->transform());
    spinnerGroup_ = look->GetComponent<Engine::CanvasGroup>();
    if (!spinnerGroup_) spinnerGroup_ = look->AddComponent<Engine::CanvasGroup>();
    spinnerGroup_->alpha = 0.0f;
  }
  float elapsed = 0.0f;
  bool allDone = false;
  while (!runningTask.empty() && !allDone) {
    allDone = true;
    for (const auto& task : runningTask) {
      if (task->isDone) continue;
      // A task with no predicate stays open until SetDone, Cancel or Close marks it.
      if (task->predicate && task->predicate()) {
        task->isDone = true;
      } else {
        allDone = false;
      }
    }
    co_await Engine::Wait::NextFrame();
    const float dt = Engine::Time::deltaTime();
    for (const auto& task : runningTask) {
      if (task->firstPass > 0.0f) {
        task->firstPass = std::max(0.0f, task->firstPass - dt);
      } else {
        task->secondPass = std::max(0.0f, task->secondPass - dt);
      }
    }
    elapsed = std::min(elapsed + dt, firstPass + secondPass);
    if (elapsed > firstPass && spinnerGroup_) {
      // With both passes at 1 second, elapsed 1.5 gives 0.5^4 = 0.0625 and elapsed 2 gives full
      // alpha.
      spinnerGroup_->alpha = std::clamp(std::pow(elapsed - firstPass, 4.0f), 0.0f, 1.0f);
    }
  }
  Finish();
}

void WaitingSpinner::Finish() {
  // The spinner is idle before the callbacks run, so a callback may start a new one.
  const auto tasks = std::move(runningTask);
  // AddTask looks at whether this list is empty, so it is cleared outright after the move.
  runningTask.clear();
  if (working) Engine::Object::Destroy(working.get());
  working.reset();
  spinnerGroup_.reset();
  coRunning = {};
  Engine::Debug::Log("[WaitingSpiner] Finish");
  // Walks the local list, so a callback that calls Show adds to the new runningTask and does not
  // disturb this loop.
  for (const auto& task : tasks) {
    if (task->completed) task->completed();
  }
}

}  // namespace Harrowind::TQV::UI
