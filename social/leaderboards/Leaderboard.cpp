/*
 * Drives three list tabs that share one set of rows and one spinner pattern. Opening a tab clears
 * the rows, then draws a cached result or starts a read whose reply draws the list and stores it.
 * After the list comes a second read for the entries around the player, cached in the same way. A
 * list drawn on the world tab also starts the countdown, which at its end refreshes the inventory
 * and empties the list caches. Replies may come after the component is gone, so they hold a Ref
 * and test it before use.
 */
#include "social/leaderboards/Leaderboard.h"

#include <algorithm>

#include "foundation/data/DateUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/ISocialNetworkLogin.h"
#include "social/FacebookManager.h"
#include "social/leaderboards/LeaderboardEventBanner.h"
#include "social/leaderboards/LeaderboardManager.h"
#include "social/leaderboards/LeaderboardRows.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LeaderboardsData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"
#include "ui/framework/popups/WaitingSpinner.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/profile/PlayerProfilePopup.h"
#include "session/ports/MainMenuPort.h"

namespace Harrowind::TQV {

namespace {

using PlayFab::ClientModels::PlayerLeaderboardEntry;

constexpr int32_t kTopInset = 20;
// Bounds both extra rows: the player's own row is added only below this rank, and the far row only
// above it.
constexpr int32_t kListSize = 100;
constexpr auto kCounter = LeaderboardPlayer::Counter::spellbook;

void Show(const Engine::Ref<Engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// Empty when the account service has no implementation; CheckAvailableCountry takes that as no
// country.
std::string CountryCode() {
  const IAccountService* impl = AccountService::Instance().Implementation();
  return impl ? impl->PlayerCountryCode() : std::string();
}

// With no login installed the player counts as logged out.
bool FacebookLoggedIn() {
  const ISocialNetworkLogin* login = ISocialNetworkLogin::Current();
  return login != nullptr && login->IsLoggedIn();
}

// A read the account does not offer (offline) is a failed reply; noted once per read.
template <typename Call, typename Fail>
void Read(const char* what, Call call, Fail fail) {
  // Catches only what call throws while starting the read. A reply that arrives later does not
  // pass through here.
  try {
    call();
  } catch (const std::exception& e) {
    // Each call site has its own lambda types and so its own list. The names are still needed
    // because OpenListTab's single site serves both the country and the friends read.
    static std::vector<std::string> noted;
    if (std::find(noted.begin(), noted.end(), what) == noted.end()) {
      noted.emplace_back(what);
      Engine::Debug::LogWarning(std::string("[ Leaderboard ] ") + what + " is not available: " + e.what());
    }
    // Outside the check above, so the caller gets its failed reply every time, though the warning
    // is logged once.
    fail();
  }
}

}  // namespace

// AddTo(this) ties the subscription to this component, since the handler captures a bare this.
void Leaderboard::Start() {
  Rx::MessageBroker::Default()
      .Receive<PlayerProfilePopup::UpdatedProfle>()
      .Subscribe([this](const PlayerProfilePopup::UpdatedProfle&) { UpdateCurrentPlayerName(); })
      .AddTo(this);
  Show(debugText, false);
}

void Leaderboard::ShowLeaderboard() {
  // Cleared so that GetAllPlayerLeaderboard does not return early when the menu is opened again. A
  // cached result is still used.
  worldLeaderboard = false;
  GetAllPlayerLeaderboard();
  if (playerLeaderboardButton) {
    // Listeners are removed before one is added, here and for the other buttons; otherwise each
    // opening would stack another handler and one press would run it several times.
    playerLeaderboardButton->onClick.RemoveAllListeners();
    playerLeaderboardButton->onClick.AddListener([this] { GetAllPlayerLeaderboard(); });
  }
  if (countryLeaderboardButton) {
    countryLeaderboardButton->onClick.RemoveAllListeners();
    // A country outside the table gets no listener, and the button's whole parent is hidden with
    // it.
    if (CheckAvailableCountry())
      countryLeaderboardButton->onClick.AddListener([this] { GetCountryLeaderboard(); });
    else if (Engine::Transform* parent = countryLeaderboardButton->transform()->parent())
      parent->gameObject()->SetActive(false);
  }
  if (friendLeaderboardButton) {
    friendLeaderboardButton->onClick.RemoveAllListeners();
    friendLeaderboardButton->onClick.AddListener([this] { GetFriendsLeaderboard(); });
  }
  if (facebookConnectButton) {
    facebookConnectButton->onClick.RemoveAllListeners();
    facebookConnectButton->onClick.AddListener([this] { ConnectToFacebook(); });
  }
}

// True only when the tuning table is loaded, the code is known and the table lists it. An offline
// account with an empty code therefore gives false.
bool Leaderboard::CheckAvailableCountry() const {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto table = store ? store->Get<LeaderboardsData>() : nullptr;
  const std::string code = CountryCode();
  return table && !code.empty() && std::find(table->Countries.begin(), table->Countries.end(), code) != table->Countries.end();
}

void Leaderboard::SetTabButton(const Engine::Ref<Engine::Button>& button, bool active) {
  if (!button) return;
  if (auto* image = button->gameObject()->GetComponent<Engine::Image>())
    image->SetSprite(active ? buttonActiveSprite : buttonDeactiveSprite);
  Engine::Transform* t = button->transform();
  // The first child is the lit look and the second the unlit one; a button with fewer children
  // just skips the step.
  if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(active);
  if (t->childCount() > 1) t->GetChild(1)->gameObject()->SetActive(!active);
}

void Leaderboard::ResetTabs() {
  for (const auto* button : {&playerLeaderboardButton, &countryLeaderboardButton, &friendLeaderboardButton})
    SetTabButton(*button, false);
  worldLeaderboard = countryLeaderboard = friendsLeaderboard = false;
}

void Leaderboard::RemoveRows() { LeaderboardRows::Clear(*this); }

// The tab's button lit, the others and every row cleared, the timer over the list.
void Leaderboard::SelectTab(const Engine::Ref<Engine::Button>& button, bool& opened) {
  Show(timer, true);
  if (verticlaGroup) verticlaGroup->padding.top = kTopInset;
  // The order matters: opened refers to one of the three flags that ResetTabs clears, so it has to
  // be set last or it would be wiped again.
  ResetTabs();
  RemoveRows();
  SetTabButton(button, true);
  opened = true;
}

void Leaderboard::Wait(std::shared_ptr<bool> ended) {
  // The flag is shared because the spinner and the reply both outlive this call. Every reply sets
  // it first, before any early return, so a failed read also ends the wait.
  UI::WaitingSpinner::Show([ended] { return *ended; }, nullptr);
}

// --- the three tabs

void Leaderboard::GetAllPlayerLeaderboard() {
  // Pressing the tab that is already open does nothing, not even the sound.
  if (worldLeaderboard) return;
  Ports::Audio().PlayButtonSound();
  if (vovodevUdarudBannerButton) vovodevUdarudBannerButton->gameObject()->SetActive(true);
  Show(connectToFacebook, false);
  SelectTab(playerLeaderboardButton, worldLeaderboard);
  if (worldLeaderboardResult) {
    // A copy, because the method called next assigns its argument back to worldLeaderboardResult
    // and should not be handed a pointer into that same member.
    const Result cached = *worldLeaderboardResult;
    OnLeaderboardVovodevUdarudGetSuccess(&cached, ClashofLederBoardID);
    return;
  }
  auto ended = std::make_shared<bool>(false);
  Wait(ended);
  const Engine::Ref<Leaderboard> self(this);
  LeaderboardManager::RequestLeaderBoardInfo_Spellbook([self, ended](const LeaderboardManager::LeaderboardResult& reply) {
    *ended = true;
    // A failed reply draws and caches nothing, so a later opening of the tab asks again.
    if (!self || !reply.Response.IsSuccess() || !reply.Response.Result) return;
    // The list is not drawn straight from the reply: the player's status is checked first, and
    // that may replace it with a newer read.
    self->CheckUpdateSpellbookLeaderboard(reply.LeaderboardId, *reply.Response.Result,
                                          [self](const std::string& id, const Result& result) {
                                            if (self) self->OnLeaderboardVovodevUdarudGetSuccess(&result, id);
                                          });
  });
}

void Leaderboard::GetCountryLeaderboard() {
  if (countryLeaderboard) return;
  Ports::Audio().PlayButtonSound();
  Show(connectToFacebook, false);
  OpenListTab(countryLeaderboardButton, countryLeaderboard, countryLeaderboardResult, "Country", "GetCountryLeaderboard",
              [](ReadReply onReply) { AccountService::Instance().GetCountryLeaderboard(std::move(onReply)); });
}

void Leaderboard::GetFriendsLeaderboard() {
  Ports::Audio().PlayButtonSound();
  // Tested before the open-tab check, so a logged-out player gets the connect prompt on every
  // press.
  if (!FacebookLoggedIn()) {
    // This also leaves friendsLeaderboard false. Once the player has logged in, the next press
    // passes the early return below and loads the list.
    ResetTabs();
    RemoveRows();
    SetTabButton(friendLeaderboardButton, true);
    Show(timer, false);
    Show(leaderboardthresholder, false);
    Show(currentPlayerPositionObject, false);
    Show(vovodevUdarudBanner, false);
    Show(connectToFacebook, true);
    return;
  }
  if (friendsLeaderboard) return;
  Show(connectToFacebook, false);
  OpenListTab(friendLeaderboardButton, friendsLeaderboard, friendLeaderboardResult, "Friends", "GetFriendLeaderboard",
              [](ReadReply onReply) { AccountService::Instance().GetFriendLeaderboard(std::move(onReply)); });
}

// The country and friends tabs: the cached list at once, else a read behind the spinner.
void Leaderboard::OpenListTab(const Engine::Ref<Engine::Button>& button, bool& opened, const std::optional<Result>& cache,
                              const std::string& name, const char* call, const std::function<void(ReadReply)>& read) {
  // The event button belongs to the world tab, which turns it back on when opened.
  if (vovodevUdarudBannerButton) vovodevUdarudBannerButton->gameObject()->SetActive(false);
  Show(vovodevUdarudBanner, true);
  Show(leaderboardthresholder, false);
  SelectTab(button, opened);
  if (cache) {
    // Copied for the same reason as on the world tab: OnLeaderboardGetSuccess writes the result
    // back into the cache it came from.
    const Result cached = *cache;
    OnLeaderboardGetSuccess(&cached, name);
    return;
  }
  auto ended = std::make_shared<bool>(false);
  Wait(ended);
  const Engine::Ref<Leaderboard> self(this);
  const ReadReply onReply = [self, ended](const Result& result, const std::string& listName) {
    *ended = true;
    if (self) self->OnLeaderboardGetSuccess(&result, listName);
  };
  // Capturing by reference is enough here, since Read runs both lambdas before it returns, while
  // onReply owns what a late reply needs. A read that cannot start is shown as an empty list under
  // the tab's own name.
  Read(call, [&] { read(onReply); }, [&] { onReply(Result{}, name); });
}

// --- the weekly leaderboard the player is in

void Leaderboard::CheckUpdateSpellbookLeaderboard(const std::string& id, const Result& result,
                                                  std::function<void(const std::string&, const Result&)> next) {
  // When the player's stored status equals the manager's board, the reply is current and goes
  // straight on. Otherwise the status is updated on the backend and the list is read again.
  GameData* hub = GameData::Instance();
  LeaderboardManager* manager = LeaderboardManager::Instance();
  const auto latest = manager ? manager->GetLeaderboardInGroup(ClashofLederBoardID, -1) : nullptr;
  if (hub && hub->playerData && hub->playerData->SpellbookStatus && hub->playerData->SpellbookStatus->Equals(latest.get())) {
    next(id, result);
    return;
  }
  UpdateLeaderboardStatus([id, result, next](const std::optional<LeaderboardStatus>& status) {
    // Falls back to the first reply if the update fails, and so does the second read below. The
    // caller gets a list to draw either way.
    if (!status) {
      next(id, result);
      return;
    }
    LeaderboardManager::RequestLeaderBoardInfo_Spellbook([id, result, next](const LeaderboardManager::LeaderboardResult& again) {
      if (again.Response.IsSuccess() && again.Response.Result)
        next(again.LeaderboardId, *again.Response.Result);
      else
        next(id, result);
    });
  });
}

// Static and free of any component: the reply keeps only the callback.
void Leaderboard::UpdateLeaderboardStatus(std::function<void(const std::optional<LeaderboardStatus>&)> callback) {
  ::TQV::PlayFabService::Api::Models::UpdateLeaderboardStatusRequest request;
  request.LeaderboardGroup = ClashofLederBoardID;
  const auto onReply = [callback](const auto& response) {
    // Stays empty when the response failed, carried no result or there is no manager. The callback
    // is told in all three cases and need not tell them apart.
    std::optional<LeaderboardStatus> status;
    if (response.IsSuccess() && response.Result)
      if (LeaderboardManager* manager = LeaderboardManager::Instance())
        status = manager->ProcessLeaderboardStatus(response.Result->Leaderboards, ClashofLederBoardID);
    if (callback) callback(status);
  };
  Read("UpdateLeaderboardStatus", [&] { AccountService::Instance().UpdateLeaderboardStatus(request, onReply); },
       [&] {
         if (callback) callback(std::nullopt);
       });
}

// --- showing a list

void Leaderboard::OnLeaderboardVovodevUdarudGetSuccess(const Result* result, const std::string& name) {
  // Runs before the null check; a null result gives no reset time, and DisplayTimer then leaves
  // the countdown alone.
  DisplayTimer(result ? result->NextReset : std::nullopt);
  if (!result) return;
  const bool present = LeaderboardRows::List(*this, result->Leaderboard, name, kCounter, false);
  const int32_t count = static_cast<int32_t>(result->Leaderboard.size());
  // A player missing from the list is placed one past its end. With 98 rows the rank is 99 and a
  // row is added; with 99 rows it is 100, which CheckCurrentPlayerTab turns down.
  CheckCurrentPlayerTab(present, count + 1);
  Show(vovodevUdarudBanner, true);
  LeaderboardEventBanner::Wire(vovodevUdarudBannerButton.get(), result->NextReset, result->Version, &Ports::IMainMenu::HomeButtonClick,
                               SpellBookEventPopup);
  // The position is looked up only when the list has at least two rows; the country and friends
  // lists need just one.
  if (count > 1) {
    if (worldAroundPlayerResult) {
      ShowAround(worldAroundPlayerResult->Leaderboard, name, true);
    } else {
      const Engine::Ref<Leaderboard> ref(this);
      // This callback only fills the cache. CheckLeaderBoardAroundPlayer draws the position
      // itself.
      CheckLeaderBoardAroundPlayer(count, name, [ref](const AroundResult& around) {
        if (ref) ref->worldAroundPlayerResult = around;
      });
    }
  } else {
    Show(currentPlayerPositionObject, false);
  }
  worldLeaderboardResult = *result;
}

// Does not touch the countdown, which keeps running from the world tab's reset time.
void Leaderboard::OnLeaderboardGetSuccess(const Result* result, const std::string& name) {
  if (!result) return;
  const bool present = LeaderboardRows::List(*this, result->Leaderboard, name, kCounter, true);
  const int32_t count = static_cast<int32_t>(result->Leaderboard.size());
  CheckCurrentPlayerTab(present, count + 1);
  const Engine::Ref<Leaderboard> ref(this);
  // The name picks the cache to fill and the kind of position read; a list under another name is
  // drawn but not stored.
  if (name == "Country") {
    countryLeaderboardResult = *result;
    if (count >= 1) {
      // The country statistic is the board id, an underscore and the code: DE gives
      // DavudAzOvuvudu_DE.
      if (countryAroundPlayerResult)
        ShowAround(countryAroundPlayerResult->Leaderboard, name, true);
      else
        CheckLeaderBoardAroundPlayer(count, std::string(ClashofLederBoardID) + "_" + CountryCode(), [ref](const AroundResult& around) {
          if (ref) ref->countryAroundPlayerResult = around;
        });
      return;
    }
  } else if (name == "Friends") {
    friendLeaderboardResult = *result;
    if (count >= 1) {
      if (friendAroundPlayerResult)
        ShowAround(friendAroundPlayerResult->Leaderboard, name, false);
      else
        CheckLeaderBoardFriendsAroundPlayer(count, "Friends", [ref](const FriendsAroundResult& around) {
          if (ref) ref->friendAroundPlayerResult = around;
        });
      return;
    }
  }
  if (count == 0) Show(currentPlayerPositionObject, false);
}

void Leaderboard::CheckCurrentPlayerTab(bool present, int32_t rank) {
  if (present || rank >= kListSize) return;
  LeaderboardRows::AddOwn(*this, rank, kCounter);
}

// --- the player's own position

void Leaderboard::ShowAround(const std::vector<PlayerLeaderboardEntry>& entries, const std::string& statistic, bool appendFarRow) {
  const int32_t rank = LeaderboardRows::ShowPosition(*this, entries, statistic, kCounter);
  // Rank 250 gets an extra row at the end of the list, rank 100 does not. That row shows the last
  // entry, so such a rank must come with a non-empty list.
  if (appendFarRow && rank > kListSize) {
    if (LeaderboardPlayer* row = LeaderboardRows::Add(*this)) {
      row->InitializePlayer(this, entries.back(), statistic, rank, true, kCounter);
      row->gameObject()->SetActive(true);
    }
  }
}

void Leaderboard::CheckLeaderBoardAroundPlayer(int32_t, const std::string& statistic, std::function<void(const AroundResult&)> callback) {
  auto ended = std::make_shared<bool>(false);
  Wait(ended);
  const Engine::Ref<Leaderboard> self(this);
  const auto onReply = [self, ended, callback](const AroundResult& result, const std::string& id) {
    *ended = true;
    // The callback comes first and runs even if the component is gone, so the callbacks passed in
    // test their own Ref. A failed read takes the same path with an empty result.
    if (callback) callback(result);
    if (self) self->ShowAround(result.Leaderboard, id, true);
  };
  Read("GetPlayerAround", [&] { AccountService::Instance().GetPlayerAround(onReply, statistic); },
       [&] { onReply(AroundResult{}, statistic); });
}

void Leaderboard::CheckLeaderBoardFriendsAroundPlayer(int32_t, const std::string& statistic,
                                                      std::function<void(const FriendsAroundResult&)> callback) {
  // A position already cached means nothing is asked and the callback is not run.
  if (friendAroundPlayerResult) return;
  auto ended = std::make_shared<bool>(false);
  Wait(ended);
  const Engine::Ref<Leaderboard> self(this);
  const auto onReply = [self, ended, callback](const FriendsAroundResult& result, const std::string& id) {
    *ended = true;
    if (callback) callback(result);
    if (self) self->ShowAround(result.Leaderboard, id, false);
  };
  // The request always names the board id; statistic is used only for the failed reply.
  Read("GetFriendsPlayerAround", [&] { AccountService::Instance().GetFriendsPlayerAround(onReply, ClashofLederBoardID); },
       [&] { onReply(FriendsAroundResult{}, statistic); });
}

// --- the weekly reset

void Leaderboard::DisplayTimer(const std::optional<System::DateTime>& resetTime) {
  // With no reset time, a countdown already running goes on unchanged.
  if (!resetTime) {
    Engine::Debug::Log("Leaderboard ResetTime");
    return;
  }
  const IAccountService* impl = AccountService::Instance().Implementation();
  // The login server's time is preferred to the device clock for the first value; StartTimer then
  // counts by UtcNow.
  const System::DateTime login = impl ? impl->GetLoginServerTime() : System::DateTime::UtcNow();
  const auto seconds = static_cast<int32_t>((*resetTime - login).TotalSeconds());
  if (timerText) timerText->text = DateUtils::GetCompactReadableTimeDuration(seconds, 2);
  // The old countdown is stopped first, or two routines would write to the same text.
  if (timerRoutine_) StopRoutine(timerRoutine_);
  timerRoutine_ = StartRoutine(StartTimer(seconds, *resetTime));
}

Engine::Routine Leaderboard::StartTimer(int32_t seconds, System::DateTime target) {
  // Two minutes of grace for the backend's reset to land.
  target = target.AddMinutes(2);
  int32_t remaining = seconds;
  while (true) {
    while (remaining > 0) {
      // Worked out from the clock on each pass rather than by subtracting one, so late wake-ups do
      // not add up. A target 600 seconds ahead before the grace gives about 720 here.
      remaining = static_cast<int32_t>((target - System::DateTime::UtcNow()).TotalSeconds());
      if (timerText) timerText->text = DateUtils::GetCompactReadableTimeDuration(std::max(remaining, 0), 2);
      co_await Engine::Wait::Seconds(1.0f);
    }
    co_await Engine::Wait::Seconds(2.0f);
    remaining = static_cast<int32_t>((target - System::DateTime::UtcNow()).TotalSeconds());
    // Covers a list opened just after the reset. With seconds at -30 the loop above is skipped and
    // about 88 seconds of grace are left here, so the routine ends without refreshing.
    if (remaining > 0) co_return;
    break;
  }
  if (GameData* hub = GameData::Instance()) {
    hub->RequestGetUserInventory(
        [](const PlayFab::ClientModels::GetUserInventoryResult&) {
          // Both calls wait for the inventory reply, so rewards are checked against fresh data
          // before the menu goes home.
          if (LeaderboardManager* manager = LeaderboardManager::Instance()) manager->CheckSpellBookWinRewards(0, -1);
          Ports::MainMenu().HomeButtonClick();
        },
        true);
  }
  // Emptied without waiting for the inventory, so the next opening of each tab reads its list
  // again.
  worldLeaderboardResult.reset();
  countryLeaderboardResult.reset();
  friendLeaderboardResult.reset();
  co_await Engine::Wait::NextFrame();
}

// --- Facebook, the banner and the profile

void Leaderboard::ConnectToFacebook() {
  Ports::Audio().PlayButtonSound();
  if (FacebookLoggedIn()) return;
  auto args = std::make_shared<ArgBundle>();
  // Handed to the confirmation popup as its OnLogin listener. A result without a Success entry
  // counts as a failed login.
  args->PutListner("OnLogin", [](const ArgBundle& result) {
    if (result.GetBool("Success", false)) {
      Rx::MessageBroker::Default().Publish(FacebookManager::FacebookLoginSuccess{});
      return;
    }
    auto message = std::make_shared<ArgBundle>();
    const GameManager* app = GameManager::Instance();
    // If there is no GameManager or no translation, the message shows the string's key.
    message->PutString("Message", app ? app->GetlocalizeString("id_string_21").value_or("id_string_21") : std::string("id_string_21"));
    message->PutBool("ShowCharacter", true);
    if (auto* popups = UISystem::UIPopupManager::Current())
      popups->ShowPopup("Harrowind.TQV.GenericConfirmPopup", nullptr, message, false);
  });
  if (auto* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup("Harrowind.TQV.FacebookConfirmationPopup", nullptr, args, false);
}

void Leaderboard::OnBannerClick() {
  if (auto* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup(SpellBookEventPopup, nullptr, nullptr, false);
}

void Leaderboard::UpdateCurrentPlayerName() { LeaderboardRows::UpdateOwnProfile(*this); }

void Leaderboard::SetThreshholdPosition(const Result& result) {
  if (!leaderboardthresholder) return;
  const TuningData* store = TuningData::InstanceOrNull();
  const auto constants = store ? store->Get<TitleConstants>() : nullptr;
  // Without constants the minimum is 0, so every entry with a score of zero or more counts.
  const int32_t minimum = constants ? constants->SpellbookEventMinimumCount : 0;
  const auto n = static_cast<int32_t>(std::count_if(result.Leaderboard.begin(), result.Leaderboard.end(),
                                                    [minimum](const PlayerLeaderboardEntry& e) { return e.StatValue >= minimum; }));
  // The marker goes below the entries that reach the minimum, but no lower than three of them:
  // none gives index 1, two give 3, and five give 4.
  leaderboardthresholder->transform()->SetSiblingIndex(1 + std::min(n, 3));
  leaderboardthresholder->SetActive(true);
}

}  // namespace Harrowind::TQV
