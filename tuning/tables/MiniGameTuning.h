#pragma once
// The memory-card mini-game's tuning ("MiniGameTuning"): when keys are collected, how long a
// key-collection window and an opened mini-game last, the try-again price and the board layouts;
// and the player's mini-game counters record, saved as user data "MiniGameProgress".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

struct MiniGameTuning {
  static constexpr const char* play = "Play";
  static constexpr const char* skip = "Skip";
  static constexpr const char* replayCoins = "ReplayCoins";
  static constexpr const char* replayAds = "ReplayAds";

  struct BoardDetails {
    std::string BoardType;
    int32_t DefaultMoves = 0;
    int32_t BronzeChest = 0;
    int32_t SilverChest = 0;
    int32_t GoldChest = 0;
    int32_t Goal = 0;
    static constexpr auto Schema = System::Record<BoardDetails>(
        System::Field("BoardType", &BoardDetails::BoardType), System::Field("DefaultMoves", &BoardDetails::DefaultMoves),
        System::Field("BronzeChest", &BoardDetails::BronzeChest), System::Field("SilverChest", &BoardDetails::SilverChest),
        System::Field("GoldChest", &BoardDetails::GoldChest), System::Field("Goal", &BoardDetails::Goal));
  };

  struct MiniGameProgress {
    int32_t TotalPlays = 0;
    int32_t TotalSkps = 0;
    int32_t ReplayCoins = 0;
    int32_t ReplayAds = 0;
    static constexpr auto Schema = System::Record<MiniGameProgress>(
        System::Field("TotalPlays", &MiniGameProgress::TotalPlays), System::Field("TotalSkps", &MiniGameProgress::TotalSkps),
        System::Field("ReplayCoins", &MiniGameProgress::ReplayCoins), System::Field("ReplayAds", &MiniGameProgress::ReplayAds));
  };

  int32_t UnlockLevel = 0;
  int32_t EndTime = 0;       // hours
  int32_t CoolDownTime = 0;  // hours
  int32_t RetryCoins = 0;
  std::vector<BoardDetails> Boards;
  int32_t KeyLimit = 5;
  bool isEventActive = false;

  static constexpr auto Schema = System::Record<MiniGameTuning>(
      System::Field("UnlockLevel", &MiniGameTuning::UnlockLevel), System::Field("EndTime", &MiniGameTuning::EndTime),
      System::Field("CoolDownTime", &MiniGameTuning::CoolDownTime), System::Field("RetryCoins", &MiniGameTuning::RetryCoins),
      System::Field("Boards", &MiniGameTuning::Boards), System::Field("KeyLimit", &MiniGameTuning::KeyLimit),
      System::Field("isEventActive", &MiniGameTuning::isEventActive));

  // Fields missing from the text keep their defaults; a text that does not read raises.
  static std::shared_ptr<MiniGameTuning> Create(std::string_view jsonPayload);
  // The first board of that type; none when the table has no such row.
  const BoardDetails* GetBoardDetails(std::string_view boardType) const {
    for (const auto& board : Boards)
      if (board.BoardType == boardType) return &board;
    return nullptr;
  }
};

}  // namespace Harrowind::TQV
