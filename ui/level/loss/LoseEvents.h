#pragma once
// What a give-up would cost beyond the life, as the live events and the coin pot tell it: the
// streak, the items collected on the rail in this attempt, the coin pot's win streak. The live
// events register themselves here when they run; with none registered nothing is at risk.
#include <cstdint>
#include <string>

namespace Harrowind::TQV {

class ILoseEvents {
 public:
  virtual ~ILoseEvents() = default;
  // The streak event is valid; its count (0 without a streak).
  virtual bool StreakValid() const = 0;
  virtual int32_t StreakCount() const = 0;
  // The collect-objective event is valid; its current item icon.
  virtual bool CollectValid() const = 0;
  virtual std::string CollectIcon() const = 0;
  // The coin pot applies to the selected level; what one more win would pay.
  virtual bool MagicPotApplicable() const = 0;
  virtual int32_t MagicPotRewardCoins() const = 0;
  virtual void ResetStreak() = 0;
  virtual void ResetCollected() = 0;

  static ILoseEvents* Current() { return current_; }
  static void Register(ILoseEvents* events) { current_ = events; }

 private:
  static inline ILoseEvents* current_ = nullptr;
};

}  // namespace Harrowind::TQV
