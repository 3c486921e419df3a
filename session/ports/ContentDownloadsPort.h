#pragma once
// The on-demand content downloads as the habitat list, the menu and the download popup ask them:
// the labels behind a key of an addressables container, whether they still need bytes, starting or
// joining a download and hearing how it goes. The backend loader's downloader answers it; a run
// without one binds NullContentDownloads: no container, so every habitat is on the device.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Event.h"
#include "platform/system/Guid.h"
#include "session/ports/Port.h"

namespace Ports {

class IContentDownloads {
 public:
  static constexpr const char* kPortName = "ContentDownloads";
  using Labels = std::vector<std::string>;
  virtual ~IContentDownloads() = default;

  // A downloader runs in this scene.
  virtual bool IsAvailable() = 0;
  // The downloader knows the named addressables container.
  virtual bool HasContainer(const std::string& container) = 0;
  // The download labels of the key in the container; none without the container or the key.
  virtual Labels LabelsOf(const std::string& container, const std::optional<std::string>& key) = 0;
  // Starts a download of the labels, or joins one that fetches all of them; the empty GUID when
  // every label is on the device already or no downloader runs.
  virtual System::Guid DownloadAssets(const Labels& labels) = 0;
  // The running download that fetches every label; the empty GUID when none.
  virtual System::Guid ActiveDownload(const Labels& labels) = 0;
  // Whether any label still needs bytes; onComplete is not called without a downloader.
  virtual void CheckDownloadRequired(const Labels& labels, std::function<void(bool)> onComplete) = 0;
  // The downloader's announcements; none without a downloader.
  virtual System::Event<System::Guid, const Labels&>* DownloadStarted() = 0;
  virtual System::Event<System::Guid, float>* DownloadProgress() = 0;
  virtual System::Event<System::Guid, bool>* DownloadComplete() = 0;
};

class NullContentDownloads : public IContentDownloads {
 public:
  bool IsAvailable() override { return false; }
  bool HasContainer(const std::string&) override { return false; }
  Labels LabelsOf(const std::string&, const std::optional<std::string>&) override { return {}; }
  System::Guid DownloadAssets(const Labels&) override { return System::Guid::Empty; }
  System::Guid ActiveDownload(const Labels&) override { return System::Guid::Empty; }
  void CheckDownloadRequired(const Labels&, std::function<void(bool)>) override {}
  System::Event<System::Guid, const Labels&>* DownloadStarted() override { return nullptr; }
  System::Event<System::Guid, float>* DownloadProgress() override { return nullptr; }
  System::Event<System::Guid, bool>* DownloadComplete() override { return nullptr; }
};

inline IContentDownloads& ContentDownloads() { return Port<IContentDownloads>::Get(); }

}  // namespace Ports
