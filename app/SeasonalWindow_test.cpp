// The seasonal habitat, the villain's tower and the travel climb in the game's own window, their
// schedule rows live since yesterday: the menu with the tower and travel widgets counting down,
// checked by label and pixel; inside "DudavOrur" the seasonal bar with its milestones, the
// event's play label and its widget as the way home; Play clicked by mouse (a finger in a second
// run) loads the event's current level; a won piece builds in the habitat, and the last win
// completes the habitat through the event and goes home.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/testing/DataFolderOverlay.h"
#include "app/testing/GameStarts.h"
#include "app/testing/GameOnMenu.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "events/engine/TQVEventManager.h"
#include "events/engine/TQVTimeBaseEvent.h"
#include "events/popups/EventLevelStartPopups.h"
#include "events/kinds/TQVSeasonalEvent.h"
#include "records/events/EventKeys.h"
#include "events/screens/EventProgressBar.h"
#include "events/screens/WidgetManager.h"
#include "foundation/data/DateUtils.h"
#include "foundation/data/TimestampHelper.h"
#include "models/habitats/HabitatManager.h"
#include "habitats/views/BuildHabitatView.h"
#include "habitats/views/DecorationView.h"
#include "habitats/views/HabitatPopups.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Application.h"
#include "platform/engine/DebugConsole.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/GameData.h"
#include "session/hub/LoadingScreen.h"
#include "session/player/PlayerData.h"
#include "ui/framework/rewardpanels/UIRewardPanelHandler.h"
#include "ui/framework/widgets/TimerPanel.h"
#include "ui/level/win/LevelCompletePopup.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "platform/engine/ui/EventSystem.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;
using Tap = std::function<void(Engine::Vector2)>;
using TQV::EventSystem::TQVEventType;

std::string Day(std::time_t at) {
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT00:00:00Z", std::gmtime(&at));
  return text;
}

// The shipped schedule with the rows of the given types open since yesterday from the first level;
// the seasonal one for three weeks.
std::string LiveRows(const std::string& shipped, const std::set<std::string>& types) {
  auto rows = nlohmann::ordered_json::parse(shipped);
  // The game's clock, not the wall's.
  const std::time_t yesterday = static_cast<std::time_t>(::TimestampHelper::CurrentUTCTimestamp() - 86400);
  for (auto& row : rows) {
    if (!types.contains(row.value("type", ""))) continue;
    row["startLevel"] = 0;
    row["dateStart"] = Day(yesterday);
    if (!row.value("dateEnd", "").empty()) row["dateEnd"] = Day(yesterday + 21 * 86400);
  }
  return rows.dump();
}

class SeasonalWindow : public Testing::GameOnMenu {
 protected:
  SeasonalWindow() : real_(Engine::Application::dataPath()) {
    data_.Put("Tuning/json/EventList_Prod.json",
              LiveRows(data_.Real("Tuning/json/EventList_Prod.json"), {"MordquillTower", "TravelEvent", "DudavOrur"}));
    Engine::Application::SetDataPath(data_.path().string());
  }
  ~SeasonalWindow() override {
    // The habitat manager outlives the game: the next test's game starts in no event habitat.
    TQV::HabitatManager::Instance().Clear();
    Engine::Application::SetDataPath(real_);
  }

  static TQV::EventSystem::TQVSeasonalEvent* Dudav() {
    return TQV::EventSystem::TQVEventManager::Get<TQV::EventSystem::TQVSeasonalEvent>(TQVEventType::DudavOrur);
  }
  static Engine::Text* Countdown(TQVEventType type) {
    TQV::UI::IEventUIFrame* frame = TQV::UI::WidgetManager::Instance()->Get(type);
    if (frame == nullptr || !frame->gameObject()->activeInHierarchy()) return nullptr;
    Engine::Transform* time = frame->transform()->Find("Timer/Banner/Time");
    return time != nullptr ? time->GetComponent<Engine::Text>() : nullptr;
  }
  static std::string Saved(const char* key) {
    const TQV::Variant* value = Dudav()->SaveData()->TryGet(key);
    return value != nullptr ? value->asString() : std::string("(none)");
  }
  static TQV::UI::TimerPanel* Panel(TQVEventType type) {
    Engine::Transform* timer = TQV::UI::WidgetManager::Instance()->Get(type)->transform()->Find("Timer");
    return timer != nullptr ? timer->gameObject()->GetComponent<TQV::UI::TimerPanel>() : nullptr;
  }

  // On the menu, the event entered as its info popup's play does, and back on the menu of its
  // habitat.
  TQV::MainMenuPopup* InsideDudavOrur() {
    if (StartToMenu() == nullptr) return nullptr;
    TQV::EventSystem::TQVSeasonalEvent* dudav = Dudav();
    if (dudav == nullptr || !dudav->IsValid()) {
      ADD_FAILURE() << "DudavOrur is not live";
      return nullptr;
    }
    dudav->ActivateEvent(false);
    if (!runtime.RunUntil([] { return TQV::HabitatManager::IsCurrentHabitat("DudavOrur") && Testing::SceneLoaded("WorldMap"); }, 2000)) {
      ADD_FAILURE() << "never inside DudavOrur";
      return nullptr;
    }
    return ToMenu();
  }

  // The object whose click handler takes a tap at the point.
  static Engine::GameObject* Topmost(Engine::Vector2 at) {
    const auto hits = Engine::EventSystem::RaycastAll(at);
    return hits.empty() ? nullptr : Engine::EventSystem::GetEventHandler<Engine::IPointerClickHandler>(hits.front().gameObject.get());
  }

  void PlayInside(const Tap& tap, const std::string& shot) {
    TQV::MainMenuPopup* menu = InsideDudavOrur();
    ASSERT_NE(menu, nullptr);
    TQV::EventSystem::TQVSeasonalEvent* dudav = Dudav();
    ASSERT_NE(dudav->CurrLevelData, nullptr);
    const std::string level = dudav->CurrLevelData->lvName;
    // The loading screen fades out over the habitat's menu; a player taps once it has gone.
    const Engine::Vector2 at = CentreOf(menu->playButton.get());
    ASSERT_TRUE(runtime.RunUntil([&] { return Topmost(at) == menu->playButton->gameObject(); }, 900)) << "Play stays covered";
    tap(at);
    auto* start = WaitForTop<TQV::ZelvadorDudavOrurLevelStartPopup>();
    ASSERT_NE(start, nullptr) << "Play opened no DudavOrur level start";
    KeepShot(canvas, shot + "_start.png");
    tap(CentreOf(start->playButton.get()));
    ASSERT_TRUE(runtime.RunUntil([] { return Testing::SceneLoaded("MatchThree"); }, 4000)) << "no level loaded";
    const auto active = GameData::Instance()->CurrentActiveLevel();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->lvName, level);
  }

  // From the habitat's menu, Play starts the event's level, the console's "win" wins it and the
  // level-complete popup's close goes back to the habitat's map.
  bool WinTheEventsLevel(TQV::MainMenuPopup* menu) {
    const Engine::Vector2 at = CentreOf(menu->playButton.get());
    if (!runtime.RunUntil([&] { return Topmost(at) == menu->playButton->gameObject(); }, 900)) {
      ADD_FAILURE() << "Play stays covered";
      return false;
    }
    ClickAt(canvas, runtime, at);
    auto* start = WaitForTop<TQV::ZelvadorDudavOrurLevelStartPopup>();
    if (start == nullptr) {
      ADD_FAILURE() << "Play opened no DudavOrur level start";
      return false;
    }
    ClickAt(canvas, runtime, CentreOf(start->playButton.get()));
    if (!runtime.RunUntil(
            [] {
              const auto* game = TQV::MatchThree::MatchThreeGame::Instance();
              return Testing::SceneLoaded("MatchThree") && game != nullptr && game->IsStartGame && Popups()->getTopMostPopup(false) == nullptr;
            },
            4000)) {
      ADD_FAILURE() << "the event's level never started";
      return false;
    }
    if (!Engine::DebugConsole::RunCommandLine("win")) {
      ADD_FAILURE() << "no win command";
      return false;
    }
    TQV::LevelCompletePopup* complete = WaitForTop<TQV::LevelCompletePopup>(6000);
    if (complete == nullptr) {
      ADD_FAILURE() << "no level-complete popup after the win";
      return false;
    }
    complete->closeButton->onClick.Invoke();
    if (!runtime.RunUntil([] { return TQV::HabitatManager::IsCurrentHabitat("DudavOrur") && Testing::SceneLoaded("WorldMap"); }, 4000)) {
      ADD_FAILURE() << "the win never went back to the habitat";
      return false;
    }
    return true;
  }

  std::string real_;
  Testing::DataFolderOverlay data_{Engine::Application::dataPath()};
};

TEST_F(SeasonalWindow, TheMenuShowsTheTowerAndTravelWidgetsCountingDown) {
  ASSERT_NE(StartToMenu(), nullptr);
  const std::vector<TQVEventType> widgets{TQVEventType::MordquillTower, TQVEventType::TravelEvent};
  for (const TQVEventType type : widgets) {
    auto* event = dynamic_cast<TQV::EventSystem::TQVTimeBaseEvent*>(TQV::EventSystem::TQVEventManager::Get(type));
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(event->IsValid()) << static_cast<int>(type) << " is not live";
    Engine::Text* time = Countdown(type);
    ASSERT_NE(time, nullptr) << static_cast<int>(type) << " shows no widget";
    ASSERT_NE(Panel(type), nullptr);
    // The label reads the event's own time left (the countdown started a moment ago).
    EXPECT_LE(std::abs(Panel(type)->currentTime - event->TimeSeconds()), 5) << static_cast<int>(type);
    EXPECT_EQ(time->text, DateUtils::GetCompactReadableTimeDuration(Panel(type)->currentTime, 2)) << static_cast<int>(type);
  }
  KeepShot(canvas, "menu_tower_travel.png");
  for (const TQVEventType type : widgets) {
    TQV::UI::IEventUIFrame* frame = TQV::UI::WidgetManager::Instance()->Get(type);
    // The badge is drawn, not left to the menu behind it, and the time is written on its banner.
    const Engine::Rect badge = ScreenRectOf(frame->transform()->Find("Badge"));
    const Engine::Color32 behind = canvas.PixelAt({badge.x - 4.0f, badge.y - 40.0f});
    const Engine::Color32 face = canvas.PixelAt(badge.center());
    EXPECT_FALSE(Near(face, (uint32_t(behind.r) << 16) | (uint32_t(behind.g) << 8) | behind.b)) << static_cast<int>(type);
    const Engine::Rect banner = ScreenRectOf(Countdown(type));
    int ink = 0;
    for (float x = banner.x; x < banner.x + banner.width; x += 2.0f) ink += canvas.PixelAt({x, banner.center().y}).r > 200 ? 1 : 0;
    EXPECT_GT(ink, 5) << static_cast<int>(type) << ": no time written";
  }
  // Both count down by the second, each from its own event's time.
  std::vector<int32_t> before;
  for (const TQVEventType type : widgets) before.push_back(Panel(type)->currentTime);
  runtime.AdvanceTime(3.0);
  for (size_t i = 0; i < widgets.size(); ++i) {
    const int32_t now = Panel(widgets[i])->currentTime;
    EXPECT_LT(now, before[i]) << static_cast<int>(widgets[i]) << " is not counting down";
    EXPECT_GE(now, before[i] - 4) << static_cast<int>(widgets[i]);
  }
}

TEST_F(SeasonalWindow, InsideDudavOrurTheMenuShowsTheSeasonalBarAndTheEventsLevel) {
  TQV::MainMenuPopup* menu = InsideDudavOrur();
  ASSERT_NE(menu, nullptr);
  TQV::EventSystem::TQVSeasonalEvent* dudav = Dudav();
  runtime.AdvanceTime(1.0);
  KeepShot(canvas, "menu_dudavorur.png");
  auto* bar = menu->seasonalProgressBar ? menu->seasonalProgressBar->GetComponent<TQV::UI::EventProgressBar>() : nullptr;
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->gameObject()->activeInHierarchy()) << "no seasonal bar inside the habitat";
  // The small wins 3 and 6 of ten levels, none reached yet: grey rings, the last one's number.
  Engine::Transform* markers = bar->milestoneContainer->transform();
  ASSERT_EQ(markers->childCount(), 2);
  for (int i = 0; i < 2; ++i) {
    const Engine::Rect icon = ScreenRectOf(markers->GetChild(i)->GetChild(0));
    const Engine::Color32 ring = canvas.PixelAt({icon.x + icon.width * 0.18f, icon.center().y});
    EXPECT_LT(std::abs(ring.r - ring.b), 40) << "marker " << i << " is not grey";
    EXPECT_LT(ring.r, 180) << "marker " << i << " is not grey";
  }
  EXPECT_EQ(bar->lastMilestone->transform()->GetChild(1)->GetComponent<Engine::Text>()->text, std::to_string(dudav->maxStep()));
  const Engine::Rect track = ScreenRectOf(bar->transform());
  const Engine::Color32 empty = canvas.PixelAt({track.x + track.width * 0.6f, track.center().y});
  EXPECT_LT(empty.g, 120) << "the bar is filled before any win";
  // The play button names the event's level, as the seasonal currency counts.
  EXPECT_EQ(menu->playButtonTxt->text, "Level #" + std::to_string(dudav->StepDisplayNum()));
}

TEST_F(SeasonalWindow, InsideDudavOrurItsWidgetIsTheWayHome) {
  ASSERT_NE(InsideDudavOrur(), nullptr);
  runtime.AdvanceTime(1.0);
  TQV::UI::IEventUIFrame* frame = TQV::UI::WidgetManager::Instance()->Get(TQVEventType::DudavOrur);
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->gameObject()->activeInHierarchy()) << "the habitat's own message hid its way home";
  const std::shared_ptr<const TQV::Habitat> home = TQV::HabitatManager::Instance().returnHabitat();
  ASSERT_TRUE(home);
  Engine::Transform* plate = frame->transform()->Find("ExitPlate");
  Engine::Transform* arrow = frame->transform()->Find("Badge/ExitArrow");
  ASSERT_NE(plate, nullptr);
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(plate->gameObject()->activeSelf());
  EXPECT_TRUE(arrow->gameObject()->activeSelf());
  auto* badge = frame->button->GetComponent<Engine::Image>();
  ASSERT_TRUE(badge->sprite);
  EXPECT_EQ(badge->sprite, Engine::SpriteCatalog::Find(home->spriteCharacterIcon)) << "not the character of " << home->Id;
  KeepShot(canvas, "menu_dudavorur_exit.png");
  // The plate's dark rim around the character, and the green back arrow in its corner.
  const Engine::Rect rim = ScreenRectOf(plate->GetComponent<Engine::Image>());
  EXPECT_TRUE(Near(canvas.PixelAt({rim.x + rim.width * 0.06f, rim.center().y}), 0x6A3E12));
  const Engine::Color32 sign = canvas.PixelAt(CentreOf(arrow->GetComponent<Engine::Image>()) + Engine::Vector2{-10.0f, -8.0f});
  EXPECT_GT(sign.g, sign.r + 40) << "no arrow drawn";
  // The tap leaves the habitat for the menu of the one it came from.
  ClickAt(canvas, runtime, CentreOf(badge));
  ASSERT_TRUE(runtime.RunUntil([] { return !TQV::HabitatManager::IsCurrentHabitat("DudavOrur") && Testing::SceneLoaded("WorldMap"); }, 2000))
      << "the tap did not leave";
  ASSERT_NE(ToMenu(), nullptr);
  TQV::UI::IEventUIFrame* outside = TQV::UI::WidgetManager::Instance()->Get(TQVEventType::DudavOrur);
  ASSERT_NE(outside, nullptr);
  EXPECT_FALSE(outside->transform()->Find("ExitPlate")->gameObject()->activeSelf()) << "outside, the widget offers the event";
}

TEST_F(SeasonalWindow, InsideDudavOrurAWonPieceBuildsAndTheLastWinCompletesTheHabitatAndGoesHome) {
  TQV::MainMenuPopup* menu = InsideDudavOrur();
  ASSERT_NE(menu, nullptr);
  TQV::EventSystem::TQVSeasonalEvent* dudav = Dudav();
  const int32_t stars = GameData::Instance()->playerData->GetCurrencyValue(PlayerData::CURRENCY_ST);
  // One piece in hand and one won: the floor's price.
  dudav->AddObjectiveCount(1 - dudav->CurrentCount(), false);
  ASSERT_TRUE(WinTheEventsLevel(menu));
  menu = ToMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(dudav->CurrentCount(), 2);
  EXPECT_EQ(dudav->currStep(), 1);
  runtime.AdvanceTime(2.0);  // the task icons pop up
  TQV::BuildHabitatView* view = TQV::BuildHabitatView::instance();
  ASSERT_NE(view, nullptr);
  TQV::DecorationView* floor = view->FindDecorationView("dv_floor");
  ASSERT_NE(floor, nullptr) << "no floor task in the habitat";
  ClickAt(canvas, runtime, CentreOf(floor->expandButton.get()));
  runtime.AdvanceTime(1.2);
  ASSERT_TRUE(floor->IsExpanded());
  ClickAt(canvas, runtime, CentreOf(floor->buyButton.get()));
  runtime.AdvanceTime(1.0);
  EXPECT_EQ(dudav->CurrentCount(), 0) << "the floor is paid with the pieces";
  EXPECT_EQ(GameData::Instance()->playerData->GetCurrencyValue(PlayerData::CURRENCY_ST), stars) << "not with stars";
  EXPECT_EQ(Saved(TQV::EventSystem::EventKeys::Progress), "dv_floor");

  // The last level won: the habitat is completed for the player, the final reward given, and home.
  dudav->SetcurrStep(dudav->maxStep() - 1);
  dudav->CurrLevelData = dudav->levelList->GetLevel(dudav->maxStep() - 1);
  // The habitat's menu after the win is left to the player: its completion comes by itself.
  ASSERT_TRUE(WinTheEventsLevel(menu));
  // The episode-complete popup closed by its button, the final reward's panel tapped on, as a player.
  int taps = 0;
  const auto home = [] { return !TQV::HabitatManager::IsCurrentHabitat("DudavOrur") && Testing::SceneLoaded("WorldMap"); };
  for (int frame = 0; frame < 6000 && !home(); frame += 10) {
    runtime.RunFrames(10);
    Engine::Button* next = nullptr;
    for (auto* panel : Engine::Object::FindObjectsOfType<TQV::UI::UIRewardPanelHandler>()) {
      Engine::Button* wait = panel->buttonWaitUntilTap.get();
      if (wait != nullptr && wait->gameObject()->activeInHierarchy() && wait->IsInteractable()) next = wait;
    }
    UISystem::UIBasePopup* top = Popups()->getTopMostPopup(false);
    if (next == nullptr && top != nullptr && top->closeButton && top->closeButton->gameObject()->activeInHierarchy() &&
        top->closeButton->IsInteractable())
      next = top->closeButton.get();
    if (next == nullptr) continue;
    ++taps;
    ClickAt(canvas, runtime, CentreOf(next));
  }
  ASSERT_TRUE(home())
      << "the completion never went home after " << taps << " taps: step " << dudav->currStep() << "/" << dudav->maxStep() << " completed "
      << dudav->IsCompleted() << " inside " << dudav->IsInside() << " rewards " << dudav->HasRewardsEvent() << " anim "
      << dudav->IsRunningAnimation << " valid " << dudav->IsValid() << " done " << Saved("done") << " cmap " << Saved("cmap")
      << " habitat " << TQV::HabitatManager::IsCurrentHabitat("DudavOrur") << " top "
      << (Popups()->getTopMostPopup(false) ? Popups()->getTopMostPopup(false)->gameObject()->name : std::string("none"))
      << " widget " << TQV::UI::WidgetManager::Instance()->Get(TQVEventType::DudavOrur)->gameObject()->activeInHierarchy();
  EXPECT_EQ(Saved(TQV::EventSystem::EventKeys::Done), "1");
  EXPECT_EQ(Saved(TQV::EventSystem::EventKeys::Rewarded), "1");
  // The completed habitat goes to the player's habitats; the event's record keeps what was built.
  const auto& completed = GameData::Instance()->playerData->HabitatProgress.HabitatsCompleted;
  EXPECT_NE(std::find(completed.begin(), completed.end(), "DudavOrur_Town"), completed.end());
  EXPECT_EQ(Saved(TQV::EventSystem::EventKeys::Progress), "dv_floor");
}

TEST_F(SeasonalWindow, AMouseClickOnPlayInsideDudavOrurLoadsTheEventsLevel) {
  PlayInside(MouseTaps(canvas, runtime), "dudavorur_play_mouse");
}

TEST_F(SeasonalWindow, AFingerTapOnPlayInsideDudavOrurLoadsTheEventsLevel) {
  PlayInside(FingerTaps(canvas, runtime), "dudavorur_play_touch");
}

}  // namespace
}  // namespace Dwimbles
