/*
 * Start-up step that brings the required labels onto the device and holds back its completion
 * until they are there. Initalize starts StartDownloading, which launches the first attempt and
 * then waits on isCompleteBundle. Each attempt in StartDownloadingBundle ends in OnDownloadResult,
 * which sets that flag, launches the next attempt or asks the player. Once the flag is set,
 * CacheDownloadSizes checks the habitats one by one and then marks the step completed.
 */
#include "backend/loader/RemoteContentLoader.h"

#include <exception>
#include <functional>

#include "backend/loader/RemoteContentDownloader.h"
#include "foundation/data/TextUtils.h"
#include "foundation/diagnostics/ErrorHandler.h"
#include "platform/engine/assets/Addressables.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Format.h"
#include "platform/vendors/CrashReporter.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/ports/PopupsPort.h"

namespace Harrowind::TQV::Loader {

namespace {

using Vendors::CrashReporter;

// Falls back to the id itself when there is no manager or no text for it, so the popup always gets
// a string.
std::string Localized(const std::string& id) {
  const GameManager* manager = GameManager::Instance();
  return manager ? manager->GetlocalizeString(id).value_or(id) : id;
}

// The inner exception of an operation's failure, when it has one.
void ReportInner(const std::exception_ptr& error) {
  if (!error) return;
  try {
    // An exception_ptr can only be examined by rethrowing it. A failure without a nested exception
    // ends in the outer catch and logs nothing here.
    std::rethrow_exception(error);
  } catch (const std::nested_exception& nested) {
    try {
      nested.rethrow_nested();
    } catch (const std::exception& inner) {
      CrashReporter::LogException(inner.what());
    } catch (...) {
    }
  } catch (...) {
  }
}

}  // namespace

bool RemoteContentLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  try {
    CrashReporter::Log("Initialize RemoteContentLoader");
    StartRoutine(StartDownloading());
  } catch (const std::exception& e) {
    CrashReporter::LogException(e.what());
    throw;
  }
  return true;
}

void RemoteContentLoader::UpdateProgressBar(float percentage, int64_t downloadSize) {
  Rx::MessageBroker::Default().Publish(RemoteContentUpdateProgress{percentage, downloadSize});
}

Engine::Routine RemoteContentLoader::StartDownloading() {
  co_await Engine::Wait::NextFrame();
  StartRoutine(StartDownloadingBundle(0));
  // The wait is on the flag and not on the first attempt's routine, because later attempts run as
  // routines of their own and may come only after the player answers.
  const std::function<bool()> complete = [this] { return isCompleteBundle; };
  co_await Engine::Wait::Until(complete);
  co_await CacheDownloadSizes();
}

Engine::Routine RemoteContentLoader::StartDownloadingBundle(int32_t retryCount) {
  co_await Engine::Wait::NextFrame();
  isCompleteBundle = false;
  CrashReporter::Log(System::Format("RemoteContent StartRetries {0} : ", retryCount));

  auto sizeTask = Engine::Addressables::GetDownloadSizeAsync(requiredLabels);
  const std::function<bool()> sized = [sizeTask] { return !sizeTask.IsValid() || sizeTask.IsDone(); };
  co_await Engine::Wait::Until(sized);
  const bool sizeKnown = sizeTask.Status() == Engine::AsyncOperationStatus::Succeeded;
  Harrowind::Debugger::ErrorHandler::VerifyError(sizeTask.OperationException(), IdString() + " GetDownloadSizeAsync",
                                                 nullptr, Harrowind::Debugger::ErrorHandler::Response::None, nullptr);
  ReportInner(sizeTask.OperationException());
  // The result is read only after a successful query; a failed one is logged as 0 bytes.
  const int64_t bytes = sizeKnown ? sizeTask.Result() : 0;
  CrashReporter::Log(System::Format("RemoteContent Size Remaining {0} ({1})", bytes, TextUtils::GetReadableFileSize(bytes)));

  // A failed size query proves nothing about the content: that attempt fails.
  if (!sizeKnown || bytes < 1) {
    // Zero bytes with a known size passes true and ends as a success, while an unknown size passes
    // false. The count passed on is the number of attempts made, so the first attempt reports 1.
    co_await OnDownloadResult(sizeKnown, retryCount + 1);
    if (sizeTask.IsValid()) Engine::Addressables::Release(sizeTask);
    co_return;
  }

  int64_t downloadSize = bytes;
  int64_t downloadStart = 0;
  bool firstPoll = true;
  CrashReporter::Log("RemoteContent Downloading Dependencies Start");
  auto download = Engine::Addressables::DownloadDependenciesAsync(requiredLabels);
  while (true) {
    if (!download.IsValid() || download.IsDone()) {
      CrashReporter::Log("RemoteContent Downloading Dependencies Complete");
      if (download.OperationException()) {
        CrashReporter::SetCustomKey("RetryCount", std::to_string(retryCount));
        CrashReporter::SetCustomKey("DownloadProgress", System::Format("{0}", download.PercentComplete()));
        ReportInner(download.OperationException());
      }
      const bool succeeded = download.Status() == Engine::AsyncOperationStatus::Succeeded;
      if (download.IsValid()) Engine::Addressables::Release(download);
      UpdateProgressBar(100.0f, downloadSize);
      co_await OnDownloadResult(succeeded, retryCount + 1);
      if (sizeTask.IsValid()) Engine::Addressables::Release(sizeTask);
      co_return;
    }
    const Engine::DownloadStatus status = download.GetDownloadStatus();
    float progress = 0.0f;
    // The first poll sets the baseline, so progress covers only what this attempt fetches. With
    // 2000 bytes in total and 800 already here, downloadSize is 1200 and downloadStart 800; at
    // 1400 bytes progress is (1400 - 800) / 1200 = 0.5.
    if (firstPoll) {
      downloadSize = status.TotalBytes - status.DownloadedBytes;
      downloadStart = status.DownloadedBytes;
      firstPoll = false;
    } else if (downloadSize > 0) {
      progress = static_cast<float>(static_cast<double>(status.DownloadedBytes - downloadStart) /
                                    static_cast<double>(downloadSize));
    }
    UpdateProgressBar(progress, downloadSize);
    // The end of the download is noticed at the next poll, up to about 0.2 seconds late.
    co_await Engine::Wait::Seconds(0.2f);
  }
}

// Here retryCount is the number of attempts made, the finished one included. Failures 1 to 5 start
// another attempt at once, and the sixth shows the popup.
Engine::Routine RemoteContentLoader::OnDownloadResult(bool success, int32_t retryCount) {
  if (success) {
    CrashReporter::Log(System::Format("RemoteContent Download Success ({0})", retryCount));
    isCompleteBundle = true;
    co_await Engine::Wait::NextFrame();
    co_return;
  }
  CrashReporter::Log(System::Format("RemoteContent Download Fail ({0})", retryCount));
  if (retryCount < 6) {
    // Started as a separate routine and not awaited, so the failed attempt can return and release
    // its size handle instead of staying open beneath the next one.
    StartRoutine(StartDownloadingBundle(retryCount));
    co_return;
  }
  ArgBundle args;
  args.PutString("Message", Localized("id_string_26"));
  args.PutString("YesText", Localized("id_string_27"));
  args.PutBool("Support", true);
  const Engine::Ref<RemoteContentLoader> self(this);
  // The count stays at 6, so an attempt started from the popup reports 7 if it fails and asks
  // again without automatic retries. Until an attempt succeeds the flag stays false and the step
  // remains incomplete.
  args.PutListner("OnYes", [self, retryCount](const ArgBundle&) {
    if (self) self->StartRoutine(self->StartDownloadingBundle(retryCount));
  });
  Ports::Popups().ShowPopup("GenericConfirmPopup", args);
}

// Without a downloader, a "Habitats" container or player data the loop is skipped and the step
// completes straight away.
Engine::Routine RemoteContentLoader::CacheDownloadSizes() {
  CrashReporter::Log("RemoteContent CacheDownloadSizes Start");
  RemoteContentDownloader* downloader = RemoteContentDownloader::Instance();
  const auto container = downloader ? downloader->GetAddressablesKeyContainer("Habitats") : nullptr;
  GameData* hub = GameData::Instance();
  if (container && hub && hub->playerData) {
    // The habitats in the order the habitat list shows them.
    std::vector<std::string> order;
    // The ids are copied before the first wait, so no iterator into ProgressionOrder is held
    // across frames.
    for (const auto& habitat : hub->playerData->HabitatProgress.ProgressionOrder) order.push_back(habitat.Id);
    for (const std::string& habitat : order) {
      // Looked up again in each round, since the downloader may have gone away during the wait.
      if (!RemoteContentDownloader::Instance()) break;
      bool answered = false;
      // One habitat is checked at a time. The callback writes to a local of this coroutine, which
      // stays alive because the routine waits for the answer before moving on. Failed queries
      // answer too, so they do not stop the loop.
      RemoteContentDownloader::Instance()->CheckDownloadRequired(
          RemoteContentDownloader::GetAddressableLabels(container, habitat), [&answered](bool) { answered = true; });
      const std::function<bool()> heard = [&answered] { return answered; };
      co_await Engine::Wait::Until(heard);
    }
  }
  CrashReporter::Log("RemoteContent CacheDownloadSizes Complete");
  Completed();
}

}  // namespace Harrowind::TQV::Loader
