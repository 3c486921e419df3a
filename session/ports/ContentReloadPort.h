#pragma once
// The backend's content, fetched again: the tuning tables and the catalogue, reloaded when the
// first level is left.
#include <functional>

#include "session/ports/Port.h"

namespace Ports {

class IContentReload {
 public:
  static constexpr const char* kPortName = "ContentReload";
  virtual ~IContentReload() = default;
  // Starts the reload; done(success) follows once it ends. False when there is nothing to reload
  // (done is not called).
  virtual bool ReloadTuningAndCatalog(std::function<void(bool success)> done) = 0;
};

// No backend content in this run: nothing is reloaded.
class NullContentReload final : public IContentReload {
 public:
  bool ReloadTuningAndCatalog(std::function<void(bool)>) override { return false; }
};

inline IContentReload& ContentReload() { return Port<IContentReload>::Get(); }

}  // namespace Ports
