/*
 * Fetches addressable content by label and shares one running fetch between requests it can serve.
 * DownloadAssets either answers that nothing is needed, joins an entry in activeDownloads, or
 * starts a coroutine that queries the size, fetches the bytes and reports through callbacks. Those
 * callbacks raise the public events, and the last one goes through EndDownload, which drops the
 * entry and, on success, adds its labels to downloadedLabels. That set lets later requests and
 * size checks skip the addressable system.
 */
#include "backend/loader/RemoteContentDownloader.h"

#include <algorithm>

#include "foundation/core/TracerWrapper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/engine/assets/Addressables.h"

namespace {

std::string Joined(const RemoteContentDownloader::Labels& labels) {
  std::string text;
  for (const std::string& label : labels) text += (text.empty() ? "" : ",") + label;
  return text;
}

}  // namespace

bool RemoteContentDownloader::AssetDownload::ContainsAllLabels(const Labels& testLabels) const {
  return ListOneContainsListTwo(labels, testLabels);
}

Engine::Routine RemoteContentDownloader::AssetDownload::DownloadAssetsTask(Started onStart, Progressed progressUpdate,
                                                                           Ended onComplete) {
  if (labels.empty()) {
    onComplete(Guid, true, labels);
    co_return;
  }
  sizeTask = Engine::Addressables::GetDownloadSizeAsync(labels);
  const auto sized = sizeTask;
  // An invalid handle ends the wait as well, so the routine cannot hang on one.
  const std::function<bool()> sizeDone = [sized] { return !sized.IsValid() || sized.IsDone(); };
  co_await Engine::Wait::Until(sizeDone);
  // A failed size query is no proof that the content is here.
  if (sizeTask.Status() != Engine::AsyncOperationStatus::Succeeded) {
    if (sizeTask.IsValid()) Engine::Addressables::Release(sizeTask);
    onComplete(Guid, false, labels);
    co_return;
  }
  const int64_t bytes = sizeTask.Result();
  // With nothing to fetch the download ends as a success without a start event, so listeners can
  // see an end that had no start.
  if (bytes < 1) {
    onComplete(Guid, true, labels);
    Engine::Addressables::Release(sizeTask);
    co_return;
  }
  onStart(Guid, labels);
  DownloadSize = bytes;
  downloadTask = Engine::Addressables::DownloadDependenciesAsync(labels);
  const auto download = downloadTask;
  // Progress is sent once a frame while the fetch runs. Nothing is sent after it finishes, so the
  // last value may be below 1.
  while (download.IsValid() && !download.IsDone()) {
    Progress = download.GetDownloadStatus().Percent();
    progressUpdate(Guid, Progress);
    co_await Engine::Wait::NextFrame();
  }
  const bool succeeded = download.Status() == Engine::AsyncOperationStatus::Succeeded;
  onComplete(Guid, succeeded, labels);
  if (downloadTask.IsValid()) Engine::Addressables::Release(downloadTask);
  if (sizeTask.IsValid()) Engine::Addressables::Release(sizeTask);
}

// Labels already here only matter when they cover the whole request. With Meadow recorded, asking
// for {Meadow, Bog} logs Bog but starts a download for both labels. An empty list returns the
// empty GUID.
System::Guid RemoteContentDownloader::DownloadAssets(const Labels& labels) {
  bool allHere = true;
  for (const std::string& label : labels) {
    if (downloadedLabels.contains(label)) continue;
    allHere = false;
    Engine::Debug::Log(" DownloadAsset Added Task : " + label);
  }
  if (allHere) return System::Guid::Empty;

  // Only a download that fetches every label asked for can stand in for this one.
  for (const auto& running : activeDownloads) {
    if (running->ContainsAllLabels(labels)) {
      Engine::Debug::Log("Found existing download, use that " + running->Guid.ToString());
      return running->Guid;
    }
  }

  auto download = std::make_shared<AssetDownload>(labels);
  // Listed before the routine starts, so a second request made in the same frame finds it and
  // joins.
  activeDownloads.push_back(download);
  const Engine::Ref<RemoteContentDownloader> self(this);
  // The end callback holds the shared pointer, and the coroutine holds that callback. This keeps
  // the AssetDownload alive while its member coroutine runs, even after EndDownload has erased it
  // from the list.
  StartRoutine(download->DownloadAssetsTask(
      [self](System::Guid guid, const Labels& started) {
        if (self) self->OnDownloadStarted.Invoke(guid, started);
      },
      [self](System::Guid guid, float progress) {
        if (self) self->OnProgressUpdate.Invoke(guid, progress);
      },
      [self, download](System::Guid guid, bool succeeded, const Labels& ended) {
        if (self) self->EndDownload(guid, succeeded, ended);
      }));
  return download->Guid;
}

// State changes come before the event: a listener that asks again at once gets the empty GUID
// after a success, and a fresh download instead of the ended one after a failure.
void RemoteContentDownloader::EndDownload(const System::Guid& guid, bool succeeded, const Labels& labels) {
  std::erase_if(activeDownloads, [&](const auto& d) { return d->Guid == guid; });
  if (succeeded) downloadedLabels.insert(labels.begin(), labels.end());
  OnDownloadComplete.Invoke(guid, succeeded);
}

// An empty label list matches the first running download, as every list contains it.
System::Guid RemoteContentDownloader::GetActiveDownloadGuid(const Labels& labels) const {
  for (const auto& running : activeDownloads) {
    if (running->ContainsAllLabels(labels)) {
      Engine::Debug::Log("Found existing download, use that " + running->Guid.ToString());
      return running->Guid;
    }
  }
  return System::Guid::Empty;
}

// Only labels not yet recorded are queried, and when there are none the callback runs inside this
// call. A size of 800 or -1 gives true, 0 gives false.
void RemoteContentDownloader::CheckDownloadRequired(const Labels& labels, std::function<void(bool)> onComplete) {
  Labels missing;
  for (const std::string& label : labels) {
    if (!downloadedLabels.contains(label)) missing.push_back(label);
  }
  if (missing.empty()) {
    onComplete(false);
    return;
  }
  StartRoutine(GetDownloadSize(std::move(missing), [onComplete](int64_t bytes) { onComplete(bytes != 0); }));
}

// The labels are taken by value because the coroutine outlives the caller's list.
Engine::Routine RemoteContentDownloader::GetDownloadSize(Labels labels, std::function<void(int64_t)> onComplete) {
  if (labels.empty()) {
    onComplete(0);
    co_return;
  }
  TracerWrapper tracer("RemoteLoader-GetDownloadSize :" + Joined(labels));
  auto query = Engine::Addressables::GetDownloadSizeAsync(labels);
  const std::function<bool()> done = [query] { return !query.IsValid() || query.IsDone(); };
  co_await Engine::Wait::Until(done);
  const bool succeeded = query.Status() == Engine::AsyncOperationStatus::Succeeded;
  onComplete(succeeded ? query.Result() : -1);
  if (query.IsValid()) Engine::Addressables::Release(query);
  tracer.Dispose();
}

std::shared_ptr<const Harrowind::TQV::AddressablesKeyContainer> RemoteContentDownloader::GetAddressablesKeyContainer(
    const std::string& key) const {
  for (const AddressLookup& lookup : addressableContainers) {
    if (lookup.key == key) return lookup.addressablesKeyContainer;
  }
  return nullptr;
}

// Order and duplicates do not matter: {Meadow, Bog} contains {Bog}, but {Meadow} does not contain
// {Meadow, Bog}.
bool RemoteContentDownloader::ListOneContainsListTwo(const Labels& listOne, const Labels& listTwo) {
  return std::all_of(listTwo.begin(), listTwo.end(), [&](const std::string& label) {
    return std::find(listOne.begin(), listOne.end(), label) != listOne.end();
  });
}

// Gives one label at most; a missing container, key or match gives an empty list, which
// CheckDownloadRequired answers with false.
RemoteContentDownloader::Labels RemoteContentDownloader::GetAddressableLabels(
    const std::shared_ptr<const Harrowind::TQV::AddressablesKeyContainer>& container,
    const std::optional<std::string>& addressableKey) {
  Labels labels;
  if (!container || !addressableKey) return labels;
  if (auto key = container->GetAddressableKeyByLabel(*addressableKey)) labels.push_back(*key);
  return labels;
}

Engine::Routine RemoteContentDownloader::CheckCatalogs(std::function<void()> onComplete) {
  if (onComplete) onComplete();
  co_await Engine::Wait::NextFrame();
}
