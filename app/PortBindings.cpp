/*
 * Fills the game's table of ports in one pass: null objects go in first, then a freshly made
 * service is bound to each interface named below. Each service is built with no arguments, so none
 * is handed another here. The binding is keyed by the interface type, and callers that ask for the
 * port need not know the class behind it. Nothing is returned, and nothing here guards against a
 * second call, which would build a second set of services.
 */
#include "app/PortBindings.h"

#include <memory>

#include "app/ApplicationService.h"
#include "app/PlayerHistoryService.h"
#include "backend/loader/ContentDownloadsService.h"
#include "backend/loader/ContentReloadService.h"
#include "backend/online/LoginManager.h"
#include "events/screens/StreakTemplates.h"
#include "matchthree/play/LevelPlayService.h"
#include "services/AdvertsService.h"
#include "services/AnalyticsService.h"
#include "services/notifications/NotificationsService.h"
#include "session/hub/AudioService.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/AudioPort.h"
#include "session/ports/NotificationsPort.h"
#include "session/ports/Port.h"
#include "session/ports/StorePort.h"
#include "store/StoreService.h"
#include "tools/leveleditor/LevelDesigner.h"
#include "collectibles/MemoryGameService.h"
#include "ui/framework/popups/PopupService.h"
#include "ui/legacy/ScreenService.h"
#include "ui/level/hud/TutorialHudService.h"
#include "ui/mainmenu/MainMenuService.h"
#include "session/ports/PopupsPort.h"
#include "events/kinds/LiveEventsService.h"
#include "matchthree/play/LevelBoostersService.h"
#include "social/SocialLayerService.h"
#include "tutorial/data/TutorialService.h"
#include "social/leaderboards/LeaderboardsService.h"
#include "session/ports/PushRegistrationPort.h"
#include "models/habitats/HabitatsService.h"
#include "models/collectibles/StickerBooksService.h"
#include "matchthree/play/ActStagesService.h"
#include "habitats/views/HabitatViewsService.h"

namespace Dwimbles {

// One line a port: the wing's implementation, or the port's null object where this run has no
// such service.
void BindPorts() {
  // This has to stay ahead of the other lines: they then have the last word on the ports they
  // name, and a port with no line of its own is left with what this call gave it.
  Ports::BindNullObjects();
  // The service is fully built before Bind is entered, so a constructor that asked for its own
  // port would still meet what BindNullObjects left there. No copy of the pointer is kept here, so
  // the service lives only as long as something beyond this function holds it.
  Ports::Port<Ports::ILevelPlay>::Bind(std::make_shared<Harrowind::TQV::MatchThree::LevelPlayService>());
  Ports::Port<ITutorialHud>::Bind(std::make_shared<Harrowind::TQV::TutorialHudService>());
  // PlayerHistoryService declares no fields of its own, so there is nothing to set up before it is
  // bound.
  Ports::Port<IPlayerHistory>::Bind(std::make_shared<PlayerHistoryService>());
  Ports::Port<Ports::IStreakScreens>::Bind(std::make_shared<Harrowind::TQV::UI::StreakTemplates::Screens>());
  Ports::Port<Ports::IContentReload>::Bind(std::make_shared<ContentReloadService>());
  // This interface is nested in MatchThreeGame, so naming it takes the full class definition; a
  // forward declaration would not do.
  Ports::Port<Harrowind::TQV::MatchThree::MatchThreeGame::IDesignerLevels>::Bind(
      std::make_shared<Harrowind::TQV::DesignerLevelSource>());
  Ports::Port<Ports::IStore>::Bind(std::make_shared<StoreService>());
  Ports::Port<Ports::IGamesSignIn>::Bind(std::make_shared<LoginManagerSignIn>());
  Ports::Port<Ports::IAdverts>::Bind(std::make_shared<AdvertsService>());
  Ports::Port<Ports::IAnalytics>::Bind(std::make_shared<AnalyticsService>());
  Ports::Port<Ports::INotifications>::Bind(std::make_shared<NotificationsService>());
  Ports::Port<Ports::IAudio>::Bind(std::make_shared<AudioService>());
  Ports::Port<Ports::IPopups>::Bind(std::make_shared<UISystem::PopupService>());
  Ports::Port<Ports::IScreens>::Bind(std::make_shared<LegacyScreens::ScreenService>());
  Ports::Port<Ports::IMiniGames>::Bind(std::make_shared<Harrowind::TQV::MemoryGameService>());
  Ports::Port<Ports::IMainMenu>::Bind(std::make_shared<Harrowind::TQV::MainMenuService>());
  // ISocial and the three ports after it are named without Ports::, as they are declared outside
  // that namespace; a new line must name the very interface its callers ask for.
  Ports::Port<ISocial>::Bind(std::make_shared<SocialLayerService>());
  Ports::Port<ILiveEvents>::Bind(std::make_shared<Harrowind::TQV::EventSystem::LiveEventsService>());
  Ports::Port<ILevelBoosters>::Bind(std::make_shared<Harrowind::TQV::MatchThree::LevelBoostersService>());
  Ports::Port<ITutorial>::Bind(std::make_shared<Harrowind::TQV::TutorialService>());
  Ports::Port<Ports::IApplication>::Bind(std::make_shared<ApplicationService>());
  Ports::Port<Ports::ILeaderboards>::Bind(std::make_shared<Harrowind::TQV::LeaderboardsService>());
  // The backend offers no push registration.
  Ports::Port<Ports::IPushRegistration>::Bind(std::make_shared<Ports::NullPushRegistration>());
  Ports::Port<Ports::IHabitats>::Bind(std::make_shared<Harrowind::TQV::HabitatsService>());
  Ports::Port<Ports::IContentDownloads>::Bind(std::make_shared<ContentDownloadsService>());
  Ports::Port<Ports::IStickerBooks>::Bind(std::make_shared<StickerBooksService>());
  Ports::Port<Ports::IActStages>::Bind(std::make_shared<Harrowind::TQV::MatchThree::ActStagesService>());
  // A service whose constructor reads other ports must stand below their lines; this last one is
  // built with those above already bound.
  Ports::Port<Ports::IHabitatViews>::Bind(std::make_shared<Harrowind::TQV::HabitatViewsService>());
}

}  // namespace Dwimbles
