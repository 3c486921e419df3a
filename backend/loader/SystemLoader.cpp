/*
 * Runs the start-up steps as one routine, a step at a time, and moves on only when the current one
 * reports completed. Failed steps and exceptions lead to Fail, which logs the reason and shows the
 * failure node; the normal end leads to OnSuccess. Each early end leaves the completed flag false.
 */
#include "backend/loader/SystemLoader.h"

#include <exception>

#include "foundation/diagnostics/LogMessage.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Format.h"
#include "platform/vendors/CrashReporter.h"
#include "session/ports/TutorialPort.h"

void SystemLoader::Start() { StartRoutine(Run()); }

Engine::Routine SystemLoader::Run() {
  isCompleted_ = false;
  const int32_t count = static_cast<int32_t>(Loaders.size());
  Engine::Debug::Log(System::Format("[ SystemLoader ] Start / {0} ------------------", count) + "\n");
  // Moves only for entries that still exist, while the total counts them all: with three entries
  // and the middle one empty, the texts are "1/3" and "2/3".
  int32_t position = 1;
  // The list is read again at every turn; the count in the progress text is the first one.
  for (size_t index = 0; index < Loaders.size();) {
    Engine::Ref<BaseSystemInitializer> step = Loaders[index];
    current_ = step;
    if (!step) {
      ++index;
      continue;
    }
    const std::string id = step->IdString();
    Harrowind::Debugger::LogMessage::Publish("SystemLoader " + id);
    Rx::MessageBroker::Default().Publish(LoadingEvent{System::Format("{0}/{1}", position, count)});
    ++position;

    bool started = false;
    try {
      Engine::Debug::Log("[ SystemLoader ] " + id + " Start");
      started = step->Initalize();
      if (!started) Engine::Debug::LogError(id + " has an error");
    } catch (const std::exception& e) {
      // Reported, then the failure road: start-up must not hang without a word.
      Vendors::CrashReporter::LogException(e.what());
      Engine::Debug::LogException(e);
      if (step) step->Fail(e.what());
      Fail(*step);
      co_return;
    }
    if (!started) co_return;
    Engine::Debug::Log("[ SystemLoader ] " + id + " initializing");

    while (true) {
      // Tested before completion, so a step that is both counts as failed. Testing before the
      // first wait lets a step that completed inside Initalize pass without losing a frame.
      if (step && step->IsFailed()) {
        Fail(*step);
        co_return;
      }
      if (step && step->IsCompleted()) break;
      co_await Engine::Wait::NextFrame();
    }
    Engine::Debug::Log("[ SystemLoader ] " + id + " initialized ----- " + "\n");
    ++index;
  }

  co_await Engine::Wait::NextFrame();
  Engine::Debug::Log("[ SystemLoader ] Load all Completed ===========================>\n");
  Vendors::CrashReporter::Log("Load all Completed ===========================");
  // Set before OnSuccess, so whatever that starts already sees start-up as completed.
  isCompleted_ = true;
  OnSuccess();
}

void SystemLoader::Fail(BaseSystemInitializer& step) {
  Engine::Debug::Log("[ SystemLoader ] " + step.IdString() + " failed");
  // A step that says what went wrong is heard in the box; the rest keep the general text.
  const std::string& reason = step.FailReason();
  if (!reason.empty()) Engine::Debug::LogError("[ SystemLoader ] " + step.IdString() + ": " + reason);
  if (!OnFailLoaded) return;
  // The text goes in before the node runs, so the box opens with it.
  if (updateFailText) updateFailText(reason.empty() ? std::string("Error Message Here") : reason);
  OnFailLoaded->ExecuteInvoke();
}

void SystemLoader::OnSuccess() {
  const bool taken = Ports::Tutorial().Trigger("system.loaded.success");
  if (!taken && OnSuccessLoaded) OnSuccessLoaded->Execute(true);
}
