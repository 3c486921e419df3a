#pragma once
// The downloader's answer to the habitat list, the menu and the download popup: whatever
// downloader runs in the scene now, or the answers of none.
#include "session/ports/ContentDownloadsPort.h"

class ContentDownloadsService final : public Ports::IContentDownloads {
 public:
  bool IsAvailable() override;
  bool HasContainer(const std::string& container) override;
  Labels LabelsOf(const std::string& container, const std::optional<std::string>& key) override;
  System::Guid DownloadAssets(const Labels& labels) override;
  System::Guid ActiveDownload(const Labels& labels) override;
  void CheckDownloadRequired(const Labels& labels, std::function<void(bool)> onComplete) override;
  System::Event<System::Guid, const Labels&>* DownloadStarted() override;
  System::Event<System::Guid, float>* DownloadProgress() override;
  System::Event<System::Guid, bool>* DownloadComplete() override;
};
