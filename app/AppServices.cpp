#include "app/AppServices.h"

#include <utility>

#include "session/hub/SessionServices.h"
#include "ui/framework/popups/PopupSessionServices.h"

namespace Dwimbles {

void InstallSessionServices() {
  SessionServices services;
  UISystem::PopupSessionServices::Install(services);
  SessionServices::Set(std::move(services));
}

}  // namespace Dwimbles
