// The weekend sale on the menu (its widget counting down and the shop's sale badge) and the weekly
// spell-book leaderboard's popup with its countdown and grand prize.
#include <optional>

#include "events/screens/WidgetManager.h"
#include "platform/engine/GameObject.h"
#include "platform/system/DateTime.h"
#include "session/hub/ArgBundle.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::MainMenuPopup;
using Harrowind::TQV::EventSystem::TQVEventType;
using Harrowind::TQV::UI::WidgetManager;

// A weekend sale with a day and seven hours to run.
void ShowWeekendSale(bool on) {
  WidgetManager* widgets = WidgetManager::Instance();
  if (widgets == nullptr) return;
  if (Harrowind::TQV::UI::IEventUIFrame* frame = widgets->Get(TQVEventType::WeekendSale)) {
    frame->ToggleFrame(on);
    frame->StartTimer(on ? 86400 + 7 * 3600 + 12 * 60 : 0, false);
  }
  if (MainMenuPopup* menu = MainMenuPopup::Instance(); menu != nullptr && menu->saleTag) menu->saleTag->SetActive(on);
  widgets->Refresh();
}

ArgBundle SpellBookWeek() {
  ArgBundle args;
  args.PutObject("NextReset", System::DateTime::UtcNow().AddDays(3.0).AddHours(4.0));
  args.PutInt("CurrentVersion", 12);
  return args;
}

}  // namespace

void AddWeekendScreens(GalleryScreens& screens) {
  screens.Add({"menu_weekend_sale_widget", "Main menu with the weekend sale's widget counting down and the shop's sale badge",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ShowWeekendSale(true);
                 co_await stage.Seconds(1.0f);
               },
               [] { ShowWeekendSale(false); }});
  screens.Add({"spellbook_event_popup", "The weekly spell-book leaderboard: the week's time left and the first rank's grand prize",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await stage.OpenPopup("SpellBookEventPopup", SpellBookWeek());
                 co_await stage.Seconds(0.5f);
               }});
}

}  // namespace Dwimbles::Gallery
