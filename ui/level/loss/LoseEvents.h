#pragma once
// What a give-up would cost beyond the life: the streak event's streak, the items collected on the
// rail in this attempt, the coin pot's win streak. The streak and rail events stand above level
// play and the coin pot above the events, so each registers its own answers when it runs; with
// none registered nothing is at risk.
#include <cstdint>
#include <string>

namespace Harrowind::TQV {

// One registration slot per answering feature.
template <class Answers>
class LoseAnswersSlot {
 public:
  static Answers* Current() { return current_; }
  static void Register(Answers* answers) { current_ = answers; }

 private:
  static inline Answers* current_ = nullptr;
};

class IStreakLoseAnswers : public LoseAnswersSlot<IStreakLoseAnswers> {
 public:
  virtual ~IStreakLoseAnswers() = default;
  // The streak event is valid; its count (0 without a streak).
  virtual bool StreakValid() const = 0;
  virtual int32_t StreakCount() const = 0;
  virtual void ResetStreak() = 0;
};

class ICollectLoseAnswers : public LoseAnswersSlot<ICollectLoseAnswers> {
 public:
  virtual ~ICollectLoseAnswers() = default;
  // The collect-objective event is valid; its current item icon.
  virtual bool CollectValid() const = 0;
  virtual std::string CollectIcon() const = 0;
  virtual void ResetCollected() = 0;
};

class IMagicPotLoseAnswers : public LoseAnswersSlot<IMagicPotLoseAnswers> {
 public:
  virtual ~IMagicPotLoseAnswers() = default;
  // The coin pot applies to the selected level; what one more win would pay.
  virtual bool MagicPotApplicable() const = 0;
  virtual int32_t MagicPotRewardCoins() const = 0;
};

}  // namespace Harrowind::TQV
