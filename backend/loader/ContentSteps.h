#pragma once
// The start-up steps that prepare content: the packed localisation table (after the remote
// catalogue check), the start of the addressable system with its remote catalogue, and the four
// text assets of the tuning store, loaded one after another. A built-in catalogue or text asset
// that cannot be read fails its step, so that start-up stops with the reason instead of waiting.
#include <optional>
#include <string>

#include "backend/loader/BaseSystemInitializer.h"
#include "platform/engine/Routine.h"

class EssentialLocalizationLoader : public BaseSystemInitializer {
 public:
  // The localisation table packed with the app; none loads nothing.
  std::optional<std::string> essentialLocJson;
  bool Initalize() override;
};

namespace Harrowind::TQV::Loader {

class AddressableLoader : public BaseSystemInitializer {
 public:
  // The content service's addresses; the addressable system takes its own from the settings.
  std::string baseURLDev;
  std::string baseURLProd;
  std::string baseURL;

  // Completes once the remote catalogue has answered, so that the content step sizes and fetches
  // on it; without one the built-in catalogue serves.
  bool Initalize() override;
  static std::string GetPlatformString() { return "Android"; }

 private:
  Engine::Routine LoadCatalog();
};

class RemoteContentTuningLoader : public BaseSystemInitializer {
 public:
  bool Initalize() override;

 private:
  Engine::Routine LoadTuning();

  bool localizationLoaded = false;
  bool storyLoaded = false;
  bool filterWordsLoaded = false;
  bool avatarsLoad = false;
  // The text asset whose load failed; the routine stops there and fails the step.
  std::string failedAsset;
};

}  // namespace Harrowind::TQV::Loader
