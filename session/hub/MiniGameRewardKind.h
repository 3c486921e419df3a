/*
 * Numbers the prizes and turns each into its name, the form in which the draw table knows it.
 */
#pragma once
// The prizes of the in-level prize wheel; their names are the reward ids of its draw table.
#include <cstdint>
#include <string>

// The value is not the count of moves: ExtraMoves_3 is 5 and ExtraMoves_1 is 7.
enum class MiniGameRewardKind : int32_t {
  None = 0,
  RowBooster = 1,
  HammerBooster = 2,
  SwapBooster = 3,
  ColumnBooster = 4,
  ExtraMoves_3 = 5,
  ExtraMoves_2 = 6,
  ExtraMoves_1 = 7,
};

// The texts must match the ids of the draw table letter for letter, so renaming a prize means
// changing both.
inline std::string MiniGameRewardName(MiniGameRewardKind kind) {
  switch (kind) {
    case MiniGameRewardKind::None: return "None";
    case MiniGameRewardKind::RowBooster: return "RowBooster";
    case MiniGameRewardKind::HammerBooster: return "HammerBooster";
    case MiniGameRewardKind::SwapBooster: return "SwapBooster";
    case MiniGameRewardKind::ColumnBooster: return "ColumnBooster";
    case MiniGameRewardKind::ExtraMoves_3: return "ExtraMoves_3";
    case MiniGameRewardKind::ExtraMoves_2: return "ExtraMoves_2";
    case MiniGameRewardKind::ExtraMoves_1: return "ExtraMoves_1";
  }
  // Reached by a number cast to the enumeration without a name there, such as 9, which gives "9".
  return std::to_string(static_cast<int32_t>(kind));
}
