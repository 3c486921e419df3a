// The menu's half of finishing a habitat: the completion check at menu start, the move on to the
// next habitat after the sticker stories, the completed-habitat view, and the unlock of a new
// habitat with its content download and unlock story.
#include <memory>
#include <string>
#include <utility>

#include "models/habitats/HabitatMessages.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/ITutorialManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/helpers/StoryHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"
#include "session/ports/ContentDownloadsPort.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Harrowind::TQV {

namespace {

// The same name is used for checking, for downloading and for the download popup's arguments, so
// all three refer to one container.
constexpr const char* kContainer = "Habitats";

UISystem::UIPopupManager* Popups() { return UISystem::UIPopupManager::Current(); }

// The pointer is borrowed from the hub and is null while the hub or its player data is missing.
// Callbacks below fetch it again instead of capturing it, since it may be gone by the time they
// run.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? hub->playerData.get() : nullptr;
}

LevelInfo* Levels() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->levelInfo ? hub->levelInfo.get() : nullptr;
}

// Null before the tuning data exists, so callers have to test the list.
std::shared_ptr<const ::HabitatList> Habitats() {
  const TuningData* store = TuningData::InstanceOrNull();
  return store ? store->HabitatList() : nullptr;
}

// The next habitat of the list after the given one, or none.
std::optional<std::string> NextHabitat(const std::optional<std::string>& habitatId) {
  // A result is returned only for an id that is found in the list. A missing list, no current
  // habitat, an empty successor and an unknown successor all give none, so callers need a single
  // test.
  const auto list = Habitats();
  if (!list || !habitatId) return std::nullopt;
  const std::string* next = list->GetNextHabitat(*habitatId);
  if (next == nullptr || next->empty()) return std::nullopt;
  if (list->GetHabitat(*next) == nullptr) {
    Engine::Debug::LogWarning("Habitat " + *habitatId + " names an unknown next habitat " + *next);
    return std::nullopt;
  }
  return *next;
}

int32_t BossNarrativeLevel() {
  // When the table is not loaded, the default value of a fresh TitleConstants stands in.
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  return constants ? constants->BossNarativeUnlockLevel : TitleConstants().BossNarativeUnlockLevel;
}


// When there is no game manager or CheckStory turns the key down, done is called at once with
// false. A caller can therefore put its next step in done and have it run even if no story plays.
void PlayStory(const std::string& key, std::function<void(const std::string&, bool)> done = nullptr) {
  const GameManager* app = GameManager::Instance();
  if (app == nullptr || !app->CheckStory(key, done)) {
    if (done) done(key, false);
  }
}

}  // namespace

// CurrentHabitat is a copy, not a view of the list, so it has to be read again after the player's
// current habitat changes. It becomes none if the player, the list or the id is missing.
void MainMenuPopup::ReadCurrentHabitat() {
  const PlayerData* player = Player();
  const auto list = Habitats();
  const Habitat* active = player != nullptr && list && player->HabitatProgress.CurrentHabitat
                              ? list->GetHabitat(*player->HabitatProgress.CurrentHabitat)
                              : nullptr;
  CurrentHabitat = active != nullptr ? std::optional<Habitat>(*active) : std::nullopt;
}

// Two separate jobs: settle what follows a finished habitat, then fetch the next one's content
// early. The move itself is merely stored in onCompletedHabitat here, to be run later.
void MainMenuPopup::CheckHabitatCompletion() {
  PlayerData* player = Player();
  LevelInfo* levels = Levels();
  if (player == nullptr || levels == nullptr) return;
  HabitatProgress& progress = player->HabitatProgress;
  const std::string activeId = progress.CurrentHabitat.value_or("");
  const std::optional<std::string> next = NextHabitat(progress.CurrentHabitat);
  const int32_t nextLevel = levels->GetHighestLevelComplete() + 1;
  // The order of the tests matters: CurrentHabitat and its complete level are checked before they
  // are dereferenced. A progress of 1.0 means everything in the habitat is done, and its end level
  // must be complete too.
  if (habitatScreens && habitatScreens->HasHabitatList() && CurrentHabitat && CurrentHabitat->HasCompleteLevel() &&
      progress.GetHabitatProgressPercentage(activeId) >= 1.0f && levels->IsLevelComplete(*CurrentHabitat->CompleteLevel)) {
    if (levels->ReachedLevelCap()) {
      // The level number is part of the key, so the popup comes once per cap: with 300 as the
      // highest completed level the key is "LevelCap_301", and a later, higher cap gives a new
      // key.
      const std::string key = "LevelCap_" + std::to_string(nextLevel);
      if (!player->GetContentViewed(key)) {
        player->SetContentViewed(key);
        if (UISystem::UIPopupManager* popups = Popups())
          popups->ShowPopUpAuto("Harrowind.TQV.ThanksPopup", nullptr, -1, false, nullptr, nullptr);
      }
    } else if (next) {
      const Engine::Ref<MainMenuPopup> self(this);
      const std::string nextId = *next;
      onCompletedHabitat = [self, activeId, nextId] {
        if (self) self->CompletedHabitatAction(activeId, nextId);
      };
    }
  }
  // The next habitat's content is fetched ahead once the end level is near.
  if (!CurrentHabitat || !CurrentHabitat->HasCompleteLevel() || !next) return;
  const auto levelList = TuningData::Instance().Get<LevelList>();
  const int32_t endIndex = levelList ? levelList->GetSelectedLevelIndex(*CurrentHabitat->CompleteLevel) : -1;
  // With an end index of 40, nothing is fetched while nextLevel is 39 or less, and the download
  // starts from 40 on. Without a level list the index is -1, the test does not hold for any real
  // level, and the fetch goes ahead.
  if (endIndex - 1 >= nextLevel) return;
  Ports::IContentDownloads& downloads = Ports::ContentDownloads();
  if (downloads.HasContainer(kContainer)) downloads.DownloadAssets(downloads.LabelsOf(kContainer, *next));
}

// Runs as a chain: story, then scrolling the habitat list, then the move to the next habitat. The
// ids are taken by value, so they stay valid even if the stored action is replaced meanwhile.
void MainMenuPopup::CompletedHabitatAction(std::string activeHabitatId, std::string nextHabitatId) {
  // The action stays set for later sticker-story checks; once the player moved on it has done its work.
  const PlayerData* current = Player();
  if (current == nullptr || current->HabitatProgress.CurrentHabitat != activeHabitatId) return;
  MapButtonWrap(false);
  LevelInfo* levels = Levels();
  const int32_t selected = levels != nullptr ? levels->SelectedLevelIndex() : 0;
  // With a boss level of 50, a selected index of 48 gives 49, which is below it, so the key is
  // "Remove"; an index of 49 gives 50 and the win-level story is used.
  const std::string key = selected + 1 < BossNarrativeLevel() ? "Remove" : StoryHelper::GetStoryKey(StoryKeyType::WinLevel, -1);
  Engine::Debug::Log("StroyKey" + key);
  const Engine::Ref<MainMenuPopup> self(this);
  // Both arguments are ignored, so the player moves on whether or not a story was played.
  PlayStory(key, [self, activeHabitatId, nextHabitatId](const std::string&, bool) {
    MainMenuPopup* menu = self.get();
    PlayerData* player = Player();
    if (menu == nullptr || player == nullptr) return;
    const auto moveOn = [self, activeHabitatId, nextHabitatId] {
      MainMenuPopup* shown = self.get();
      PlayerData* owner = Player();
      if (shown == nullptr || owner == nullptr) return;
      Engine::Debug::Log("Next Habitat" + nextHabitatId);
      // The unlock is presented while the old habitat is still the current one. The map and the
      // build view are told after the progress has changed, so they can read the new habitat from
      // it. Changing CurrentHabitat is also what makes the check at the top stop a second run.
      if (shown->habitatScreens) shown->habitatScreens->PresentUnlockHabitat(nextHabitatId, activeHabitatId);
      owner->HabitatProgress.UnlockHabitat(nextHabitatId);
      owner->HabitatProgress.CurrentHabitat = nextHabitatId;
      if (shown->habitatScreens) {
        shown->habitatScreens->MapHabitatCompleted(nextHabitatId);
        shown->habitatScreens->BuildViewHabitatCompleted();
      }
    };
    // The position of the habitat after the current one, for example 3 when the current index is
    // 2. It is worked out before moveOn changes the current habitat.
    const int32_t position = player->HabitatProgress.GetCurrentHabitatIndex() + 1;
    // With screens, the progress changes when the scroll calls back; without them, moveOn runs
    // directly so the player still advances.
    if (menu->habitatScreens) menu->habitatScreens->ScrollToCurrentHabitatView(position, moveOn);
    else moveOn();
  });
}

void MainMenuPopup::ShowCompletedHabitatView(const std::string& habitatId) {
  // One subscription for the menu's life, however often the view opens.
  if (!hideHomeHudSubscribed_) {
    hideHomeHudSubscribed_ = true;
    // The handler captures the bare menu pointer, so habitatSubscriptions_ must not outlive the
    // menu.
    Rx::MessageBroker::Default()
        .Receive<HabitatListViewEvents::HideHomeHud>()
        .Subscribe([this](const HabitatListViewEvents::HideHomeHud&) { HideHomeHud(); })
        .AddTo(*habitatSubscriptions_);
  }
  auto args = std::make_shared<ArgBundle>();
  const Engine::Ref<MainMenuPopup> self(this);
  args->PutListner("OnClose", [self](const ArgBundle&) {
    if (self) self->CloseCompletedHabitatView();
  });
  if (UISystem::UIPopupManager* popups = Popups()) popups->ShowPopup("Harrowind.TQV.HabitatViewPopup", nullptr, args, false);
  if (habitatScreens) {
    habitatScreens->SetShowEffect(true);
    habitatScreens->CompleteHabitatPlayback(habitatId);
  }
}

// Undoes ShowCompletedHabitatView when its popup closes. The message goes out last, after the
// effect is off and the map is back on the player's current habitat.
void MainMenuPopup::CloseCompletedHabitatView() {
  ShowHomeHud();
  PlayerData* player = Player();
  if (habitatScreens) {
    habitatScreens->SetShowEffect(false);
    habitatScreens->InitializeHabitatView(player != nullptr ? player->HabitatProgress.CurrentHabitat : std::nullopt);
  }
  Rx::MessageBroker::Default().Publish(HabitatListViewEvents::HabitatListHideCompletedHabitat{});
}

void MainMenuPopup::UnlockNewEpisode(const HabitatProgress::HabitatUnlockedEvent& result) {
  Ports::IContentDownloads& downloads = Ports::ContentDownloads();
  if (!downloads.HasContainer(kContainer)) return;
  const Ports::IContentDownloads::Labels labels = downloads.LabelsOf(kContainer, result.HabitatId);
  const Engine::Ref<MainMenuPopup> self(this);
  downloads.CheckDownloadRequired(labels, [self, labels, result](bool required) {
    MainMenuPopup* menu = self.get();
    if (menu == nullptr) return;
    Ports::IContentDownloads& downloader = Ports::ContentDownloads();
    // With nothing to download, or no downloader to do it, the habitat is shown straight away.
    if (!required || !downloader.IsAvailable()) {
      menu->StartRoutine(menu->ShowNewEnvironment(result));
      return;
    }
    // The guid lets OnRemoteDownloadComplete recognise this download, and the stored habitat id
    // lets a later press of the home button play the unlock story.
    menu->pendingHabitatDownloadGuid = downloader.DownloadAssets(labels);
    menu->pendingHabitatShowEnvironment = result.HabitatId;
    menu->ShowDownloadContentPopup();
  });
}

void MainMenuPopup::ShowDownloadContentPopup() {
  PlayerData* player = Player();
  const std::optional<std::string> next = NextHabitat(player != nullptr ? player->HabitatProgress.CurrentHabitat : std::nullopt);
  UISystem::UIPopupManager* popups = Popups();
  if (!next || popups == nullptr) return;
  auto args = std::make_shared<ArgBundle>();
  args->PutString("AddressableContainer", kContainer);
  args->PutString("AddressableKey", *next);
  popups->ShowPopup("Harrowind.TQV.DownloadContentPopup", nullptr, args, false);
}

// The event is taken by value because the routine is suspended several times, and a reference to
// the caller's object could dangle.
Engine::Routine MainMenuPopup::ShowNewEnvironment(HabitatProgress::HabitatUnlockedEvent result) {
  co_await Engine::Wait::NextFrame();
  const std::function<bool()> tutorialRuns = [] {
    // The manager is looked up on each poll; if there is none, the wait ends.
    const ITutorialManager* tutorial = ITutorialManager::Current();
    return tutorial != nullptr && tutorial->IsRunning();
  };
  co_await Engine::Wait::While(tutorialRuns);
  // Calls HomeButtonClick directly, which skips the button sound and the pending-download check of
  // OnHomeButtonPressed.
  HomeButtonClick();
  co_await Engine::Wait::Seconds(0.5f);
  LevelInfo* levels = Levels();
  // The level must be past the boss level here: with 50, an index of 49 gives 50 and ends the
  // routine, while 50 gives 51 and plays the story.
  if (levels == nullptr || BossNarrativeLevel() >= levels->SelectedLevelIndex() + 1) co_return;
  const std::string key = StoryHelper::GetStoryKey(StoryKeyType::HabitatUnlocked, result.HabitatId);
  pendingHabitatShowEnvironment.reset();
  PlayStory(key);
}

void MainMenuPopup::OnRemoteDownloadComplete(const System::Guid& downloadGuid, bool /*success*/) {
  // A failed download ends the wait as a finished one does.
  if (downloadGuid == pendingHabitatDownloadGuid) pendingHabitatDownloadGuid = System::Guid();
}

void MainMenuPopup::OnHomeButtonPressed() {
  Ports::Audio().PlayButtonSound();
  // While the download is running, the press reopens the download popup and does not go home.
  if (pendingHabitatDownloadGuid != System::Guid()) {
    ShowDownloadContentPopup();
    return;
  }
  // Copied because the field is cleared before the key is built. Clearing it makes the story play
  // for one press; an id of "Farm" gives the key "Farm_Unlock".
  const std::optional<std::string> waiting = pendingHabitatShowEnvironment;
  HomeButtonClick();
  if (!waiting) return;
  pendingHabitatShowEnvironment.reset();
  PlayStory(*waiting + "_Unlock");
}

}  // namespace Harrowind::TQV
