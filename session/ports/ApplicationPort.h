#pragma once
// The application as the session hub reaches it: whether the level editor runs, whether every
// start-up step has completed, the system shell's version, and the parts it makes for the hub. A
// run without it binds NullApplication: no editor, no start-up sequencer, this build's version and
// none of the parts.
#include <cstdint>
#include <memory>
#include <optional>

#include "session/ports/Port.h"

class CinematicInfo;
class CustomerSupportManager;
class TitleNewsManager;
class UrlConnection;

namespace Ports {

class IApplication {
 public:
  static constexpr const char* kPortName = "Application";
  virtual ~IApplication() = default;

  virtual bool IsLevelEditorEnabled() = 0;
  // Nothing while no start-up sequencer runs; each caller says what that means to it.
  virtual std::optional<bool> IsSystemLoaderCompleted() = 0;
  // The application's version as a whole number; nothing reads as this build's.
  virtual std::optional<int32_t> AppVersionIntValue() = 0;

  // --- the parts the hub builds; none where the run has no such part
  virtual std::shared_ptr<UrlConnection> CreateUrlConnection() = 0;
  virtual std::shared_ptr<CustomerSupportManager> CreateCustomerSupportManager() = 0;
  virtual std::shared_ptr<TitleNewsManager> CreateTitleNewsManager() = 0;
  virtual std::shared_ptr<CinematicInfo> CreateCinematicInfo() = 0;
};

class NullApplication : public IApplication {
 public:
  bool IsLevelEditorEnabled() override { return false; }
  std::optional<bool> IsSystemLoaderCompleted() override { return std::nullopt; }
  std::optional<int32_t> AppVersionIntValue() override { return std::nullopt; }
  std::shared_ptr<UrlConnection> CreateUrlConnection() override { return nullptr; }
  std::shared_ptr<CustomerSupportManager> CreateCustomerSupportManager() override { return nullptr; }
  std::shared_ptr<TitleNewsManager> CreateTitleNewsManager() override { return nullptr; }
  std::shared_ptr<CinematicInfo> CreateCinematicInfo() override { return nullptr; }
};

inline IApplication& Application() { return Port<IApplication>::Get(); }

}  // namespace Ports
