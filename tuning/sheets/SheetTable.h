#pragma once
// One data sheet's rows by text key, kept in the order the rows were added: hash look-ups by key,
// walks in sheet order. Rows are shared; a value-record reader copies the row it gets.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/EnumNames.h"

namespace Harrowind::TQV {

template <typename T>
class SheetTable {
 public:
  using RowPtr = std::shared_ptr<const T>;
  using Entry = std::pair<std::string, RowPtr>;

  // False when the key is already there (the table is unchanged).
  bool Add(std::string key, RowPtr row) {
    if (index_.contains(key)) return false;
    index_.emplace(key, entries_.size());
    byValue_.names = nullptr;  // a new row may fill a name that had none
    entries_.emplace_back(std::move(key), std::move(row));
    return true;
  }
  // Replaces the row under the key in place, or adds it at the end.
  void Set(std::string key, RowPtr row) {
    if (const auto it = index_.find(key); it != index_.end()) {
      entries_[it->second].second = std::move(row);
      return;
    }
    Add(std::move(key), std::move(row));
  }
  RowPtr Find(std::string_view key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : entries_[it->second].second;
  }
  // The row keyed by the name of an enumeration value, through an index of the values made from
  // the names on first use: a board asks this for every cleared tile. A missing row gives an empty
  // row; nullptr when the index cannot tell (the value has no name, or the values spread too
  // wide), and the caller then looks up the text key.
  const RowPtr* FindByValue(const System::EnumTable& names, int64_t value) const {
    if (byValue_.names != &names) IndexValues(names);
    const int64_t offset = value - byValue_.first;
    if (offset < 0 || offset >= static_cast<int64_t>(byValue_.slots.size())) return nullptr;
    const int32_t slot = byValue_.slots[static_cast<size_t>(offset)];
    if (slot == kUnnamed) return nullptr;
    return slot == kNoRow ? &kNone : &entries_[static_cast<size_t>(slot)].second;
  }
  bool Contains(std::string_view key) const { return index_.contains(key); }
  const std::vector<Entry>& Entries() const { return entries_; }
  size_t Count() const { return entries_.size(); }

 private:
  std::vector<Entry> entries_;
  // Ordered with a see-through comparison: a look-up by a view makes no copy of the key.
  std::map<std::string, size_t, std::less<>> index_;

  static constexpr int32_t kUnnamed = -2;
  static constexpr int32_t kNoRow = -1;
  static constexpr int64_t kMaxIndexedSpan = 4096;
  static inline const RowPtr kNone;
  // Per value from first on: the entry of the row its name keys, kNoRow or kUnnamed.
  struct ValueIndex {
    const System::EnumTable* names = nullptr;
    int64_t first = 0;
    std::vector<int32_t> slots;
  };
  mutable ValueIndex byValue_;

  void IndexValues(const System::EnumTable& names) const {
    byValue_.names = &names;
    byValue_.slots.clear();
    const auto& all = names.Entries();
    if (all.empty()) return;
    int64_t low = all.front().value, high = low;
    for (const auto& e : all) {
      low = std::min(low, e.value);
      high = std::max(high, e.value);
    }
    // Values too far apart (flags) are left to the text key.
    if (high - low >= kMaxIndexedSpan) return;
    byValue_.first = low;
    byValue_.slots.assign(static_cast<size_t>(high - low + 1), kUnnamed);
    // The first name of a value is the one it is known by.
    for (const auto& e : all) {
      int32_t& slot = byValue_.slots[static_cast<size_t>(e.value - low)];
      if (slot != kUnnamed) continue;
      const auto it = index_.find(e.name);
      slot = it == index_.end() ? kNoRow : static_cast<int32_t>(it->second);
    }
  }
};

}  // namespace Harrowind::TQV
