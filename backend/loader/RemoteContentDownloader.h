#pragma once
// Downloads the addressable content behind a list of labels on demand (a habitat's content, one
// at a time), reports start, progress and end of each download under a GUID, and remembers which
// labels are on the device in this run. Two callers asking for the same labels share one
// download. The localisation start-up step runs its catalogue check.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/assets/AddressablesKeyContainer.h"
#include "foundation/core/SingletonMono.h"
#include "platform/engine/Routine.h"
#include "platform/engine/assets/AsyncOperationHandle.h"
#include "platform/system/Event.h"
#include "platform/system/Guid.h"

class RemoteContentDownloader : public Harrowind::Utilities::SingletonMono<RemoteContentDownloader> {
 public:
  using Labels = std::vector<std::string>;

  struct AddressLookup {
    std::string key;
    std::shared_ptr<const Harrowind::TQV::AddressablesKeyContainer> addressablesKeyContainer;
  };

  class AssetDownload {
   public:
    using Started = std::function<void(System::Guid, const Labels&)>;
    using Progressed = std::function<void(System::Guid, float)>;
    using Ended = std::function<void(System::Guid, bool, const Labels&)>;

    explicit AssetDownload(Labels labels) : labels(std::move(labels)), Guid(System::Guid::NewGuid()) {}

    const Labels labels;
    const System::Guid Guid;
    float Progress = 0.0f;
    int64_t DownloadSize = 0;
    Engine::AsyncOperationHandle<int64_t> sizeTask;
    Engine::AsyncOperationHandle<> downloadTask;

    bool ContainsAllLabels(const Labels& testLabels) const;
    Engine::Routine DownloadAssetsTask(Started onStart, Progressed progressUpdate, Ended onComplete);
  };

  std::vector<AddressLookup> addressableContainers;
  std::vector<std::shared_ptr<AssetDownload>> activeDownloads;
  System::Event<System::Guid, float> OnProgressUpdate;
  System::Event<System::Guid, const Labels&> OnDownloadStarted;
  System::Event<System::Guid, bool> OnDownloadComplete;
  std::set<std::string> downloadedLabels;

  // Starts a download of the labels, or joins one that fetches all of them; the empty GUID when
  // every label is on the device already.
  System::Guid DownloadAssets(const Labels& labels);
  // The first running download that fetches every given label; the empty GUID when none.
  System::Guid GetActiveDownloadGuid(const Labels& labels) const;
  // Whether any label still needs bytes; a size query that fails counts as needed.
  void CheckDownloadRequired(const Labels& labels, std::function<void(bool)> onComplete);
  // The bytes still to fetch; -1 when the size query failed.
  Engine::Routine GetDownloadSize(Labels labels, std::function<void(int64_t)> onComplete);
  std::shared_ptr<const Harrowind::TQV::AddressablesKeyContainer> GetAddressablesKeyContainer(const std::string& key) const;

  static bool ListOneContainsListTwo(const Labels& listOne, const Labels& listTwo);
  static Labels GetAddressableLabels(const std::shared_ptr<const Harrowind::TQV::AddressablesKeyContainer>& container,
                                     const std::optional<std::string>& addressableKey);
  // Calls back at once, then waits one frame.
  static Engine::Routine CheckCatalogs(std::function<void()> onComplete);

 private:
  void EndDownload(const System::Guid& guid, bool succeeded, const Labels& labels);
};
