/*
 * Starts a fetch of tables and catalogues and calls done when it ends, either at once or from a
 * check made on every frame.
 */
#include "backend/loader/ContentReloadService.h"

#include <memory>
#include <utility>

#include "backend/loader/PlayFabDataLoader.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observables.h"

bool ContentReloadService::ReloadTuningAndCatalog(std::function<void(bool success)> done) {
  const std::function<bool()> loading = PlayFabDataLoader::LoadTuningAndCatalog();
  if (!loading()) {
    done(true);
    return true;
  }
  // Shared because the callback must dispose a subscription that is assigned only after Subscribe
  // returns.
  auto subscription = std::make_shared<Rx::Disposable>();
  *subscription = Rx::Observables::EveryUpdate().Subscribe([loading, done = std::move(done), subscription](int64_t) {
    if (loading()) return;
    subscription->Dispose();
    done(true);
  });
  return true;
}
