#include "backend/loader/ContentSteps.h"

#include <exception>
#include <functional>

#include "backend/loader/RemoteContentDownloader.h"
#include "platform/engine/assets/Addressables.h"
#include "platform/vendors/CrashReporter.h"
#include "tuning/store/TuningData.h"

bool EssentialLocalizationLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  StartRoutine(RemoteContentDownloader::CheckCatalogs([this] {
    try {
      Harrowind::TQV::TuningData::Instance().LoadEssentialLocalization(essentialLocJson);
    } catch (...) {
    }
    Completed();
  }));
  return true;
}

namespace Harrowind::TQV::Loader {

bool AddressableLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  // Not waited for: later loads meet a failed start.
  (void)Engine::Addressables::LoadContentCatalogAsync();
  Completed();
  return true;
}

bool RemoteContentTuningLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  StartRoutine(LoadTuning());
  return true;
}

Engine::Routine RemoteContentTuningLoader::LoadTuning() {
  using Vendors::CrashReporter;
  localizationLoaded = storyLoaded = filterWordsLoaded = avatarsLoad = false;
  CrashReporter::Log("RemoteContentTuningLoader Load");
  TuningData& tuning = TuningData::Instance();
  const Engine::Ref<RemoteContentTuningLoader> self(this);

  // Each load reports into its flag; a failure leaves the flag down and the step waiting.
  const auto reporter = [self](bool RemoteContentTuningLoader::*flag, const std::string& name) {
    return [self, flag, name](bool success) {
      const std::string line = "RemoteContentTuningLoader " + name + (success ? " Loaded" : " Failed to Load");
      CrashReporter::Log(line);
      if (!success) {
        CrashReporter::LogException(line);
        return;
      }
      if (self) self.get()->*flag = true;
    };
  };
  tuning.LoadLocalizationTextAsset(reporter(&RemoteContentTuningLoader::localizationLoaded, "Localization"));
  const std::function<bool()> localizationLoadedWait = [this] { return localizationLoaded; };
  co_await Engine::Wait::Until(localizationLoadedWait);
  tuning.LoadStoryTextAsset(reporter(&RemoteContentTuningLoader::storyLoaded, "Story"));
  const std::function<bool()> storyLoadedWait = [this] { return storyLoaded; };
  co_await Engine::Wait::Until(storyLoadedWait);
  tuning.LoadFilterWordsTextAsset(reporter(&RemoteContentTuningLoader::filterWordsLoaded, "FilterWords"));
  const std::function<bool()> filterWordsLoadedWait = [this] { return filterWordsLoaded; };
  co_await Engine::Wait::Until(filterWordsLoadedWait);
  tuning.LoadAvatarsTextAsset(reporter(&RemoteContentTuningLoader::avatarsLoad, "Avatars"));
  const std::function<bool()> avatarsLoadWait = [this] { return avatarsLoad; };
  co_await Engine::Wait::Until(avatarsLoadWait);
  Completed();
}

}  // namespace Harrowind::TQV::Loader
