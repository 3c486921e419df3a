/*
 * Answers the session hub by forwarding its questions to static calls and by building the objects
 * it asks for. The Create functions make a new instance on each call and keep no reference, so a
 * caller that needs one lasting object has to hold on to the pointer it was given.
 */
#include "app/ApplicationService.h"

#include "backend/loader/SystemLoader.h"
#include "rewards/CustomerSupportManager.h"
#include "social/legacy/SystemShell.h"
#include "social/legacy/UrlConnection.h"
#include "tools/leveleditor/LevelDesigner.h"
#include "ui/mainmenu/news/TitleNewsManager.h"

namespace Dwimbles {

bool ApplicationService::IsLevelEditorEnabled() { return Harrowind::TQV::LevelDesigner::IsEnabled(); }
std::optional<bool> ApplicationService::IsSystemLoaderCompleted() { return SystemLoader::IsCompleted(); }
std::optional<int32_t> ApplicationService::AppVersionIntValue() { return SystemShell::GetAppVersionIntValue(); }
std::shared_ptr<UrlConnection> ApplicationService::CreateUrlConnection() { return std::make_shared<UrlConnection>(); }
std::shared_ptr<CustomerSupportManager> ApplicationService::CreateCustomerSupportManager() {
  return std::make_shared<CustomerSupportManager>();
}
std::shared_ptr<TitleNewsManager> ApplicationService::CreateTitleNewsManager() { return std::make_shared<TitleNewsManager>(); }

}  // namespace Dwimbles
