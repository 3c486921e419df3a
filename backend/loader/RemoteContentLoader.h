#pragma once
// The start-up step that downloads the content every player needs before the game goes on
// ("Levels" and "Blockers" by default), publishing its progress for the loading screen. A failed
// attempt is retried on its own up to attempt number 5; after that the player is asked, and each
// retry from the popup asks again if it fails. Last it asks, habitat by habitat, whether each
// habitat's content still needs a download.
#include <cstdint>
#include <string>
#include <vector>

#include "backend/loader/BaseSystemInitializer.h"
#include "platform/engine/Routine.h"

namespace Harrowind::TQV::Loader {

class RemoteContentLoader : public BaseSystemInitializer {
 public:
  struct RemoteContentUpdateProgress {
    float Progress = 0.0f;
    int64_t Bytes = 0;
  };

  std::vector<std::string> requiredLabels{"Levels", "Blockers"};
  bool isCompleteBundle = false;

  bool Initalize() override;
  void UpdateProgressBar(float percentage, int64_t downloadSize);

 private:
  Engine::Routine StartDownloading();
  Engine::Routine StartDownloadingBundle(int32_t retryCount);
  Engine::Routine OnDownloadResult(bool success, int32_t retryCount);
  Engine::Routine CacheDownloadSizes();
};

}  // namespace Harrowind::TQV::Loader
