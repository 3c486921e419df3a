#pragma once
// Test support: the application as a test sets it up; each part it is asked to make is noted by
// name, in order, and none is made.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/ports/ApplicationPort.h"

namespace Ports::Testing {

class FakeApplication : public NullApplication {
 public:
  bool IsLevelEditorEnabled() override { return levelEditor; }
  std::optional<bool> IsSystemLoaderCompleted() override { return startupCompleted; }
  std::optional<int32_t> AppVersionIntValue() override { return appVersion; }
  std::shared_ptr<UrlConnection> CreateUrlConnection() override { return Made("UrlConnection"); }
  std::shared_ptr<CustomerSupportManager> CreateCustomerSupportManager() override { return Made("CustomerSupportManager"); }
  std::shared_ptr<TitleNewsManager> CreateTitleNewsManager() override { return Made("TitleNewsManager"); }
  std::shared_ptr<CinematicInfo> CreateCinematicInfo() override { return Made("CinematicInfo"); }

  bool levelEditor = false;
  std::optional<bool> startupCompleted;
  std::optional<int32_t> appVersion;
  // Where the names of the parts asked for go; none: not noted.
  std::vector<std::string>* made = nullptr;

 private:
  std::nullptr_t Made(const char* name) {
    if (made != nullptr) made->push_back(name);
    return nullptr;
  }
};

}  // namespace Ports::Testing
