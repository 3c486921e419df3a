// The live events on the main menu: event widgets counting down beside the gold-cart icon, the
// seasonal progress bar with its milestones, and the spell books arriving after a level.
#include <optional>
#include <vector>

#include "platform/engine/Object.h"

#include "events/screens/EventProgressBar.h"
#include "events/screens/FxCanvasHolder.h"
#include "events/screens/WidgetManager.h"
#include "session/hub/GameManager.h"
#include "store/StoreManager.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::MainMenuPopup;
using Harrowind::TQV::EventSystem::TQVEventType;
using Harrowind::TQV::UI::WidgetManager;

struct Shown {
  TQVEventType type;
  int32_t seconds;
};
// A few live events of different lengths, in both columns.
constexpr Shown kShown[] = {{TQVEventType::Streak, 3 * 3600 + 25 * 60},
                            {TQVEventType::DailyQuest, 11 * 3600 + 4 * 60},
                            {TQVEventType::TrophyRoomClimb, 2 * 86400 + 5 * 3600},
                            {TQVEventType::TravelEvent, 45 * 60 + 10}};

void ShowWidgets(bool on) {
  WidgetManager* widgets = WidgetManager::Instance();
  if (widgets == nullptr) return;
  for (const Shown& shown : kShown)
    if (Harrowind::TQV::UI::IEventUIFrame* frame = widgets->Get(shown.type)) {
      frame->ToggleFrame(on);
      frame->StartTimer(on ? shown.seconds : 0, false);
    }
  if (GameManager* app = GameManager::Instance())
    app->GoldCartExpireDate = on ? std::optional(StoreManager::GetSalesNow().AddDays(6.2)) : std::nullopt;
  if (widgets->goldCartWidgetIocn) widgets->goldCartWidgetIocn->SetActive(on);
  widgets->UpdateGoldCartIocnTimer();
  widgets->Refresh();
}

Harrowind::TQV::UI::EventProgressBar* SeasonalBar() {
  const MainMenuPopup* menu = MainMenuPopup::Instance();
  return menu != nullptr && menu->seasonalProgressBar ? menu->seasonalProgressBar->GetComponent<Harrowind::TQV::UI::EventProgressBar>()
                                                      : nullptr;
}

}  // namespace

void AddEventScreens(GalleryScreens& screens) {
  screens.Add({"menu_event_widgets", "Main menu with live-event widgets counting down beside the gold-cart icon",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ShowWidgets(true);
                 co_await stage.Seconds(1.0f);
               },
               [] { ShowWidgets(false); }});
  screens.Add({"menu_seasonal_bar", "Main menu in a seasonal habitat: the level bar with its small-win milestones",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 if (auto* bar = SeasonalBar()) {
                   const std::vector<int32_t> smallWins{5, 10, 15};
                   bar->InIt(7, 20, &smallWins);
                   bar->gameObject()->SetActive(true);
                 }
                 co_await stage.Seconds(1.0f);
               },
               [] {
                 if (auto* bar = SeasonalBar()) bar->gameObject()->SetActive(false);
               }});
  screens.Add({"menu_spellbooks_arrive", "Back on the menu after a level: the spell books won arrive",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 if (GameManager* app = GameManager::Instance()) {
                   app->showSpellBookCollectAnimation = true;
                   app->inLevelSpellBookCount = 6;
                 }
                 if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->AddSpellBookAnimation({});
                 co_await stage.Seconds(0.8f);
               },
               [] {
                 // The arrival would still be playing over the next state.
                 while (auto* holder = Engine::Object::FindObjectOfType<Harrowind::TQV::UI::FxCanvasHolder>())
                   Engine::Object::DestroyImmediate(holder->gameObject());
               }});
}

}  // namespace Dwimbles::Gallery
