/*
 * Shows the serum board of the running end-game loop and follows the manager's updates of it. A
 * showing sets up countdown and title, then asks for the board unless one is already held. The
 * reply arrives as a broker message, let through only if its id matches the one taken in Start, so
 * Start has to run before a request can have a visible result. Each accepted board rebuilds the
 * rows, adds the player's own row if missing, and fetches or reuses the player's position for the
 * fixed row.
 */
#include "social/leaderboards/Leaderboard_EGL.h"

#include "platform/engine/Object.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/hub/GameManager.h"
#include "social/leaderboards/LeaderboardEventBanner.h"
#include "social/leaderboards/LeaderboardRows.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"
#include "ui/framework/popups/WaitingSpinner.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "ui/framework/widgets/TimerPanel.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/profile/PlayerProfilePopup.h"
#include "session/ports/MainMenuPort.h"

namespace Harrowind::TQV {

namespace {
constexpr int32_t kTopInset = 20;
constexpr auto kCounter = LeaderboardPlayer::Counter::serum;

// An unset reference is skipped, so a template may leave the part out.
void Show(const Engine::Ref<Engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

// The board id is read once, here; with no loop running it stays empty. AddTo ends both
// subscriptions with the component, which is why their handlers can hold a plain this.
void Leaderboard_EGL::Start() {
  if (const auto loop = LeaderboardManager::CurrentEndGameLoop()) LeaderboardId = loop->LeaderBoardId;
  Rx::MessageBroker::Default()
      .Receive<LeaderboardManager::UpdateEvent>()
      .Subscribe([this](const LeaderboardManager::UpdateEvent& update) {
        if (update.info && update.info->id == LeaderboardId) OnUpdateLeaderBoard(update.info);
      })
      .AddTo(this);
  Rx::MessageBroker::Default()
      .Receive<PlayerProfilePopup::UpdatedProfle>()
      .Subscribe([this](const PlayerProfilePopup::UpdatedProfle&) { UpdateCurrentPlayerProfile(); })
      .AddTo(this);
}

void Leaderboard_EGL::ShowLeaderboard() {
  const auto loop = LeaderboardManager::CurrentEndGameLoop();
  if (!loop) return;
  // With less than a second left there is nothing to count down, but the board is still requested
  // below.
  if (loop->TimeSeconds < 1) {
    Show(timer, false);
  } else if (timerPanel) {
    if (timer) timer->SetActive(true);
    // The callback may come after the tab is gone, and closing the rank screen may itself end the
    // tab, so the reference is tested after that call. Dropping the held board makes the next
    // showing request a new one.
    const Engine::Ref<Leaderboard_EGL> self(this);
    timerPanel->SetTimeOverCallback([self] {
      Ports::MainMenu().OnClickedCloseRank();
      if (self) self->leaderboardInfo.reset();
    });
    timerPanel->StartTimer(loop->TimeSeconds, true);
  }
  if (bannerTitle) {
    const GameManager* app = GameManager::Instance();
    // An id without a translation is shown as it is.
    const auto text = [app](const std::string& id) { return app ? app->GetlocalizeString(id).value_or(id) : id; };
    bannerTitle->SetLabel(text("id_ui_123") + "\n" + text(loop->Title));
  }
  // Lets each showing pass the guard in GetLeaderboard once.
  tryLoadLeaderboard = false;
  GetLeaderboard();
}

void Leaderboard_EGL::GetLeaderboard() {
  if (tryLoadLeaderboard) return;
  Ports::Audio().PlayButtonSound();
  if (leaderboardBannerButton) leaderboardBannerButton->gameObject()->SetActive(true);
  if (verticlaGroup) verticlaGroup->padding.top = kTopInset;
  // The reply comes back as an update of the manager.
  if (!leaderboardInfo) LeaderboardManager::RequestCurrentLeaderBoardInfo_Serum(nullptr, nullptr);
  tryLoadLeaderboard = true;
}

void Leaderboard_EGL::OnUpdateLeaderBoard(const std::shared_ptr<const LeaderboardInfo>& info) {
  if (!info) return;
  leaderboardInfo = info;
  // Each update is the whole board: the rows of an earlier one would list the player twice.
  ClearPlayerTabs();
  // A missing list counts as empty. The conditional yields a copy, which the const reference keeps
  // alive to the end of the method.
  const auto& entries = info->listPlayerEntry ? *info->listPlayerEntry : LeaderboardRows::Entries{};
  const bool present = LeaderboardRows::List(*this, entries, info->id, kCounter, true);
  const auto count = static_cast<int32_t>(entries.size());
  // A player missing from the list is placed right below it: 20 entries give rank 21, an empty
  // board rank 1.
  CheckCurrentPlayerTab(present, count + 1);
  Show(leaderboardBanner, true);
  LeaderboardEventBanner::Wire(leaderboardBannerButton.get(), info->nextReset, info->version, &Ports::IMainMenu::OnClickedCloseRank,
                               InfoPopup);
  if (count > 1) {
    if (aroundPlayerResult) {
      const AroundResult cached = *aroundPlayerResult;
      OnLeaderboardGetSuccess(&cached, info->id, count);
    } else {
      const Engine::Ref<Leaderboard_EGL> ref(this);
      CheckLeaderBoardAroundPlayer(count, info->id, [ref](const AroundResult& around) {
        if (ref) ref->aroundPlayerResult = around;
      });
    }
  } else {
    Show(currentPlayerPositionObject, false);
  }
}

void Leaderboard_EGL::CheckLeaderBoardAroundPlayer(int32_t count, const std::string& statistic,
                                                   std::function<void(const AroundResult&)> callback) {
  // Shared by the spinner's check and the reply. The reply sets it before testing the tab, so the
  // spinner also ends when the tab is gone.
  auto ended = std::make_shared<bool>(false);
  UI::WaitingSpinner::Show([ended] { return *ended; }, nullptr);
  const Engine::Ref<Leaderboard_EGL> self(this);
  const auto onReply = [self, ended, callback, count](const AroundResult& result, const std::string& id) {
    *ended = true;
    if (callback) callback(result);
    if (self) self->OnLeaderboardGetSuccess(&result, id, count);
  };
  try {
    AccountService::Instance().GetPlayerAround(onReply, statistic);
  } catch (const std::exception&) {
    // Offline: no position, as after a failed reply.
    onReply(AroundResult{}, statistic);
  }
}

void Leaderboard_EGL::OnLeaderboardGetSuccess(const AroundResult* result, const std::string& statistic, int32_t) {
  LeaderboardRows::ShowPosition(*this, result ? result->Leaderboard : LeaderboardRows::Entries{}, statistic, kCounter);
}

void Leaderboard_EGL::CheckCurrentPlayerTab(bool present, int32_t rank) {
  if (!present) LeaderboardRows::AddOwn(*this, rank, kCounter);
}

void Leaderboard_EGL::UpdateCurrentPlayerProfile() { LeaderboardRows::UpdateOwnProfile(*this); }

void Leaderboard_EGL::ClearPlayerTabs() { LeaderboardRows::Clear(*this); }

}  // namespace Harrowind::TQV
