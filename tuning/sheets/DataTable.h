#pragma once
// The store of the game's ten built-in CSV data sheets (block kinds, boosters, objectives, power-tile
// effects, combos, tile effects, particle effects, tutorial steps, events, key strings). It reads
// their texts on first use, each sheet's rows when its table is first asked for, and answers
// look-ups of a row by its text key or by a condition, for any row type. Enumeration keys are looked up by their value names, so callers pass an EBlockType or a
// ParticleEffectType straight as the key.
//
//   auto ice = DataTable::Get<TileData::Data>(EBlockType::Ice);      // shared row, or nothing
//   Objectives::Data o = DataTable::Get<Objectives::Data>(EUIObjectiveTypes::Ice);  // a copy
//
// Rows of value-record types (those declaring IsValueRecord) are copied out, and a missing row is a
// record of zeros; other rows are shared objects, and a missing row is nothing. A sheet that fails
// to load (missing, unreadable, or with two rows under one key) is left out with an error naming
// the sheet and the row; the other sheets still load.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "foundation/core/Singleton.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Number.h"
#include "tuning/sheets/PowerMoveEffectSetting.h"
#include "tuning/sheets/SheetTable.h"

namespace Harrowind::TQV {

template <typename T>
concept ValueRecordRow = requires { requires T::IsValueRecord; };

// What a row can be looked up by: an enumeration value (by name), a number or a text.
template <typename K>
concept SheetKey = std::is_enum_v<K> || std::is_arithmetic_v<K> || std::is_convertible_v<const K&, std::string_view>;

class DataTable : public Utilities::Singleton<DataTable> {
 public:
  template <typename T>
  using Row = std::conditional_t<ValueRecordRow<T>, T, std::shared_ptr<const T>>;
  template <typename T>
  using Condition = std::function<bool(const T&)>;

  // Where a sheet's text comes from: the resource name in, the text out (nothing when missing).
  using SheetReader = std::function<std::optional<std::string>(const std::string& resourceName)>;
  // Where the particle-effect settings come from.
  using SettingsReader = std::function<std::vector<std::shared_ptr<const PowerMoveEffectSetting>>()>;

  static constexpr std::string_view SheetPrefix = "TQV-DataSheets - ";

  // The text form of a key: an enumeration value's name, a number's invariant text, a text itself.
  template <SheetKey K>
  static std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
      return System::Enum::ToString(key);
    } else if constexpr (std::is_convertible_v<const K&, std::string_view>) {
      return std::string(std::string_view(key));
    } else {
      return System::Number::ToString(key);
    }
  }

  // The store's own table of T, or nothing.
  template <typename T>
  static const SheetTable<T>* GetTable() {
    return Instance().Table<T>();
  }

  // Every row in table order; nothing when T has no table.
  template <typename T>
  static std::optional<std::vector<Row<T>>> FetchAll() {
    const auto* table = GetTable<T>();
    if (!table) return std::nullopt;
    std::vector<Row<T>> rows;
    rows.reserve(table->Count());
    for (const auto& [key, row] : table->Entries()) rows.push_back(Out<T>(row));
    return rows;
  }

  // A new list of the rows that meet the condition; empty when T has no table.
  template <typename T>
  static std::vector<Row<T>> Fetch(const Condition<T>& condition) {
    std::vector<Row<T>> rows;
    if (const auto* table = GetTable<T>()) {
      for (const auto& [key, row] : table->Entries())
        if (condition(*row)) rows.push_back(Out<T>(row));
    }
    return rows;
  }

  // The rows that meet the condition, tested afresh on every walk; nothing when T has no table.
  template <typename T>
  class Items {
   public:
    Items(const SheetTable<T>* table, Condition<T> condition) : table_(table), condition_(std::move(condition)) {}
    template <typename Fn>
    void ForEach(Fn&& fn) const {
      for (const auto& [key, row] : table_->Entries())
        if (condition_(*row)) fn(Out<T>(row));
    }
    std::vector<Row<T>> ToList() const {
      std::vector<Row<T>> rows;
      ForEach([&](Row<T> r) { rows.push_back(std::move(r)); });
      return rows;
    }

   private:
    const SheetTable<T>* table_;
    Condition<T> condition_;
  };
  template <typename T>
  static std::optional<Items<T>> FetchItems(Condition<T> condition) {
    const auto* table = GetTable<T>();
    if (!table) return std::nullopt;
    return Items<T>(table, std::move(condition));
  }

  // The first row that meets the condition, or an empty row.
  template <typename T>
  static Row<T> Find(const Condition<T>& condition) {
    if (const auto* table = GetTable<T>()) {
      for (const auto& [key, row] : table->Entries())
        if (condition(*row)) return Out<T>(row);
    }
    return Row<T>{};
  }

  // The row under the key's text form, or an empty row.
  template <typename T, SheetKey K>
  static Row<T> Get(const K& key) {
    const auto* table = GetTable<T>();
    if (!table) return Row<T>{};
    // A named value is looked up by its kept name: a board asks this for every cleared tile.
    if constexpr (System::NamedEnum<K>) {
      const System::EnumTable& names = DwEnumTable(K{});
      const int64_t value = System::Enum::ToInt64(key);
      if (const auto* row = table->FindByValue(names, value)) return Out<T>(*row);
      if (const std::string* name = names.NameOf(value)) return Out<T>(table->Find(*name));
    }
    return Out<T>(table->Find(KeyText(key)));
  }

  template <typename T, SheetKey K>
  static bool TryGet(const K& key, Row<T>& out) {
    out = Row<T>{};
    const auto* table = GetTable<T>();
    if (!table) return false;
    const auto row = table->Find(KeyText(key));
    if (!row) return false;
    out = Out<T>(row);
    return true;
  }

  // True and the first row that meets the condition; false and an empty row otherwise.
  template <typename T>
  static bool TryGet(const Condition<T>& condition, Row<T>& out) {
    out = Find<T>(condition);
    const auto* table = GetTable<T>();
    if (!table) return false;
    for (const auto& [key, row] : table->Entries())
      if (condition(*row)) return true;
    return false;
  }

  // Merges the map into T's table: a key already there is replaced in place, a new key is added at
  // the end. Without a table yet, the map itself becomes T's table. A null map does nothing.
  template <typename T>
  static void UpdateTable(std::shared_ptr<SheetTable<T>> map) {
    if (!map) return;
    Instance().Merge<T>(std::move(map));
  }

  // Loads the ten sheets now; false when one of them failed (the others are loaded).
  bool LoadInGameDataSheets();
  // LoadInGameDataSheets, then true whatever it gave.
  bool LoadAllData();
  // The errors of the sheets that failed, one line each in the sheets' order; the sheets not read
  // yet are read first.
  const std::vector<std::string>& LoadErrors() const;

  void OnInstantiated() override;

  // For tests and tools: take sheets and particle settings from elsewhere. Set before first use.
  static void SetSheetReader(SheetReader reader);
  static void SetSettingsReader(SettingsReader reader);

 private:
  template <typename T>
  static Row<T> Out(const std::shared_ptr<const T>& row) {
    if constexpr (ValueRecordRow<T>) {
      return row ? *row : T{};
    } else {
      return row;
    }
  }

  template <typename T>
  const SheetTable<T>* Table() const {
    const std::type_info& info = typeid(T);
    for (const Known& k : known_)
      if (k.type == &info) return static_cast<const SheetTable<T>*>(k.table);
    const std::type_index type(info);
    if (!deferred_.empty()) LoadDeferred(type);
    const auto it = dataTable.find(type);
    const auto* table = it == dataTable.end() ? nullptr : static_cast<const SheetTable<T>*>(it->second.get());
    known_.push_back({&info, table});
    return table;
  }

  template <typename T>
  void Merge(std::shared_ptr<SheetTable<T>> map) {
    const std::type_index type(typeid(T));
    // A sheet not read yet is read first, so what is merged lands on its rows as it would have.
    if (!deferred_.empty()) LoadDeferred(type);
    known_.clear();
    auto& slot = dataTable[type];
    if (!slot) {
      slot = std::move(map);
      return;
    }
    auto& table = *static_cast<SheetTable<T>*>(slot.get());
    for (const auto& [key, row] : map->Entries()) table.Set(key, row);
  }

  template <typename T>
  void LoadSheet(size_t position, const std::optional<std::string>& text,
                 const std::function<std::string(const T&, int32_t)>& keyOf, const std::function<void(T&)>& prepare = {});

  std::optional<std::string> ReadSheet(const std::string& resourceName) const;

  // A sheet whose text is read and whose rows are not yet.
  struct Deferred {
    size_t position = 0;  // in the loading order
    std::optional<std::string> text;
  };
  // Reads every sheet's text, leaving its rows for the first look at its table.
  void DeferSheets();
  // Reads the rows of the sheet at the position of the loading order, from its text.
  void LoadSheetAt(size_t position, const std::optional<std::string>& text);
  // Reads T's rows when they are still deferred.
  void LoadDeferred(std::type_index type) const;
  void LoadAllDeferred() const;

  std::unordered_map<std::type_index, std::shared_ptr<void>> dataTable;
  // The tables (or their absence) already looked up by type, found by the type's identity without
  // hashing its name; only types whose sheet is no longer deferred. Cleared whenever a table is
  // added or the sheets are deferred anew.
  struct Known {
    const std::type_info* type;
    const void* table;
  };
  mutable std::vector<Known> known_;
  std::unordered_map<std::type_index, Deferred> deferred_;
  // The errors, each with its sheet's position, and in the sheets' order.
  std::vector<std::pair<size_t, std::string>> sheetErrors_;
  mutable std::vector<std::string> loadErrors_;
  mutable bool errorsChanged_ = true;
};

}  // namespace Harrowind::TQV
