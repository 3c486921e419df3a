#pragma once
// What a mini-game hands on across its scene reloads: whether the game in progress is a
// try-again, the tiers such a try-again may still yield, and the analytics origin of the spends.
#include <map>
#include <string>

namespace Harrowind::TQV {

struct MiniGameSession {
  static inline bool miniGameTryAgain = false;
  static inline std::map<std::string, int> miniGameRewards;
  static inline std::string origin_type;

  static bool MayYield(const std::string& tier) { return miniGameRewards.contains(tier); }
  static void Reset() {
    miniGameTryAgain = false;
    miniGameRewards.clear();
    origin_type.clear();
  }
};

}  // namespace Harrowind::TQV
