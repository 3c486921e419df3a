#pragma once
// A seasonal habitat event: for one period the player enters the event's own habitat, plays its
// list of levels one after another, earns one "PK" per won level and spends it on the habitat's
// build tasks. A participant reward (holiday forms), small-win rewards after set levels and a
// final reward once the last level is won; then the habitat is completed by force and the player
// goes home. The four forms differ only in their setting data.
//
//   auto* lagoon = TQVEventManager::Get<TQVDwimbleLagoon>(TQVEventType::DwimbleLagoon);
//   if (lagoon) lagoon->ShowLevelStartPopup();
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "events/engine/RewardHelper.h"
#include "events/engine/TQVTimeBaseRandomLevelEvent.h"
#include "events/kinds/TQVObjective.h"
#include "platform/engine/Routine.h"
#include "session/player/HabitatProgress.h"
#include "tuning/habitats/Habitat.h"
#include "tuning/tables/EventRewardTables.h"

namespace Harrowind::TQV::EventSystem {

class TQVSeasonalEvent : public TQVTimeBaseRandomLevelEvent {
 public:
  using RewardCall = std::function<void(const SeasonalReward::Data* row, bool forceAvatar, RewardHelper::Received onReceived,
                                        std::function<void()> onClose, std::function<void()> onFailed)>;
  struct SettingData {
    bool hasFirstPlayReward = false;
    std::string reward_key;
    std::string SidCompleted;
    std::string endingPopup;
    std::string levelStartPopup;
    RewardCall StartEventSeasonalEventCall;
    std::shared_ptr<const ::Harrowind::TQV::SeasonalReward> SeasonalReward;
  };

  static constexpr int32_t EnterFirst = 1;
  static constexpr int32_t EnterRewarded = 2;

  Habitat eventHabitat;  // a scene setting; its group id names the habitat
  std::unique_ptr<SettingData> setting;
  int32_t prevStep = 0;
  bool expiredMsgBox = false;
  bool isExpiredEvent = false;
  bool closingWidgetAnimation = false;
  HabitatProgress::Data habitatProgress;

  // --- in slot order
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
  void OnLevelFail(const ArgBundle* args = nullptr) override;
  void SaveCurrentState(bool isForce = false) override;
  bool ActivateEvent(bool force = false) override;
  void DeactiveEvent() override;
  int32_t TimeSeconds() const override;
  void OnTimeOver(UI::IEventUIFrame* frame) override;
  virtual bool CheckShowInfoPopup() const;
  // Closed for the period while the tables lack what the event names.
  bool IsValid() const override;

  TQVObjective* CurrentStep() const { return objective_.get(); }
  bool IsInside() const;
  int32_t CurrentCount() const { return objective_ ? objective_->count : 0; }
  bool HasParticipantReward() const;
  bool IsSmallWin() const;
  bool HasSmallWin() const { return IsWinRewardStep(); }
  // The form's table; null while the store lacks it.
  std::shared_ptr<const ::Harrowind::TQV::SeasonalReward> SeasonalReward() const {
    return setting ? setting->SeasonalReward : nullptr;
  }
  // What the tables lack of this event; empty when nothing is.
  const std::string& MissingData() const { return missing_; }

  void ExitEvent();
  void ShowLevelStartPopup();
  void StartEventLevel();
  void AddObjectiveCount(int32_t amount, bool force = false);
  void SaveHabitatProgress();
  void CheckSmallWin();
  void CheckRewardFirstPlay();
  void ShowExpiredMessageBox(int32_t priority = 0);
  Engine::Routine StartRewardRoutine(UI::IEventUIFrame* frame, std::function<void()> callbackStart,
                                     std::function<void()> callbackEnd, float time);

 protected:
  void OnDestroy() override;
  // The form's list type and whether it is the fixed special list.
  virtual TQVEventType LevelListType() const { return eventType; }
  virtual bool UsesSpecialLevels() const { return true; }
  // The form's reward table in the store.
  virtual std::shared_ptr<const ::Harrowind::TQV::SeasonalReward> FindTable() const { return nullptr; }
  // A form's start: its setting, and its habitat unless the scene named one.
  void CreateForm(TQVEventHandler* owner, SettingData form, const char* habitat);

  // Where the event's popups and bundle rewards leave it; a test stands in for them.
  virtual void OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args);
  virtual void StartBundleReward(std::shared_ptr<ArgBundle> args, std::shared_ptr<Bundle> bundle, RewardHelper::Received onReceived);

 private:
  void ApplySavedState();
  std::string FindMissingData() const;
  void SendEvent(const std::string& suffix, std::map<std::string, std::string> own) const;
  std::map<std::string, std::string> PeriodProperties() const;
  Engine::Routine BundleRewardRoutine(const SeasonalReward::Data* row, int32_t step, bool participant, std::function<void()> received);
  Engine::Routine ReturnNextFrame();
  void ProgressBarStep();

  std::unique_ptr<TQVObjective> objective_;
  std::string missing_;
};

// The holiday forms play the seasonal list, not the fixed special one.
class TQVHolidayEvent : public TQVSeasonalEvent {
 protected:
  TQVEventType LevelListType() const override { return TQVEventType::SeasonalEvent; }
  bool UsesSpecialLevels() const override { return false; }
};

class TQVHalloweenEvent : public TQVHolidayEvent {
 public:
  void Create(TQVEventHandler* owner) override;

 protected:
  std::shared_ptr<const ::Harrowind::TQV::SeasonalReward> FindTable() const override;
};

class TQVChristmasEvent : public TQVHolidayEvent {
 public:
  void Create(TQVEventHandler* owner) override;

 protected:
  std::shared_ptr<const ::Harrowind::TQV::SeasonalReward> FindTable() const override;
};

class TQVDudavOrur : public TQVSeasonalEvent {
 public:
  void Create(TQVEventHandler* owner) override;

 protected:
  std::shared_ptr<const ::Harrowind::TQV::SeasonalReward> FindTable() const override;
};

class TQVDwimbleLagoon : public TQVSeasonalEvent {
 public:
  void Create(TQVEventHandler* owner) override;

 protected:
  std::shared_ptr<const ::Harrowind::TQV::SeasonalReward> FindTable() const override;
};

}  // namespace Harrowind::TQV::EventSystem
