/*
 * Passes each request on to the RemoteContentDownloader present at that moment and keeps no state
 * of its own. Without a downloader, yes-or-no questions answer false, download ids are Guid::Empty
 * and events are null.
 */
#include "backend/loader/ContentDownloadsService.h"

#include <utility>

#include "backend/loader/RemoteContentDownloader.h"

namespace {
// Asked anew on each call rather than stored, so a downloader that appears or goes away between
// calls is noticed.
RemoteContentDownloader* Downloader() { return RemoteContentDownloader::Instance(); }
}  // namespace

bool ContentDownloadsService::IsAvailable() { return Downloader() != nullptr; }

// False covers both no downloader and a downloader that does not know the container.
bool ContentDownloadsService::HasContainer(const std::string& container) {
  RemoteContentDownloader* downloader = Downloader();
  return downloader != nullptr && downloader->GetAddressablesKeyContainer(container) != nullptr;
}

// GetAddressableLabels is static, so it runs even without a downloader and then gets a null
// container, the same as for an unknown name.
ContentDownloadsService::Labels ContentDownloadsService::LabelsOf(const std::string& container,
                                                                  const std::optional<std::string>& key) {
  RemoteContentDownloader* downloader = Downloader();
  return RemoteContentDownloader::GetAddressableLabels(
      downloader != nullptr ? downloader->GetAddressablesKeyContainer(container) : nullptr, key);
}

System::Guid ContentDownloadsService::DownloadAssets(const Labels& labels) {
  RemoteContentDownloader* downloader = Downloader();
  return downloader != nullptr ? downloader->DownloadAssets(labels) : System::Guid::Empty;
}

// Guid::Empty is also the answer when no downloader exists.
System::Guid ContentDownloadsService::ActiveDownload(const Labels& labels) {
  const RemoteContentDownloader* downloader = Downloader();
  return downloader != nullptr ? downloader->GetActiveDownloadGuid(labels) : System::Guid::Empty;
}

void ContentDownloadsService::CheckDownloadRequired(const Labels& labels, std::function<void(bool)> onComplete) {
  if (RemoteContentDownloader* downloader = Downloader()) downloader->CheckDownloadRequired(labels, std::move(onComplete));
}

// The pointer leads to an event inside the current downloader. Test it for null before
// subscribing, and do not keep it beyond that downloader's life.
System::Event<System::Guid, const ContentDownloadsService::Labels&>* ContentDownloadsService::DownloadStarted() {
  RemoteContentDownloader* downloader = Downloader();
  return downloader != nullptr ? &downloader->OnDownloadStarted : nullptr;
}

System::Event<System::Guid, float>* ContentDownloadsService::DownloadProgress() {
  RemoteContentDownloader* downloader = Downloader();
  return downloader != nullptr ? &downloader->OnProgressUpdate : nullptr;
}

System::Event<System::Guid, bool>* ContentDownloadsService::DownloadComplete() {
  RemoteContentDownloader* downloader = Downloader();
  return downloader != nullptr ? &downloader->OnDownloadComplete : nullptr;
}
