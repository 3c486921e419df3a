#include "events/screens/WidgetSeasonalEvent.h"

#include <memory>
#include <utility>

#include "events/engine/TQVBaseEvent.h"
#include "habitats/manager/HabitatManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/system/Format.h"
#include "session/hub/ArgBundle.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV::UI {

void WidgetSeasonalEvent::RemapReferences(const Engine::CloneMap& map) {
  WidgetBase::RemapReferences(map);
  map.Remap(mainMenuTimer);
  map.Remap(buttonIcon);
}

bool WidgetSeasonalEvent::IsInsideHabitat() const { return HabitatManager::IsCurrentHabitat(habitat.GroupId); }

void WidgetSeasonalEvent::Start() {
  if (IsInsideHabitat()) {
    if (container) container->ExecuteInvoke("show exit");
    if (buttonIcon) {
      const std::shared_ptr<const Habitat> home = HabitatManager::Instance().returnHabitat();
      if (home && !home->spriteCharacterIcon.empty()) buttonIcon->sprite = Engine::SpriteCatalog::Find(home->spriteCharacterIcon);
    }
  }
  HideOnDecorationEnter();
  if (button) button->onClick.AddListener([this] { OnClick(); });
}

void WidgetSeasonalEvent::OnClick() {
  using EventSystem::TQVBaseEvent;
  TQVBaseEvent* event = seasonalEvents.find ? seasonalEvents.find(Id) : nullptr;
  if (event == nullptr) {
    Engine::Debug::LogError(System::Format("{0} event id null", TQVBaseEvent::TypeName(Id)));
    return;
  }
  if (IsInsideHabitat()) {
    if (seasonalEvents.exitEvent) seasonalEvents.exitEvent(event);
    return;
  }
  OpenEventPopup(infoPopup(), false);
}

void WidgetSeasonalEvent::StartTimer(int32_t time, bool isActive) {
  WidgetBase::StartTimer(time, isActive);
  if (mainMenuTimer && HabitatManager::IsCurrentHabitat(habitat.GroupId)) mainMenuTimer->StartTimer(time, isActive);
}

void WidgetSeasonalEvent::CloseEventView(std::function<void()> callback) {
  if (mainMenuTimer) mainMenuTimer->gameObject()->SetActive(false);
  WidgetBase::CloseEventView(std::move(callback));
}

}  // namespace Harrowind::TQV::UI
