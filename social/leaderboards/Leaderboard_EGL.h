#pragma once
// The end-game loop's leaderboard tab: the top of the loop's current serum board with the
// player's own row and position, the event's countdown and the banner to the loop's info popup.
// It lists what the manager publishes for its board's id.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/playfab/ClientModels.h"
#include "social/leaderboards/LeaderboardManager.h"
#include "social/leaderboards/LeaderboardPlayer.h"
#include "ui/mainmenu/ILeaderboardTab.h"

namespace Harrowind::TQV {

namespace UI {
class TimerPanel;
class UIBannerTitle;
}  // namespace UI

class Leaderboard_EGL : public Engine::MonoBehaviour, public ILeaderboard, public ILeaderboardTab {
 public:
  static constexpr const char* InfoPopup = "Harrowind.TQV.EndGameLoopInfoPopup";
  using AroundResult = PlayFab::ClientModels::GetLeaderboardAroundPlayerResult;

  // --- set in the screen template
  std::string playerTab;  // the row template's name
  Engine::Ref<Engine::Transform> contentHolder;
  Engine::Ref<Engine::RectTransform> listViewport;  // where the rows count as seen
  Engine::Ref<Engine::VerticalLayoutGroup> verticlaGroup;
  Engine::Ref<Engine::GameObject> leaderboardBanner;
  Engine::Ref<Engine::Button> leaderboardBannerButton;
  Engine::Ref<Engine::GameObject> currentPlayerPositionObject;
  Engine::Ref<LeaderboardPlayer> currentPlayerPositionTab;
  Engine::Ref<Engine::GameObject> timer;
  Engine::Ref<UI::TimerPanel> timerPanel;
  Engine::Ref<UI::UIBannerTitle> bannerTitle;

  // --- state
  std::vector<Engine::Ref<LeaderboardPlayer>> playerTabs;
  std::shared_ptr<const LeaderboardInfo> leaderboardInfo;
  std::optional<AroundResult> aroundPlayerResult;
  std::string LeaderboardId;
  bool tryLoadLeaderboard = false;

  Engine::GameObject* currentPlayerPositionObjectWrap() const override { return currentPlayerPositionObject.get(); }
  void ShowLeaderboard() override;
  void GetLeaderboard();
  void OnUpdateLeaderBoard(const std::shared_ptr<const LeaderboardInfo>& info);
  void CheckLeaderBoardAroundPlayer(int32_t count, const std::string& statistic, std::function<void(const AroundResult&)> callback);
  void OnLeaderboardGetSuccess(const AroundResult* result, const std::string& statistic, int32_t count);
  void CheckCurrentPlayerTab(bool present, int32_t rank);
  void UpdateCurrentPlayerProfile();
  void ClearPlayerTabs();

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Leaderboard_EGL>(*this); }

 protected:
  void Start() override;
};

}  // namespace Harrowind::TQV
