/*
 * Runs the content steps of start-up, each of which starts a routine in Initalize and ends later
 * in Completed or Fail. The catalogue step puts up with a failed remote load but fails on an error
 * in the built-in catalogue. The tuning step loads its text assets one after another through
 * TuningData and fails on the first that cannot be read.
 */
#include "backend/loader/ContentSteps.h"

#include <exception>
#include <functional>

#include "backend/loader/RemoteContentDownloader.h"
#include "platform/engine/assets/Addressables.h"
#include "platform/engine/assets/AddressablesCatalog.h"
#include "platform/vendors/CrashReporter.h"
#include "tuning/titledata/TuningData.h"

bool EssentialLocalizationLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  StartRoutine(RemoteContentDownloader::CheckCatalogs([this] {
    // Runs once the catalogue check calls back. An exception from the load is swallowed so that
    // Completed still follows and start-up is not held up.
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
  // Nothing of the game can be found without it: start-up stops and says why.
  if (const std::string error = Engine::AddressablesCatalog::BuiltInError(); !error.empty()) {
    Vendors::CrashReporter::LogException("AddressableLoader " + error);
    Fail(error);
    // True because the step did start; the failure is told through the failed flag. No routine is
    // started, so Completed does not follow.
    return true;
  }
  StartRoutine(LoadCatalog());
  return true;
}

Engine::Routine AddressableLoader::LoadCatalog() {
  const auto catalog = Engine::Addressables::LoadContentCatalogAsync();
  // An invalid handle counts as answered too, so the wait does not rest on IsDone of a handle that
  // cannot report.
  const std::function<bool()> answered = [catalog] { return !catalog.IsValid() || catalog.IsDone(); };
  co_await Engine::Wait::Until(answered);
  // The game plays on its built-in content; the remote one is asked again at the next start.
  if (catalog.Status() == Engine::AsyncOperationStatus::Failed) {
    Vendors::CrashReporter::Log("AddressableLoader " + Engine::ExceptionMessage(catalog.OperationException()));
  }
  Completed();
}

bool RemoteContentTuningLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  StartRoutine(LoadTuning());
  return true;
}

Engine::Routine RemoteContentTuningLoader::LoadTuning() {
  using Vendors::CrashReporter;
  // Cleared for each run: a flag left true would end its wait before the new answer, and an old
  // failedAsset would fail the run at once.
  localizationLoaded = storyLoaded = filterWordsLoaded = avatarsLoad = false;
  failedAsset.clear();
  CrashReporter::Log("RemoteContentTuningLoader Load");
  TuningData& tuning = TuningData::Instance();
  // The load callbacks hold this Ref and test it, so a late answer is still logged but does not
  // touch a step that is gone.
  const Engine::Ref<RemoteContentTuningLoader> self(this);

  // Each load reports into its flag; a failure names its asset, which ends the wait.
  const auto reporter = [self](bool RemoteContentTuningLoader::*flag, const std::string& name, const char* address) {
    // Everything is captured by value. The name arrives as a temporary string made from the
    // table's text and would be gone by the time the load answers.
    return [self, flag, name, address](bool success) {
      const std::string line = "RemoteContentTuningLoader " + name + (success ? " Loaded" : " Failed to Load");
      CrashReporter::Log(line);
      if (!success) {
        CrashReporter::LogException(line);
        if (self) self->failedAsset = address;
        return;
      }
      if (self) self.get()->*flag = true;
    };
  };
  struct Load {
    void (TuningData::*start)(std::function<void(bool)>);
    bool RemoteContentTuningLoader::*flag;
    const char* name;
    const char* address;
  };
  // The rows run in this order. A further asset needs a row here, a flag of its own and a reset of
  // that flag at the top.
  const Load loads[] = {
      {&TuningData::LoadLocalizationTextAsset, &RemoteContentTuningLoader::localizationLoaded, "Localization",
       TuningData::LocalizationAddress},
      {&TuningData::LoadStoryTextAsset, &RemoteContentTuningLoader::storyLoaded, "Story", TuningData::StoryAddress},
      {&TuningData::LoadFilterWordsTextAsset, &RemoteContentTuningLoader::filterWordsLoaded, "FilterWords",
       TuningData::FilterWordsAddress},
      {&TuningData::LoadAvatarsTextAsset, &RemoteContentTuningLoader::avatarsLoad, "Avatars", TuningData::AvatarsAddress},
  };
  // The next load starts only after the one before has succeeded, so a failed Story means that
  // FilterWords and Avatars are not started.
  for (const Load& load : loads) {
    (tuning.*load.start)(reporter(load.flag, load.name, load.address));
    const bool RemoteContentTuningLoader::*flag = load.flag;
    // Either outcome ends the wait. If Story fails, storyLoaded stays false but failedAsset holds
    // its address, and the check below turns that into the step's failure.
    const std::function<bool()> heard = [this, flag] { return this->*flag || !failedAsset.empty(); };
    co_await Engine::Wait::Until(heard);
    if (!failedAsset.empty()) {
      Fail("the text asset " + failedAsset + " could not be read");
      co_return;
    }
  }
  Completed();
}

}  // namespace Harrowind::TQV::Loader
