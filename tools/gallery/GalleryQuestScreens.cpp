// The daily quests: their popup with three quests (one done, one under way, one not begun), the
// skip confirmation with its advert offer, and the menu widget with its quest list slid out.
#include <memory>
#include <string>

#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVDailyQuestEvent.h"
#include "events/screens/WidgetDailyQuest.h"
#include "events/screens/WidgetManager.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::EventSystem::TQVBaseEvent;
using Harrowind::TQV::EventSystem::TQVDailyQuestEvent;
using Harrowind::TQV::EventSystem::TQVEventManager;
using Harrowind::TQV::EventSystem::TQVEventType;

// A day whose plan holds an easy, a middle and a hard quest.
constexpr int32_t kDay = 35;

// Fetched anew at each use and null when there is no daily quest event, so callers check it.
TQVDailyQuestEvent* Quests() { return TQVEventManager::Get<TQVDailyQuestEvent>(TQVEventType::DailyQuest); }

// The day's quests: the first done, the second under way, the third not begun.
void FillDay() {
  TQVDailyQuestEvent* quests = Quests();
  if (quests == nullptr) return;
  // Builds the day's objectives first, since the loop below only adjusts quests that are already
  // in the list.
  quests->InitialObjectives(kDay);
  const int32_t shares[] = {100, 55, 0};
  // A day with fewer than three quests uses only the first shares. Quests after the third keep
  // what InitialObjectives gave them.
  for (size_t i = 0; i < quests->objectiveList.size() && i < 3; ++i) {
    auto& quest = *quests->objectiveList[i];
    // Multiplies before dividing, as 55 / 100 alone would be 0 in whole numbers. A goal of 20
    // gives counts of 20, 11 and 0, and a goal of 5 gives 5, 2 and 0.
    quest.count = quest.goal * shares[i] / 100;
    // Holds what is left to do: 0, 9 and 20 for goals of 20.
    quest.state = quest.goal - quest.count;
    quest.IsSuccess = quest.count >= quest.goal;
  }
}

// The event outlives the screen, so its list is emptied for the screens that follow.
void ClearDay() {
  if (TQVDailyQuestEvent* quests = Quests()) quests->objectiveList.clear();
}

// Without the event the bundle goes out empty, with no TQVEventObject in it.
ArgBundle WithEvent() {
  ArgBundle args;
  if (TQVDailyQuestEvent* quests = Quests()) args.PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(quests));
  return args;
}

// The manager hands out frames by event type, so the widget is fetched as a component of the
// frame's object. A gap at any step gives null.
Harrowind::TQV::UI::WidgetDailyQuest* Widget() {
  Harrowind::TQV::UI::WidgetManager* widgets = Harrowind::TQV::UI::WidgetManager::Instance();
  Harrowind::TQV::UI::IEventUIFrame* frame = widgets ? widgets->Get(TQVEventType::DailyQuest) : nullptr;
  return frame ? frame->gameObject()->GetComponent<Harrowind::TQV::UI::WidgetDailyQuest>() : nullptr;
}

}  // namespace

void AddQuestScreens(GalleryScreens& screens) {
  screens.Add({"daily_quest_popup", "The daily quests' popup: three quests by difficulty, one done, and the day's bar",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 FillDay();
                 co_await stage.OpenPopup("DailyQuestPopup", WithEvent());
                 co_await stage.Seconds(2.5f);
               },
               ClearDay});
  screens.Add({"daily_quest_skip", "The skip confirmation of an easy quest: its coin cost and the advert offer",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ArgBundle args;
                 args.PutInt("SkipCost", 150);
                 args.PutBool("ShowWatchAd", true);
                 co_await stage.OpenPopup("SkipQuestConfirmationPopup", args);
                 co_await stage.Seconds(0.5f);
               }});
  screens.Add({"menu_daily_quest_widget", "Main menu with the daily quests' widget, its list slid out to show new progress",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 FillDay();
                 if (auto* widget = Widget()) {
                   widget->ToggleFrame(true);
                   // 39,840 seconds, shown as 11 hours and 4 minutes left.
                   widget->StartTimer(11 * 3600 + 4 * 60, false);
                   widget->UpdateWidgetObjectives();
                   if (TQVDailyQuestEvent* quests = Quests(); quests != nullptr && quests->objectiveList.size() > 1) {
                     // Marks most of the second quest's progress as not yet shown: with a goal of
                     // 20 its count is 11 against 1 committed, which gives the list something new
                     // to play.
                     quests->objectiveList[1]->committedCount = 1;
                     quests->objectiveList[1]->playAnim = true;
                   }
                 }
                 // Comes after the quest values are set, and the short wait lets the menu show the
                 // widget before its list slides out.
                 if (auto* widgets = Harrowind::TQV::UI::WidgetManager::Instance()) widgets->Refresh();
                 co_await stage.Seconds(0.1f);
                 // Out once the menu shows it.
                 if (auto* widget = Widget()) widget->CheckWidgetObjectives(true);
                 co_await stage.Seconds(2.2f);
               },
               [] {
                 if (auto* widget = Widget()) {
                   // Routines stop first, so that none still running moves the panel while it is
                   // closed and hidden.
                   widget->StopAllRoutines();
                   widget->ClosePanel();
                   if (widget->animator) widget->animator->Play("Hidden");
                   widget->ToggleFrame(false);
                 }
                 // Outside the widget's check, so the quests are cleared even when there is no
                 // widget.
                 ClearDay();
               }});
}

}  // namespace Dwimbles::Gallery
