#pragma once
// The win streak: consecutive won levels counted up to five, turned into power tiles that drop on
// the board at the start of the next level. A loss, or a level left unfinished, breaks it. It has
// no periods, steps or rewards; it only needs a live schedule row. While it runs it answers the
// level screens' give-up warning and level play's streak tiles.
#include <array>
#include <cstdint>
#include <vector>

#include "events/engine/TQVBaseEvent.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/play/StreakPowerUps.h"
#include "ui/level/loss/LoseEvents.h"

namespace Harrowind::TQV::EventSystem {

class TQVStreakEvent : public TQVBaseEvent, public IStreakLoseAnswers, public MatchThree::IStreakPowerUps {
 public:
  static constexpr int32_t MAX_STREAK = 5;
  using PowerUpSet = std::vector<EBlockType>;
  using PowerUpTable = std::array<std::vector<PowerUpSet>, MAX_STREAK + 1>;

  TQVStreakEvent();

  bool useOptionReward = true;  // a scene setting
  int32_t PreviousCount = 0;
  int32_t StreakCount() const override { return streakCount_; }
  int32_t totalStreak = 0;
  bool showloseAnimation = false;
  int32_t animationStreak = 0;
  int32_t animationTotalStreak = 0;
  bool hasDebt = false;
  PowerUpTable powerUps;
  PowerUpTable option;

  std::string ToString() const;
  void ResetEvent(bool forcerenew = false) override;
  void ResetStreak() override { ResetEvent(false); }
  int32_t currStep() const override { return streakCount_; }
  void SetcurrStep(int32_t value) override;
  int32_t maxStep() const override { return MAX_STREAK; }
  void SetmaxStep(int32_t) override {}
  int32_t failCount() const override;
  void SetfailCount(int32_t value) override;
  // Opens one level earlier than the other events: once the next level to play reaches startLevel.
  bool IsValid() const override;
  bool IsCompleted() const override { return false; }
  void Create(TQVEventHandler* owner) override;
  void OnUpdate(UI::IEventUIFrame* frame, Option option = Option::None) override;
  void OnPreUpdate(UI::IEventUIFrame* frame, Option option) override;
  void OnPostUpdate(UI::IEventUIFrame* frame, Option option) override;
  void ApplyLoadData(bool force = false) override;
  bool NextStep() override;
  void Commit() override { PreviousCount = streakCount_; }
  void OnLevelStart(const ArgBundle* args = nullptr) override;
  void OnLevelComplete(const ArgBundle* args = nullptr) override;
  void OnLevelFail(const ArgBundle* args = nullptr) override;
  void SaveCurrentState(bool isForce = false) override;
  bool ActivateEvent(bool = false) override { return true; }
  void DeactiveEvent() override {}

  float fillAmount() const { return static_cast<float>(streakCount_) / static_cast<float>(MAX_STREAK); }
  // One set of the current count's row, drawn at random.
  std::vector<EBlockType> GetPowerUps() const override;
  void AddStreak(bool forceCommit);

  // The give-up warning's answers.
  bool StreakValid() const override;

  // The option rows of the event sheet's streak row ("count:Type+Type|..."); a piece that does not
  // read is logged and its row keeps the built-in set.
  void ReadOptionRows(const std::vector<std::string>& rows);

 protected:
  void OnDestroy() override;

 private:
  void SendAnalytics(const char* name) const;
  int32_t streakCount_ = 0;
};

}  // namespace Harrowind::TQV::EventSystem
