#pragma once
// Loads one addressable object template ahead of need, so that its content is on the device and
// cached, and lets a caller wait for it behind the waiting spinner. LostConnection mode loads
// through the game's asset loader (the lost-connection popup on errors when isErrorHandler is
// set, a time-out box after `timeout` seconds); Retry mode loads directly, retried through the
// error handler's box.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/popups/WaitingSpinner.h"

namespace Harrowind::TQV::Loader {

class AssetPreloadHandler : public Engine::MonoBehaviour {
 public:
  enum class Mode { LostConnection = 0, Retry = 1 };

  bool isErrorHandler = false;
  float timeout = 30.0f;
  Mode mode = Mode::LostConnection;
  std::function<void()> requestRetry;
  std::shared_ptr<UI::WaitingSpinner::TaskSet> spinTask;
  Engine::Ref<Engine::Component> errorMsg;
  std::string ErrorMessage;

  bool isPending() const { return isPending_; }
  void SetIsPending(bool value) { isPending_ = value; }
  bool IsDone() const { return !isPending_ && ErrorMessage.empty(); }

  // IsDone right after the load has started: false while it runs.
  bool Preload(const std::optional<std::string>& addressableKey, std::function<void(bool)> callback = nullptr);
  bool TryLoad(const std::string& key, std::function<void(bool)> callback);
  // Calls back once done; a handler starts one wait in its life.
  void WaitkUntilDone(std::function<void()> callback);
  void StartTimeOut(float seconds);
  void SetDone();

 protected:
  void OnDestroy() override;

 private:
  void DirectLoad(const std::string& key, std::function<void(bool)> callback);
  void SharedLoad(const std::string& key, std::function<void(bool)> callback);
  Engine::Routine TimeOut(float seconds);

  bool isPending_ = false;
  bool waitStarted_ = false;
  Engine::RoutineHandle timeOut_;
  bool timeOutRunning_ = false;
  Rx::Disposable loadSubscription_;
};

}  // namespace Harrowind::TQV::Loader
