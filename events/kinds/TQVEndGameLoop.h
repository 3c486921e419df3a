#pragma once
// The end-game loop: the endless event after the level cap, bound to the "Serum_<cap>"
// leaderboard. While it runs the player is in the "EGL" habitat and plays a generated list of
// earlier main levels; each win brings a serum, serums climb the tiers of EndGameLoopRewardList
// (each tier pays its bundle and raises a set of the habitat's props), and after the last tier
// the loop starts again with a new list, up to the row's "limit". It ends with its leaderboard's
// period; the ending popup then starts it again on the new period, or leads a player of earlier
// content out of the habitat.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "events/engine/EndGameLoopMessages.h"
#include "events/engine/RamdomLevelList.h"
#include "events/kinds/TQVLeaderboardEvent.h"
#include "events/kinds/TQVObjective.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "tuning/habitats/Habitat.h"
#include "tuning/tables/EGLVersions.h"

class MessageBox;

namespace Harrowind::TQV::UI {
class WidgetEndGameLoop;
}

namespace Harrowind::TQV::EventSystem {

class TQVEndGameLoop : public TQVLeaderboardEvent {
 public:
  static constexpr const char* HabitatGroup = "EGL";
  static constexpr const char* Header = "serum";
  static constexpr const char* SerumGroup = "Serum";
  static constexpr const char* EndingPopup = "Harrowind.TQV.EndGameLoopEndingPopup";
  static constexpr const char* LevelStartPopup = "Harrowind.TQV.EndGameLoopLevelStartPopup";
  static constexpr const char* MushroomScreen = "Harrowind.TQV.EndGameMushroomScreen";
  static constexpr const char* ExitPopup = "Harrowind.TQV.EndGameLoopExitPopup";
  static constexpr int32_t DefaultLoopLimit = 999;

  // Published by the exit screens: the loop leaves its habitat.
  using EGLExitRequest = EventSystem::EGLExitRequest;
  // Published by the tuning store when it sets the versions table.
  using UpdatedEGLVersions = TQV::UpdatedEGLVersions;
  // A debug request: the loop runs on the given cap's leaderboard, or the legacy one.
  using EGLForceVersion = EventSystem::EGLForceVersion;

  TQVEndGameLoop();

  std::shared_ptr<const Habitat> eventHabitat;  // a scene setting; the "EGL" custom habitat when none
  std::unique_ptr<TQVHabitatObjective> objective;
  std::shared_ptr<RamdomLevelList> levelList;
  RamdomLevelList::Entry CurrLevelData;
  int32_t currAppVersion = -1;
  bool expiredMsgBox = false;
  Engine::Ref<MessageBox> exceededMsgBox;
  std::optional<EGLVersions::EGLVersion> eglVersion;

  // --- in slot order
  int32_t UniqueId() const override;
  std::optional<System::DateTime> EndDate() const override;
  bool IsValid() const override;
  bool HasRewardsEvent() const override;
  void Create(TQVEventHandler* owner) override;
  void ResetEvent(bool forcerenew = false) override;
  void OnUpdate(UI::IEventUIFrame* frame, Option option = Option::None) override;
  void OnPreUpdate(UI::IEventUIFrame* frame, Option option) override;
  void OnPostUpdate(UI::IEventUIFrame* frame, Option option) override;
  void ApplyLoadData(bool force = false) override;
  bool NextStep() override;
  UI::IEventUIFrame* RefreshUI(UI::IEventUIFrame* frame) override;
  void Commit() override;
  void OnLevelComplete(const ArgBundle* args = nullptr) override;
  void SaveCurrentState(bool isForce = false) override;
  bool ActivateEvent(bool force = false) override;
  void DeactiveEvent() override;
  int32_t TimeSeconds() const override;
  void OnRenewdEvent() override;
  void OnTimeOver(UI::IEventUIFrame* frame) override;
  std::optional<std::string> LeaderBoardId() const override;

  TQVHabitatObjective* CurrentStep() const { return objective.get(); }
  int32_t CurrentCount() const { return objective ? objective->count : 0; }
  static std::string SerumLeaderboardIdLatest();
  std::string SavedLeaderboardId() const;
  int32_t SavedLevelCap() const;
  bool PlayingPreviousEGL() const;
  bool IsExpiredDate() const;
  bool IsExceededLimit() const;
  int32_t LoopLimit() const;
  int32_t LoopCount() const;
  // "EGLExit_" and the saved cap, "EGLExit_Leg" without one.
  std::string ExitContentKey() const;

  // The loop the leaderboards see: the one created last, while its kind is on.
  static std::optional<EndGameLoopView> Running();

  void ShowLevelStartPopup();
  // The start-up schedule's: the ending popup when the week ended inside the habitat, else the
  // exit screen once per earlier loop version.
  void CheckStartupNotices(int32_t priority);
  void ShowExpiredMessageBox(int32_t priority = -1, bool ignored = false);
  void ShowExceededLoopMessageBox();
  void PlayAgain();
  void ExitEvent();
  void AddObjectiveCount(int32_t count, bool force = false);
  // Debug: moves the loop onto the forced version's leaderboard and activates it there.
  void ForceEGLVersion(const EGLForceVersion& version);
  void GenerateLevelList();
  void UpdateAppVersion();
  // The frame's end-game-loop widget, none for another frame.
  static UI::WidgetEndGameLoop* WidgetOf(UI::IEventUIFrame* frame);

  Engine::Routine ProgressBarAnimation(Engine::Ref<UI::IEventUIFrame> frame);
  Engine::Routine StartRewardRoutine(Engine::Ref<UI::IEventUIFrame> frame, std::function<void()> startAction,
                                     std::function<void()> endAction, float seconds);

 protected:
  void OnDestroy() override;
  void Start() override;
  // The tier's bundle through the event reward panel; false when it cannot show.
  virtual bool PresentTierReward(const std::string& bundleId, int32_t idx, std::function<void()> onClose);

 private:
  static inline Engine::Ref<TQVEndGameLoop> running_;

  void ApplyLoadDataInternal();
  void SwitchToEventHabitat();
  void ReturnFromEventHabitat(bool reload);
  void RestartLoop(UI::IEventUIFrame* frame);
  const Habitat* EventHabitat();
  // How many tiers the count has passed; the tier of the first row above it.
  int32_t TierOf(int32_t count) const;
  void SelectTier(int32_t position);
  void UpdateHabitatActions();

  bool hasNextTier_ = false;
  bool rewardClosed_ = false;
  bool exitPreCheckAdded_ = false;
  // Kept between a forced request and the activation that follows it.
  std::optional<EGLForceVersion> forcedVersion_;
};

}  // namespace Harrowind::TQV::EventSystem
