#pragma once
// The shared base of the bonus-level and event-level tables: an entry names a level-list record
// by its lvName, and a caller that has found an entry makes a typed copy of that record with
// Import and plays the copy, so that the current level's record type tells what kind it is.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/system/Record.h"
#include "tuning/tables/LevelList.h"

namespace Harrowind::TQV {

class CustomLevel {
 public:
  class _Data : public LevelList::Data {};

  class Info {
   public:
    int32_t Id = 0;
    int32_t levelId = 0;
    std::string groupId;
    std::string levelName;

    // The record made by the last Import.
    const std::shared_ptr<_Data>& levelData() const { return levelData_; }
    void SetLevelData(std::shared_ptr<_Data> data) const { levelData_ = std::move(data); }

    // A new record of type T with data's name, type, difficulty and extra moves, its enumerations
    // parsed and idx set to this entry's Id; kept as levelData. Nothing for no data (levelData
    // then stays as it was).
    template <typename T>
      requires std::is_base_of_v<_Data, T>
    std::shared_ptr<T> Import(const LevelList::Data* data) const {
      if (!data) return nullptr;
      auto record = std::make_shared<T>();
      levelData_ = record;
      record->lvName = data->lvName;
      record->lvType = data->lvType;
      record->lvDiff = data->lvDiff;
      record->exMoves = data->exMoves;
      record->ParseEnums();
      record->idx = Id;
      return record;
    }

    static constexpr auto Schema = System::Record<Info>(
        System::Field("Id", &Info::Id), System::Field("levelId", &Info::levelId), System::Field("groupId", &Info::groupId),
        System::Field("levelName", &Info::levelName));

   private:
    // Set by Import on an entry of a table that is otherwise never changed.
    mutable std::shared_ptr<_Data> levelData_;
  };
};

}  // namespace Harrowind::TQV
