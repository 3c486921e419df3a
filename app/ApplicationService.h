#pragma once
// The application's answers to the session hub: the level editor, the start-up steps, the system
// shell's version, and the parts the hub keeps (the URL connection, the support-grant manager, the
// title-news manager). The cinematic records are not made in this game: none.
#include "session/ports/ApplicationPort.h"

namespace Dwimbles {

class ApplicationService : public Ports::IApplication {
 public:
  bool IsLevelEditorEnabled() override;
  std::optional<bool> IsSystemLoaderCompleted() override;
  std::optional<int32_t> AppVersionIntValue() override;
  std::shared_ptr<UrlConnection> CreateUrlConnection() override;
  std::shared_ptr<CustomerSupportManager> CreateCustomerSupportManager() override;
  std::shared_ptr<TitleNewsManager> CreateTitleNewsManager() override;
  std::shared_ptr<CinematicInfo> CreateCinematicInfo() override { return nullptr; }
};

}  // namespace Dwimbles
