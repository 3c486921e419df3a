/*
 * Reads the failure-count tables and finds the row for a level or an event step. Each Create fills
 * a dataList in the order of the JSON rows, and that order matters when ranges overlap. The level
 * tables take the last matching row, the step tables the first. The level look-ups write into the
 * caller's variables, while the step look-ups return a row or null.
 */
#include "tuning/tables/DwimbleWheelAppear.h"

#include <string>

#include "platform/system/EnumNames.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TableReading.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

namespace {
// Both ends of a range count. The loop does not stop at a match, so later rows override earlier
// ones: with ranges 1-50 and 40-100, level 45 gets the second row.
const DwimbleWheelAppear::Data* LastRow(const std::vector<DwimbleWheelAppear::Data>& rows, int32_t level) {
  const DwimbleWheelAppear::Data* found = nullptr;
  for (const auto& row : rows)
    if (row.MinLevel <= level && level <= row.MaxLevel) found = &row;
  return found;
}
}  // namespace

std::shared_ptr<DwimbleWheelAppear> DwimbleWheelAppear::Create(std::string_view jsonPayload) {
  return TableReading::ReadRows(&DwimbleWheelAppear::dataList, jsonPayload, "DwimbleWheelAppear");
}

std::shared_ptr<DwimbleWheelAppearBuyers> DwimbleWheelAppearBuyers::Create(std::string_view jsonPayload) {
  // The type is spelled out because dataList is inherited: the member pointer has the base class
  // as its type, so it would not lead to the buyers' table by itself.
  return TableReading::ReadRows<DwimbleWheelAppearBuyers>(&DwimbleWheelAppearBuyers::dataList, jsonPayload, "DwimbleWheelAppearBuyers");
}

// Writes both counters only when a row holds the level and the difficulty has a case below. The
// caller must set them beforehand, as the log line reads them in either case. The result is true
// with or without a row, so it does not tell whether one was found.
bool DwimbleWheelAppear::GetFailureCount(int32_t currentLevel, ::ELevelDifficulty difficulty, int32_t& minFailCounter,
                                         int32_t& maxFailCounter) const {
  if (const Data* row = LastRow(dataList, currentLevel)) {
    switch (difficulty) {
      case ::ELevelDifficulty::Easy: minFailCounter = row->EasyMin, maxFailCounter = row->EasyMax; break;
      case ::ELevelDifficulty::Medium: minFailCounter = row->MediumMin, maxFailCounter = row->MediumMax; break;
      // The rows have no columns for VeryHard, so it shares those of Hard.
      case ::ELevelDifficulty::Hard:
      case ::ELevelDifficulty::VeryHard: minFailCounter = row->HardMin, maxFailCounter = row->HardMax; break;
    }
  }
  TuningLog::Info("Dwimble Wheel" + std::to_string(minFailCounter) + "," + std::to_string(maxFailCounter) + "__" +
                  System::Enum::ToString(difficulty));
  return true;
}

// Chooses the row and column as the longer overload does, but gives only the lower count and logs
// nothing.
bool DwimbleWheelAppear::GetFailureCount(int32_t currentLevel, ::ELevelDifficulty difficulty,
                                         int32_t& minFailCounter) const {
  if (const Data* row = LastRow(dataList, currentLevel)) {
    switch (difficulty) {
      case ::ELevelDifficulty::Easy: minFailCounter = row->EasyMin; break;
      case ::ELevelDifficulty::Medium: minFailCounter = row->MediumMin; break;
      case ::ELevelDifficulty::Hard:
      case ::ELevelDifficulty::VeryHard: minFailCounter = row->HardMin; break;
    }
  }
  return true;
}

std::shared_ptr<DwimbleWheelAppearEGL> DwimbleWheelAppearEGL::Create(std::string_view jsonPayload) {
  return TableReading::ReadRows(&DwimbleWheelAppearEGL::dataList, jsonPayload, "DwimbleWheelAppearEGL");
}

const DwimbleWheelAppearEGL::Data* DwimbleWheelAppearEGL::Find(int32_t step) const {
  // The first match ends the search, so a special range must stand before a wider one that covers
  // it.
  for (const Data& row : dataList)
    if (row.MinStep <= step && step <= row.MaxStep) return &row;
  return nullptr;
}

int32_t DwimbleWheelAppearEGL::Data::GetFailureCount(bool isSpender, ::ELevelDifficulty difficulty) const {
  size_t position = 0;
  switch (difficulty) {
    case ::ELevelDifficulty::Easy: position = 0; break;
    case ::ELevelDifficulty::Medium: position = 1; break;
    case ::ELevelDifficulty::Hard:
    case ::ELevelDifficulty::VeryHard: position = 2; break;
    // Leaves before the array is looked at, so an unlisted difficulty gives 0 without a warning.
    default: return 0;
  }
  // With the counts {3, 5}, Medium gives 5, while Hard asks for position 2 and ends in the logged
  // 0.
  const std::vector<int32_t>& failures = isSpender ? Spender_failures : NonSpender_failures;
  // A short array would otherwise throw inside the popups that ask.
  if (position >= failures.size()) {
    TuningLog::Warning("DwimbleWheelAppearEGL: steps " + std::to_string(MinStep) + "-" + std::to_string(MaxStep) +
                       " have no failure count for " + System::Enum::ToString(difficulty));
    return 0;
  }
  return failures[position];
}

std::shared_ptr<DwimbleWheelAppearTrophy> DwimbleWheelAppearTrophy::Create(std::string_view jsonPayload) {
  return TableReading::ReadRows(&DwimbleWheelAppearTrophy::dataList, jsonPayload, "DwimbleWheelAppearEvent");
}

const DwimbleWheelAppearTrophy::Data* DwimbleWheelAppearTrophy::Find(EventSystem::TQVEventType evType, int32_t step) const {
  // The event kind must match as well, so different events can use the same step numbers.
  for (const Data& row : dataList)
    if (row.evType == evType && row.MinStep <= step && step <= row.MaxStep) return &row;
  return nullptr;
}

}  // namespace Harrowind::TQV
