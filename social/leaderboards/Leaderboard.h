/*
 * Declares a component whose ShowLeaderboard wires the buttons and opens the world tab; from then
 * on button presses and replies drive it. The optional results act as caches and the three flags
 * tell which tab is open, and the methods that open tabs and draw lists depend on both. The
 * private helpers hold the steps the tabs share, and the row drawing itself is left to
 * LeaderboardRows, which is passed this object.
 */
#pragma once
// The main menu's weekly leaderboard tab: the world, country and friends lists of the spell-book
// leaderboard with their cached results, the player's own row and position, the countdown to the
// weekly reset, the banner to the spell-book event and the prompt to connect Facebook.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/playfab/ClientModels.h"
#include "session/player/LeaderboardStatus.h"
#include "social/leaderboards/LeaderboardPlayer.h"
#include "ui/mainmenu/ILeaderboardTab.h"

namespace Harrowind::TQV {

// Rows receive this object when they are initialised, and the menu opens it through the virtual
// ShowLeaderboard.
class Leaderboard : public Engine::MonoBehaviour, public ILeaderboard, public ILeaderboardTab {
 public:
  // Serves as the group looked up in the manager, the group in the status request, the statistic
  // of the friends position and the prefix of the country one.
  static constexpr const char* ClashofLederBoardID = "DavudAzOvuvudu";
  static constexpr const char* SpellBookEventPopup = "Harrowind.TQV.SpellBookEventPopup";
  using Result = PlayFab::ClientModels::GetLeaderboardResult;
  using AroundResult = PlayFab::ClientModels::GetLeaderboardAroundPlayerResult;
  using FriendsAroundResult = PlayFab::ClientModels::GetFriendLeaderboardAroundPlayerResult;

  // --- set in the screen template
  std::string playerTab;  // the row template's name
  Engine::Ref<Engine::Transform> contentHolder;
  Engine::Ref<Engine::RectTransform> listViewport;  // where the rows count as seen
  Engine::Ref<Engine::VerticalLayoutGroup> verticlaGroup;
  Engine::Ref<Engine::GameObject> connectToFacebook, vovodevUdarudBanner, leaderboardthresholder;
  Engine::Ref<Engine::Button> vovodevUdarudBannerButton;
  // Hidden when a list is too short for a position, and also behind the connect prompt.
  Engine::Ref<Engine::GameObject> currentPlayerPositionObject;
  Engine::Ref<LeaderboardPlayer> currentPlayerPositionTab;
  Engine::Ref<Engine::GameObject> timer, debugText;
  Engine::Ref<Engine::Text> timerText;
  Engine::Ref<Engine::Button> playerLeaderboardButton, countryLeaderboardButton, friendLeaderboardButton, facebookConnectButton;
  // SetTabButton puts one of these on each tab button.
  std::string buttonActiveSprite, buttonDeactiveSprite;

  // --- state
  std::vector<Engine::Ref<LeaderboardPlayer>> playerTabs;
  // Empty means not read yet. A stored result with no rows still counts as read, so the tab does
  // not ask again until the countdown empties these.
  std::optional<Result> worldLeaderboardResult, countryLeaderboardResult, friendLeaderboardResult;
  // Filled by the callbacks of the position reads; once set, the position is drawn without another
  // request.
  std::optional<AroundResult> worldAroundPlayerResult, countryAroundPlayerResult;
  std::optional<FriendsAroundResult> friendAroundPlayerResult;
  // At most one is true, because SelectTab clears all three before setting its own. All are false
  // while the connect prompt is shown.
  bool worldLeaderboard = false, countryLeaderboard = false, friendsLeaderboard = false;

  // A plain pointer the caller does not own, null when the template sets no object.
  Engine::GameObject* currentPlayerPositionObjectWrap() const override { return currentPlayerPositionObject.get(); }
  void ShowLeaderboard() override;
  bool CheckAvailableCountry() const;
  void GetAllPlayerLeaderboard();
  void GetCountryLeaderboard();
  void GetFriendsLeaderboard();
  // Hands next either the given result or a newer one, perhaps only after two further replies.
  void CheckUpdateSpellbookLeaderboard(const std::string& id, const Result& result,
                                       std::function<void(const std::string&, const Result&)> next);
  static void UpdateLeaderboardStatus(std::function<void(const std::optional<LeaderboardStatus>&)> callback);
  // The count is ignored by this and the friends variant; the statistic decides what is read.
  void CheckLeaderBoardAroundPlayer(int32_t count, const std::string& statistic, std::function<void(const AroundResult&)> callback);
  void CheckLeaderBoardFriendsAroundPlayer(int32_t count, const std::string& statistic,
                                           std::function<void(const FriendsAroundResult&)> callback);
  void DisplayTimer(const std::optional<System::DateTime>& resetTime);
  void ConnectToFacebook();
  void OnBannerClick();
  void UpdateCurrentPlayerName();
  void SetThreshholdPosition(const Result& result);

  void OnLeaderboardVovodevUdarudGetSuccess(const Result* result, const std::string& name);
  void OnLeaderboardGetSuccess(const Result* result, const std::string& name);
  // rank is the place to give a player who is not in the list, so it matters only when present is
  // false.
  void CheckCurrentPlayerTab(bool present, int32_t rank);

  // Copies the whole state, cached lists and tab flags included, not just the template's settings.
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Leaderboard>(*this); }

 protected:
  void Start() override;

 private:
  void ResetTabs();
  void SetTabButton(const Engine::Ref<Engine::Button>& button, bool active);
  void RemoveRows();
  void ShowAround(const std::vector<PlayFab::ClientModels::PlayerLeaderboardEntry>& entries, const std::string& statistic,
                  bool appendFarRow);
  void Wait(std::shared_ptr<bool> ended);
  // opened must be the flag of the tab that button belongs to.
  void SelectTab(const Engine::Ref<Engine::Button>& button, bool& opened);
  using ReadReply = std::function<void(const Result&, const std::string&)>;
  // call is only the name used in the warning; read starts the request and is skipped when cache
  // holds a result.
  void OpenListTab(const Engine::Ref<Engine::Button>& button, bool& opened, const std::optional<Result>& cache,
                   const std::string& name, const char* call, const std::function<void(ReadReply)>& read);
  Engine::Routine StartTimer(int32_t seconds, System::DateTime target);
  // Kept so that DisplayTimer can stop the previous countdown before starting the next.
  Engine::RoutineHandle timerRoutine_;
};

}  // namespace Harrowind::TQV
