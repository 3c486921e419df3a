/*
 * Moves an operation from running to done to released, and delivers its completion callbacks.
 * Callbacks registered while it runs are called directly by Finish; later ones are posted to the
 * main thread, so they do not run inside the registering call.
 */
#include "platform/engine/assets/AsyncOperationHandle.h"

#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"

namespace Engine {

const char* ToString(AsyncOperationStatus status) {
  switch (status) {
    case AsyncOperationStatus::None: return "None";
    case AsyncOperationStatus::Succeeded: return "Succeeded";
    case AsyncOperationStatus::Failed: return "Failed";
  }
  return "None";
}

std::string ExceptionMessage(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

namespace Detail {

void OperationState::Finish(AsyncOperationStatus outcome, std::exception_ptr error) {
  // The outcome is stored before any callback runs, so callbacks see a finished operation.
  status = outcome;
  exception = std::move(error);
  isDone = true;
  percent = 1.0f;
  const auto self = shared_from_this();
  // The list is taken out first because a callback may release the operation, which clears it. One
  // added meanwhile is posted, as isDone is already true.
  auto callbacks = std::move(completed);
  completed.clear();
  for (auto& callback : callbacks) {
    try {
      callback(self);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

void OperationState::AddCompleted(Callback callback) {
  if (!callback) return;
  if (isDone || !valid) {
    MainThread::Post([self = shared_from_this(), callback = std::move(callback)] { callback(self); });
    return;
  }
  completed.push_back(std::move(callback));
}

void OperationState::Release() {
  const auto keep = shared_from_this();  // giving back may drop the last hold on this operation
  valid = false;
  completed.clear();
  // Emptying the function before calling it makes a repeated or nested release do nothing.
  if (auto give = std::exchange(release, nullptr)) give();
}

}  // namespace Detail

void AsyncOperationHandle<void>::OnCompleted(std::function<void(AsyncOperationHandle<>)> callback) const {
  if (!callback) return;
  if (state_ == nullptr) {
    MainThread::Post([callback = std::move(callback)] { callback(AsyncOperationHandle<>()); });
    return;
  }
  state_->AddCompleted([callback = std::move(callback)](const std::shared_ptr<Detail::OperationState>& s) {
    callback(AsyncOperationHandle<>(s));
  });
}

}  // namespace Engine
