#pragma once
// The handle of one asynchronous operation of the addressable-asset system (a load, an
// instantiation, a download-size query or a download). Copies of a handle name the same
// operation. An operation completes on a later frame, as an engine's do: until then IsDone() is
// false and PercentComplete() climbs from 0; then Status() tells the outcome, Result() gives what
// it made and OperationException() why it failed. A handle reads !IsValid() when it names no
// operation or once the operation has been released.
//
//   auto handle = Engine::Addressables::LoadAssetAsync<Engine::Sprite>("Icon_CO");
//   handle.OnCompleted([this](Engine::AsyncOperationHandle<Engine::Sprite> h) {
//     if (h.Status() == Engine::AsyncOperationStatus::Succeeded) image->sprite = h.Result();
//   });
//
// AsyncOperationHandle<> (of void) is the untyped form; a typed handle converts to it, and back
// with Convert<T>(). Main thread only.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/assets/AssetObject.h"

namespace Engine {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

// "None", "Succeeded", "Failed".
const char* ToString(AsyncOperationStatus status);
// The message of an exception; empty for none.
std::string ExceptionMessage(const std::exception_ptr& error);

namespace Detail {

struct OperationState : std::enable_shared_from_this<OperationState> {
  using Callback = std::function<void(const std::shared_ptr<OperationState>&)>;

  AsyncOperationStatus status = AsyncOperationStatus::None;
  bool isDone = false;
  bool valid = true;
  float percent = 0.0f;
  std::string debugName;
  std::exception_ptr exception;
  AssetObject result;
  Ref<GameObject> instance;
  int64_t number = 0;
  // Bytes of a dependency download: all it fetches, and those fetched so far.
  int64_t totalBytes = 0;
  int64_t downloadedBytes = 0;
  std::vector<Callback> completed;
  // Gives back what the operation holds; run once, by the release of the handle.
  std::function<void()> release;

  // Ends the operation and calls its completion callbacks in the order registered.
  void Finish(AsyncOperationStatus outcome, std::exception_ptr error = nullptr);
  void AddCompleted(Callback callback);
  void Release();
};

template <typename T>
struct OperationResult {
  using Type = std::shared_ptr<T>;
  static Type From(const OperationState& s) { return s.result.As<T>(); }
};
template <>
struct OperationResult<GameObject> {
  using Type = GameObject*;
  static Type From(const OperationState& s) { return s.instance.get(); }
};
template <>
struct OperationResult<int64_t> {
  using Type = int64_t;
  static Type From(const OperationState& s) { return s.number; }
};
template <>
struct OperationResult<AssetObject> {
  using Type = AssetObject;
  static Type From(const OperationState& s) { return s.result; }
};

}  // namespace Detail

// How far a dependency download has come.
struct DownloadStatus {
  int64_t TotalBytes = 0;
  int64_t DownloadedBytes = 0;
  bool IsDone = false;
  float Percent() const {
    return TotalBytes > 0 ? static_cast<float>(static_cast<double>(DownloadedBytes) / static_cast<double>(TotalBytes))
                          : (IsDone ? 1.0f : 0.0f);
  }
};

template <typename T = void>
class AsyncOperationHandle;

template <>
class AsyncOperationHandle<void> {
 public:
  AsyncOperationHandle() = default;
  explicit AsyncOperationHandle(std::shared_ptr<Detail::OperationState> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr && state_->valid; }
  bool IsDone() const { return IsValid() && state_->isDone; }
  AsyncOperationStatus Status() const { return IsValid() ? state_->status : AsyncOperationStatus::None; }
  // 0 to 1.
  float PercentComplete() const { return IsValid() ? state_->percent : 0.0f; }
  std::string DebugName() const { return IsValid() ? state_->debugName : std::string("InvalidHandle"); }
  DownloadStatus GetDownloadStatus() const {
    if (!IsValid()) return {};
    return {state_->totalBytes, state_->downloadedBytes, state_->isDone};
  }
  std::exception_ptr OperationException() const { return IsValid() ? state_->exception : nullptr; }
  // The result whatever its kind; empty while running, after a failure, and for instances.
  AssetObject Result() const { return IsValid() ? state_->result : AssetObject(); }

  // Runs once the operation is done; on a handle that is done already, or that names no live
  // operation, in the next frame.
  void OnCompleted(std::function<void(AsyncOperationHandle<>)> callback) const;

  template <typename T>
  AsyncOperationHandle<T> Convert() const {
    return AsyncOperationHandle<T>(state_);
  }

  bool operator==(const AsyncOperationHandle& o) const { return state_ == o.state_; }

  // Engine use: the operation behind the handle.
  const std::shared_ptr<Detail::OperationState>& state() const { return state_; }

 protected:
  std::shared_ptr<Detail::OperationState> state_;
};

template <typename T>
class AsyncOperationHandle : public AsyncOperationHandle<void> {
 public:
  using ResultType = typename Detail::OperationResult<T>::Type;

  AsyncOperationHandle() = default;
  explicit AsyncOperationHandle(std::shared_ptr<Detail::OperationState> state)
      : AsyncOperationHandle<void>(std::move(state)) {}

  ResultType Result() const {
    if (!IsValid()) return ResultType{};
    return Detail::OperationResult<T>::From(*state_);
  }

  void OnCompleted(std::function<void(AsyncOperationHandle<T>)> callback) const {
    AsyncOperationHandle<void>::OnCompleted([callback = std::move(callback)](AsyncOperationHandle<> h) {
      if (callback) callback(h.Convert<T>());
    });
  }
};

}  // namespace Engine
