/*
 * Starts one template load in the way the mode asks for and tracks it by a pending flag and an
 * error text; the handler is done when the flag is down and the text is empty. Preload checks the
 * key and starts the load, and the completion handlers lower the flag. WaitkUntilDone polls that
 * state behind a spinner and, in LostConnection mode, starts the time-out. Callbacks that come
 * back to the handler later hold an Engine::Ref and test it first, as the handler may be destroyed
 * by then.
 */
#include "ui/framework/widgets/AssetPreloadHandler.h"

#include <exception>
#include <utility>

#include "foundation/assets/AssetLoader.h"
#include "foundation/core/Timer.h"
#include "foundation/diagnostics/ErrorHandler.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/assets/Addressables.h"
#include "platform/engine/Templates.h"
#include "platform/vendors/CrashReporter.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV::Loader {

namespace {

// The fallback serves both when there is no game manager and when it has no text for the id.
std::string Localized(const std::string& id, const std::string& fallback) {
  const GameManager* manager = GameManager::Instance();
  return manager ? manager->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

}  // namespace

bool AssetPreloadHandler::Preload(const std::optional<std::string>& addressableKey, std::function<void(bool)> callback) {
  Engine::Debug::Log("[AssetLoader] <color=cyan> Preloader - check : " + addressableKey.value_or("") + "</color>");
  if (!addressableKey || addressableKey->empty()) {
    // The kept text holds IsDone at false until it is cleared. The callback is not called on this
    // path.
    ErrorMessage = "addressableKey is null";
    Vendors::CrashReporter::Log("addressableKey is null");
    Engine::Debug::LogError("[AssetLoader] Preloader : " + ErrorMessage);
    return false;
  }
  const Engine::Ref<AssetPreloadHandler> self(this);
  // Copies the callback, so it must come before the move below, which would leave an empty
  // function to store.
  requestRetry = [self, key = *addressableKey, callback] {
    if (self) self->Preload(key, callback);
  };
  return TryLoad(*addressableKey, std::move(callback));
}

bool AssetPreloadHandler::TryLoad(const std::string& key, std::function<void(bool)> callback) {
  // Raised before the load starts, because a shared load without a loader lowers it again within
  // the call.
  isPending_ = true;
  if (mode == Mode::Retry) {
    DirectLoad(key, std::move(callback));
  } else {
    SharedLoad(key, std::move(callback));
  }
  return IsDone();
}

void AssetPreloadHandler::DirectLoad(const std::string& key, std::function<void(bool)> callback) {
  auto load = Engine::Addressables::LoadAssetAsync<Engine::Template>(key);
  const Engine::Ref<AssetPreloadHandler> self(this);
  load.OnCompleted([self, key, callback](Engine::AsyncOperationHandle<Engine::Template> done) {
    // Worked out now and captured by value, since the handle is released at the end of this
    // handler and the closing callback may run later.
    const bool valid = done.IsValid() && done.Status() == Engine::AsyncOperationStatus::Succeeded;
    Engine::Debug::Log(std::string("[AssetLoader] Preload vaild : ") + (valid ? "True" : "False") +
                       " ----------------------------------------");
    if (!self) return;
    const bool ok = Harrowind::Debugger::ErrorHandler::VerifyError(
        done, key, [self, key, callback] { if (self) self->TryLoad(key, callback); },
        Harrowind::Debugger::ErrorHandler::Response::Custom, [self, callback, valid] {
          if (!self) return;
          self->isPending_ = false;
          if (callback) callback(valid);
        });
    // A verified load only lowers the flag; the caller's callback runs solely from the closing
    // callback passed above.
    if (ok) self->isPending_ = false;
    // Kept so that OnDestroy can close the box with the handler.
    self->errorMsg = Harrowind::Debugger::ErrorHandler::lastErrorMsg();
    if (done.IsValid()) Engine::Addressables::Release(done);
  });
}

void AssetPreloadHandler::SharedLoad(const std::string& key, std::function<void(bool)> callback) {
  const GameManager* manager = GameManager::Instance();
  HW::Core::AssetLoader* loader = manager ? manager->assetLoader.get() : nullptr;
  // The failure is reported at once, before Preload returns to its caller.
  if (!loader) {
    isPending_ = false;
    if (callback) callback(false);
    return;
  }
  const Engine::Ref<AssetPreloadHandler> self(this);
  loadSubscription_ = loader->LoadAssetAsync<Engine::Template>(key).Subscribe(
      [self, callback, loaderRef = Engine::Ref<HW::Core::AssetLoader>(loader)](
          const HW::Core::AssetLoader::HolderPtr<Engine::Template>& holder) {
        if (!self) return;
        // Lowered before the callback, so that the callback already sees the load as finished.
        self->isPending_ = false;
        if (callback) callback(true);
        // Cached on the device, but not kept in memory.
        if (holder && !holder->preloaded && loaderRef) loaderRef->ReleaseAsset(holder->assetType);
      },
      [self, callback](std::exception_ptr error) {
        if (!self) return;
        Engine::Debug::LogError("[AssetLoader] Preloader : error on loading : " + Engine::ExceptionMessage(error));
        if (self->spinTask) self->spinTask->Cancel();
        UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Instance();
        // The flag stays up while the popup is open, so a waiting caller is held until OnContinue.
        // If SetDone has already lowered it, no popup appears and the callback gets false
        // directly.
        if (self->isErrorHandler && self->isPending_ && popups) {
          auto args = std::make_shared<ArgBundle>();
          args->PutListner("OnContinue", [self, callback](const ArgBundle&) {
            if (!self) return;
            self->isPending_ = false;
            if (callback) callback(false);
          });
          popups->ShowPopup("LostConnectionPopup", nullptr, args, false);
          return;
        }
        self->isPending_ = false;
        if (callback) callback(false);
      });
  loadSubscription_.AddTo(this);
}

void AssetPreloadHandler::WaitkUntilDone(std::function<void()> callback) {
  // Answering at once leaves waitStarted_ unset, so a later wait can still start.
  if (IsDone()) {
    if (callback) callback();
    return;
  }
  if (waitStarted_) return;
  waitStarted_ = true;
  const Engine::Ref<AssetPreloadHandler> self(this);
  // A destroyed handler counts as done; otherwise the spinner's condition would never be met.
  const std::function<bool()> done = [self] { return !self || self->IsDone(); };
  spinTask = UI::WaitingSpinner::Show(done, nullptr);
  Utilities::Timer::WaitUntil(this, done, [callback] {
    if (callback) callback();
  });
  if (mode == Mode::LostConnection) StartTimeOut(timeout);
}

void AssetPreloadHandler::StartTimeOut(float seconds) {
  if (timeOutRunning_) StopRoutine(timeOut_);
  timeOutRunning_ = true;
  timeOut_ = StartRoutine(TimeOut(seconds));
}

Engine::Routine AssetPreloadHandler::TimeOut(float seconds) {
  co_await Engine::Wait::Seconds(seconds);
  // Lowered before the box is shown, so that a restart from it doesn't try to stop this routine.
  timeOutRunning_ = false;
  if (IsDone()) co_return;
  const Engine::Ref<AssetPreloadHandler> self(this);
  // One answer runs the same wait again, 30 seconds by default, without starting another load; the
  // other calls SetDone.
  MessageBoxHelper::Show(
      Localized("id_ui_208", "Error"), Localized("id_ui_207", "Unknown error"), Localized("id_string_27", "Retry"),
      [self, seconds] { if (self) self->StartTimeOut(seconds); }, [self] { if (self) self->SetDone(); }, nullptr);
}

void AssetPreloadHandler::SetDone() {
  isPending_ = false;
  // With an error text present, lowering the flag is not enough for IsDone: the text is cleared
  // only when the box is answered.
  if (ErrorMessage.empty()) return;
  const Engine::Ref<AssetPreloadHandler> self(this);
  MessageBoxHelper::Show(Localized("id_ui_208", "Error"), ErrorMessage, "Ok",
                         [self](const ArgBundle&) { if (self) self->ErrorMessage.clear(); }, nullptr);
}

void AssetPreloadHandler::OnDestroy() {
  // Closing the error box: destroyed, it runs its close listeners.
  if (errorMsg) Engine::Object::Destroy(errorMsg->gameObject());
  if (spinTask) spinTask->Cancel();
  // Also lets go of the caller's callback, which the stored function holds a copy of.
  requestRetry = nullptr;
  isErrorHandler = false;
  loadSubscription_.Dispose();
}

}  // namespace Harrowind::TQV::Loader
