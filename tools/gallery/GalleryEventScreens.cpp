// The live events on the main menu: event widgets counting down beside the gold-cart icon, the
// seasonal progress bar with its milestones, and the spell books arriving after a level.
#include <optional>
#include <vector>

#include "platform/engine/Object.h"

#include "events/screens/EventProgressBar.h"
#include "events/screens/FxCanvasHolder.h"
#include "events/screens/WidgetCollectObjective.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "events/screens/WidgetKeyCollect.h"
#include "events/screens/WidgetManager.h"
#include "events/popups/CollectObjectiveInfoPopup.h"
#include "foundation/data/DateUtils.h"
#include "platform/system/Format.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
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
  // Time left on the widget's timer: 3 * 3600 + 25 * 60 is 12300, or three hours and 25 minutes.
  int32_t seconds;
};
// A few live events of different lengths, in both columns.
constexpr Shown kShown[] = {{TQVEventType::Streak, 3 * 3600 + 25 * 60},
                            {TQVEventType::DailyQuest, 11 * 3600 + 4 * 60},
                            {TQVEventType::TrophyRoomClimb, 2 * 86400 + 5 * 3600},
                            {TQVEventType::TravelEvent, 45 * 60 + 10}};

// Serves as both show and leave: with on false the same frames are hidden, their timers set to 0
// and the gold-cart date cleared. An event type without a frame is passed over.
void ShowWidgets(bool on) {
  WidgetManager* widgets = WidgetManager::Instance();
  if (widgets == nullptr) return;
  for (const Shown& shown : kShown)
    if (Harrowind::TQV::UI::IEventUIFrame* frame = widgets->Get(shown.type)) {
      frame->ToggleFrame(on);
      frame->StartTimer(on ? shown.seconds : 0, false);
    }
  // The date is counted from the store's own sales clock, 6.2 days ahead, which is 6 days, 4 hours
  // and 48 minutes. An empty date takes the offer away again.
  if (GameManager* app = GameManager::Instance())
    app->GoldCartExpireDate = on ? std::optional(StoreManager::GetSalesNow().AddDays(6.2)) : std::nullopt;
  if (widgets->goldCartWidgetIocn) widgets->goldCartWidgetIocn->SetActive(on);
  // Comes after the date has been changed, so that the icon's timer is worked out from the new
  // one.
  widgets->UpdateGoldCartIocnTimer();
  // Refreshing last lets the manager see the frames, the date and the icon in their final state.
  widgets->Refresh();
}

// Gives null when the menu is not there, has no bar object, or the object lacks the component; the
// callers then leave the menu as it is.
Harrowind::TQV::UI::EventProgressBar* SeasonalBar() {
  const MainMenuPopup* menu = MainMenuPopup::Instance();
  return menu != nullptr && menu->seasonalProgressBar ? menu->seasonalProgressBar->GetComponent<Harrowind::TQV::UI::EventProgressBar>()
                                                      : nullptr;
}

// The rail's widget as its event fills it: a step of blue leaves twelve of thirty along, the next
// reward in the corner with its sticker mark.
void ShowRail(bool on) {
  // Goes from the manager to the event's frame, and from the frame's object to the rail component.
  // If a link is missing, nothing is changed.
  WidgetManager* widgets = WidgetManager::Instance();
  Harrowind::TQV::UI::IEventUIFrame* frame = widgets ? widgets->Get(TQVEventType::CollectObjective) : nullptr;
  auto* rail = frame ? frame->gameObject()->GetComponent<Harrowind::TQV::UI::WidgetCollectObjective>() : nullptr;
  if (rail == nullptr) return;
  rail->ToggleFrame(on);
  // 4 * 86400 + 7 * 3600 is 370800 seconds, four days and seven hours; leaving the state sets the
  // timer to 0.
  rail->StartTimer(on ? 4 * 86400 + 7 * 3600 : 0, false);
  const GameManager* app = GameManager::Instance();
  // The bar and its icon are filled just on the way in. Leaving hides the frame and does not touch
  // the bar's figures.
  if (on && rail->ProgressBar) {
    if (rail->ProgressBar->imgStart && app && app->objectiveSprites)
      rail->ProgressBar->imgStart->sprite = app->objectiveSprites->GetSpriteByLabel("icon_BlueTile");
    // With these numbers the label reads "12 / 30" and the bar stands at two fifths.
    rail->ProgressBar->SetResizeBar(12, 12, 30, 0.0f, "{0} / {1}");
  }
  // The reward's picture is set on the way out as well as in; of the reward's parts, just the
  // sticker follows the on flag.
  if (rail->rewardSlot && rail->rewardSlot->imgBundle)
    rail->rewardSlot->imgBundle->sprite = Engine::SpriteCatalog::Find("Icon_Star");
  if (rail->sticker) rail->sticker->SetActive(on);
  widgets->Refresh();
}

// The mini-game's key widget: three keys of five, the window open for five more hours.
void ShowKeyWidget(bool on) {
  WidgetManager* widgets = WidgetManager::Instance();
  GameData* hub = GameData::Instance();
  // Checked before the first write, so that a missing widget or player leaves the key data
  // untouched.
  if (widgets == nullptr || !widgets->WidgetKeyCollect || hub == nullptr || !hub->playerData) return;
  // The window is stored as a moment and not as a length, so its end is worked out from the
  // server's time: 5 * 3600 + 12 * 60 adds 18720 seconds. Leaving the state writes 0 instead.
  const int64_t now = DateUtils::ToUnixTime(AccountService::Instance().GetCurrentServerTime());
  hub->playerData->SaveKeyCollection(0, on ? now + 5 * 3600 + 12 * 60 : 0);
  if (GameManager* app = GameManager::Instance()) app->miniGameKeys = on ? 3 : 0;
  // Initialize runs after the window's end and the key count are written, so that the widget is
  // set up from the new values.
  if (auto* key = widgets->WidgetKeyCollect->GetComponentInChildren<Harrowind::TQV::UI::WidgetKeyCollect>(true)) key->Initialize();
  widgets->Refresh();
}

// The rail's info popup as its event fills it: twelve steps, the first of blue leaves four of
// thirty along, and a chest as the grand prize.
void FillRailInfo() {
  // Needs the popup to be open already; with no popup showing, or no game manager, it changes
  // nothing.
  auto* popup = GalleryStage::Showing<Harrowind::TQV::UI::CollectObjectiveInfoPopup>();
  GameManager* app = GameManager::Instance();
  if (popup == nullptr || app == nullptr) return;
  // The 12 goes into the placeholder of the localized text. If that text is missing, an empty
  // string is formatted and the description stays blank.
  if (popup->description)
    popup->description->text =
        System::Format(app->GetlocalizeString("id_event_collect_desc", "").value_or(""), 12);
  // This rail belongs to the popup and is separate from the one on the menu, so it is switched on,
  // timed and filled here by itself.
  if (auto* rail = popup->progressBar.get()) {
    rail->ToggleFrame(true);
    rail->StartTimer(4 * 86400 + 7 * 3600, false);
    if (rail->ProgressBar) {
      if (rail->ProgressBar->imgStart && app->objectiveSprites)
        rail->ProgressBar->imgStart->sprite = app->objectiveSprites->GetSpriteByLabel("icon_BlueTile");
      // The label reads "4 / 30" here, against "12 / 30" on the menu's rail.
      rail->ProgressBar->SetResizeBar(4, 4, 30, 0.0f, "{0} / {1}");
    }
    if (rail->rewardSlot && rail->rewardSlot->imgBundle) rail->rewardSlot->imgBundle->sprite = Engine::SpriteCatalog::Find("Icon_Star");
  }
  if (popup->grandPrize && popup->grandPrize->imgBundle)
    popup->grandPrize->imgBundle->sprite = Engine::SpriteCatalog::Find("minigame_chest_gold");
}

// The two climbs' widgets, the tower's and the travel's, counting down together.
void ShowClimbs(bool on) {
  WidgetManager* widgets = WidgetManager::Instance();
  if (widgets == nullptr) return;
  // The timers start at 183600 and 34860 seconds. The travel event is also in kShown with a
  // shorter time; the two states do not clash, because each one switches its widgets off when it
  // is left.
  for (const Shown shown : {Shown{TQVEventType::MordquillTower, 2 * 86400 + 3 * 3600}, Shown{TQVEventType::TravelEvent, 9 * 3600 + 41 * 60}})
    if (Harrowind::TQV::UI::IEventUIFrame* frame = widgets->Get(shown.type)) {
      frame->ToggleFrame(on);
      frame->StartTimer(on ? shown.seconds : 0, false);
    }
  widgets->Refresh();
}

}  // namespace

// Most of the widget states call one function with true to show and with false to undo. The waits
// between give the timers and bars time to be drawn.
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
                 // The bar is filled before it is made active, so it appears with its figures in
                 // place. At 7 of 20 the milestone at 5 is already passed, while 10 and 15 lie
                 // ahead.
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
  // The leave function destroys the effect holders one after another until none is found.
  // DestroyImmediate is what lets that loop end, since a removed holder no longer turns up in the
  // search.
  screens.Add({"menu_spellbooks_arrive", "Back on the menu after a level: the spell books won arrive",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Sets what a finished level would have left behind, the flag and a count of six
                 // books, before the menu is asked to play the arrival.
                 if (GameManager* app = GameManager::Instance()) {
                   app->showSpellBookCollectAnimation = true;
                   app->inLevelSpellBookCount = 6;
                 }
                 if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->AddSpellBookAnimation({});
                 // Short enough to catch the books while they are still arriving.
                 co_await stage.Seconds(0.8f);
               },
               [] {
                 // The arrival would still be playing over the next state.
                 while (auto* holder = Engine::Object::FindObjectOfType<Harrowind::TQV::UI::FxCanvasHolder>())
                   Engine::Object::DestroyImmediate(holder->gameObject());
               }});
  screens.Add({"menu_rail_widget", "Main menu with the collect-objective rail's widget: its bar, icon and next reward",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ShowRail(true);
                 co_await stage.Seconds(1.0f);
               },
               [] { ShowRail(false); }});
  screens.Add({"menu_key_widget", "Main menu with the mini-game's key widget: three keys of five and the window's time left",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ShowKeyWidget(true);
                 co_await stage.Seconds(1.0f);
               },
               [] { ShowKeyWidget(false); }});
  screens.Add({"collect_objective_info", "The rail's info popup: its title, what to do, the rail's bar and the grand prize",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The popup has to be open before it is filled, because FillRailInfo looks for it
                 // among what is showing.
                 co_await stage.OpenPopup("CollectObjectiveInfoPopup");
                 FillRailInfo();
                 co_await stage.Seconds(0.5f);
               }});
  screens.Add({"menu_climb_widgets", "Main menu with the villain tower's and the travel climb's widgets counting down",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ShowClimbs(true);
                 co_await stage.Seconds(1.0f);
               },
               [] { ShowClimbs(false); }});
}

}  // namespace Dwimbles::Gallery
