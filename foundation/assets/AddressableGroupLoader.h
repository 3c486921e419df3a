/*
 * Runs the group as a small state machine. Execute enters Load, each finished reference is counted
 * on the attempt's LoadTask, and the last one moves the group to Done, which schedules a Retry,
 * asks the error handler or reports and disposes. Retry releases what did not load and enters Load
 * again with fresh counts. Callbacks waiting on a load or a frame hold the loader by shared
 * pointer, so it outlives a caller that lets go of it.
 */
#pragma once
// Loads a list of asset references as one group: counts the loads that succeeded, repeats the
// whole group up to a try limit (one frame apart), hands a group that still fails to the error
// handler with a retry action and a response policy, and reports the outcome once through a
// callback that takes a bool. Make it shared and keep what Execute returns to dispose it:
//
//   auto loader = std::make_shared<AddressableGroupLoader<Engine::Template>>(refs, onDone, 2)
//                     ->Execute(ErrorHandler::Response::Custom);
//
// A group made without a list is an empty group: it completes at once, successfully.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/core/Timer.h"
#include "foundation/diagnostics/ErrorHandler.h"
#include "platform/engine/Debug.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV {

template <typename TObject>
class AddressableGroupLoader : public std::enable_shared_from_this<AddressableGroupLoader<TObject>> {
 public:
  using Reference = std::shared_ptr<Engine::AssetReference>;
  using ReferenceList = std::vector<Reference>;
  using Response = Harrowind::Debugger::ErrorHandler::Response;

  enum class State : int32_t { None = 0, Load = 1, Retry = 2, Done = 3 };

  // One attempt over the group.
  class LoadTask {
   public:
    // Copies the list, so disposing the loader does not disturb an attempt under way. Without a
    // list the task stays empty, which Load and Retry take as a sign to stop.
    explicit LoadTask(const std::optional<ReferenceList>& group) {
      if (group) {
        list = *group;
        countTotal = static_cast<int32_t>(group->size());
      }
    }
    // Done means every reference has answered, whether it loaded or not. An empty group is done
    // and successful from the start.
    bool IsDone() const { return countTotal == countLoaded; }
    bool IsSuccess() const { return IsDone() && countLoaded == countSuccess; }

    int32_t countTotal = 0;
    int32_t countLoaded = 0;
    int32_t countSuccess = 0;
    std::optional<ReferenceList> list;
  };

  // A missing list is stored as an empty one, so that a list without a value can stand for a
  // disposed loader.
  AddressableGroupLoader(const std::optional<ReferenceList>& references, std::function<void(bool)> complete,
                         int32_t trycount)
      : onComplete(std::move(complete)), list(references.value_or(ReferenceList{})), tryLimit(trycount) {}
  // A null reference still makes a group of one, which counts as a failed load and not as an empty
  // group.
  AddressableGroupLoader(Reference reference, std::function<void(bool)> complete, int32_t trycount)
      : AddressableGroupLoader(std::optional<ReferenceList>(ReferenceList{std::move(reference)}), std::move(complete),
                               trycount) {}
  virtual ~AddressableGroupLoader() = default;

  std::function<void(bool)> onComplete;
  std::optional<ReferenceList> list;
  int32_t tryLimit = 0;
  int32_t tryCount = 0;
  bool disposedValue = false;
  Response errorResponse = Response::None;
  std::function<void()> customFallbackCall;

  State current() const { return current_; }
  void SetCurrent(State state) { current_ = state; }

  // Throws std::bad_weak_ptr if no shared pointer owns the loader. A group that is empty or
  // already loaded can finish inside this call, so onComplete may run before the caller has the
  // returned pointer.
  std::shared_ptr<AddressableGroupLoader> Execute(Response response, std::function<void()> fallbackCall = nullptr) {
    auto self = this->shared_from_this();
    if (fallbackCall) {
      customFallbackCall = std::move(fallbackCall);
    } else {
      // The fallback is stored in the loader itself; a shared pointer in it would form a cycle and
      // the loader would never be freed.
      std::weak_ptr<AddressableGroupLoader> weak = self;
      customFallbackCall = [weak] {
        if (auto live = weak.lock()) live->OnLoadComplete(false);
      };
    }
    errorResponse = response;
    OnChangeState(State::Load, std::make_shared<LoadTask>(list));
    return self;
  }

  void OnChangeState(State state, const std::shared_ptr<LoadTask>& task) {
    Engine::Debug::Log(System::Format("[AssetLoader] <color=cyan>OnChangeState : {0}, trycount #{1}/{2}</color>",
                                      StateName(state), tryCount, tryLimit));
    current_ = state;
    switch (state) {
      case State::Load: Load(task); break;
      case State::Retry: Retry(task); break;
      case State::Done: Done(task); break;
      case State::None: break;
    }
  }

  // Dispose clears the callback, so a second call reports nothing.
  void OnLoadComplete(bool success) {
    if (onComplete) onComplete(success);
    Dispose();
  }

  // Loads one reference; `completion` receives whether it loaded and the handle.
  static Reference LoadAsync(const Reference& reference,
                             const std::function<void(bool, Engine::AsyncOperationHandle<>)>& completion) {
    // A missing reference still has to answer, or the group's count would never reach its total.
    if (!reference) {
      completion(false, Engine::AsyncOperationHandle<>());
      return reference;
    }
    Engine::AsyncOperationHandle<> handle = reference->OperationHandle();
    try {
      // A reference that has already finished is answered at once, before this function returns,
      // without a second load.
      if (handle.IsValid() && reference->IsDone()) {
        completion(true, handle);
        return reference;
      }
      handle = reference->LoadAssetAsync<TObject>();
      if (handle.IsValid() && handle.Status() != Engine::AsyncOperationStatus::Failed) {
        handle.OnCompleted([completion](Engine::AsyncOperationHandle<> h) {
          completion(h.IsValid() && h.Status() == Engine::AsyncOperationStatus::Succeeded, h);
        });
      } else {
        Engine::Debug::LogError("[AssetLoader] invalid async operator");
        completion(false, handle);
      }
    } catch (const std::exception& e) {
      // An exception from the load is logged and answered as a failure, so one bad reference does
      // not stop the loop over the others.
      Engine::Debug::LogException(e);
      completion(false, handle);
    }
    return reference;
  }

  void Dispose() { Dispose(true); }
  // Later calls do nothing. Assets that were loaded are not released here; only the callback and
  // the list are dropped.
  virtual void Dispose(bool disposing) {
    if (disposedValue) return;
    if (disposing) {
      onComplete = nullptr;
      list.reset();
    }
    disposedValue = true;
  }

 private:
  static const char* StateName(State state) {
    switch (state) {
      case State::None: return "None";
      case State::Load: return "Load";
      case State::Retry: return "Retry";
      case State::Done: return "Done";
    }
    return "None";
  }

  void Load(const std::shared_ptr<LoadTask>& task) {
    if (!task->list) return;  // disposed: the attempt stops
    // A new task is done here only when the group is empty: no completion would ever come to move
    // it on.
    if (task->IsDone()) {
      OnChangeState(State::Done, task);
      return;
    }
    auto self = this->shared_from_this();
    const ReferenceList references = *task->list;
    for (const auto& reference : references) {
      // The counts belong to the task, not the loader, so attempts cannot mix their results. A
      // completion may run inside this loop, but the total is reached only with the last
      // reference.
      LoadAsync(reference, [self, task](bool success, Engine::AsyncOperationHandle<> handle) {
        ++task->countLoaded;
        if (success) {
          ++task->countSuccess;
        } else if (handle.IsValid()) {
          // A failed load gives its handle back right away; successful ones stay held.
          Engine::Addressables::Release(handle);
        }
        if (task->IsDone()) self->OnChangeState(State::Done, task);
      });
    }
  }

  void Retry(const std::shared_ptr<LoadTask>& task) {
    if (!task->list) return;
    for (const auto& reference : *task->list) {
      if (!reference) continue;
      const auto& handle = reference->OperationHandle();
      // Succeeded handles are kept, so the next Load gets those references answered at once and
      // loads only the rest again.
      if (handle.IsValid() && handle.Status() != Engine::AsyncOperationStatus::Succeeded) {
        Engine::Addressables::Release(handle);
      }
    }
    OnChangeState(State::Load, task);
  }

  void Done(const std::shared_ptr<LoadTask>& task) {
    auto self = this->shared_from_this();
    // With tryLimit 2 a group that keeps failing runs three times: tryCount goes from 0 to 1 to 2,
    // and the third failure goes on to the error handler.
    if (!task->IsSuccess() && tryCount < tryLimit) {
      ++tryCount;
      // The list is read when the callback runs, not now. If the loader is disposed in between,
      // the new task has no list and Retry stops.
      Harrowind::Utilities::Timer::DoNextFrame(
          [self] { self->OnChangeState(State::Retry, std::make_shared<LoadTask>(self->list)); });
      return;
    }
    std::exception_ptr error;
    // The error stays null for a successful group, which goes through VerifyError as well.
    if (!task->IsSuccess()) {
      error = std::make_exception_ptr(
          std::runtime_error(System::Format("{0} files error", task->countLoaded - task->countSuccess)));
    }
    const std::string label = System::Format("Try {0} load on {1} files", tryCount, task->countLoaded);
    // tryCount is not reset, so a retry started from the handler gets a single attempt before the
    // handler is asked again.
    auto retry = [self] { self->OnChangeState(State::Retry, std::make_shared<LoadTask>(self->list)); };
    // Only a true answer reports success and disposes here. Otherwise the loader stays usable, and
    // the outcome is left to the retry action or the fallback, which by default reports false.
    if (Harrowind::Debugger::ErrorHandler::VerifyError(error, label, retry, errorResponse, customFallbackCall)) {
      Engine::Debug::Log("[ActStage] LoadAsync Stage : complete");
      if (onComplete) onComplete(true);
      Dispose();
    }
  }

  State current_ = State::None;
};

}  // namespace Harrowind::TQV
