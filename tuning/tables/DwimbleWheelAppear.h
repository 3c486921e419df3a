#pragma once
// How many failures of a level are needed before the prize wheel or the booster advert is offered,
// by level range and difficulty (title-data keys "DwimbleWheelAppear" for players who never paid
// and "DwimbleWheelAppearBuyers" for paying ones; the same form). The last row holding the level
// wins; with none the caller's default stays.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "matchthree/board/cells/LevelEnums.h"
#include "platform/system/Record.h"
#include "tuning/sheets/TQVEventType.h"

namespace Harrowind::TQV {

class DwimbleWheelAppear {
 public:
  struct Data {
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    int32_t EasyMin = 0, EasyMax = 0, MediumMin = 0, MediumMax = 0, HardMin = 0, HardMax = 0;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("MinLevel", &Data::MinLevel), System::Field("MaxLevel", &Data::MaxLevel),
        System::Field("EasyMin", &Data::EasyMin), System::Field("EasyMax", &Data::EasyMax),
        System::Field("MediumMin", &Data::MediumMin), System::Field("MediumMax", &Data::MediumMax),
        System::Field("HardMin", &Data::HardMin), System::Field("HardMax", &Data::HardMax));
  };

  std::vector<Data> dataList;

  // Reads the JSON array of rows. Bad JSON raises FormatException.
  static std::shared_ptr<DwimbleWheelAppear> Create(std::string_view jsonPayload);
  bool GetFailureCount(int32_t currentLevel, ::ELevelDifficulty difficulty, int32_t& minFailCounter,
                       int32_t& maxFailCounter) const;
  bool GetFailureCount(int32_t currentLevel, ::ELevelDifficulty difficulty, int32_t& minFailCounter) const;
};

// The paying players' table: a type of its own so that the store keeps both.
class DwimbleWheelAppearBuyers : public DwimbleWheelAppear {
 public:
  static std::shared_ptr<DwimbleWheelAppearBuyers> Create(std::string_view jsonPayload);
};

// The same threshold on the steps of the end-game loop and of seasonal events (title-data key
// "DwimbleWheelAppearEGL"): per step range, three failure counts (easy, medium, hard) for spenders
// and for the others.
class DwimbleWheelAppearEGL {
 public:
  struct Data {
    int32_t MinStep = 0;
    int32_t MaxStep = 0;
    std::vector<int32_t> Spender_failures;
    std::vector<int32_t> NonSpender_failures;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("MinStep", &Data::MinStep), System::Field("MaxStep", &Data::MaxStep),
        System::Field("Spender_failures", &Data::Spender_failures),
        System::Field("NonSpender_failures", &Data::NonSpender_failures));

    // Easy is item 0, Medium 1, Hard and VeryHard 2; another difficulty, or an array too short for
    // its position, gives 0 (the latter logged).
    int32_t GetFailureCount(bool isSpender, ::ELevelDifficulty difficulty) const;
  };

  std::vector<Data> dataList;

  static std::shared_ptr<DwimbleWheelAppearEGL> Create(std::string_view jsonPayload);
  // The first row whose range holds the step, or none.
  const Data* Find(int32_t step) const;
};

// The threshold on trophy-room event steps (title-data key "DwimbleWheelAppearTrophy"), by event
// kind and step range; one failure count each for spenders and the others.
class DwimbleWheelAppearTrophy {
 public:
  struct Data {
    EventSystem::TQVEventType evType = EventSystem::TQVEventType::None;
    int32_t MinStep = 0;
    int32_t MaxStep = 0;
    int32_t Spender_failures = 0;
    int32_t NonSpender_failures = 0;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("evType", &Data::evType), System::Field("MinStep", &Data::MinStep),
        System::Field("MaxStep", &Data::MaxStep), System::Field("Spender_failures", &Data::Spender_failures),
        System::Field("NonSpender_failures", &Data::NonSpender_failures));
  };

  std::vector<Data> dataList;

  static std::shared_ptr<DwimbleWheelAppearTrophy> Create(std::string_view jsonPayload);
  // The first row of that event kind whose range holds the step, or none.
  const Data* Find(EventSystem::TQVEventType evType, int32_t step) const;
};

}  // namespace Harrowind::TQV
