// Every port and its null object, in one place, so a new port is bound everywhere at once.
#include <memory>

#include "session/ports/ActStagesPort.h"
#include "session/ports/AdvertsPort.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/ApplicationPort.h"
#include "session/ports/AudioPort.h"
#include "session/ports/ContentDownloadsPort.h"
#include "session/ports/ContentReloadPort.h"
#include "session/ports/EventsPort.h"
#include "session/ports/GamesSignInPort.h"
#include "session/ports/HabitatViewsPort.h"
#include "session/ports/HabitatsPort.h"
#include "session/ports/LeaderboardsPort.h"
#include "session/ports/LevelBoostersPort.h"
#include "session/ports/LevelPlayPort.h"
#include "session/ports/MainMenuPort.h"
#include "session/ports/MiniGamesPort.h"
#include "session/ports/NotificationsPort.h"
#include "session/ports/PlayerHistoryPort.h"
#include "session/ports/PopupsPort.h"
#include "session/ports/PushRegistrationPort.h"
#include "session/ports/Port.h"
#include "session/ports/ScreensPort.h"
#include "session/ports/SocialPort.h"
#include "session/ports/StickerBooksPort.h"
#include "session/ports/StorePort.h"
#include "session/ports/StreakScreensPort.h"
#include "session/ports/TutorialHudPort.h"
#include "session/ports/TutorialPort.h"

namespace Ports {

// Gives each port a fresh null object, replacing whatever was bound, so real services and fakes
// must be bound after this call or they are lost. A reference taken earlier from Get() dangles
// once the replaced object's last owner lets go. A port added here needs its line in UnbindAll
// too.
void BindNullObjects() {
  Port<IAdverts>::Bind(std::make_shared<NullAdverts>());
  // Not silent: level and booster events still reach product analytics once its client is
  // initialized and kid-safe is off.
  Port<IAnalytics>::Bind(std::make_shared<NullAnalytics>());
  Port<IApplication>::Bind(std::make_shared<NullApplication>());
  Port<IAudio>::Bind(std::make_shared<NullAudio>());
  Port<IContentReload>::Bind(std::make_shared<NullContentReload>());
  Port<ILiveEvents>::Bind(std::make_shared<NullLiveEvents>());
  Port<IGamesSignIn>::Bind(std::make_shared<NullGamesSignIn>());
  Port<ILevelBoosters>::Bind(std::make_shared<NullLevelBoosters>());
  Port<ILevelPlay>::Bind(std::make_shared<NullLevelPlay>());
  Port<ITutorialHud>::Bind(std::make_shared<NullTutorialHud>());
  // Time still moves here: ServerTime() answers the device's UTC clock. With no level info,
  // SelectedLevelIndex() gives -1.
  Port<IPlayerHistory>::Bind(std::make_shared<NullPlayerHistory>());
  // CheckStickerStory drops its onComplete, so no step that must happen may hang on that callback
  // alone.
  Port<IMainMenu>::Bind(std::make_shared<NullMainMenu>());
  // Answers that the memory game has loaded, so a loading screen that waits for it can go on.
  Port<IMiniGames>::Bind(std::make_shared<NullMiniGames>());
  Port<INotifications>::Bind(std::make_shared<NullNotifications>());
  Port<IPopups>::Bind(std::make_shared<NullPopups>());
  Port<IScreens>::Bind(std::make_shared<NullScreens>());
  // Unlike the null notifications and push registration, which drop their callbacks, this one runs
  // `done` inside the call itself, with no user id or an empty code, so callers must be ready for
  // it before they call.
  Port<ISocial>::Bind(std::make_shared<NullSocial>());
  Port<IStore>::Bind(std::make_shared<NullStore>());
  Port<IStreakScreens>::Bind(std::make_shared<NullStreakScreens>());
  Port<ITutorial>::Bind(std::make_shared<NullTutorial>());
  Port<ILeaderboards>::Bind(std::make_shared<NullLeaderboards>());
  Port<IPushRegistration>::Bind(std::make_shared<NullPushRegistration>());
  Port<IHabitats>::Bind(std::make_shared<NullHabitats>());
  Port<IContentDownloads>::Bind(std::make_shared<NullContentDownloads>());
  Port<IStickerBooks>::Bind(std::make_shared<NullStickerBooks>());
  Port<IActStages>::Bind(std::make_shared<NullActStages>());
  Port<IHabitatViews>::Bind(std::make_shared<NullHabitatViews>());
}

// Drops each port's own reference; an object lives on only while someone else shares it, for
// instance through a pointer taken from Bound(). Afterwards IsBound() is false and Get() throws
// until the port is bound again. Unbinding an already empty port does nothing.
void UnbindAll() {
  Port<IAdverts>::Unbind();
  Port<IAnalytics>::Unbind();
  Port<IApplication>::Unbind();
  Port<IAudio>::Unbind();
  Port<IContentReload>::Unbind();
  Port<ILiveEvents>::Unbind();
  Port<IGamesSignIn>::Unbind();
  Port<ILevelBoosters>::Unbind();
  Port<ILevelPlay>::Unbind();
  Port<ITutorialHud>::Unbind();
  Port<IPlayerHistory>::Unbind();
  Port<IMainMenu>::Unbind();
  Port<IMiniGames>::Unbind();
  Port<INotifications>::Unbind();
  Port<IPopups>::Unbind();
  Port<IScreens>::Unbind();
  Port<ISocial>::Unbind();
  Port<IStore>::Unbind();
  Port<IStreakScreens>::Unbind();
  Port<ITutorial>::Unbind();
  Port<ILeaderboards>::Unbind();
  Port<IPushRegistration>::Unbind();
  Port<IHabitats>::Unbind();
  Port<IContentDownloads>::Unbind();
  Port<IStickerBooks>::Unbind();
  Port<IActStages>::Unbind();
  Port<IHabitatViews>::Unbind();
}

}  // namespace Ports
